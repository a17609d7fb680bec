/*
 * Checks the notes on the four answers of a question row and describes each breach in a line of
 * text. NoteFaults handles one row: it settles which notes must be empty or present, then takes
 * length, sentences and style from bank_figures and asks the predicates above it about pointers,
 * quotes and leaning on the listed answers. RepeatedNotes compares the notes of a whole bank with
 * each other. No state is kept between calls.
 */
#include "note_rules.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "bank_figures.h"
#include "surface_cues.h"

namespace note_rules {
namespace {

using bank_figures::AsciiLower;

// One stop at most is cut, so "Yes.." becomes "Yes.". The result is a view into the caller's text
// and is valid only as long as that is.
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

// `run` must carry its own outer spaces, as Spaced gives them: " cat " is not found in " cats ",
// while a bare "cat" would be.
bool HoldsRun(std::string_view spaced, const std::string& run) {
  return spaced.find(run) != std::string_view::npos;
}

bool Holds(const std::vector<std::string>& numbers, const std::string& number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// French pointers: "(a)" or "a)" to "d)" (the letter not just after a letter
// or digit), or a word that names an answer ("réponse", "choix", "option")
// followed by the answer's letter or number.
bool PointsToAnAnswerInFrench(std::string_view note) {
  // Decoding to code points makes each index a whole character, so the checks beside a match see
  // "é" as one letter and not as bytes.
  const auto decoded = bank_figures::DecodeUtf8(bank_figures::FoldLower(note));
  if (!decoded) return false;
  const std::u32string text(decoded->begin(), decoded->end());
  auto word_char = [](char32_t cp) {
    return bank_figures::IsLetter(cp) || (cp >= '0' && cp <= '9');
  };
  // The bound is written as i + 1 because size() - 1 would wrap on an empty text. "(a)" is found
  // through its "a)", while "schéma)" is passed over because "m" precedes the "a".
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] >= 'a' && text[i] <= 'd' && text[i + 1] == ')' &&
        (i == 0 || !word_char(text[i - 1]))) {
      return true;
    }
  }
  for (std::u32string_view word : {U"réponse", U"réponses", U"choix", U"option"}) {
    for (std::size_t at = text.find(word); at != std::u32string::npos;
         at = text.find(word, at + 1)) {
      if (at > 0 && word_char(text[at - 1])) continue;
      std::size_t next = at + word.size();
      if (next >= text.size() || (text[next] != ' ' && text[next] != 0xA0)) continue;
      ++next;
      // The token after the word: one letter or digit, then no more of them.
      if (next >= text.size() || (next + 1 < text.size() && word_char(text[next + 1]))) continue;
      const char32_t named = text[next];
      if ((named >= 'b' && named <= 'd') || (named >= '1' && named <= '4')) return true;
      if (named != 'a') continue;
      // "a" is also the verb ("cette réponse a tort"): a pointer only where
      // the phrase ends with it, or "et"/"ou" joins another letter.
      const std::u32string_view after = std::u32string_view(text).substr(next + 1);
      // The space after "ou" matters: "la réponse a ou b" is a pointer, but "la réponse a oublié"
      // is not.
      if (after.empty() || after[0] == '.' || after[0] == ',' || after[0] == ';' ||
          after[0] == ')' || after.starts_with(U" et ") || after.starts_with(U" ou ")) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool PointsToAnAnswer(std::string_view note, banks::Edition edition) {
  if (edition == banks::Edition::kFrench) return PointsToAnAnswerInFrench(note);
  const std::string lower = AsciiLower(note);
  for (const char* pointer : {"(a)", "(b)", "(c)", "(d)"}) {
    if (lower.find(pointer) != std::string::npos) return true;
  }
  const std::string spaced = Spaced(bank_figures::LowerWords(note));
  // Letters are matched between word boundaries, since a plain search for "answer b" would also
  // hit "answer below".
  for (const char* letter : {"a", "b", "c", "d"}) {
    if (HoldsRun(spaced, std::string(" answer ") + letter + " ")) return true;
  }
  for (char digit = '1'; digit <= '4'; ++digit) {
    if (lower.find(std::string("answer ") + digit) != std::string::npos) return true;
  }
  return false;
}

bool QuotesTheKey(const banks::QuestionRow& row, int noted, std::string_view note,
                  banks::Edition edition) {
  const int key = bank_figures::KeyNumber(row);
  if (key == 0) return false;
  const std::string lower_note = bank_figures::FoldLower(note);
  const std::string key_text = bank_figures::FoldLower(WithoutFinalStop(row.Answer(key)));
  // The length is taken after the stop is cut, so "Mercury." counts 7 and skips this test; so
  // short a key could turn up in a note by chance.
  if (bank_figures::CodePointLength(key_text) >= 8 &&
      lower_note.find(key_text) != std::string::npos) {
    return true;
  }
  const std::vector<std::string> key_words = bank_figures::LowerWords(row.Answer(key));
  const std::string in_note = Spaced(bank_figures::LowerWords(note));
  const std::string in_answer = Spaced(bank_figures::LowerWords(row.Answer(noted)));
  const std::string in_question = Spaced(bank_figures::LowerWords(row.question));
  // Slides a five-word window over the key: seven words give starts 0, 1 and 2, fewer than five
  // give none. Adding on the left avoids subtracting from an unsigned size.
  for (std::size_t at = 0; at + 5 <= key_words.size(); ++at) {
    const std::string run = Spaced(
        {key_words.begin() + static_cast<long>(at), key_words.begin() + static_cast<long>(at) + 5});
    if (HoldsRun(in_note, run) && !HoldsRun(in_answer, run) && !HoldsRun(in_question, run)) {
      return true;
    }
  }
  const std::vector<std::string> note_numbers = bank_figures::NumbersIn(note, edition);
  const std::vector<std::string> answer_numbers =
      bank_figures::NumbersIn(row.Answer(noted), edition);
  const std::vector<std::string> question_numbers = bank_figures::NumbersIn(row.question, edition);
  // With key "12 km", noted answer "15 km" and no figure in the question, a note saying 12 is
  // caught; if the question also says 12, it is not.
  for (const std::string& number : bank_figures::NumbersIn(row.Answer(key), edition)) {
    if (Holds(note_numbers, number) && !Holds(answer_numbers, number) &&
        !Holds(question_numbers, number)) {
      return true;
    }
  }
  return false;
}

bool LeansOnTheListedAnswers(std::string_view note, banks::Edition edition) {
  if (edition == banks::Edition::kFrench) {
    const std::string lower = bank_figures::FoldLower(note);
    for (const char* stock : {"des réponses proposées", "une réponse proposée",
                              "des réponses de la liste", "une réponse de la liste"}) {
      if (lower.find(stock) != std::string::npos) return true;
    }
    return false;
  }
  const std::string lower = AsciiLower(note);
  for (const char* stock : {"one of the listed", "one listed"}) {
    if (lower.find(stock) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> NoteFaults(const banks::QuestionRow& row, banks::Edition edition) {
  std::vector<std::string> faults;
  const int key = bank_figures::KeyNumber(row);
  for (int n = 1; n <= 4; ++n) {
    const std::string_view note = row.notes[static_cast<std::size_t>(n - 1)];
    const std::string where = "note " + std::to_string(n) + ": ";
    // When KeyNumber gives 0 no n matches, so all four notes are then required.
    if (n == key) {
      if (!note.empty()) faults.push_back(where + "the key has a note");
      continue;
    }
    if (note.empty()) {
      faults.push_back(where + "missing");
      continue;
    }
    const int length = bank_figures::CodePointLength(note);
    // The cast drops any fraction; an allowance of 1.25 gives 250.
    const int longest = static_cast<int>(200 * bank_figures::LengthAllowance(edition));
    if (length < 15 || length > longest) {
      faults.push_back(where + std::to_string(length) + " characters, outside 15 to " +
                       std::to_string(longest));
    }
    const int sentences = bank_figures::SentenceCount(note, edition);
    if (sentences > 2) faults.push_back(where + std::to_string(sentences) + " sentences, over 2");
    for (std::string& fault : bank_figures::TextStyleFaults(note, edition)) {
      faults.push_back(where + std::move(fault));
    }
    if (PointsToAnAnswer(note, edition)) {
      faults.push_back(where + "points to an answer by its letter");
    }
    if (QuotesTheKey(row, n, note, edition)) faults.push_back(where + "quotes the key");
    // A key of this kind never gets here, the loop having moved on at n == key.
    if (surface_cues::IsNoneOfTheAbove(row.Answer(n), edition) &&
        LeansOnTheListedAnswers(note, edition)) {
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
  // The map's keys are views into the notes of `rows`, so it must not outlive them; being local,
  // it does not.
  std::map<std::string_view, std::vector<Place>> seen;
  std::vector<std::vector<std::string>> faults(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int n = 1; n <= 4; ++n) {
      const std::string_view note = rows[r].notes[static_cast<std::size_t>(n - 1)];
      // Without this, the empty notes that keys must have would be reported as repeats of each
      // other.
      if (note.empty()) continue;
      std::vector<Place>& earlier = seen[note];
      // Reporting comes before the push, so a note is never paired with itself. Equal notes in
      // rows 0, 1 and 2 give row 1 one fault and row 2 two; row numbers count from 0.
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
