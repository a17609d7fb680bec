#pragma once
// The three topic banks as test parameters: each check runs once per bank,
// named after it (--gtest_filter='*/Met' runs one bank).

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// The faults that `check` (row -> list of fault texts, or row index and row
// -> list, for a check that looks across the bank) finds in the rows of
// `bank`: how many rows have any, and one line per fault naming its row.
struct RowFaults {
  int rows = 0;
  std::string lines;
};

template <typename Check>
RowFaults FaultsByRow(const TopicBank& bank, std::string_view what, Check check) {
  const std::span<const banks::QuestionRow> rows = bank.rows();
  RowFaults faults;
  std::ostringstream lines;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::string> found;
    if constexpr (std::is_invocable_v<Check, std::size_t, const banks::QuestionRow&>) {
      found = check(r, rows[r]);
    } else {
      found = check(rows[r]);
    }
    if (found.empty()) continue;
    ++faults.rows;
    for (const std::string& fault : found) {
      lines << "  " << bank.name << " row " << r << ", " << what << fault << "\n";
    }
  }
  faults.lines = lines.str();
  return faults;
}

// Shown by GoogleTest in place of the raw bytes of the parameter.
inline void PrintTo(const TopicBank& bank, std::ostream* out) { *out << bank.name; }

inline std::string BankParamName(const testing::TestParamInfo<TopicBank>& info) {
  return info.param.name;
}

}  // namespace topic_banks
