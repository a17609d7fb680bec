#pragma once
// The topic banks of both editions as test parameters: each check runs once
// per table, named after it: the English tables "Met", "Nav", "Gen", the
// French ones "FrMet", "FrNav", "FrGen" (--gtest_filter='*/Met' runs one).
// A French table is a parameter once the French edition carries its own
// (banks::InEditionLanguage); until then the French edition carries the
// English table, which the English parameter checks already.

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "banks/edition.h"
#include "banks/topic_rows.h"

namespace topic_banks {

// The rows first..last of a bank that one file of its table holds.
struct TablePart {
  int first;
  int last;
};

struct TopicBank {
  banks::Edition edition;
  banks::Topic topic;
  const char* name;
  std::span<const TablePart> parts;  // the same files in both editions

  std::span<const banks::QuestionRow> rows() const { return banks::TopicRows(edition, topic); }
};

inline constexpr TablePart kMetParts[] = {{0, 57}, {58, 114}};
inline constexpr TablePart kNavParts[] = {{0, 53}, {54, 106}};
inline constexpr TablePart kGenParts[] = {{0, 59}, {60, 119}, {120, 178}};

// The English tables, in the order of the combined bank.
inline constexpr TopicBank kEnglishBanks[] = {
    {banks::Edition::kEnglish, banks::Topic::kMet, "Met", kMetParts},
    {banks::Edition::kEnglish, banks::Topic::kNav, "Nav", kNavParts},
    {banks::Edition::kEnglish, banks::Topic::kGen, "Gen", kGenParts}};

// The French tables that the French edition carries in French.
inline std::vector<TopicBank> FrenchBanks() {
  static constexpr const char* kNames[] = {"FrMet", "FrNav", "FrGen"};
  std::vector<TopicBank> out;
  for (std::size_t t = 0; t < std::size(kEnglishBanks); ++t) {
    if (banks::InEditionLanguage(banks::Edition::kFrench, kEnglishBanks[t].topic)) {
      out.push_back(
          {banks::Edition::kFrench, kEnglishBanks[t].topic, kNames[t], kEnglishBanks[t].parts});
    }
  }
  return out;
}
inline const std::vector<TopicBank> kFrenchBanks = FrenchBanks();

// Every table in its edition's language: the English three, then the French.
inline const std::vector<TopicBank> kTopicBanks = [] {
  std::vector<TopicBank> out(std::begin(kEnglishBanks), std::end(kEnglishBanks));
  out.insert(out.end(), kFrenchBanks.begin(), kFrenchBanks.end());
  return out;
}();

// The English table of the same topic.
inline TopicBank EnglishTwin(const TopicBank& bank) {
  return kEnglishBanks[static_cast<std::size_t>(bank.topic)];
}

// The calculation rows of each topic, whose key is worked out from the
// question's numbers (the *_calculations_test.cpp files work each out again),
// the same rows in both editions.
inline constexpr int kMetCalculationRows[] = {58, 103, 104};
inline constexpr int kNavCalculationRows[] = {2,  3,  4,  10,  15,  18,  29,  46, 53, 64,
                                              84, 88, 89, 90,  91,  92,  93,  94, 95, 96,
                                              97, 98, 99, 100, 101, 102, 104, 105};
inline constexpr int kGenCalculationRows[] = {3, 27, 143, 174};

inline std::span<const int> CalculationRows(banks::Topic topic) {
  switch (topic) {
    case banks::Topic::kMet:
      return kMetCalculationRows;
    case banks::Topic::kNav:
      return kNavCalculationRows;
    case banks::Topic::kGen:
      break;
  }
  return kGenCalculationRows;
}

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
