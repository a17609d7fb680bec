// The French meteorology table: one row per question, in the row order of
// the English Met table, each row the French twin of the English row of
// the same number.  Kept, like the English, in files of rows that each stay
// reviewable, and packed the same way.

#include <iterator>

#include "banks/packed_rows.h"
#include "banks/topic_rows_fr.h"

namespace banks::fr {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/fr/met_rows_000_057.inc"
#include "banks/fr/met_rows_058_114.inc"
};

static_assert(std::size(kRows) == kMetRowCount);

// What the program carries: the table packed into one block of text.
constexpr auto kPacked = Pack<PackedSize(kRows)>(kRows);

}  // namespace

std::span<const QuestionRow> MetRows() {
  static const auto rows = Unpack<kMetRowCount>(kPacked);
  return rows;
}

}  // namespace banks::fr
