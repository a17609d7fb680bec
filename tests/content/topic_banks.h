#pragma once
// The three topic banks as test parameters: each check runs once per bank,
// named after it (--gtest_filter='*/Met' runs one bank).

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

#include "banks/topic_rows.h"

namespace topic_banks {

struct TopicBank {
  const char* name;
  std::span<const banks::QuestionRow> (*rows)();
};

inline const TopicBank kTopicBanks[] = {
    {"Met", banks::MetRows}, {"Nav", banks::NavRows}, {"Gen", banks::GenRows}};

// Shown by GoogleTest in place of the raw bytes of the parameter.
inline void PrintTo(const TopicBank& bank, std::ostream* out) { *out << bank.name; }

inline std::string BankParamName(const testing::TestParamInfo<TopicBank>& info) {
  return info.param.name;
}

}  // namespace topic_banks
