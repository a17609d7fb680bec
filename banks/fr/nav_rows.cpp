// The French navigation table: one row per question, in the row order of
// the English Nav table, each row the French twin of the English row of
// the same number.  Kept, like the English, in files of rows that each stay
// reviewable, and packed the same way.

#include <iterator>

#include "banks/packed_rows.h"
#include "banks/topic_rows_fr.h"

namespace banks::fr {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/fr/nav_rows_000_053.inc"
#include "banks/fr/nav_rows_054_106.inc"
};

static_assert(std::size(kRows) == kNavRowCount);

// What the program carries: the table packed into one block of text.
constexpr auto kPacked = Pack<PackedSize(kRows)>(kRows);

}  // namespace

std::span<const QuestionRow> NavRows() {
  static const auto rows = Unpack<kNavRowCount>(kPacked);
  return rows;
}

}  // namespace banks::fr
