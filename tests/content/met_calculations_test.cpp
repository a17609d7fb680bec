// The calculation rows of the meteorology bank, worked out again from the
// numbers that their questions give: the keyed answer must be the computed
// result, and no other answer may be.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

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

}  // namespace
