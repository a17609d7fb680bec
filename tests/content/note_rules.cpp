#include "note_rules.h"

#include <algorithm>
#include <map>
#include <utility>

#include "bank_figures.h"
#include "surface_cues.h"

namespace note_rules {
namespace {

using bank_figures::AsciiLower;

std::string_view WithoutFinalStop(std::string_view text) {
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  return text;
}

// The text's words joined by single spaces, with a space at each end, so
// that a run of words is found as a substring at word boundaries only.
std::string Spaced(const std::vector<std::string>& words) {
  std::string out = " ";
  for (const std::string& word : words) out += word + " ";
  return out;
}

bool HoldsRun(std::string_view spaced, const std::string& run) {
  return spaced.find(run) != std::string_view::npos;
}

bool Holds(const std::vector<std::string>& numbers, const std::string& number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

bool PointsToAnAnswer(std::string_view note) {
  const std::string lower = AsciiLower(note);
  for (const char* pointer : {"(a)", "(b)", "(c)", "(d)"}) {
    if (lower.find(pointer) != std::string::npos) return true;
  }
  const std::string spaced = Spaced(bank_figures::LowerWords(note));
  for (const char* letter : {"a", "b", "c", "d"}) {
    if (HoldsRun(spaced, std::string(" answer ") + letter + " ")) return true;
  }
  for (char digit = '1'; digit <= '4'; ++digit) {
    if (lower.find(std::string("answer ") + digit) != std::string::npos) return true;
  }
  return false;
}

bool QuotesTheKey(const banks::QuestionRow& row, int noted, std::string_view note) {
  const int key = bank_figures::KeyNumber(row);
  if (key == 0) return false;
  const std::string lower_note = AsciiLower(note);
  const std::string key_text = AsciiLower(WithoutFinalStop(row.Answer(key)));
  if (bank_figures::CodePointLength(key_text) >= 8 &&
      lower_note.find(key_text) != std::string::npos) {
    return true;
  }
  const std::vector<std::string> key_words = bank_figures::LowerWords(row.Answer(key));
  const std::string in_note = Spaced(bank_figures::LowerWords(note));
  const std::string in_answer = Spaced(bank_figures::LowerWords(row.Answer(noted)));
  const std::string in_question = Spaced(bank_figures::LowerWords(row.question));
  for (std::size_t at = 0; at + 5 <= key_words.size(); ++at) {
    const std::string run = Spaced(
        {key_words.begin() + static_cast<long>(at), key_words.begin() + static_cast<long>(at) + 5});
    if (HoldsRun(in_note, run) && !HoldsRun(in_answer, run) && !HoldsRun(in_question, run)) {
      return true;
    }
  }
  const std::vector<std::string> note_numbers = bank_figures::NumbersIn(note);
  const std::vector<std::string> answer_numbers = bank_figures::NumbersIn(row.Answer(noted));
  const std::vector<std::string> question_numbers = bank_figures::NumbersIn(row.question);
  for (const std::string& number : bank_figures::NumbersIn(row.Answer(key))) {
    if (Holds(note_numbers, number) && !Holds(answer_numbers, number) &&
        !Holds(question_numbers, number)) {
      return true;
    }
  }
  return false;
}

bool LeansOnTheListedAnswers(std::string_view note) {
  const std::string lower = AsciiLower(note);
  for (const char* stock : {"one of the listed", "one listed"}) {
    if (lower.find(stock) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> NoteFaults(const banks::QuestionRow& row) {
  std::vector<std::string> faults;
  const int key = bank_figures::KeyNumber(row);
  for (int n = 1; n <= 4; ++n) {
    const std::string_view note = row.notes[static_cast<std::size_t>(n - 1)];
    const std::string where = "note " + std::to_string(n) + ": ";
    if (n == key) {
      if (!note.empty()) faults.push_back(where + "the key has a note");
      continue;
    }
    if (note.empty()) {
      faults.push_back(where + "missing");
      continue;
    }
    const int length = bank_figures::CodePointLength(note);
    if (length < 15 || length > 200) {
      faults.push_back(where + std::to_string(length) + " characters, outside 15 to 200");
    }
    const int sentences = bank_figures::SentenceCount(note);
    if (sentences > 2) faults.push_back(where + std::to_string(sentences) + " sentences, over 2");
    for (std::string& fault : bank_figures::TextStyleFaults(note)) {
      faults.push_back(where + std::move(fault));
    }
    if (PointsToAnAnswer(note)) faults.push_back(where + "points to an answer by its letter");
    if (QuotesTheKey(row, n, note)) faults.push_back(where + "quotes the key");
    if (surface_cues::IsNoneOfTheAbove(row.Answer(n)) && LeansOnTheListedAnswers(note)) {
      faults.push_back(where + "dismisses \"none of the above\" by pointing at the listed answers");
    }
  }
  return faults;
}

std::vector<std::vector<std::string>> RepeatedNotes(std::span<const banks::QuestionRow> rows) {
  struct Place {
    std::size_t row;
    int note;
  };
  std::map<std::string_view, std::vector<Place>> seen;
  std::vector<std::vector<std::string>> faults(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int n = 1; n <= 4; ++n) {
      const std::string_view note = rows[r].notes[static_cast<std::size_t>(n - 1)];
      if (note.empty()) continue;
      std::vector<Place>& earlier = seen[note];
      for (const Place& place : earlier) {
        faults[r].push_back("note " + std::to_string(n) + " repeats row " +
                            std::to_string(place.row) + " note " + std::to_string(place.note) +
                            " word for word");
      }
      earlier.push_back({r, n});
    }
  }
  return faults;
}

}  // namespace note_rules
