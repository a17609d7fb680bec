#pragma once
// One question record as it is written in the bank tables: the question, its
// four answers in display order, the key ("1" to "4") and the flag ("1"/"0"),
// then the explanation shown once the right answer is found and a note for
// each wrong answer, shown when that answer is picked.  The first seven
// fields are the row's cells; the explanation and the notes ride along with
// their row but are not cells, so the grid and every cell count stay seven
// wide.
// Every field is a view of a string literal, so a row costs no allocation.

#include <array>
#include <string_view>

namespace banks {

inline constexpr int kRowWidth = 7;

enum Column : int {
  kQuestion = 0,
  kAnswer1 = 1,
  kAnswer2 = 2,
  kAnswer3 = 3,
  kAnswer4 = 4,
  kKey = 5,
  kFlag = 6,
};

struct QuestionRow {
  std::string_view question;
  std::string_view answer1;
  std::string_view answer2;
  std::string_view answer3;
  std::string_view answer4;
  std::string_view key;
  std::string_view flag;
  // Why the key is right, in one to three sentences; empty until written.
  std::string_view explanation;
  // Why each wrong answer is wrong, in answer order; the key's note is empty.
  // A note never names the right answer, so the student still has to find it.
  std::array<std::string_view, 4> notes = {"", "", "", ""};

  // The cell in column 0..6 of the record's column order.
  constexpr std::string_view Cell(int column) const {
    switch (column) {
      case kQuestion:
        return question;
      case kAnswer1:
        return answer1;
      case kAnswer2:
        return answer2;
      case kAnswer3:
        return answer3;
      case kAnswer4:
        return answer4;
      case kKey:
        return key;
      default:
        return flag;
    }
  }

  // Answer n (1..4); the answer that the key names is Answer(key digit).
  constexpr std::string_view Answer(int n) const { return Cell(n); }
};

}  // namespace banks
