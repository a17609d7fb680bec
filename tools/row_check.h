#pragma once
// The rules that one row of a bank table keeps, as far as a program can
// judge them from the row alone: what bankload checks before it writes a row
// into the tables.  The figures of a whole bank (its key counts, its surface
// cues) are the content tests' to measure.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "banks/question_row.h"

namespace row_check {

// The spreadsheet's columns, as bankdump --explain names them.
inline constexpr std::array<std::string_view, 12> kColumns = {
    "question", "answer1",     "answer2", "answer3", "answer4", "key",
    "flag",     "explanation", "note1",   "note2",   "note3",   "note4"};

// Each fault of `row` (row `number` of `topic` in `edition`) as
// "column: what is wrong", the column named as in kColumns.  `table` is the
// row that the program's tables hold there now: a sample row of the bank
// must stay as it is.
std::vector<std::string> RowFaults(banks::Edition edition, banks::Topic topic, int number,
                                   const banks::QuestionRow& row, const banks::QuestionRow& table);

}  // namespace row_check
