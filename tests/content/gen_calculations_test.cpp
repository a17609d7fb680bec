// Calculation rows of the aircraft general knowledge bank: each result is
// worked out from the numbers that the question gives, and the key must name
// the answer that states it, with no other answer stating it too.  The wrong
// answers must be other results in the same unit (the usual mistakes), none
// of them as near to the computed result as the key.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "banks/edition.h"
#include "banks/topic_rows.h"
#include "calculation_check.h"

namespace {

using calculation_check::Fr;

// ---- The rules that the questions give -------------------------------------

// Pressure altitude from field elevation and altimeter setting: 1,000 ft for
// every inch of mercury that the setting lies below 29.92"Hg (and 1,000 ft
// less for every inch above it).
double PressureAltitudeFt(double elevation_ft, double setting_inhg) {
  return elevation_ft + (29.92 - setting_inhg) * 1000.0;
}

// Stall speed in a level turn: Vs times the square root of the load factor,
// which is 1 / cos(bank).
double StallSpeedInTurn(double vs_knots, double bank_degrees) {
  const double load_factor = 1.0 / std::cos(bank_degrees * std::numbers::pi / 180.0);
  return vs_knots * std::sqrt(load_factor);
}

// A reported wind group such as "27015G25KT": direction, steady speed and
// gust speed in knots (gust 0 when the group has no G part).
struct WindGroup {
  int direction = 0;
  int speed = 0;
  int gust = 0;
};

std::optional<WindGroup> ParseWindGroup(std::string_view group) {
  auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    if (from + count > group.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (group[i] < '0' || group[i] > '9') return std::nullopt;
      value = value * 10 + (group[i] - '0');
    }
    return value;
  };
  if (!group.ends_with("KT")) return std::nullopt;
  group.remove_suffix(2);
  const auto direction = digits(0, 3);
  const auto speed = digits(3, 2);
  if (!direction || !speed) return std::nullopt;
  WindGroup wind{*direction, *speed, 0};
  if (group.size() == 5) return wind;
  if (group.size() != 8 || group[5] != 'G') return std::nullopt;
  const auto gust = digits(6, 2);
  if (!gust) return std::nullopt;
  wind.gust = *gust;
  return wind;
}

// The approach speed with half the gust factor (gust minus steady wind) added.
double GustCorrectedApproachKnots(double approach_knots, const WindGroup& wind) {
  const int gust_factor = wind.gust == 0 ? 0 : wind.gust - wind.speed;
  return approach_knots + gust_factor / 2.0;
}

// ---- Reading and writing answers -------------------------------------------

// A whole number with thousands commas, as the rows write feet ("1,500").
std::string WithThousandsCommas(long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
    digits.insert(static_cast<std::size_t>(i), ",");
  }
  return (value < 0 ? "-" : "") + digits;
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

// What follows the number of an answer: "'" of "950'", " knots" of "78 knots".
std::string_view UnitOf(std::string_view answer) {
  const std::size_t start = answer.find_first_not_of("0123456789.,");
  return start == std::string_view::npos ? std::string_view() : answer.substr(start);
}

TEST(GenCalculationHelpers, PressureAltitudeWindGroupsAndGustFactors) {
  struct Case {
    std::string_view group;
    bool valid;
    int speed, gust;
    double approach_65;  // 65 knots corrected for the gusts
  };
  const Case cases[] = {
      {"27015G25KT", true, 15, 25, 70.0},  // gust factor 10: add 5
      {"30012G18KT", true, 12, 18, 68.0},  // gust factor 6: add 3
      {"31009KT", true, 9, 0, 65.0},       // no gusts: nothing added
      {"27015G25", false, 0, 0, 0},        // no unit
      {"2701525KT", false, 0, 0, 0},       // digits where the G belongs
      {"27015X25KT", false, 0, 0, 0},      // not a gust marker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group));
    const auto wind = ParseWindGroup(c.group);
    ASSERT_EQ(wind.has_value(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(wind->speed, c.speed);
    EXPECT_EQ(wind->gust, c.gust);
    EXPECT_DOUBLE_EQ(GustCorrectedApproachKnots(65, *wind), c.approach_65);
  }
  // Below-standard settings raise the pressure altitude, above-standard ones lower it.
  EXPECT_DOUBLE_EQ(std::round(PressureAltitudeFt(1200, 29.62)), 1500);
  EXPECT_DOUBLE_EQ(std::round(PressureAltitudeFt(1250, 30.22)), 950);
  EXPECT_DOUBLE_EQ(std::round(PressureAltitudeFt(0, 29.92)), 0);
  EXPECT_EQ(WithThousandsCommas(900), "900");
  EXPECT_EQ(WithThousandsCommas(1500), "1,500");
  EXPECT_EQ(WithThousandsCommas(12500), "12,500");
}

// ---- The cases -------------------------------------------------------------

struct CalculationCase {
  int row;
  std::vector<std::string_view> given;  // the data as the question writes it
  double result;                        // computed from that data
  bool closest;                         // the question asks for the answer closest to the result
  std::string expected;                 // the right answer as the row writes it
};

std::vector<CalculationCase> Cases() {
  // Row 143: 29.62"Hg is 0.30"Hg below standard, so the pressure altitude
  // lies 300 ft above the field elevation of 1,200 ft.
  const double pressure_altitude = PressureAltitudeFt(1200, 29.62);
  // Row 174: gusts of 25 over a steady 15 knots are a gust factor of 10 knots;
  // half of it is added to the normal approach speed of 65 KIAS.
  const WindGroup wind = ParseWindGroup("27015G25KT").value();
  const double approach = GustCorrectedApproachKnots(65, wind);
  return {
      // 30.22"Hg is 0.30"Hg above standard: 300 ft below the field elevation.
      {3,
       {"1,250 ft. ASL", "30.22\"Hg", "1,000 ft per inch of mercury"},
       PressureAltitudeFt(1250, 30.22),
       false,
       "950'"},
      // Load factor 2 at 60 degrees of bank: 55 x 1.414 = 77.8 knots.
      {27, {"55 knots", "60° of bank"}, StallSpeedInTurn(55, 60), true, "78 knots"},
      {143,
       {"1,200 feet ASL", "29.62\"Hg", "1,000 feet per inch of mercury", "pressure altitude"},
       pressure_altitude,
       false,
       WithThousandsCommas(std::lround(pressure_altitude)) + " feet"},
      {174,
       {"65 KIAS", "27015G25KT", "half the gust factor"},
       approach,
       false,
       std::to_string(std::lround(approach)) + " KIAS"},
  };
}

TEST(GenCalculation, KeyNamesTheComputedResultAndNoOtherAnswerDoes) {
  for (const CalculationCase& c : Cases()) {
    SCOPED_TRACE("Gen row " + std::to_string(c.row));
    // The expected text states the computed result, rounded to whole units.
    const std::optional<double> stated = LeadingNumber(c.expected);
    ASSERT_TRUE(stated.has_value()) << c.expected;
    EXPECT_EQ(*stated, std::round(c.result)) << "computed " << c.result;

    calculation_check::ExpectCalculationRow("Gen", banks::GenRows(), c.row, c.given, c.expected);
  }
}

// Every answer states a number in the unit of the result, and no wrong
// answer is as near to the computed result as the key; the key holds the
// result exactly unless the question asks for the closest answer.
TEST(GenCalculation, WrongAnswersAreFurtherFromTheResult) {
  const auto rows = banks::GenRows();
  for (const CalculationCase& c : Cases()) {
    SCOPED_TRACE("Gen row " + std::to_string(c.row));
    ASSERT_LT(c.row, static_cast<int>(rows.size()));
    const banks::QuestionRow& row = rows[static_cast<std::size_t>(c.row)];
    const int key = bank_figures::KeyNumber(row);
    ASSERT_NE(key, 0) << "key \"" << row.key << "\"";
    const std::optional<double> keyed = LeadingNumber(row.Answer(key));
    ASSERT_TRUE(keyed.has_value()) << row.Answer(key);
    const double keyed_error = std::abs(*keyed - c.result);
    if (!c.closest) {
      EXPECT_LT(keyed_error, 1e-6) << "exact result " << c.result;
    }
    const std::string_view unit = UnitOf(c.expected);
    ASSERT_FALSE(unit.empty()) << "no unit in " << c.expected;
    for (int n = 1; n <= 4; ++n) {
      const std::string_view answer = row.Answer(n);
      EXPECT_TRUE(answer.ends_with(unit))
          << "answer " << n << " is not in \"" << unit << "\": " << answer;
      EXPECT_TRUE(answer.size() > unit.size() && answer[0] >= '0' && answer[0] <= '9')
          << "answer " << n << " does not state a number: " << answer;
      if (n == key) continue;
      const std::optional<double> value = LeadingNumber(answer);
      ASSERT_TRUE(value.has_value()) << "answer " << n << ": " << answer;
      EXPECT_GT(std::abs(*value - c.result), keyed_error)
          << "answer " << n << " is as near as the key: " << answer;
    }
  }
}

// ---- The French table ------------------------------------------------------

constexpr banks::Edition kFrench = banks::Edition::kFrench;

bool FrenchGenIsWritten() { return banks::InEditionLanguage(kFrench, banks::Topic::kGen); }

struct FrenchCase {
  int row;
  std::vector<std::string> givens;  // as the French question writes them, "~" for U+00A0
  // The result worked out from the givens: their texts, and the numbers that
  // each writes.
  double (*result)(const std::vector<std::string>& texts,
                   const std::vector<std::vector<double>>& numbers);
  bool closest;           // the question asks for the answer closest to the result
  std::string_view unit;  // after the number and its no-break space
};

// The same rules as the English rows: 1 000 pi per inch of mercury below
// 29,92 po Hg; the stall speed times the square root of the load factor; half
// the gust factor added to the approach speed.
const FrenchCase kFrenchCases[] = {
    {3,
     {"1~250~pi ASL", "30,22~po~Hg", "1~000~pi par pouce de mercure"},
     [](const std::vector<std::string>&, const std::vector<std::vector<double>>& n) {
       return n[0][0] + (29.92 - n[1][0]) * n[2][0];
     },
     false,
     "pi"},
    {27,
     {"55~kt", "60° d’inclinaison"},
     [](const std::vector<std::string>&, const std::vector<std::vector<double>>& n) {
       return StallSpeedInTurn(n[0][0], n[1][0]);
     },
     true,
     "kt"},
    {143,
     {"1~200~pi ASL", "29,62~po Hg", "1~000~pi par pouce de mercure", "altitude-pression"},
     [](const std::vector<std::string>&, const std::vector<std::vector<double>>& n) {
       return n[0][0] + (29.92 - n[1][0]) * n[2][0];
     },
     false,
     "pi"},
    // The wind group is a code: its steady speed and gust are read from it.
    {174,
     {"65~KIAS", "27015G25KT", "la moitié du facteur de rafale"},
     [](const std::vector<std::string>& texts, const std::vector<std::vector<double>>& n) {
       const std::optional<WindGroup> wind = ParseWindGroup(texts[1]);
       EXPECT_TRUE(wind.has_value()) << texts[1];
       return wind ? GustCorrectedApproachKnots(n[0][0], *wind) : 0.0;
     },
     false,
     "KIAS"},
};

std::vector<std::vector<double>> NumbersOf(const std::vector<std::string>& givens) {
  std::vector<std::vector<double>> numbers;
  for (const std::string& given : givens) {
    std::vector<double> values;
    for (const std::string& number : bank_figures::NumbersIn(given, kFrench)) {
      values.push_back(std::stod(number));
    }
    numbers.push_back(std::move(values));
  }
  return numbers;
}

TEST(FrGenCalculation, KeyNamesTheResultWorkedOutFromTheFrenchNumbers) {
  if (!FrenchGenIsWritten()) GTEST_SKIP() << "the French edition carries the English Gen table";
  const std::span<const banks::QuestionRow> rows = banks::TopicRows(kFrench, banks::Topic::kGen);
  for (const FrenchCase& c : kFrenchCases) {
    SCOPED_TRACE("FrGen row " + std::to_string(c.row));
    std::vector<std::string> givens;
    for (const std::string& given : c.givens) givens.push_back(Fr(given));
    const double result = c.result(givens, NumbersOf(givens));
    const std::string expected =
        calculation_check::FrenchNumber(std::round(result)) + "\u00A0" + std::string(c.unit);
    const int key = calculation_check::ExpectCalculationRow(
        "FrGen", rows, c.row, {givens.begin(), givens.end()}, expected, kFrench);
    if (key == 0) continue;
    // Every answer a number in the unit, none as near to the result as the key.
    const banks::QuestionRow& row = rows[static_cast<std::size_t>(c.row)];
    const double keyed_error =
        std::abs(calculation_check::NumberIn(row.Answer(key), kFrench) - result);
    if (!c.closest) {
      EXPECT_LT(keyed_error, 1e-6) << "exact result " << result;
    }
    for (int n = 1; n <= 4; ++n) {
      const std::string_view answer = row.Answer(n);
      EXPECT_TRUE(answer.ends_with("\u00A0" + std::string(c.unit)))
          << "answer " << n << " is not in " << c.unit << ": " << answer;
      if (n == key) continue;
      EXPECT_GT(std::abs(calculation_check::NumberIn(answer, kFrench) - result), keyed_error)
          << "answer " << n << " is as near as the key: " << answer;
    }
  }
}

}  // namespace
