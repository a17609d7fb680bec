// Navigation bank: one row per question, in row order.
// Fields: question, answer 1, answer 2, answer 3, answer 4, key, flag, and
// the explanation shown once the right answer is found and the notes on the
// wrong answers.  The table is kept in two files of rows so that each stays
// reviewable.

#include <iterator>

#include "banks/packed_rows.h"
#include "banks/topic_rows.h"

namespace banks {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/nav_rows_000_053.inc"
#include "banks/nav_rows_054_106.inc"
};

static_assert(std::size(kRows) == kNavRowCount);

// What the program carries: the table packed into one block of text.
constexpr auto kPacked = Pack<PackedSize(kRows)>(kRows);

}  // namespace

std::span<const QuestionRow> NavRows() {
  static const auto rows = Unpack<kNavRowCount>(kPacked);
  return rows;
}

}  // namespace banks
