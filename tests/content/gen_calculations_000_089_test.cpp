// Calculation rows of the aircraft general knowledge bank, rows 0 to 89: each
// result is worked out from the numbers that the question gives, and the key
// must name the answer that holds it, with no other answer holding it too.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banks/topic_rows.h"

namespace {

// Pressure altitude from field elevation and altimeter setting: 1,000 ft for
// every inch of mercury that the setting lies below 29.92"Hg.
double PressureAltitudeFt(double elevation_ft, double setting_inhg) {
  return elevation_ft + (29.92 - setting_inhg) * 1000.0;
}

// Stall speed in a level turn: Vs times the square root of the load factor,
// which is 1 / cos(bank).
double StallSpeedInTurn(double vs_knots, double bank_degrees) {
  const double load_factor = 1.0 / std::cos(bank_degrees * std::numbers::pi / 180.0);
  return vs_knots * std::sqrt(load_factor);
}

// The number an answer begins with ("1,550'" gives 1550, "78 knots" gives 78),
// or nullopt when it does not begin with a digit.
std::optional<double> LeadingNumber(std::string_view answer) {
  std::string digits;
  for (char c : answer) {
    if ((c >= '0' && c <= '9') || c == '.') {
      digits += c;
    } else if (c != ',') {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  return std::stod(digits);
}

struct CalculationCase {
  int row;
  std::vector<std::string_view> given;  // the data as the question writes it
  double result;                        // computed from that data
  bool closest;                         // the question asks for the answer closest to the result
  std::string_view expected;            // the right answer as the row writes it
};

const std::vector<CalculationCase>& Cases() {
  static const std::vector<CalculationCase> cases = {
      // 30.22"Hg is 0.30"Hg above standard: 300 ft below the field elevation.
      {3,
       {"1,250 ft. ASL", "30.22\"Hg", "1,000 ft per inch of mercury"},
       PressureAltitudeFt(1250, 30.22),
       false,
       "950'"},
      // Load factor 2 at 60 degrees of bank: 55 x 1.414 = 77.8 knots.
      {27, {"55 knots", "60° of bank"}, StallSpeedInTurn(55, 60), true, "78 knots"},
  };
  return cases;
}

TEST(GenCalculation000To089, KeyNamesTheComputedResult) {
  const auto rows = banks::GenRows();
  for (const CalculationCase& c : Cases()) {
    SCOPED_TRACE("Gen row " + std::to_string(c.row));
    ASSERT_LT(c.row, static_cast<int>(rows.size()));
    const banks::QuestionRow& row = rows[c.row];
    for (std::string_view data : c.given) {
      EXPECT_NE(row.question.find(data), std::string_view::npos)
          << "question does not give \"" << data << "\": " << row.question;
    }

    // The expected text states the computed result, rounded to whole units.
    const std::optional<double> stated = LeadingNumber(c.expected);
    ASSERT_TRUE(stated.has_value()) << c.expected;
    EXPECT_EQ(*stated, std::round(c.result)) << "computed " << c.result;

    ASSERT_EQ(row.key.size(), 1u);
    const int key = row.key[0] - '0';
    ASSERT_TRUE(key >= 1 && key <= 4) << row.key;
    EXPECT_EQ(row.Answer(key), c.expected);
    for (int n = 1; n <= 4; ++n) {
      if (n != key) {
        EXPECT_NE(row.Answer(n), c.expected) << "answer " << n;
      }
    }
  }
}

// The wrong answers are other results in the same unit (the usual mistakes),
// and none of them is as near to the computed result as the key.
TEST(GenCalculation000To089, WrongAnswersAreFurtherFromTheResult) {
  const auto rows = banks::GenRows();
  for (const CalculationCase& c : Cases()) {
    SCOPED_TRACE("Gen row " + std::to_string(c.row));
    const banks::QuestionRow& row = rows[c.row];
    const int key = row.key[0] - '0';
    const std::optional<double> keyed = LeadingNumber(row.Answer(key));
    ASSERT_TRUE(keyed.has_value()) << row.Answer(key);
    const double keyed_error = std::abs(*keyed - c.result);
    if (!c.closest) {
      EXPECT_LT(keyed_error, 1e-6) << "exact result " << c.result;
    }
    const std::string_view unit = c.expected.substr(c.expected.find_first_not_of("0123456789.,"));
    for (int n = 1; n <= 4; ++n) {
      if (n == key) continue;
      const std::string_view answer = row.Answer(n);
      const std::optional<double> value = LeadingNumber(answer);
      ASSERT_TRUE(value.has_value()) << "answer " << n << ": " << answer;
      EXPECT_TRUE(answer.ends_with(unit))
          << "answer " << n << " is not in " << unit << ": " << answer;
      EXPECT_GT(std::abs(*value - c.result), keyed_error)
          << "answer " << n << " is as near as the key: " << answer;
    }
  }
}

}  // namespace
