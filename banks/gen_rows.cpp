// Aircraft general knowledge bank: one row per question, in row order.
// Cells: question, answer 1, answer 2, answer 3, answer 4, key, flag.
// The table is kept in two files of rows so that each stays reviewable.

#include <iterator>

#include "banks/topic_rows.h"

namespace banks {
namespace {

constexpr QuestionRow kRows[] = {
#include "banks/gen_rows_000_089.inc"
#include "banks/gen_rows_090_178.inc"
};

static_assert(std::size(kRows) == kGenRowCount);

}  // namespace

std::span<const QuestionRow> GenRows() { return kRows; }

}  // namespace banks
