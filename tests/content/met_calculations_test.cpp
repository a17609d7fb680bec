// The calculation rows of the meteorology bank, worked out again from the
// numbers that their questions give: the keyed answer must be the computed
// result, and no other answer may be.  The French table's rows are worked out
// from the French text's own numbers, in its notation.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "banks/edition.h"
#include "banks/topic_rows.h"
#include "calculation_check.h"

namespace {

// A value that a question asks for "closest to" must not sit on a rounding
// boundary, or two neighbouring whole numbers would both be defensible.
void ExpectClearlyRoundable(double value, int row_number, const char* what) {
  const double fraction = value - std::floor(value);
  EXPECT_GT(std::fabs(fraction - 0.5), 0.1) << "Met row " << row_number << ": " << what << " "
                                            << value << " lies too close to a rounding boundary";
}

// ---- Cloud base from the temperature and dew point spread ----------------

struct CloudBaseCase {
  int row;
  std::string_view temperature_text;  // as the question writes it
  std::string_view dew_point_text;
  std::string_view rule_text;
  double temperature_c;
  double dew_point_c;
  double spread_per_1000_ft_c;  // the convergence of temperature and dew point
};

const CloudBaseCase kCloudBaseCases[] = {
    {58, "22°C", "12°C", "2.5°C per 1000 feet", 22.0, 12.0, 2.5},
};

TEST(MetCalculationCloudBase, KeyNamesTheBaseWorkedOutFromTheSpread) {
  for (const CloudBaseCase& c : kCloudBaseCases) {
    const double base_ft = (c.temperature_c - c.dew_point_c) / c.spread_per_1000_ft_c * 1000.0;
    // The question asks for the base "approximately": to the nearest 100 feet.
    const long rounded = std::lround(base_ft / 100.0) * 100;
    calculation_check::ExpectCalculationRow("Met", banks::MetRows(), c.row,
                                            {c.temperature_text, c.dew_point_text, c.rule_text},
                                            std::to_string(rounded) + " ft. AGL");
  }
}

// ---- Crosswind and head- or tailwind from a reported wind group ----------

struct WindCase {
  int row;
  std::string_view wind_group;      // METAR group dddffKT, direction true
  std::string_view variation_text;  // as the question writes it
  double variation_east_deg;        // east positive, west negative
  std::string_view runway_text;     // the runway heading as written
  double runway_heading_deg;        // magnetic
};

const WindCase kWindCases[] = {
    {103, "24014KT", "20°W", -20.0, "290°M", 290.0},
    {104, "10012KT", "15°E", 15.0, "330°M", 330.0},
};

struct Components {
  double crosswind;  // knots, always positive
  double along;      // knots, positive headwind, negative tailwind
};

// Reads direction and speed from the group, turns the true direction into a
// magnetic one (west variation adds, east subtracts) and resolves the wind
// against the magnetic runway heading.
Components Resolve(const WindCase& c) {
  const int direction_true = std::stoi(std::string(c.wind_group.substr(0, 3)));
  const int speed_kt = std::stoi(std::string(c.wind_group.substr(3, 2)));
  const double direction_magnetic = direction_true - c.variation_east_deg;
  const double angle = (direction_magnetic - c.runway_heading_deg) * std::numbers::pi / 180.0;
  return {std::fabs(speed_kt * std::sin(angle)), speed_kt * std::cos(angle)};
}

std::string ComponentsText(long crosswind, long along) {
  return "crosswind " + std::to_string(crosswind) + " knots, " +
         (along >= 0 ? "headwind " : "tailwind ") + std::to_string(along >= 0 ? along : -along) +
         " knots";
}

TEST(MetCalculationWindComponents, KeyNamesTheComponentsOnTheMagneticRunway) {
  for (const WindCase& c : kWindCases) {
    const Components w = Resolve(c);
    ExpectClearlyRoundable(w.crosswind, c.row, "crosswind");
    ExpectClearlyRoundable(std::fabs(w.along), c.row, "head- or tailwind");
    calculation_check::ExpectCalculationRow(
        "Met", banks::MetRows(), c.row, {c.wind_group, c.variation_text, c.runway_text},
        ComponentsText(std::lround(w.crosswind), std::lround(w.along)));
  }
}

// The usual mistakes must lead to a wrong answer: leaving the direction true,
// or applying the variation the wrong way, gives components that are not the
// keyed ones.  Otherwise the row would not test the variation at all.
TEST(MetCalculationWindComponents, VariationChangesTheResult) {
  for (const WindCase& c : kWindCases) {
    const Components right = Resolve(c);
    const std::string keyed =
        ComponentsText(std::lround(right.crosswind), std::lround(right.along));
    for (double variation : {0.0, -c.variation_east_deg}) {
      WindCase mistaken = c;
      mistaken.variation_east_deg = variation;
      const Components wrong = Resolve(mistaken);
      EXPECT_NE(ComponentsText(std::lround(wrong.crosswind), std::lround(wrong.along)), keyed)
          << "Met row " << c.row << " with variation " << variation;
    }
  }
}

// ---- The French table ------------------------------------------------------

using calculation_check::FrenchNumber;
using calculation_check::NumberIn;

constexpr banks::Edition kFrench = banks::Edition::kFrench;

bool FrenchMetIsWritten() { return banks::InEditionLanguage(kFrench, banks::Topic::kMet); }

std::span<const banks::QuestionRow> FrenchMet() {
  return banks::TopicRows(kFrench, banks::Topic::kMet);
}

// The data as the French question writes it; the numbers are read from
// these texts.
struct FrenchCloudBaseCase {
  int row;
  std::string_view temperature_text;
  std::string_view dew_point_text;
  std::string_view rule_text;  // "2,5 °C par 1 000 pi": the closing rate and its height
};

const FrenchCloudBaseCase kFrenchCloudBaseCases[] = {
    {58, "22\u00A0°C", "12\u00A0°C", "2,5\u00A0°C par 1\u00A0000\u00A0pi"},
};

TEST(FrMetCalculationCloudBase, KeyNamesTheBaseWorkedOutFromTheFrenchNumbers) {
  if (!FrenchMetIsWritten()) GTEST_SKIP() << "the French edition carries the English Met table";
  for (const FrenchCloudBaseCase& c : kFrenchCloudBaseCases) {
    const std::vector<std::string> rule = bank_figures::NumbersIn(c.rule_text, kFrench);
    ASSERT_EQ(rule.size(), 2u) << c.rule_text;
    const double spread =
        NumberIn(c.temperature_text, kFrench) - NumberIn(c.dew_point_text, kFrench);
    const double base_ft = spread / std::stod(rule[0]) * std::stod(rule[1]);
    const long rounded = std::lround(base_ft / 100.0) * 100;
    calculation_check::ExpectCalculationRow(
        "FrMet", FrenchMet(), c.row, {c.temperature_text, c.dew_point_text, c.rule_text},
        FrenchNumber(double(rounded)) + "\u00A0pi AGL", kFrench);
  }
}

struct FrenchWindCase {
  int row;
  std::string_view wind_group;      // as in the METAR, direction true
  std::string_view variation_text;  // "20°O" (ouest) or "15°E" (est)
  std::string_view runway_text;     // "290°M"
};

const FrenchWindCase kFrenchWindCases[] = {
    {103, "24014KT", "20°O", "290°M"},
    {104, "10012KT", "15°E", "330°M"},
};

// The components as the French answers write them.
std::string FrenchComponentsText(long crosswind, long along) {
  return "vent traversier " + std::to_string(crosswind) + "\u00A0kt, " +
         (along >= 0 ? "vent de face " : "vent arrière ") +
         std::to_string(along >= 0 ? along : -along) + "\u00A0kt";
}

TEST(FrMetCalculationWindComponents, KeyNamesTheComponentsWorkedOutFromTheFrenchNumbers) {
  if (!FrenchMetIsWritten()) GTEST_SKIP() << "the French edition carries the English Met table";
  for (const FrenchWindCase& c : kFrenchWindCases) {
    // West is "O" in French; the variation is read from the text with its side.
    ASSERT_TRUE(c.variation_text.ends_with("°O") || c.variation_text.ends_with("°E"))
        << c.variation_text;
    const double variation =
        NumberIn(c.variation_text, kFrench) * (c.variation_text.ends_with("°O") ? -1.0 : 1.0);
    const WindCase english_form = {c.row,     c.wind_group,  c.variation_text,
                                   variation, c.runway_text, NumberIn(c.runway_text, kFrench)};
    const Components w = Resolve(english_form);
    ExpectClearlyRoundable(w.crosswind, c.row, "crosswind");
    ExpectClearlyRoundable(std::fabs(w.along), c.row, "head- or tailwind");
    calculation_check::ExpectCalculationRow(
        "FrMet", FrenchMet(), c.row, {c.wind_group, c.variation_text, c.runway_text},
        FrenchComponentsText(std::lround(w.crosswind), std::lround(w.along)), kFrench);
  }
}

TEST(FrMetCalculation, FrenchNumbersAreWrittenAsTheTableWritesThem) {
  EXPECT_EQ(FrenchNumber(4000), "4\u00A0000");
  EXPECT_EQ(FrenchNumber(10000), "10\u00A0000");
  EXPECT_EQ(FrenchNumber(900), "900");
  EXPECT_EQ(FrenchNumber(1234567), "1\u00A0234\u00A0567");
  EXPECT_EQ(FrenchNumber(29.92, 2), "29,92");
  EXPECT_EQ(FrenchNumber(1500.5, 1), "1\u00A0500,5");
  EXPECT_DOUBLE_EQ(NumberIn("2,5\u00A0°C par 1\u00A0000\u00A0pi", kFrench), 2.5);
  EXPECT_DOUBLE_EQ(NumberIn("à 1\u00A0500\u00A0pi", kFrench), 1500.0);
  EXPECT_DOUBLE_EQ(NumberIn("290°M", kFrench), 290.0);
}

}  // namespace
