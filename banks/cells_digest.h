#pragma once
// A fingerprint of the cells of an edition's three topic tables, in row
// order: the teaching file of a build carries the fingerprint of the tables
// it explains, and the page compares it with the module's own, so that an
// explanation is never shown under a row it was not written for.  FNV-1a,
// 64 bits, over every cell with a NUL after each: not a defence against a
// forger (the fetch's integrity check is), but it tells two builds' tables
// apart.

#include <cstdint>
#include <span>
#include <string_view>

#include "banks/question_row.h"

namespace banks {

constexpr uint64_t kDigestSeed = 0xcbf29ce484222325ULL;

constexpr uint64_t DigestCells(uint64_t digest, std::span<const QuestionRow> rows) {
  for (const QuestionRow& row : rows) {
    for (int c = 0; c < kRowWidth; ++c) {
      for (char ch : row.Cell(c)) {
        digest ^= static_cast<unsigned char>(ch);
        digest *= 0x100000001b3ULL;
      }
      digest *= 0x100000001b3ULL;  // the NUL after the cell (its xor changes nothing)
    }
  }
  return digest;
}

}  // namespace banks
