// The calculation rows of the navigation bank, each worked out again from the
// numbers in its question: the keyed answer must be the computed result and
// no other answer may be.  Wind-triangle rows use the trigonometry of the
// triangle, airspeed rows the ICAO standard atmosphere, and the rule-of-thumb
// rows the 1-in-60 rule, as the questions state.  The French table's rows
// are worked out again from the French text's own numbers, in its notation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "banks/edition.h"
#include "banks/topic_rows.h"
#include "calculation_check.h"
#include "topic_banks.h"

namespace {

using bank_figures::KeyNumber;
using banks::QuestionRow;
using calculation_check::Fr;
using calculation_check::RowText;

// ---- Units and rules that the questions give -------------------------------

constexpr double kFeetPerNauticalMile = 6076.0;
constexpr double kFeetPerStatuteMile = 5280.0;
constexpr double kKmPerNauticalMile = 1.852;
constexpr double kLitresPerUsGallon = 3.785;
constexpr double kDegreesOfLongitudePerHour = 15.0;
constexpr double kLineOfSightFactor = 1.23;  // NM per square root of feet
constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kPi; }

// An angle in (-180, 180].
double Signed180(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a <= -180.0) a += 360.0;
  if (a > 180.0) a -= 360.0;
  return a;
}

// A direction in [0, 360).
double Direction360(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0.0) a += 360.0;
  return a;
}

// Half-away-from-zero rounding to `places` decimals, as a flight computer
// answer is read.
double RoundTo(double value, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

// The 1-in-60 rule: the angle, in degrees, that `off` NM subtends at `along` NM.
double OneInSixty(double off, double along) { return off / along * 60.0; }

// Wind triangle for a required track: the wind correction angle in degrees,
// positive to the right, from asin(W sin(wind angle) / TAS).
double WindCorrectionAngle(double track, double tas, double wind_from, double wind_speed) {
  const double wind_angle = Radians(Signed180(wind_from - track));
  return Degrees(std::asin(wind_speed * std::sin(wind_angle) / tas));
}

// Wind triangle for a given heading: the drift angle in degrees, positive to
// the right, from the sum of the air vector and the wind vector.
double DriftAngle(double heading, double tas, double wind_from, double wind_speed) {
  const double toward = Radians(wind_from + 180.0);
  const double east = tas * std::sin(Radians(heading)) + wind_speed * std::sin(toward);
  const double north = tas * std::cos(Radians(heading)) + wind_speed * std::cos(toward);
  const double track = Degrees(std::atan2(east, north));
  return Signed180(track - heading);
}

// ICAO standard atmosphere below the tropopause: the density ratio at a
// pressure altitude (feet) and outside air temperature (°C).
double DensityRatio(double pressure_altitude_ft, double oat_celsius) {
  const double pressure_ratio = std::pow(1.0 - 6.8756e-6 * pressure_altitude_ft, 5.2559);
  const double temperature_ratio = (oat_celsius + 273.15) / 288.15;
  return pressure_ratio / temperature_ratio;
}

// "HHMM" clock time to minutes after midnight, and back as "HHMMZ".
int ClockMinutes(std::string_view hhmm) {
  return std::atoi(std::string(hhmm.substr(0, 2)).c_str()) * 60 +
         std::atoi(std::string(hhmm.substr(2, 2)).c_str());
}

std::string Zulu(double minutes) {
  const long m = std::lround(minutes);
  const long in_day = ((m % 1440) + 1440) % 1440;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02ld%02ldZ", in_day / 60, in_day % 60);
  return buffer;
}

// ---- Formatting the computed answer as the bank writes it ------------------

std::string Fixed(double value, int places) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, RoundTo(value, places));
  return buffer;
}

std::string Whole(double value, std::string_view unit) {
  return Fixed(value, 0) + " " + std::string(unit);
}

// A turn or correction of `signed_degrees` (positive right), whole degrees.
std::string LeftRight(double signed_degrees) {
  const long whole = std::lround(std::fabs(signed_degrees));
  return std::to_string(whole) + "° " + (signed_degrees < 0 ? "left" : "right");
}

// A magnetic direction as "248°M".
std::string Magnetic(double degrees) {
  const long whole = std::lround(Direction360(degrees)) % 360;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%03ld°M", whole);
  return buffer;
}

std::string HoursMinutes(double hours) {
  const long minutes = std::lround(hours * 60.0);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%ldh%02ldm", minutes / 60, minutes % 60);
  return buffer;
}

// ---- The cases -------------------------------------------------------------

struct CalculationCase {
  int row;
  std::vector<std::string_view> givens;  // as written in the question
  std::string expected;                  // the computed answer text
};

std::vector<CalculationCase> Cases() {
  std::vector<CalculationCase> cases;
  auto add = [&](int row, std::vector<std::string_view> givens, std::string expected) {
    cases.push_back({row, std::move(givens), std::move(expected)});
  };

  // Chart scale: 20 cm at 1:250,000 is 50 km.
  add(2, {"1:250,000", "20 cm", "1 NM as 1.852 km"},
      Whole(20.0 * 250000.0 / 100000.0 / kKmPerNauticalMile, "NM"));
  add(3, {"2.7 hours"}, HoursMinutes(2.7));
  // Reversing the track reverses the side of the drift: the 8° left
  // correction outbound becomes 8° right on the reciprocal.
  {
    const double track = 60.0;
    const double heading = 52.0;
    add(4, {"060°M", "052°M", "reciprocal"}, Magnetic(track + 180.0 - (heading - track)));
  }
  // Track error 5° right, heading altered 10° left; once on track the pilot
  // keeps only the drift correction, so turns back by 10 - 5 to the right.
  add(10, {"5 degrees to the right", "10 degrees left"}, LeftRight(+(10.0 - 5.0)));
  // Local mean time west of Greenwich is behind UTC by 4 minutes per degree.
  add(15, {"97 degrees 30 minutes West", "0700", "15 degrees of longitude per hour"},
      Zulu(ClockMinutes("0700") + (97.5 / kDegreesOfLongitudePerHour) * 60.0));
  // Left of track: track error plus closing angle, to the right.
  add(18, {"After 45 NM", "3 NM left", "60 NM still to go", "1-in-60"},
      LeftRight(+(OneInSixty(3.0, 45.0) + OneInSixty(3.0, 60.0))));
  // Easterly variation is subtracted from the true track.
  add(29, {"140°T", "18°E"}, Magnetic(140.0 - 18.0));
  add(46, {"6 degrees", "80 NM", "1-in-60"}, Whole(6.0 * 80.0 / 60.0, "NM"));
  add(53, {"After 30 NM", "3 NM left", "doubling"}, LeftRight(+2.0 * OneInSixty(3.0, 30.0)));
  add(64, {"1.23 times the square root", "6400'", "sea level"},
      Whole(kLineOfSightFactor * std::sqrt(6400.0), "NM"));
  // 6000 feet at 500 fpm takes 12 minutes at 2 NM a minute.
  add(84, {"7500' ASL", "120 knots", "500 fpm", "1500' ASL"},
      Whole((7500.0 - 1500.0) / 500.0 / 60.0 * 120.0, "NM"));
  // 44°00'N to 45°30'N is 90 minutes of latitude in 45 minutes of time.
  add(88, {"44°00'N", "45°30'N", "1510Z", "1555Z", "1 NM"},
      Whole((45.5 - 44.0) * 60.0 / ((ClockMinutes("1555") - ClockMinutes("1510")) / 60.0),
            "knots"));
  add(89, {"8.4 US gallons per hour", "2h15m"},
      Fixed(8.4 * (2.0 + 15.0 / 60.0), 1) + " US gallons");
  add(90, {"36 US gallons", "7.5 GPH", "105 knots", "45 minutes"},
      Whole((36.0 / 7.5 - 45.0 / 60.0) * 105.0, "NM"));
  add(91, {"060 degrees", "120 knots", "010 degrees true at 25 knots"},
      LeftRight(WindCorrectionAngle(60.0, 120.0, 10.0, 25.0)));
  add(92, {"270 degrees true", "100 knots", "180 degrees true at 20 knots"},
      LeftRight(DriftAngle(270.0, 100.0, 180.0, 20.0)));
  // With 29.92"Hg set the altimeter shows pressure altitude.
  add(93, {"29.92\"Hg", "6500 feet", "-5°C", "110 knots"},
      Whole(110.0 / std::sqrt(DensityRatio(6500.0, -5.0)), "knots"));
  add(94, {"1.852 km", "135 knots"}, Whole(135.0 * kKmPerNauticalMile, "km/h"));
  add(95, {"29.92\"Hg", "8000 feet", "5°C", "130 knots"},
      Whole(130.0 * std::sqrt(DensityRatio(8000.0, 5.0)), "knots"));
  add(96, {"42 US gallons", "3.785 litres"}, Whole(42.0 * kLitresPerUsGallon, "litres"));
  add(97, {"‘A’ at 1412Z", "‘B’, 27 NM", "1427Z"},
      Whole(27.0 / ((ClockMinutes("1427") - ClockMinutes("1412")) / 60.0), "knots"));
  add(98, {"150 litres", "30 litres per hour", "115 knots", "45 minutes"},
      Whole((150.0 / 30.0 - 45.0 / 60.0) * 115.0, "NM"));
  add(100, {"58 NM", "116 knots", "12 NM before"}, Whole((58.0 - 12.0) / 116.0 * 60.0, "minutes"));
  add(101, {"240 NM", "120 knots", "9 GPH", "45 minutes"},
      Fixed((240.0 / 120.0 + 45.0 / 60.0) * 9.0, 1) + " US gallons");
  add(102, {"2h40m", "23 US gallons"}, Fixed(23.0 / (2.0 + 40.0 / 60.0), 1) + " GPH");
  add(104, {"‘C’ at 1040Z", "84 NM", "112 knots"},
      Zulu(ClockMinutes("1040") + 84.0 / 112.0 * 60.0));
  // The groundspeed measured from D to E (18 NM in 12 minutes), not the
  // forecast one, gives the time from E to the destination.
  {
    const double groundspeed = 18.0 / ((ClockMinutes("1317") - ClockMinutes("1305")) / 60.0);
    add(105, {"‘D’ at 1305Z", "‘E’, 18 NM", "1317Z", "63 NM beyond"},
        Zulu(ClockMinutes("1317") + 63.0 / groundspeed * 60.0));
  }
  return cases;
}

// The calculation rows of the bank: the single rows, then the flight-computer
// block.  Row 99 is checked separately because it asks for the nearest of the
// offered values rather than a rounded result.
const std::set<int> kCalculationRows(std::begin(topic_banks::kNavCalculationRows),
                                     std::end(topic_banks::kNavCalculationRows));

TEST(NavCalculation, KeyedAnswerIsTheComputedResultAndNoOtherIs) {
  for (const CalculationCase& c : Cases()) {
    calculation_check::ExpectCalculationRow("Nav", banks::NavRows(), c.row, c.givens, c.expected);
  }
}

// The leading number of an answer such as "108" or "98 NM".
double LeadingNumber(std::string_view answer) {
  return std::strtod(std::string(answer).c_str(), nullptr);
}

TEST(NavCalculation, StatuteToNauticalMilesPicksTheNearestOfferedValue) {
  const QuestionRow& row = banks::NavRows()[99];
  ASSERT_NE(row.question.find("125 Statute Miles"), std::string_view::npos);
  const double nautical = 125.0 * kFeetPerStatuteMile / kFeetPerNauticalMile;
  int nearest = 0;
  double best = 1e9;
  double second = 1e9;
  for (int n = 1; n <= 4; ++n) {
    const double distance = std::fabs(LeadingNumber(row.Answer(n)) - nautical);
    if (distance < best) {
      second = best;
      best = distance;
      nearest = n;
    } else if (distance < second) {
      second = distance;
    }
  }
  EXPECT_EQ(KeyNumber(row), nearest) << "computed " << nautical << "\n" << RowText(row);
  EXPECT_LT(best, 1.0) << RowText(row);  // 108.6 against the offered 108
  EXPECT_GT(second, 5.0 * best) << "another offered value is nearly as close";
}

// Every calculation row of the bank is checked above, and no other row.
TEST(NavCalculation, EveryCalculationRowIsChecked) {
  std::set<int> checked = {99};
  for (const CalculationCase& c : Cases()) {
    EXPECT_TRUE(checked.insert(c.row).second) << "row " << c.row << " twice";
  }
  EXPECT_EQ(checked, kCalculationRows);
}

// The wind-triangle helpers against cases whose answers are known exactly.
TEST(NavCalculation, WindTriangleHelpersAgreeWithKnownCases) {
  // A direct crosswind equal to half the TAS needs asin(0.5) = 30°.
  EXPECT_NEAR(WindCorrectionAngle(0.0, 100.0, 90.0, 50.0), 30.0, 1e-9);
  EXPECT_NEAR(WindCorrectionAngle(0.0, 100.0, 270.0, 50.0), -30.0, 1e-9);
  // Head- and tailwinds need no correction and cause no drift.
  EXPECT_NEAR(WindCorrectionAngle(45.0, 120.0, 45.0, 30.0), 0.0, 1e-9);
  EXPECT_NEAR(DriftAngle(45.0, 120.0, 225.0, 30.0), 0.0, 1e-9);
  // A wind from the left drifts the aircraft right: atan(1) for equal speeds.
  EXPECT_NEAR(DriftAngle(90.0, 50.0, 0.0, 50.0), 45.0, 1e-9);
  EXPECT_NEAR(DriftAngle(90.0, 50.0, 180.0, 50.0), -45.0, 1e-9);
  // Sea level in the standard atmosphere has a density ratio of 1.
  EXPECT_NEAR(DensityRatio(0.0, 15.0), 1.0, 1e-9);
  EXPECT_LT(DensityRatio(10000.0, -5.0), 0.75);
  EXPECT_EQ(Zulu(23 * 60 + 50 + 20), "0010Z");
  EXPECT_EQ(LeftRight(-9.18), "9° left");
  EXPECT_EQ(Magnetic(-5.0), "355°M");
}

// Row 83 asks for an estimate, not a computation, but its key must still be
// the heading that the full wind triangle gives, to the nearest degree, and
// every other offered heading must be well away from it.
TEST(NavCalculation, DiversionEstimateIsTheWindTriangleHeading) {
  const double true_heading = 95.0 + WindCorrectionAngle(95.0, 110.0, 200.0, 25.0);
  const std::string expected = Magnetic(true_heading + 12.0);  // west is added
  const int key = calculation_check::ExpectCalculationRow(
      "Nav", banks::NavRows(), 83, {"110 knots", "095°T", "200 degrees true at 25 knots", "12°W"},
      expected);
  if (key == 0) return;
  const QuestionRow& row = banks::NavRows()[83];
  for (int n = 1; n <= 4; ++n) {
    if (n == key) continue;
    const double apart = std::fabs(Signed180(LeadingNumber(row.Answer(n)) - (true_heading + 12.0)));
    EXPECT_GT(apart, 8.0) << "answer " << n << " is too close to the estimate";
  }
}

// ---- The French table ------------------------------------------------------

constexpr banks::Edition kFrench = banks::Edition::kFrench;

bool FrenchNavIsWritten() { return banks::InEditionLanguage(kFrench, banks::Topic::kNav); }

std::span<const QuestionRow> FrenchNav() { return banks::TopicRows(kFrench, banks::Topic::kNav); }

// The results as the French answers write them.
std::string FrenchWhole(double value, std::string_view unit) {
  return calculation_check::FrenchNumber(RoundTo(value, 0)) + "\u00A0" + std::string(unit);
}

std::string FrenchFixed(double value, int places, std::string_view unit) {
  return calculation_check::FrenchNumber(RoundTo(value, places), places) + "\u00A0" +
         std::string(unit);
}

std::string FrenchLeftRight(double signed_degrees) {
  const long whole = std::lround(std::fabs(signed_degrees));
  return std::to_string(whole) + "° à " + (signed_degrees < 0 ? "gauche" : "droite");
}

std::string FrenchHoursMinutes(double hours) {
  const long minutes = std::lround(hours * 60.0);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%ld\u00A0h\u00A0%02ld\u00A0min", minutes / 60,
                minutes % 60);
  return buffer;
}

// The data of one French question: each given as the question writes it,
// and the numbers that each given writes, read in French notation.
class FrenchGivens {
 public:
  explicit FrenchGivens(std::vector<std::string> texts) : texts_(std::move(texts)) {
    for (const std::string& text : texts_) {
      numbers_.push_back(bank_figures::NumbersIn(text, kFrench));
    }
  }

  // Number `n` of given `i`, negative where the given begins with a minus.
  double operator()(std::size_t i, std::size_t n = 0) const {
    if (i >= numbers_.size() || n >= numbers_[i].size()) {
      ADD_FAILURE() << "given " << i << " (" << (i < texts_.size() ? texts_[i] : "?")
                    << ") has no number " << n;
      return 0.0;
    }
    const double value = std::stod(numbers_[i][n]);
    return n == 0 && texts_[i].starts_with("-") ? -value : value;
  }

  // A clock time that given `i` writes as HHMM (1412Z), in minutes.
  int Clock(std::size_t i) const {
    if (i >= numbers_.size() || numbers_[i].empty() || numbers_[i][0].size() != 4) {
      ADD_FAILURE() << "given " << i << " writes no HHMM time";
      return 0;
    }
    return ClockMinutes(numbers_[i][0]);
  }

  std::vector<std::string_view> Views() const { return {texts_.begin(), texts_.end()}; }

 private:
  std::vector<std::string> texts_;
  std::vector<std::vector<std::string>> numbers_;
};

struct FrenchCase {
  int row;
  std::vector<std::string> givens;  // "~" for the no-break space
  std::string (*expected)(const FrenchGivens& g);
};

// Each result worked out from the French question's own numbers, by the
// same rules as the English rows above.
const FrenchCase kFrenchCases[] = {
    {2,
     {"1/250~000", "20~cm", "1~NM pour 1,852~km"},
     [](const FrenchGivens& g) {
       return FrenchWhole(g(1) * g(0, 1) / g(0, 0) / 100000.0 / g(2, 1), "NM");
     }},
    {3, {"2,7~heures"}, [](const FrenchGivens& g) { return FrenchHoursMinutes(g(0)); }},
    {4,
     {"060°M", "052°M", "route inverse"},
     [](const FrenchGivens& g) { return Magnetic(g(0) + 180.0 - (g(1) - g(0))); }},
    {10,
     {"5~degrés à droite", "10~degrés à gauche"},
     [](const FrenchGivens& g) { return FrenchLeftRight(+(g(1) - g(0))); }},
    {15,
     {"97~degrés 30~minutes Ouest", "0700", "15~degrés de longitude par heure"},
     [](const FrenchGivens& g) {
       return Zulu(g.Clock(1) + (g(0, 0) + g(0, 1) / 60.0) / g(2) * 60.0);
     }},
    {18,
     {"Après 45~NM", "3~NM à gauche", "60~NM à parcourir", "1 sur 60"},
     [](const FrenchGivens& g) {
       return FrenchLeftRight(+(OneInSixty(g(1), g(0)) + OneInSixty(g(1), g(2))));
     }},
    {29, {"140°V", "18°E"}, [](const FrenchGivens& g) { return Magnetic(g(0) - g(1)); }},
    {46,
     {"6~degrés Est", "80~NM", "1 sur 60"},
     [](const FrenchGivens& g) { return FrenchWhole(g(0) * g(1) / 60.0, "NM"); }},
    {53,
     {"Après 30~NM", "3~NM à gauche", "doublant"},
     [](const FrenchGivens& g) { return FrenchLeftRight(+2.0 * OneInSixty(g(1), g(0))); }},
    {64,
     {"1,23 fois la racine carrée", "6~400~pi", "niveau de la mer"},
     [](const FrenchGivens& g) { return FrenchWhole(g(0) * std::sqrt(g(1)), "NM"); }},
    {84,
     {"7~500~pi ASL", "120~kt", "500~pi/min", "1~500~pi ASL"},
     [](const FrenchGivens& g) { return FrenchWhole((g(0) - g(3)) / g(2) / 60.0 * g(1), "NM"); }},
    {88,
     {"44°00’N", "45°30’N", "1510Z", "1555Z", "1~NM"},
     [](const FrenchGivens& g) {
       const double minutes_of_latitude = (g(1, 0) * 60.0 + g(1, 1)) - (g(0, 0) * 60.0 + g(0, 1));
       return FrenchWhole(minutes_of_latitude * g(4) / ((g.Clock(3) - g.Clock(2)) / 60.0), "kt");
     }},
    {89,
     {"8,4~gal US par heure", "2~h~15~min"},
     [](const FrenchGivens& g) {
       return FrenchFixed(g(0) * (g(1, 0) + g(1, 1) / 60.0), 1, "gal US");
     }},
    {90,
     {"36~gal US", "7,5~gal US/h", "105~kt", "45~minutes"},
     [](const FrenchGivens& g) { return FrenchWhole((g(0) / g(1) - g(3) / 60.0) * g(2), "NM"); }},
    {91,
     {"060 degrés", "120~kt", "010 degrés vrais à 25~kt"},
     [](const FrenchGivens& g) {
       return FrenchLeftRight(WindCorrectionAngle(g(0), g(1), g(2, 0), g(2, 1)));
     }},
    {92,
     {"270 degrés vrais", "100~kt", "180 degrés vrais à 20~kt"},
     [](const FrenchGivens& g) {
       return FrenchLeftRight(DriftAngle(g(0), g(1), g(2, 0), g(2, 1)));
     }},
    // With 29,92 po Hg set the altimeter shows pressure altitude.
    {93,
     {"29,92~po Hg", "6~500~pi", "-5~°C", "110~kt"},
     [](const FrenchGivens& g) {
       return FrenchWhole(g(3) / std::sqrt(DensityRatio(g(1), g(2))), "kt");
     }},
    {94,
     {"1~NM pour 1,852~km", "135~kt"},
     [](const FrenchGivens& g) { return FrenchWhole(g(1) * g(0, 1), "km/h"); }},
    {95,
     {"29,92~po Hg", "8~000~pi", "5~°C", "130~kt"},
     [](const FrenchGivens& g) {
       return FrenchWhole(g(3) * std::sqrt(DensityRatio(g(1), g(2))), "kt");
     }},
    {96,
     {"42~gal US", "1~gal US pour 3,785~L"},
     [](const FrenchGivens& g) { return FrenchWhole(g(0) * g(1, 1), "L"); }},
    {97,
     {"«~A~» à 1412Z", "«~B~», 27~NM", "1427Z"},
     [](const FrenchGivens& g) {
       return FrenchWhole(g(1) / ((g.Clock(2) - g.Clock(0)) / 60.0), "kt");
     }},
    {98,
     {"150~L", "30~L par heure", "115~kt", "45~minutes"},
     [](const FrenchGivens& g) { return FrenchWhole((g(0) / g(1) - g(3) / 60.0) * g(2), "NM"); }},
    {100,
     {"58~NM", "116~kt", "12~NM avant"},
     [](const FrenchGivens& g) { return FrenchWhole((g(0) - g(2)) / g(1) * 60.0, "min"); }},
    {101,
     {"240~NM", "120~kt", "9~gal US/h", "45~minutes"},
     [](const FrenchGivens& g) {
       return FrenchFixed((g(0) / g(1) + g(3) / 60.0) * g(2), 1, "gal US");
     }},
    {102,
     {"2~h~40~min", "23~gal US"},
     [](const FrenchGivens& g) {
       return FrenchFixed(g(1) / (g(0, 0) + g(0, 1) / 60.0), 1, "gal US/h");
     }},
    {104,
     {"«~C~» à 1040Z", "84~NM", "112~kt"},
     [](const FrenchGivens& g) { return Zulu(g.Clock(0) + g(1) / g(2) * 60.0); }},
    // The groundspeed measured between the two points gives the rest.
    {105,
     {"«~D~» à 1305Z", "«~E~», 18~NM", "1317Z", "63~NM au-delà"},
     [](const FrenchGivens& g) {
       const double groundspeed = g(1) / ((g.Clock(2) - g.Clock(0)) / 60.0);
       return Zulu(g.Clock(2) + g(3) / groundspeed * 60.0);
     }},
};

TEST(FrNavCalculation, KeyedAnswerIsTheResultWorkedOutFromTheFrenchNumbers) {
  if (!FrenchNavIsWritten()) GTEST_SKIP() << "the French edition carries the English Nav table";
  for (const FrenchCase& c : kFrenchCases) {
    std::vector<std::string> givens;
    for (const std::string& given : c.givens) givens.push_back(Fr(given));
    const FrenchGivens g(givens);
    calculation_check::ExpectCalculationRow("FrNav", FrenchNav(), c.row, g.Views(), c.expected(g),
                                            kFrench);
  }
}

TEST(FrNavCalculation, StatuteToNauticalMilesPicksTheNearestOfferedValue) {
  if (!FrenchNavIsWritten()) GTEST_SKIP() << "the French edition carries the English Nav table";
  const QuestionRow& row = FrenchNav()[99];
  const std::string given = "125 milles terrestres";
  ASSERT_NE(row.question.find(given), std::string_view::npos) << RowText(row);
  const double nautical =
      calculation_check::NumberIn(given, kFrench) * kFeetPerStatuteMile / kFeetPerNauticalMile;
  int nearest = 0;
  double best = 1e9;
  for (int n = 1; n <= 4; ++n) {
    const double distance =
        std::fabs(calculation_check::NumberIn(row.Answer(n), kFrench) - nautical);
    if (distance < best) {
      best = distance;
      nearest = n;
    }
  }
  EXPECT_EQ(KeyNumber(row), nearest) << "computed " << nautical << "\n" << RowText(row);
}

TEST(FrNavCalculation, DiversionEstimateIsTheWindTriangleHeading) {
  if (!FrenchNavIsWritten()) GTEST_SKIP() << "the French edition carries the English Nav table";
  std::vector<std::string> givens;
  for (const char* given : {"110~kt", "095°V", "200 degrés vrais à 25~kt", "12°O"}) {
    givens.push_back(Fr(given));
  }
  const FrenchGivens g(givens);
  // West variation is added to the true heading.
  const double true_heading = g(1) + WindCorrectionAngle(g(1), g(0), g(2, 0), g(2, 1));
  calculation_check::ExpectCalculationRow("FrNav", FrenchNav(), 83, g.Views(),
                                          Magnetic(true_heading + g(3)), kFrench);
}

// Every calculation row of the French table is worked out above, and no other.
TEST(FrNavCalculation, EveryCalculationRowIsChecked) {
  std::set<int> checked = {99};
  for (const FrenchCase& c : kFrenchCases) {
    EXPECT_TRUE(checked.insert(c.row).second) << "row " << c.row << " twice";
  }
  EXPECT_EQ(checked, kCalculationRows);
}

TEST(FrNavCalculation, FrenchResultsAreWrittenAsTheTableWritesThem) {
  EXPECT_EQ(FrenchHoursMinutes(2.7), "2\u00A0h\u00A042\u00A0min");
  EXPECT_EQ(FrenchLeftRight(-9.18), "9° à gauche");
  EXPECT_EQ(FrenchWhole(1234.4, "pi"), "1\u00A0234\u00A0pi");
  EXPECT_EQ(FrenchFixed(8.625, 1, "gal US/h"), "8,6\u00A0gal US/h");
  const FrenchGivens g({Fr("-5~°C"), Fr("44°30’N"), Fr("1~h~15~min")});
  EXPECT_DOUBLE_EQ(g(0), -5.0);
  EXPECT_DOUBLE_EQ(g(1, 1), 30.0);
  EXPECT_DOUBLE_EQ(g(2, 1), 15.0);
}

}  // namespace
