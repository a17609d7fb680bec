#pragma once
// A read-only view of the quiz for the scene: which bank is active, which of
// its rows is on screen and how many rows the current cycle has drawn.  The
// scene uses it for what the controller does not show itself: the row's
// explanation and notes, the place in the cycle and the row's reference.

#include <cstdint>
#include <string_view>

#include "banks/question_bank.h"

namespace quiz {

struct QuizView {
  const banks::QuestionBank* bank = nullptr;  // null before start-up
  int32_t row = 0;                            // the row on screen
  int32_t drawn = 0;                          // length of the draw history

  bool Started() const { return bank != nullptr; }

  // The active bank's name ("Met", "Nav", "Gen", "All"), empty before start-up.
  std::string_view BankName() const { return bank ? std::string_view(bank->Name()) : ""; }

  // N of "n of N": the active bank's row count.
  int32_t RowCount() const { return bank ? bank->RowCount() : 0; }

  // n of "n of N": the rows drawn in this cycle, the one on screen included.
  // The draw that completes a cycle empties the history at once, so an empty
  // history with a question on screen means the cycle's last row: n = N.
  int32_t Place() const { return drawn == 0 ? RowCount() : drawn; }

  // Why the key of the row on screen is right; empty when none is written.
  std::string_view Explanation() const { return bank ? bank->Explanation(row) : ""; }

  // Why answer `answer` (1..4) of the row on screen is wrong; empty for the
  // key, when none is written, and for any other number.
  std::string_view Note(int answer) const {
    return bank && answer >= 1 && answer <= 4 ? bank->Note(row, answer) : "";
  }

  // The row on screen as the tables number it: its topic bank and its row
  // there, also for a row of the combined bank; empty before start-up.
  banks::RowOrigin Origin() const { return bank ? bank->Origin(row) : banks::RowOrigin{}; }
};

}  // namespace quiz
