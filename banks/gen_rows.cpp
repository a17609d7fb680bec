// Aircraft general knowledge bank: one row per question, in row order.
// Fields: question, answer 1, answer 2, answer 3, answer 4, key, flag, and
// the explanation shown once the right answer is found, then the notes on
// the wrong answers.
// The table is kept in three files of rows so that each stays reviewable.

#include <iterator>

#include "banks/packed_rows.h"
#include "banks/topic_rows.h"

namespace banks {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/gen_rows_000_059.inc"
#include "banks/gen_rows_060_119.inc"
#include "banks/gen_rows_120_178.inc"
};

static_assert(std::size(kRows) == kGenRowCount);

// What the program carries: the table packed into one block of text.
constexpr auto kPacked = Pack<PackedSize(kRows)>(kRows);

}  // namespace

std::span<const QuestionRow> GenRows() {
  static const auto rows = Unpack<kGenRowCount>(kPacked);
  return rows;
}

}  // namespace banks
