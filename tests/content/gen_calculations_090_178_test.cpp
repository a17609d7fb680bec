// Calculation rows of the aircraft general knowledge bank, rows 90 to 178:
// the result is worked out from the numbers that the question gives, and the
// key must name the answer that states it, with no other answer stating it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banks/topic_rows.h"

namespace {

// Pressure altitude from field elevation and altimeter setting: 1,000 ft for
// every inch of mercury that the setting lies below 29.92"Hg (and 1,000 ft
// less for every inch above it).
double PressureAltitudeFt(double elevation_ft, double setting_inhg) {
  return elevation_ft + (29.92 - setting_inhg) * 1000.0;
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

// A whole number with thousands commas, as the rows write feet ("1,500").
std::string WithThousandsCommas(long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
    digits.insert(static_cast<std::size_t>(i), ",");
  }
  return (value < 0 ? "-" : "") + digits;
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

struct CalculationCase {
  int row;
  std::vector<std::string_view> given;  // the data as the question writes it
  std::string expected;                 // the computed result, as a row writes it
  std::string_view unit;                // every answer is in this unit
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
      {143,
       {"1,200 feet ASL", "29.62\"Hg", "1,000 feet per inch of mercury", "pressure altitude"},
       WithThousandsCommas(std::lround(pressure_altitude)) + " feet",
       " feet"},
      {174,
       {"65 KIAS", "27015G25KT", "half the gust factor"},
       std::to_string(std::lround(approach)) + " KIAS",
       " KIAS"},
  };
}

TEST(GenCalculation090To178, KeyNamesTheComputedResultAndNoOtherAnswerDoes) {
  const auto rows = banks::GenRows();
  for (const CalculationCase& c : Cases()) {
    SCOPED_TRACE("Gen row " + std::to_string(c.row));
    ASSERT_LT(c.row, static_cast<int>(rows.size()));
    const banks::QuestionRow& row = rows[c.row];
    for (std::string_view data : c.given) {
      EXPECT_NE(row.question.find(data), std::string_view::npos)
          << "question does not give \"" << data << "\": " << row.question;
    }
    ASSERT_EQ(row.key.size(), 1u);
    const int key = row.key[0] - '0';
    ASSERT_TRUE(key >= 1 && key <= 4) << row.key;
    EXPECT_EQ(row.Answer(key), c.expected);
    for (int n = 1; n <= 4; ++n) {
      const std::string_view answer = row.Answer(n);
      // Wrong answers are other results in the same unit, not other kinds of text.
      EXPECT_TRUE(answer.ends_with(c.unit)) << "answer " << n << ": " << answer;
      EXPECT_TRUE(answer.size() > c.unit.size() && answer[0] >= '0' && answer[0] <= '9')
          << "answer " << n << " does not state a number: " << answer;
      if (n != key) {
        EXPECT_NE(answer, c.expected) << "answer " << n;
      }
    }
  }
}

}  // namespace
