/*
 * Stores a bank's texts as views in flat vectors, one for the cells and one each for the
 * explanations, notes and origins. The public accessors turn their indices into vector positions
 * through the Checked helpers, which throw before anything is read or written. The two builders
 * skip those helpers and fill the vectors directly, so they depend on the constructor having sized
 * them first. The texts are not copied, so they must outlive the bank; only bank names are owned,
 * each kept once and referred to by index from the origins.
 */
#include "banks/question_bank.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace banks {
namespace {

// A fault's message from its parts: one out-of-line join rather than a chain
// of string concatenations at every check, which keeps the web module small.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string message;
  for (std::string_view part : parts) message += part;
  return message;
}

// Being noreturn lets GetLength end on this call without a return value.
[[noreturn]] void ThrowOutOfRange(std::initializer_list<std::string_view> parts) {
  throw std::out_of_range(Joined(parts));
}

}  // namespace

QuestionBank::QuestionBank(std::string name, int32_t rows, int32_t columns)
    : name_(std::move(name)), rows_(rows), columns_(columns) {
  // Must come before the resizes: a negative count cast to size_t would ask for an enormous
  // vector. The message uses name_ because name has already been moved from.
  if (rows < 0 || columns < 0) {
    throw std::invalid_argument("bank " + name_ + ": negative dimension");
  }
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  explanations_.resize(static_cast<std::size_t>(rows));
  notes_.resize(static_cast<std::size_t>(rows));
  origin_banks_.push_back(name_);
  origins_.resize(static_cast<std::size_t>(rows));
  // Index 0 is the bank's own name, pushed just above, so each row starts out as its own origin.
  for (int32_t r = 0; r < rows; ++r) origins_[static_cast<std::size_t>(r)] = {0, r};
}

std::size_t QuestionBank::Checked(int32_t row, int32_t column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    ThrowOutOfRange({"bank ", name_, ": cell (row ", std::to_string(row), ", column ",
                     std::to_string(column), ") is outside ", std::to_string(rows_), " x ",
                     std::to_string(columns_)});
  }
  // Row-major position: in a bank 7 wide, row 2, column 5 is 2 * 7 + 5 = 19.
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column);
}

std::size_t QuestionBank::CheckedRow(int32_t row) const {
  if (row < 0 || row >= rows_) {
    ThrowOutOfRange({"bank ", name_, ": row ", std::to_string(row), " is outside ",
                     std::to_string(rows_), " rows"});
  }
  return static_cast<std::size_t>(row);
}

void QuestionBank::Set(int32_t row, int32_t column, std::string_view text) {
  cells_[Checked(row, column)] = text;
}

std::string_view QuestionBank::Get(int32_t row, int32_t column) const {
  return cells_[Checked(row, column)];
}

void QuestionBank::SetExplanation(int32_t row, std::string_view text) {
  explanations_[CheckedRow(row)] = text;
}

std::string_view QuestionBank::Explanation(int32_t row) const {
  return explanations_[CheckedRow(row)];
}

std::size_t QuestionBank::CheckedAnswer(int answer) {
  if (answer < 1 || answer > 4) {
    ThrowOutOfRange({"no answer ", std::to_string(answer), ": answers are 1 to 4"});
  }
  return static_cast<std::size_t>(answer - 1);
}

void QuestionBank::SetNote(int32_t row, int answer, std::string_view text) {
  notes_[CheckedRow(row)][CheckedAnswer(answer)] = text;
}

std::string_view QuestionBank::Note(int32_t row, int answer) const {
  return notes_[CheckedRow(row)][CheckedAnswer(answer)];
}

void QuestionBank::SetOrigin(int32_t row, std::string_view bank, int32_t bank_row) {
  // Checked first, so that a bad row throws before a new name is added to the list.
  const std::size_t at = CheckedRow(row);
  const auto known = std::find(origin_banks_.begin(), origin_banks_.end(), bank);
  // Taken before emplace_back, which may invalidate the iterator. For a new name, known is the
  // end, so the index is the old size, exactly the slot the name is about to fill.
  const std::size_t index = static_cast<std::size_t>(known - origin_banks_.begin());
  if (known == origin_banks_.end()) origin_banks_.emplace_back(bank);
  origins_[at] = {index, bank_row};
}

RowOrigin QuestionBank::Origin(int32_t row) const {
  const StoredOrigin& origin = origins_[CheckedRow(row)];
  return {origin_banks_[origin.bank], origin.row};
}

int32_t QuestionBank::GetLength(int dimension) const {
  if (dimension == 0) return rows_;
  if (dimension == 1) return columns_;
  ThrowOutOfRange({"bank ", name_, ": no dimension ", std::to_string(dimension)});
}

QuestionBank BuildBank(std::string name, std::span<const QuestionRow> rows) {
  QuestionBank bank(std::move(name), static_cast<int32_t>(rows.size()));
  // Runs through the grid without index arithmetic; this holds because the bank is made with the
  // default width, kRowWidth.
  auto cell = bank.cells_.begin();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QuestionRow& row = rows[r];
    for (int32_t c = 0; c < kRowWidth; ++c) *cell++ = row.Cell(c);
    bank.explanations_[r] = row.explanation;
    bank.notes_[r] = row.notes;
  }
  return bank;
}

// The rows of `parts`, one after the other, with their texts (the very
// views of the parts) and their origins; every part has the grid's width.
QuestionBank BuildCombinedBank(std::string name, std::span<const QuestionBank* const> parts) {
  // Rows are summed first so the bank is made at full size and the copies below never grow it: 115
  // + 107 + 179 gives 401.
  int32_t rows = 0;
  for (const QuestionBank* part : parts) rows += part->RowCount();
  QuestionBank bank(std::move(name), rows);
  std::size_t out = 0;
  for (const QuestionBank* part : parts) {
    // The cell offsets below assume kRowWidth columns, so another width would misplace the cells.
    if (part->columns_ != bank.columns_) {
      throw std::invalid_argument(Joined(
          {"bank ", part->name_, ": not the grid's width, so not a part of a combined bank"}));
    }
    // Here out is the number of rows already placed: after a first part of 115 rows, the next
    // part's cells start at 805. It moves on only in the origins loop, so all three copies use the
    // same value.
    std::copy(part->cells_.begin(), part->cells_.end(),
              bank.cells_.begin() + static_cast<std::ptrdiff_t>(out * kRowWidth));
    std::copy(part->explanations_.begin(), part->explanations_.end(),
              bank.explanations_.begin() + static_cast<std::ptrdiff_t>(out));
    std::copy(part->notes_.begin(), part->notes_.end(),
              bank.notes_.begin() + static_cast<std::ptrdiff_t>(out));
    // The part's bank names, each found once among the combined bank's.
    std::vector<std::size_t> index_of;
    // Maps the part's name indices to the combined bank's. With "All" at 0, a first part "Met"
    // maps its 0 to 1, and "Nav" after it maps its 0 to 2.
    for (const std::string& origin_bank : part->origin_banks_) {
      const auto known =
          std::find(bank.origin_banks_.begin(), bank.origin_banks_.end(), origin_bank);
      index_of.push_back(static_cast<std::size_t>(known - bank.origin_banks_.begin()));
      if (known == bank.origin_banks_.end()) bank.origin_banks_.push_back(origin_bank);
    }
    for (const QuestionBank::StoredOrigin& origin : part->origins_) {
      bank.origins_[out++] = {index_of[origin.bank], origin.row};
    }
  }
  return bank;
}

}  // namespace banks
