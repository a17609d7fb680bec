#pragma once
// The rows of the three topic banks, in row order, as built into the program.

#include <span>

#include "banks/question_row.h"

namespace banks {

inline constexpr int kMetRowCount = 115;
inline constexpr int kNavRowCount = 107;
inline constexpr int kGenRowCount = 179;

std::span<const QuestionRow> MetRows();  // meteorology
std::span<const QuestionRow> NavRows();  // navigation
std::span<const QuestionRow> GenRows();  // aircraft general knowledge

}  // namespace banks
