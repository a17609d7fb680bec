// The French aircraft general knowledge table: one row per question, in the row order of
// the English Gen table, each row the French twin of the English row of
// the same number.  Kept, like the English, in files of rows that each stay
// reviewable, and packed the same way.

#include <iterator>

#include "banks/packed_rows.h"
#include "banks/topic_rows_fr.h"

namespace banks::fr {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/fr/gen_rows_000_059.inc"
#include "banks/fr/gen_rows_060_119.inc"
#include "banks/fr/gen_rows_120_178.inc"
};

static_assert(std::size(kRows) == kGenRowCount);

// What the program carries: the table packed into one block of text.
constexpr auto kPacked = Pack<PackedSize(kRows)>(kRows);

}  // namespace

std::span<const QuestionRow> GenRows() {
  static const auto rows = Unpack<kGenRowCount>(kPacked);
  return rows;
}

}  // namespace banks::fr
