#pragma once
// The row files of the bank tables, as a program reads and writes them: each
// file holds a run of rows of one bank, one row per line in the form
//
//   /*  50 */ {"question", "answer 1", ..., "key", "flag", "explanation", {"note 1", ...}},
//
// between comment lines that are kept as they stand.  Texts are C++ string
// literals: UTF-8 as it is, with only the quotation mark and the backslash
// escaped, so a file reads like the exam sheet.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banks/question_row.h"

namespace row_files {

// The twelve texts of one row, in bankdump's column order: question, the
// four answers, key, flag, explanation, notes 1 to 4.
using RowTexts = std::array<std::string, 12>;

RowTexts TextsOf(const banks::QuestionRow& row);

// The row's line, without its line end.
std::string RowLine(int row, const RowTexts& texts);

// A row file: its path and the first and last row that it holds, as its name
// says (met_rows_058_114.inc holds rows 58 to 114).
struct RowFile {
  std::string path;
  int first = 0;
  int last = 0;
};

// The row files of bank `prefix` ("met", "nav", "gen") in `dir`, in row
// order, or nullopt with `error` set when they are missing or do not cover
// rows 0 to `rows` - 1 one after the other.
std::optional<std::vector<RowFile>> FindRowFiles(const std::string& dir, std::string_view prefix,
                                                 int rows, std::string& error);

// `file_text` with each row line replaced by the line of `rows[its row]`;
// every other line as it stands.  nullopt with `error` set when the file's
// row lines are not rows `first` to `last` in order.
std::optional<std::string> Rewritten(std::string_view file_text, const RowFile& file,
                                     const std::vector<RowTexts>& rows, std::string& error);

}  // namespace row_files
