// Meteorology bank: one row per question, in row order.
// Cells: question, answer 1, answer 2, answer 3, answer 4, key, flag; then the
// explanation shown once the right answer is found and the notes on the
// wrong answers.  The table is kept in two files of rows so that each stays
// reviewable.

#include <iterator>

#include "banks/packed_rows.h"
#include "banks/topic_rows.h"

namespace banks {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/met_rows_000_057.inc"
#include "banks/met_rows_058_114.inc"
};

static_assert(std::size(kRows) == kMetRowCount);

// What the program carries: the table packed into one block of text.
constexpr auto kPacked = Pack<PackedSize(kRows)>(kRows);

}  // namespace

std::span<const QuestionRow> MetRows() {
  static const auto rows = Unpack<kMetRowCount>(kPacked);
  return rows;
}

}  // namespace banks
