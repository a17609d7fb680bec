#pragma once
// The topic tables as the program carries them.  Each table is written as an
// array of rows (easy to review, one question per line), but an array of
// views costs twelve pointers and twelve lengths per row in the program's
// data, more than the web module may spend.  So the table is packed at
// compile time into one block of text, every field ended by a NUL, and the
// rows are views into that block, made once when they are first asked for.
// Only the block reaches the program: the array of rows is compile-time data.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "banks/question_row.h"

namespace banks {

inline constexpr int kFieldsPerRow = 12;  // seven cells, the explanation, four notes

// The fields that the program carries.  The web build leaves the teaching
// text (explanation and notes) out of the module: it travels as a file of
// its own, fetched once the first question is on screen, so the first
// question waits only for the cells.  Its rows then hold empty teaching
// fields.  Every other build carries all twelve.
#ifdef PPL_TEACHING_APART
inline constexpr int kPackedFields = kRowWidth;
#else
inline constexpr int kPackedFields = kFieldsPerRow;
#endif

constexpr std::string_view Field(const QuestionRow& row, int field) {
  if (field < kRowWidth) return row.Cell(field);
  if (field == kRowWidth) return row.explanation;
  return row.notes[static_cast<std::size_t>(field - kRowWidth - 1)];
}

// The size of the packed block of `rows`: every carried field and its NUL.
constexpr std::size_t PackedSize(std::span<const QuestionRow> rows) {
  std::size_t size = 0;
  for (const QuestionRow& row : rows) {
    for (int field = 0; field < kPackedFields; ++field) size += Field(row, field).size() + 1;
  }
  return size;
}

// The packed block: the carried fields of each row in order, each ended by
// a NUL.
template <std::size_t Size>
constexpr std::array<char, Size> Pack(std::span<const QuestionRow> rows) {
  std::array<char, Size> packed{};
  std::size_t at = 0;
  for (const QuestionRow& row : rows) {
    for (int field = 0; field < kPackedFields; ++field) {
      for (char c : Field(row, field)) packed[at++] = c;
      packed[at++] = '\0';
    }
  }
  return packed;
}

// The rows again, as views into the packed block.
template <std::size_t Rows, std::size_t Size>
std::array<QuestionRow, Rows> Unpack(const std::array<char, Size>& packed) {
  std::array<QuestionRow, Rows> rows{};
  const char* at = packed.data();
  for (QuestionRow& row : rows) {
    std::array<std::string_view, kFieldsPerRow> fields{};
    for (int field = 0; field < kPackedFields; ++field) {
      fields[static_cast<std::size_t>(field)] = std::string_view(at);
      at += fields[static_cast<std::size_t>(field)].size() + 1;
    }
    row = {fields[0], fields[1], fields[2],
           fields[3], fields[4], fields[5],
           fields[6], fields[7], {fields[8], fields[9], fields[10], fields[11]}};
  }
  return rows;
}

}  // namespace banks
