#pragma once
// The check that every calculation test makes of a bank row: the question
// gives its data as written, and the key names the answer worked out from
// those numbers while no other answer reads the same, and the explanation
// shows the working that reaches it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "banks/question_row.h"

namespace calculation_check {

// The row as a block of text for failure messages: question, answers, key.
std::string RowText(const banks::QuestionRow& row);

// A French text written with "~" for the no-break space (U+00A0), as the
// French cases spell the questions' data for readability.
inline std::string Fr(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '~') {
      out += "\u00A0";
    } else {
      out += c;
    }
  }
  return out;
}

// Checks row `row` of `rows`, the bank named `bank`: the question contains
// each of `givens`, the key is one of "1".."4", the answer it names equals
// `expected`, and no other answer does.  Every failure names the bank and the
// row.  The row's explanation shows the working: it states every number of
// `expected` and at least one number of the givens, read in the notation of
// `edition`.  Returns the key as 1..4, or 0 when the row is missing or its
// key is not a single digit 1..4 (a failure is recorded either way).
int ExpectCalculationRow(std::string_view bank, std::span<const banks::QuestionRow> rows, int row,
                         const std::vector<std::string_view>& givens, std::string_view expected,
                         banks::Edition edition = banks::Edition::kEnglish);

// The value of the first number that `text` writes, in the notation of
// `edition` ("2,5" and "1 500" in French); a failure and 0 when it writes
// none.  The French calculations are worked out from the French text's own
// numbers with it.
double NumberIn(std::string_view text, banks::Edition edition);

// `value` rounded to `places` decimals in French notation: the decimal comma,
// and groups of thousands after a no-break space from 1 000 on ("4 000",
// "29,92").
std::string FrenchNumber(double value, int places = 0);

}  // namespace calculation_check
