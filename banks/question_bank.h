#pragma once
// A question bank: a rows x 7 grid of immutable texts, stored row-major.
// Cells are views into the program's static text, so the grid never copies or
// owns a text.  Every access checks both indices first and throws
// std::out_of_range, naming the bank, row and column, without touching a cell.
// Beside the grid each row carries its explanation and the notes on its
// wrong answers: not cells, so they are in no cell count, and the combined
// bank carries those of the topic row it repeats.  Each row also knows where
// it comes from: the topic bank and row number that the tables and
// bankdump's spreadsheet give it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banks/question_row.h"

namespace banks {

// Where a row comes from: the bank that holds it in the tables ("Met",
// "Nav", "Gen") and its row number there, counted from 0 as the tables'
// comments count.
struct RowOrigin {
  std::string_view bank;
  int32_t row = 0;
};

class QuestionBank {
 public:
  // A bank of `rows` x `columns` cells, all unset (empty views).
  QuestionBank(std::string name, int32_t rows, int32_t columns = kRowWidth);

  void Set(int32_t row, int32_t column, std::string_view text);
  std::string_view Get(int32_t row, int32_t column) const;

  // The explanation of `row` (empty when none is written); the row is checked
  // as for a cell.
  void SetExplanation(int32_t row, std::string_view text);
  std::string_view Explanation(int32_t row) const;

  // The note on answer `answer` (1..4) of `row`: why that answer is wrong,
  // empty for the key or when none is written.  Row and answer are checked.
  void SetNote(int32_t row, int answer, std::string_view text);
  std::string_view Note(int32_t row, int answer) const;

  // Where `row` comes from: by default the bank itself and the same row;
  // the combined bank's rows come from the rows that they repeat.  The view
  // of the bank's name lasts until the next SetOrigin.  The row is checked.
  void SetOrigin(int32_t row, std::string_view bank, int32_t bank_row);
  RowOrigin Origin(int32_t row) const;

  int32_t TotalCellCount() const { return rows_ * columns_; }
  // Length of dimension 0 (rows) or 1 (columns).
  int32_t GetLength(int dimension) const;
  int32_t RowCount() const { return rows_; }
  int32_t ColumnCount() const { return columns_; }
  const std::string& Name() const { return name_; }

 private:
  // Index of the cell, after both range checks.
  std::size_t Checked(int32_t row, int32_t column) const;
  std::size_t CheckedRow(int32_t row) const;
  static std::size_t CheckedAnswer(int answer);

  std::string name_;
  int32_t rows_;
  int32_t columns_;
  std::vector<std::string_view> cells_;
  std::vector<std::string_view> explanations_;          // one per row
  std::vector<std::array<std::string_view, 4>> notes_;  // one set per row
  struct StoredOrigin {
    std::size_t bank;  // index into origin_banks_
    int32_t row;
  };
  std::vector<std::string> origin_banks_;  // the names of the banks rows come from
  std::vector<StoredOrigin> origins_;      // one per row

  // The builders fill a new bank's rows wholesale: a bank is built at every
  // start, and a call per cell is most of that time in the web module.
  friend QuestionBank BuildBank(std::string name, std::span<const QuestionRow> rows);
  friend QuestionBank BuildCombinedBank(std::string name,
                                        std::span<const QuestionBank* const> parts);
};

// Row count of a bank from its total cell count, as the quiz computes it.
constexpr int32_t RowCountFromCells(int32_t total_cells) { return total_cells / kRowWidth; }

// A bank named `name` holding `rows` in order, each row in column order.
QuestionBank BuildBank(std::string name, std::span<const QuestionRow> rows);

// The combined bank: the rows of `parts`, one bank after the other, copied
// cell for cell (explanation and notes too) from the finished banks.
QuestionBank BuildCombinedBank(std::string name, std::span<const QuestionBank* const> parts);

}  // namespace banks
