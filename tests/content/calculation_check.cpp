/*
 * Gtest helpers that hold a bank row to a worked-out result and convert between numbers and the
 * text that writes them. ExpectCalculationRow finds the row, then checks in turn its givens, its
 * key, the other answers and the explanation. These failures are not fatal, so one call can report
 * several, with RowText showing the row. NumberIn and FrenchNumber go opposite ways, text to value
 * and value to text, so a test can read data, compute, and format the answer it expects.
 */
#include "calculation_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bank_figures.h"

namespace calculation_check {

std::string RowText(const banks::QuestionRow& row) {
  std::string text = "question: " + std::string(row.question);
  for (int n = 1; n <= 4; ++n) {
    text += "\n  answer " + std::to_string(n) + ": " + std::string(row.Answer(n));
  }
  text += "\n  key: " + std::string(row.key);
  text += "\n  explanation: " + std::string(row.explanation);
  return text;
}

int ExpectCalculationRow(std::string_view bank, std::span<const banks::QuestionRow> rows, int row,
                         const std::vector<std::string_view>& givens, std::string_view expected,
                         banks::Edition edition) {
  // Return here, because the span's index operator below makes no bounds check of its own.
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
    ADD_FAILURE() << bank << " has no row " << row << " (it has " << rows.size() << ")";
    return 0;
  }
  const banks::QuestionRow& r = rows[static_cast<std::size_t>(row)];
  for (std::string_view given : givens) {
    EXPECT_NE(r.question.find(given), std::string_view::npos)
        << bank << " row " << row << ": the question does not give \"" << given << "\"\n"
        << RowText(r);
  }
  const int key = bank_figures::KeyNumber(r);
  EXPECT_NE(key, 0) << bank << " row " << row << ": the key \"" << r.key
                    << "\" is not one of 1..4\n"
                    << RowText(r);
  if (key != 0) {
    EXPECT_EQ(r.Answer(key), expected)
        << bank << " row " << row << ": the keyed answer is not the computed result\n"
        << RowText(r);
  }
  // Without a valid key every answer is a wrong one, so none may read the result.
  for (int n = 1; n <= 4; ++n) {
    if (n == key) continue;
    EXPECT_NE(r.Answer(n), expected)
        << bank << " row " << row << ": answer " << n << " also reads the computed result\n"
        << RowText(r);
  }
  for (const std::string& number : bank_figures::MissingNumbers(expected, r.explanation, edition)) {
    ADD_FAILURE() << bank << " row " << row << ": the explanation does not state the result's "
                  << number << "\n"
                  << RowText(r);
  }
  // One shared number is enough. With no givens, or givens that hold no number, this stays false
  // and the row fails.
  bool uses_a_given = false;
  for (std::string_view given : givens) {
    for (const std::string& number : bank_figures::NumbersIn(given, edition)) {
      const std::vector<std::string> stated = bank_figures::NumbersIn(r.explanation, edition);
      if (std::find(stated.begin(), stated.end(), number) != stated.end()) uses_a_given = true;
    }
  }
  EXPECT_TRUE(uses_a_given) << bank << " row " << row
                            << ": the explanation works with none of the question's numbers\n"
                            << RowText(r);
  return key;
}

}  // namespace calculation_check

namespace calculation_check {

double NumberIn(std::string_view text, banks::Edition edition) {
  const std::vector<std::string> numbers = bank_figures::NumbersIn(text, edition);
  if (numbers.empty()) {
    ADD_FAILURE() << "no number in \"" << text << "\"";
    return 0.0;
  }
  return std::stod(numbers.front());
}

std::string FrenchNumber(double value, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  std::string text = buffer;
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = ',';
  const std::size_t integer_end = point == std::string::npos ? text.size() : point;
  // A minus sign is no digit: "-500" has four characters but needs no group.
  const std::size_t integer_begin = text[0] == '-' ? 1 : 0;
  if (integer_end - integer_begin >= 4) {
    // Works from the right, so an insertion never shifts the positions still to visit. For
    // 1234567, at goes 7, 4, 1 and gives 1 234 567; for 123456 it stops at 3, so no space lands
    // before the first digit.
    for (std::size_t at = integer_end; at > integer_begin + 3;) {
      at -= 3;
      text.insert(at, "\u00A0");
    }
  }
  return text;
}

}  // namespace calculation_check
