#pragma once
// The three topic banks as test parameters: each check runs once per bank,
// named after it (--gtest_filter='*/Met' runs one bank).

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

#include "banks/topic_rows.h"

namespace topic_banks {

// The rows first..last of a bank that one file of its table holds.
struct TablePart {
  int first;
  int last;
};

struct TopicBank {
  const char* name;
  std::span<const banks::QuestionRow> (*rows)();
  std::span<const TablePart> parts;
};

inline constexpr TablePart kMetParts[] = {{0, 57}, {58, 114}};
inline constexpr TablePart kNavParts[] = {{0, 53}, {54, 106}};
inline constexpr TablePart kGenParts[] = {{0, 59}, {60, 119}, {120, 178}};

inline const TopicBank kTopicBanks[] = {{"Met", banks::MetRows, kMetParts},
                                        {"Nav", banks::NavRows, kNavParts},
                                        {"Gen", banks::GenRows, kGenParts}};

// The rows of one part of a bank.
inline std::span<const banks::QuestionRow> PartRows(const TopicBank& bank, TablePart part) {
  return bank.rows().subspan(static_cast<std::size_t>(part.first),
                             static_cast<std::size_t>(part.last - part.first + 1));
}

// Shown by GoogleTest in place of the raw bytes of the parameter.
inline void PrintTo(const TopicBank& bank, std::ostream* out) { *out << bank.name; }

inline std::string BankParamName(const testing::TestParamInfo<TopicBank>& info) {
  return info.param.name;
}

}  // namespace topic_banks
