// Each French table against its English twin, row by row.  The exact
// figures of the banks (key counts, cross-references, gaps...) are asserted
// on the English tables; a French table keeps them because each of its rows
// is the same question as the English row of the same number: the same key
// and flag, the same kind of row (a cross-referencing answer at the same
// place and of the same kind, the same gaps, the same two-part combination),
// the same numbers in its cells, a calculation's result stated in its
// explanation in French notation, and nothing left in English.
// FrenchBankFigures.Report prints the figures of each French table beside
// the English ones.
//
// Run one table with --gtest_filter='*/FrMet'.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "note_rules.h"
#include "surface_cues.h"
#include "topic_banks.h"

namespace {

using bank_figures::CrossRef;
using bank_figures::kEnglish;
using bank_figures::kFrench;
using banks::QuestionRow;
using banks::Topic;
using topic_banks::TopicBank;
using RowSpan = std::span<const QuestionRow>;

// ---- The fields of a row -----------------------------------------------------

// The texts of a row that are written in a language: the question, the four
// answers, the explanation and the four notes.
constexpr int kTextFields = 10;
enum Field : int {
  kQuestion = 0,
  kAnswer1 = 1,
  kAnswer2 = 2,
  kAnswer3 = 3,
  kAnswer4 = 4,
  kExplanation = 5,
  kNote1 = 6,
  kNote4 = 9,
};

std::string_view Text(const QuestionRow& row, int field) {
  if (field <= kAnswer4) return row.Cell(field);
  if (field == kExplanation) return row.explanation;
  return row.notes[static_cast<std::size_t>(field - kNote1)];
}

std::string FieldName(int field) {
  if (field == kQuestion) return "question";
  if (field <= kAnswer4) return "answer " + std::to_string(field);
  if (field == kExplanation) return "explanation";
  return "note " + std::to_string(field - kNote1 + 1);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// ---- Texts that may stay as the English writes them -----------------------

// A French text equal to its English twin is allowed only where it is a
// code, a number or a name, which reads the same in both languages; an
// English word in a French text, only where the text quotes an English name
// (what a code stands for); a French cell with other numbers than its twin,
// only where French writes as a figure what English writes as a word.  Each
// is listed with its reason; a listed text that no longer is what the list
// says is a fault too, so that the list says what the table holds.
enum class Allows { kSameText, kEnglishWords, kOtherNumbers };

struct Allowed {
  Topic topic;
  int row;
  int field;
  Allows allows;
  const char* reason;
};

constexpr Allowed kAllowed[] = {
    {Topic::kMet, 25, kExplanation, Allows::kEnglishWords,
     "quotes what TROWAL stands for in English"},
    {Topic::kMet, 51, kAnswer1, Allows::kSameText, "cloud names, the same in French"},
    {Topic::kMet, 51, kAnswer2, Allows::kSameText, "cloud names, the same in French"},
    {Topic::kMet, 51, kAnswer4, Allows::kSameText, "cloud names, the same in French"},
    {Topic::kMet, 71, kAnswer1, Allows::kSameText, "virga, a name the same in French"},
    {Topic::kMet, 71, kAnswer2, Allows::kSameText, "fractus, a cloud name the same in French"},
    {Topic::kMet, 71, kAnswer3, Allows::kSameText, "mamma, a cloud name the same in French"},
    {Topic::kMet, 94, kAnswer3, Allows::kSameText, "chinook, the wind's name in French too"},
    {Topic::kGen, 22, kAnswer4, Allows::kOtherNumbers,
     "a rate-one turn is a « virage au taux 1 » in French"},
    {Topic::kGen, 26, kAnswer1, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 26, kAnswer2, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 26, kAnswer3, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 26, kAnswer4, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 53, kQuestion, Allows::kOtherNumbers,
     "a rate-one turn is a « virage au taux 1 » in French"},
    {Topic::kGen, 53, kAnswer2, Allows::kSameText, "rates of turn"},
    {Topic::kGen, 53, kAnswer3, Allows::kSameText, "rates of turn"},
    {Topic::kGen, 53, kAnswer4, Allows::kSameText, "rates of turn"},
    {Topic::kGen, 110, kAnswer1, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 110, kAnswer2, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 110, kAnswer3, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 110, kAnswer4, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 178, kAnswer1, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 178, kAnswer2, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 178, kAnswer3, Allows::kSameText, "V-speed codes"},
    {Topic::kGen, 178, kAnswer4, Allows::kSameText, "V-speed codes"},
    {Topic::kMet, 99, kAnswer1, Allows::kSameText, "a METAR weather code"},
    {Topic::kMet, 99, kAnswer2, Allows::kSameText, "a METAR weather code"},
    {Topic::kMet, 99, kAnswer3, Allows::kSameText, "a METAR weather code"},
    {Topic::kMet, 99, kAnswer4, Allows::kSameText, "a METAR weather code"},
    {Topic::kMet, 101, kAnswer1, Allows::kSameText, "METAR cloud-amount codes"},
    {Topic::kMet, 101, kAnswer2, Allows::kSameText, "METAR cloud-amount codes"},
    {Topic::kMet, 101, kAnswer3, Allows::kSameText, "METAR cloud-amount codes"},
    {Topic::kMet, 101, kAnswer4, Allows::kSameText, "METAR cloud-amount codes"},
    {Topic::kNav, 4, kAnswer1, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 4, kAnswer2, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 4, kAnswer3, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 4, kAnswer4, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 15, kAnswer1, Allows::kSameText, "UTC times"},
    {Topic::kNav, 15, kAnswer2, Allows::kSameText, "UTC times"},
    {Topic::kNav, 15, kAnswer3, Allows::kSameText, "UTC times"},
    {Topic::kNav, 15, kAnswer4, Allows::kSameText, "UTC times"},
    {Topic::kNav, 17, kAnswer1, Allows::kSameText, "transponder codes"},
    {Topic::kNav, 17, kAnswer2, Allows::kSameText, "transponder codes"},
    {Topic::kNav, 17, kAnswer3, Allows::kSameText, "transponder codes"},
    {Topic::kNav, 17, kAnswer4, Allows::kSameText, "transponder codes"},
    {Topic::kNav, 29, kAnswer1, Allows::kSameText, "magnetic tracks"},
    {Topic::kNav, 29, kAnswer2, Allows::kSameText, "magnetic tracks"},
    {Topic::kNav, 30, kAnswer1, Allows::kSameText, "angles"},
    {Topic::kNav, 30, kAnswer2, Allows::kSameText, "angles"},
    {Topic::kNav, 30, kAnswer3, Allows::kSameText, "angles"},
    {Topic::kNav, 30, kAnswer4, Allows::kSameText, "angles"},
    {Topic::kNav, 37, kAnswer1, Allows::kSameText, "numbers of time zones and degrees"},
    {Topic::kNav, 37, kAnswer2, Allows::kSameText, "numbers of time zones and degrees"},
    {Topic::kNav, 37, kAnswer3, Allows::kSameText, "numbers of time zones and degrees"},
    {Topic::kNav, 37, kAnswer4, Allows::kSameText, "numbers of time zones and degrees"},
    {Topic::kNav, 83, kAnswer1, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 83, kAnswer2, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 83, kAnswer3, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 83, kAnswer4, Allows::kSameText, "magnetic headings"},
    {Topic::kNav, 99, kAnswer1, Allows::kSameText, "numbers of miles"},
    {Topic::kNav, 99, kAnswer2, Allows::kSameText, "numbers of miles"},
    {Topic::kNav, 99, kAnswer3, Allows::kSameText, "numbers of miles"},
    {Topic::kNav, 99, kAnswer4, Allows::kSameText, "numbers of miles"},
    {Topic::kNav, 103, kAnswer1, Allows::kSameText, "numbers of satellites"},
    {Topic::kNav, 103, kAnswer2, Allows::kSameText, "numbers of satellites"},
    {Topic::kNav, 103, kAnswer3, Allows::kSameText, "numbers of satellites"},
    {Topic::kNav, 103, kAnswer4, Allows::kSameText, "numbers of satellites"},
    {Topic::kNav, 104, kAnswer1, Allows::kSameText, "UTC times"},
    {Topic::kNav, 104, kAnswer2, Allows::kSameText, "UTC times"},
    {Topic::kNav, 104, kAnswer3, Allows::kSameText, "UTC times"},
    {Topic::kNav, 104, kAnswer4, Allows::kSameText, "UTC times"},
    {Topic::kNav, 105, kAnswer1, Allows::kSameText, "UTC times"},
    {Topic::kNav, 105, kAnswer2, Allows::kSameText, "UTC times"},
    {Topic::kNav, 105, kAnswer3, Allows::kSameText, "UTC times"},
    {Topic::kNav, 105, kAnswer4, Allows::kSameText, "UTC times"},
    {Topic::kNav, 59, kQuestion, Allows::kEnglishWords,
     "TO and FROM, as the VOR indicator writes them"},
    {Topic::kNav, 59, kExplanation, Allows::kEnglishWords,
     "TO and FROM, as the VOR indicator writes them"},
    {Topic::kNav, 59, kNote1, Allows::kEnglishWords,
     "TO and FROM, as the VOR indicator writes them"},
};

const Allowed* AllowedFor(Topic topic, int row, int field, Allows allows) {
  for (const Allowed& entry : kAllowed) {
    if (entry.topic == topic && entry.row == row && entry.field == field &&
        entry.allows == allows) {
      return &entry;
    }
  }
  return nullptr;
}

// Words that are English and no French word ("or" and "on" are French too,
// so they are not here): one of them in a French text is an English phrase
// left in it.
bool IsEnglishWord(std::string_view word) {
  static constexpr std::string_view kEnglishWords[] = {
      "the",    "and",  "of",    "is",    "are",  "with", "which", "that", "this",
      "from",   "when", "will",  "than",  "what", "into", "above", "does", "would",
      "should", "must", "there", "their", "it",   "its",  "be",    "by"};
  return std::find(std::begin(kEnglishWords), std::end(kEnglishWords), word) !=
         std::end(kEnglishWords);
}

// ---- The tables --------------------------------------------------------------

class EditionTwins : public testing::TestWithParam<TopicBank> {
 protected:
  RowSpan French() const { return GetParam().rows(); }
  RowSpan English() const { return topic_banks::EnglishTwin(GetParam()).rows(); }
  const char* Name() const { return GetParam().name; }

  // Runs `check` (English row, French row -> faults) over the rows that both
  // tables hold, and fails with one line per fault.
  template <typename Check>
  void ExpectEveryRow(std::string_view what, Check check) const {
    const RowSpan french = French();
    const RowSpan english = English();
    ASSERT_EQ(french.size(), english.size())
        << Name() << " has " << french.size() << " rows, its English twin " << english.size();
    std::ostringstream lines;
    int rows = 0;
    for (std::size_t r = 0; r < french.size(); ++r) {
      const std::vector<std::string> faults = check(static_cast<int>(r), english[r], french[r]);
      if (faults.empty()) continue;
      ++rows;
      for (const std::string& fault : faults) {
        lines << "  " << Name() << " row " << r << ", " << fault << "\n";
      }
    }
    std::cout << Name() << ": rows that " << what << " " << rows << " of " << french.size()
              << " (target 0)\n";
    EXPECT_EQ(rows, 0) << lines.str();
  }
};

// Row for row the English table: the same number of rows, and each row the
// English row's key and flag.
TEST_P(EditionTwins, EachRowHasTheEnglishKeyAndFlag) {
  ExpectEveryRow("differ in key or flag", [](int, const QuestionRow& en, const QuestionRow& fr) {
    std::vector<std::string> faults;
    if (fr.key != en.key) faults.push_back("key " + Quoted(fr.key) + ", English " + Quoted(en.key));
    if (fr.flag != en.flag) {
      faults.push_back("flag " + Quoted(fr.flag) + ", English " + Quoted(en.flag));
    }
    return faults;
  });
}

std::string KindName(CrossRef kind) {
  switch (kind) {
    case CrossRef::kNotCrossRef:
      return "no cross-reference";
    case CrossRef::kAll:
      return "all of the above";
    case CrossRef::kNone:
      return "none of the above";
    case CrossRef::kAny:
      return "any of the above";
    case CrossRef::kEither:
      return "either of the above";
    case CrossRef::kCombination:
      return "a combination of all";
    case CrossRef::kLetters:
      break;
  }
  return "letters";
}

std::string RunsText(const std::vector<int>& runs) {
  std::string out;
  for (int run : runs) out += (out.empty() ? "" : ", ") + std::to_string(run);
  return "[" + out + "]";
}

// The same kind of row: every cross-referencing answer at the same place,
// saying the same of the others (« aucune de ces réponses » for "none of the
// above", a) et b) for (a) and (b)); the same gaps, run for run; a two-part
// combination where the English is one.
TEST_P(EditionTwins, EachRowIsTheSameKindOfRow) {
  ExpectEveryRow("differ in kind", [](int, const QuestionRow& en, const QuestionRow& fr) {
    std::vector<std::string> faults;
    for (int n = 1; n <= 4; ++n) {
      const CrossRef en_kind = bank_figures::CrossRefKind(en.Answer(n), kEnglish);
      const CrossRef fr_kind = bank_figures::CrossRefKind(fr.Answer(n), kFrench);
      const std::string en_letters = bank_figures::LettersNamed(en.Answer(n), kEnglish);
      const std::string fr_letters = bank_figures::LettersNamed(fr.Answer(n), kFrench);
      if (en_kind != fr_kind || en_letters != fr_letters) {
        faults.push_back("answer " + std::to_string(n) + ": " + KindName(fr_kind) +
                         (fr_letters.empty() ? "" : " " + fr_letters) + " " + Quoted(fr.Answer(n)) +
                         ", English " + KindName(en_kind) +
                         (en_letters.empty() ? "" : " " + en_letters) + " " + Quoted(en.Answer(n)));
      }
    }
    const std::vector<int> en_gaps = bank_figures::Gaps(en.question);
    const std::vector<int> fr_gaps = bank_figures::Gaps(fr.question);
    if (en_gaps != fr_gaps) {
      faults.push_back("question: gaps of " + RunsText(fr_gaps) + " underscores, English " +
                       RunsText(en_gaps));
    }
    if (bank_figures::IsCombinationRow(en) != bank_figures::IsCombinationRow(fr)) {
      faults.push_back(std::string("answers: ") +
                       (bank_figures::IsCombinationRow(en)
                            ? "not the four combinations of two parts that the English are"
                            : "the four combinations of two parts, which the English are not"));
    }
    return faults;
  });
}

// A French cell states the numbers that its English twin states, in French
// notation: "1 500 pi" for 1500', "29,92 po Hg" for 29.92"Hg.  A question
// keeps its data, a calculation its result, a wrong answer its figure.
TEST_P(EditionTwins, EachCellStatesTheEnglishNumbers) {
  const Topic topic = GetParam().topic;
  ExpectEveryRow("change a number", [topic](int r, const QuestionRow& en, const QuestionRow& fr) {
    std::vector<std::string> faults;
    for (int c = kQuestion; c <= kAnswer4; ++c) {
      std::vector<std::string> en_numbers = bank_figures::NumbersIn(en.Cell(c), kEnglish);
      std::vector<std::string> fr_numbers = bank_figures::NumbersIn(fr.Cell(c), kFrench);
      std::sort(en_numbers.begin(), en_numbers.end());
      std::sort(fr_numbers.begin(), fr_numbers.end());
      const Allowed* allowed = AllowedFor(topic, r, c, Allows::kOtherNumbers);
      if (en_numbers == fr_numbers) {
        if (allowed != nullptr) {
          faults.push_back(FieldName(c) + ": listed as stating other numbers (" + allowed->reason +
                           ") but it states the English ones");
        }
        continue;
      }
      if (allowed != nullptr) continue;
      auto list = [](const std::vector<std::string>& numbers) {
        std::string out;
        for (const std::string& n : numbers) out += (out.empty() ? "" : " ") + n;
        return "{" + out + "}";
      };
      faults.push_back(FieldName(c) + ": numbers " + list(fr_numbers) + ", English " +
                       list(en_numbers) + " in " + Quoted(fr.Cell(c)));
    }
    return faults;
  });
}

// Every calculation row states its result in its explanation as the keyed
// answer writes it, in French notation (4 000 for 4000, 6,5 for 6.5); the
// keyed answer's numbers are the English key's.
TEST_P(EditionTwins, EveryCalculationStatesItsResultInFrenchNotation) {
  const Topic topic = GetParam().topic;
  const std::span<const int> calculations = topic_banks::CalculationRows(topic);
  ExpectEveryRow("state no result", [&](int r, const QuestionRow& en, const QuestionRow& fr) {
    std::vector<std::string> faults;
    if (std::find(calculations.begin(), calculations.end(), r) == calculations.end()) {
      return faults;
    }
    const int key = bank_figures::KeyNumber(fr);
    if (key == 0) {
      faults.push_back("key " + Quoted(fr.key) + " names no answer");
      return faults;
    }
    if (bank_figures::NumbersIn(fr.Answer(key), kFrench) !=
        bank_figures::NumbersIn(en.Answer(key), kEnglish)) {
      faults.push_back("the keyed answer " + Quoted(fr.Answer(key)) +
                       " states other numbers than the English " + Quoted(en.Answer(key)));
    }
    const std::vector<std::string> stated = bank_figures::NumberTexts(fr.explanation, kFrench);
    for (const std::string& number : bank_figures::NumberTexts(fr.Answer(key), kFrench)) {
      if (std::find(stated.begin(), stated.end(), number) == stated.end()) {
        faults.push_back("explanation: does not state the result's " + Quoted(number) +
                         " as the keyed answer writes it: " + Quoted(fr.explanation));
      }
    }
    return faults;
  });
}

// No English sentence is left untranslated: a French text is its English
// twin only where the list above allows it, and holds no English word.
TEST_P(EditionTwins, NothingIsLeftInEnglish) {
  const Topic topic = GetParam().topic;
  ExpectEveryRow("hold English", [topic](int r, const QuestionRow& en, const QuestionRow& fr) {
    std::vector<std::string> faults;
    for (int field = 0; field < kTextFields; ++field) {
      const std::string_view french = Text(fr, field);
      if (french.empty()) continue;
      const bool same = french == Text(en, field);
      const Allowed* same_allowed = AllowedFor(topic, r, field, Allows::kSameText);
      if (same && same_allowed == nullptr) {
        faults.push_back(FieldName(field) + ": the English text, untranslated: " + Quoted(french));
      } else if (!same && same_allowed != nullptr) {
        faults.push_back(FieldName(field) + ": listed as the same in both editions (" +
                         same_allowed->reason + ") but it differs from the English");
      }
      if (same) continue;
      std::string english_words;
      for (const std::string& word : bank_figures::LowerWords(french)) {
        if (IsEnglishWord(word)) english_words += (english_words.empty() ? "" : ", ") + word;
      }
      const Allowed* words_allowed = AllowedFor(topic, r, field, Allows::kEnglishWords);
      if (!english_words.empty() && words_allowed == nullptr) {
        faults.push_back(FieldName(field) + ": English words (" + english_words + ") in " +
                         Quoted(french));
      } else if (english_words.empty() && words_allowed != nullptr) {
        faults.push_back(FieldName(field) + ": listed as quoting English (" +
                         words_allowed->reason + ") but it holds no English word");
      }
    }
    return faults;
  });
}

// A French question or answer runs at most a quarter longer than the longest
// of its English bank.
TEST_P(EditionTwins, CellsRunAtMostAQuarterLongerThanTheEnglish) {
  int longest_question = 0;
  int longest_answer = 0;
  for (const QuestionRow& row : English()) {
    longest_question = std::max(longest_question, bank_figures::CodePointLength(row.question));
    for (int n = 1; n <= 4; ++n) {
      longest_answer = std::max(longest_answer, bank_figures::CodePointLength(row.Answer(n)));
    }
  }
  const int question_limit = longest_question * 5 / 4;
  const int answer_limit = longest_answer * 5 / 4;
  ExpectEveryRow("run too long", [&](int, const QuestionRow&, const QuestionRow& fr) {
    std::vector<std::string> faults;
    for (int c = kQuestion; c <= kAnswer4; ++c) {
      const int length = bank_figures::CodePointLength(fr.Cell(c));
      const int limit = c == kQuestion ? question_limit : answer_limit;
      if (length > limit) {
        faults.push_back(FieldName(c) + ": " + std::to_string(length) + " characters, over " +
                         std::to_string(limit));
      }
    }
    return faults;
  });
}

INSTANTIATE_TEST_SUITE_P(FrenchTables, EditionTwins, testing::ValuesIn(topic_banks::kFrenchBanks),
                         topic_banks::BankParamName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EditionTwins);

// The French edition carries a table of its own exactly for the topics that
// it says are in French, and the English table, the very same rows, for the
// others; the English edition carries the English tables.
TEST(FrenchTables, TheFrenchEditionCarriesItsOwnTableWhereItSaysSo) {
  for (const TopicBank& english : topic_banks::kEnglishBanks) {
    const RowSpan english_rows = english.rows();
    const RowSpan french_rows = banks::TopicRows(kFrench, english.topic);
    EXPECT_TRUE(banks::InEditionLanguage(kEnglish, english.topic)) << english.name;
    EXPECT_EQ(french_rows.size(), english_rows.size()) << english.name;
    if (banks::InEditionLanguage(kFrench, english.topic)) {
      EXPECT_NE(french_rows.data(), english_rows.data()) << english.name;
      EXPECT_NE(french_rows[0].question, english_rows[0].question) << english.name;
    } else {
      EXPECT_EQ(french_rows.data(), english_rows.data()) << english.name;
    }
  }
}

// ---- The report --------------------------------------------------------------

std::string Pad(std::string text, std::size_t width) {
  const int length = bank_figures::CodePointLength(text);
  if (length < static_cast<int>(width))
    text.insert(0, width - static_cast<std::size_t>(length), ' ');
  return text;
}

std::string Share(double share) { return bank_figures::Percent(share); }

std::string OneDecimal(long total, int count) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", count > 0 ? double(total) / count : 0.0);
  return buffer;
}

// The figures of each French table beside its English twin's, for the lead
// to quote: the counts that the rows carry over, the lengths, and the
// surface cues (the cue figures' target is chance: each length rank 18% to
// 32%, the word picks at most 30%).
TEST(FrenchBankFigures, Report) {
  std::ostringstream out;
  for (const TopicBank& bank : topic_banks::kFrenchBanks) {
    const TopicBank twin = topic_banks::EnglishTwin(bank);
    const bank_figures::Figures fr = bank_figures::Measure(bank.rows(), kFrench);
    const bank_figures::Figures en = bank_figures::Measure(twin.rows(), kEnglish);
    const surface_cues::SurfaceCues fr_cues = surface_cues::Measure(bank.rows(), kFrench);
    const surface_cues::SurfaceCues en_cues = surface_cues::Measure(twin.rows(), kEnglish);
    const bank_figures::AnswerCues fr_answer = bank_figures::MeasureCues(bank.rows(), kFrench);
    const bank_figures::AnswerCues en_answer = bank_figures::MeasureCues(twin.rows(), kEnglish);

    struct Line {
      std::string name;
      std::string french;
      std::string english;
    };
    std::vector<Line> lines;
    auto count = [&](std::string name, int french, int english) {
      lines.push_back({std::move(name), std::to_string(french), std::to_string(english)});
    };
    auto share = [&](std::string name, double french, double english) {
      lines.push_back({std::move(name), Share(french), Share(english)});
    };
    count("rows", fr.rows, en.rows);
    for (std::size_t k = 0; k < 4; ++k) {
      count("key \"" + std::to_string(k + 1) + "\"", fr.keys[k], en.keys[k]);
    }
    count("flag \"1\"", fr.flag1, en.flag1);
    count("flag \"0\"", fr.flag0, en.flag0);
    count("cross-referencing rows", fr.crossref_rows, en.crossref_rows);
    count("... keyed to cross-ref", fr.crossref_keyed, en.crossref_keyed);
    count("gap questions", fr.gap_questions, en.gap_questions);
    count("gaps", fr.gaps, en.gaps);
    count("combination rows", fr.combination_rows, en.combination_rows);
    count("calculation rows", static_cast<int>(topic_banks::CalculationRows(bank.topic).size()),
          static_cast<int>(topic_banks::CalculationRows(bank.topic).size()));
    count("questions ending \":\"", fr.ending_colon, en.ending_colon);
    count("questions ending \"?\"", fr.ending_question, en.ending_question);
    count("questions ending \".\"", fr.ending_full_stop, en.ending_full_stop);
    count("longest question", fr.longest_question, en.longest_question);
    count("longest answer", fr.longest_answer, en.longest_answer);
    auto average = [&](std::string name, long french, int french_count, long english,
                       int english_count) {
      lines.push_back(
          {std::move(name), OneDecimal(french, french_count), OneDecimal(english, english_count)});
    };
    average("average question length", fr.question_chars, fr.rows, en.question_chars, en.rows);
    average("average answer length", fr.answer_chars, 4 * fr.rows, en.answer_chars, 4 * en.rows);
    for (std::size_t rank = 0; rank < 4; ++rank) {
      share("key at length rank " + std::to_string(rank + 1), fr_cues.length_rank_share[rank],
            en_cues.length_rank_share[rank]);
    }
    share("pick the longest", fr_answer.longest_pick_score, en_answer.longest_pick_score);
    share("pick most shared words", fr_cues.shared_words_score, en_cues.shared_words_score);
    share("pick most question words", fr_cues.question_words_score, en_cues.question_words_score);
    lines.push_back({"all of the above keyed",
                     std::to_string(fr_cues.all_keyed) + "/" + std::to_string(fr_cues.all_rows),
                     std::to_string(en_cues.all_keyed) + "/" + std::to_string(en_cues.all_rows)});
    lines.push_back({"none of the above keyed",
                     std::to_string(fr_cues.none_keyed) + "/" + std::to_string(fr_cues.none_rows),
                     std::to_string(en_cues.none_keyed) + "/" + std::to_string(en_cues.none_rows)});
    lines.push_back(
        {"absolute words keyed",
         std::to_string(fr_answer.absolute_keys) + "/" + std::to_string(fr_answer.absolute_answers),
         std::to_string(en_answer.absolute_keys) + "/" +
             std::to_string(en_answer.absolute_answers)});
    count("rows the key alone echoes", static_cast<int>(fr_answer.echoing_key_rows.size()),
          static_cast<int>(en_answer.echoing_key_rows.size()));
    count("rows one wrong answer echoes", fr_answer.echoing_wrong_rows,
          en_answer.echoing_wrong_rows);

    int explanation_min = 1 << 30, explanation_max = 0, note_min = 1 << 30, note_max = 0;
    for (const QuestionRow& row : bank.rows()) {
      const int length = bank_figures::CodePointLength(row.explanation);
      explanation_min = std::min(explanation_min, length);
      explanation_max = std::max(explanation_max, length);
      for (std::string_view note : row.notes) {
        if (note.empty()) continue;
        note_min = std::min(note_min, bank_figures::CodePointLength(note));
        note_max = std::max(note_max, bank_figures::CodePointLength(note));
      }
    }
    lines.push_back({"explanation lengths",
                     std::to_string(explanation_min) + "-" + std::to_string(explanation_max),
                     "(40-375 allowed)"});
    lines.push_back({"note lengths", std::to_string(note_min) + "-" + std::to_string(note_max),
                     "(15-250 allowed)"});

    out << "\n" << bank.name << " beside " << twin.name << "\n";
    out << std::left << std::setw(30) << "figure" << std::right << Pad(bank.name, 12)
        << Pad(twin.name, 18) << "\n";
    for (const Line& line : lines) {
      out << std::left << std::setw(30) << line.name << std::right << Pad(line.french, 12)
          << Pad(line.english, 18) << "\n";
    }
  }
  std::cout << out.str() << std::endl;
  SUCCEED();
}

}  // namespace
