// The content check over the question banks: the rules every row obeys, in
// both editions, and, for the English tables, the sample rows, each bank's
// exact figures and the whole-database figures that the three banks together
// are steered to (the French tables are held to those row by row, in
// edition_twins_test.cpp).
//
// Every fault names the bank, the row and the column.  Run one bank with
// --gtest_filter='*/Met' (or Nav, Gen, FrMet...); BankFigures.Report prints
// the figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bank_figures.h"
#include "banks/question_bank.h"
#include "banks/topic_rows.h"
#include "topic_banks.h"

namespace {

using bank_figures::ExactFigures;
using bank_figures::Figures;
using banks::QuestionRow;
using RowSpan = std::span<const QuestionRow>;

// ---- The banks -----------------------------------------------------------

using banks::Edition;
using topic_banks::BankParamName;
using topic_banks::kEnglishBanks;
using topic_banks::kTopicBanks;
using topic_banks::TopicBank;

// The order must follow the column numbers used by QuestionRow::Cell. Answers sit at 1 to 4, which
// lets callers pass an answer number as a column. A column out of range gives "?" so that a bad
// fault report does not read past the array.
const char* ColumnName(int column) {
  static const char* const kNames[] = {"question", "answer 1", "answer 2", "answer 3",
                                       "answer 4", "key",      "flag"};
  return column >= 0 && column < banks::kRowWidth ? kNames[column] : "?";
}

// ---- Collecting faults ---------------------------------------------------

// The faults of one check over one bank, each naming bank, row and column.
class Faults {
 public:
  explicit Faults(std::string bank) : bank_(std::move(bank)) {}

  // Rows are reported with their zero-based index, the same numbering as the sample rows and the
  // places of the longest texts. The line is formatted at once, so the caller's text need not live
  // on.
  void Add(int row, int column, const std::string& what) {
    std::ostringstream line;
    line << bank_ << " row " << row << ", " << ColumnName(column) << ": " << what;
    lines_.push_back(line.str());
  }

  bool None() const { return lines_.empty(); }

  std::string Text() const {
    // Caps the listing while the heading still gives the full count: with 203 faults, 200 are
    // printed, followed by "... and 3 more".
    constexpr std::size_t kShown = 200;
    std::ostringstream out;
    out << lines_.size() << " fault(s):\n";
    for (std::size_t i = 0; i < lines_.size() && i < kShown; ++i) {
      out << "  " << lines_[i] << "\n";
    }
    if (lines_.size() > kShown) {
      out << "  ... and " << lines_.size() - kShown << " more\n";
    }
    return out.str();
  }

 private:
  std::string bank_;
  std::vector<std::string> lines_;
};

// A piece of `text` around byte `at`, cut at code point boundaries, quoted.
std::string Around(std::string_view text, std::size_t at) {
  // Counted in bytes on each side. With `at` 100 in a long cell the piece runs from byte 70 to 130
  // before the ends are adjusted. `at` must lie within the text, as the offsets from find and the
  // recognisers do.
  constexpr std::size_t kReach = 30;
  std::size_t begin = at > kReach ? at - kReach : 0;
  std::size_t end = std::min(text.size(), at + kReach);
  // Continuation bytes have the top bits 10. The start moves back and the end moves on past such
  // bytes, which widens the piece slightly instead of cutting a character. Both loops also stop at
  // the ends of the text, which matters because some cells get here before their UTF-8 has been
  // checked.
  auto is_continuation = [&](std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  };
  while (begin > 0 && is_continuation(begin)) --begin;
  while (end < text.size() && is_continuation(end)) ++end;
  std::string out = "\"";
  // The dots mark just the sides where text was left out, so a short cell is shown whole and
  // without them.
  if (begin > 0) out += "...";
  out += text.substr(begin, end - begin);
  if (end < text.size()) out += "...";
  out += "\"";
  return out;
}

// The quotes make leading and trailing spaces visible in a fault message.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// ---- Row rules -----------------------------------------------------------

class BankRules : public testing::TestWithParam<TopicBank> {
 protected:
  // The fixture holds no rows of its own: each test runs once per bank and reads that bank's table
  // and edition from the test parameter. The edition must be handed on to the recognisers, whose
  // rules differ between English and French.
  RowSpan Rows() const { return GetParam().rows(); }
  Edition Language() const { return GetParam().edition; }
  Faults NewFaults() const { return Faults(GetParam().name); }
};

// The two answers of the English table that end with one space on purpose;
// no French cell ends with one.
bool MustEndWithOneSpace(const TopicBank& bank, int row, int column) {
  // These are fixed zero-based positions. Inserting or removing a row before row 85 of the English
  // Gen table shifts the cells, and the numbers have to move with them.
  return bank.edition == Edition::kEnglish && bank.topic == banks::Topic::kGen &&
         ((row == 75 && column == banks::kAnswer2) || (row == 85 && column == banks::kAnswer3));
}

TEST_P(BankRules, CellTextsAreCleanAndUseOnlyAllowedCharacters) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    for (int c = 0; c < banks::kRowWidth; ++c) {
      const std::string_view cell = rows[r].Cell(c);
      // Must come first: front() and back() below are undefined on an empty view. The `continue`
      // also gives such a cell one fault instead of several.
      if (cell.empty()) {
        faults.Add(row, c, "empty");
        continue;
      }
      // Handled apart because a cell of spaces would otherwise be reported again for its start,
      // its end and perhaps its middle.
      if (cell.find_first_not_of(' ') == std::string_view::npos) {
        faults.Add(row, c, "made of spaces only");
        continue;
      }
      if (cell.front() == ' ') faults.Add(row, c, "begins with a space");
      // Two spaces in a row are legal, since they separate sentences; three are not. Only the
      // first such place in a cell is reported.
      if (const std::size_t at = cell.find("   "); at != std::string_view::npos) {
        faults.Add(row, c, "three spaces in a row at " + Around(cell, at));
      }
      if (MustEndWithOneSpace(GetParam(), row, c)) {
        // Both halves are needed: the first catches a lost space, the second an extra one. "text"
        // and "text" with two spaces after it fail, one space passes.
        if (cell.back() != ' ' || cell.ends_with("  ")) {
          faults.Add(row, c, "must end with exactly one space: " + Quoted(cell));
        }
      } else if (cell.back() == ' ') {
        faults.Add(row, c, "ends with a space: " + Quoted(cell));
      }
      // The character checks need whole code points. Without a valid decoding there is nothing to
      // walk, so the cell gets this one fault and is left.
      const auto decoded = bank_figures::DecodeUtf8(cell);
      if (!decoded) {
        faults.Add(row, c, "not valid UTF-8");
        continue;
      }
      for (char32_t cp : *decoded) {
        // Tested before the allowed list so that a tab or newline is named as a control character
        // and is not reported a second time as a character that is not allowed.
        if (cp < 0x20 || cp == 0x7F) {
          faults.Add(row, c, "control character " + bank_figures::CodePointName(cp));
        } else if (!bank_figures::IsAllowedCodePoint(cp, Language())) {
          std::string shown;
          // Below 0x80 a code point is a single byte and can be shown as it is; control characters
          // were already taken by the branch above. Anything higher would be mangled by the cast
          // to char, so it is shown by its code point name alone.
          if (cp < 0x80) {
            shown = std::string("'") + static_cast<char>(cp) + "' ";
          }
          faults.Add(row, c,
                     "character " + shown + bank_figures::CodePointName(cp) +
                         " is not allowed in " + Quoted(cell));
        }
      }
    }
  }
  // One expectation per bank, made after the loops, so that a single run lists the bank's faults
  // together instead of stopping at the first.
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, KeyAndFlagAreSingleDigits) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QuestionRow& row = rows[r];
    // KeyNumber gives 0 for a key that is not exactly one of "1" to "4", so " 1" or "5" ends up
    // here. The flag is checked separately, and a row can get both faults.
    if (bank_figures::KeyNumber(row) == 0) {
      faults.Add(static_cast<int>(r), banks::kKey,
                 "must be exactly \"1\" to \"4\", is " + Quoted(row.key));
    }
    if (row.flag != "1" && row.flag != "0") {
      faults.Add(static_cast<int>(r), banks::kFlag,
                 "must be exactly \"1\" or \"0\", is " + Quoted(row.flag));
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, AnswersAreFourDifferentTextsAndShortOnesAreDigits) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QuestionRow& row = rows[r];
    for (int a = 1; a <= 4; ++a) {
      // Compares each pair once and blames the later answer. If answers 1, 2 and 4 are equal,
      // three faults appear: 2 against 1, 4 against 1 and 4 against 2. The comparison is exact, so
      // "hills" and "hills." count as different.
      for (int b = a + 1; b <= 4; ++b) {
        if (row.Answer(a) == row.Answer(b)) {
          faults.Add(static_cast<int>(r), b,
                     "same text as answer " + std::to_string(a) + ": " + Quoted(row.Answer(b)));
        }
      }
      const std::string_view answer = row.Answer(a);
      // Length is in code points, so a lone "°" is caught although it takes two bytes. A length of
      // 1 also guarantees that answer[0] exists.
      if (bank_figures::CodePointLength(answer) == 1 && !(answer[0] >= '0' && answer[0] <= '9')) {
        faults.Add(static_cast<int>(r), a,
                   "a one-character answer must be a digit, is " + Quoted(answer));
      }
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, AsciiApostropheOnlyAfterADigit) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < banks::kRowWidth; ++c) {
      const std::string_view cell = rows[r].Cell(c);
      // Each offset gives its own fault, so a cell with two wrong apostrophes is listed twice. The
      // edition changes both the recogniser's rule and the wording: the French message has no
      // exception for digits.
      for (std::size_t at : bank_figures::MisplacedApostrophes(cell, Language())) {
        faults.Add(
            static_cast<int>(r), c,
            std::string(Language() == Edition::kFrench ? "ASCII apostrophe"
                                                       : "ASCII apostrophe not after a digit") +
                " (use ’ U+2019) at " + Around(cell, at));
      }
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, SentencesAreSeparatedByTwoSpaces) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < banks::kRowWidth; ++c) {
      const std::string_view cell = rows[r].Cell(c);
      for (std::size_t at : bank_figures::SingleSpacedSentenceBreaks(cell, Language())) {
        // The std::string wrapper is needed here: adding a char to a bare literal would move a
        // pointer instead of joining text. cell[at] is the mark itself, because the recogniser
        // returns its byte offset.
        faults.Add(static_cast<int>(r), c,
                   std::string("one space after \"") + cell[at] +
                       "\" before a capital (two spaces between sentences) at " + Around(cell, at));
      }
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, GapsAreWellFormedAndAnswersFillEveryGap) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QuestionRow& row = rows[r];
    const int ri = static_cast<int>(r);
    // Takes all runs, not Gaps, which drops those shorter than five. A mistyped gap of three
    // underscores would vanish from Gaps and go unreported.
    const std::vector<int> runs = bank_figures::UnderscoreRuns(row.question);
    for (int run : runs) {
      if (run < 5 || run > 35) {
        faults.Add(ri, banks::kQuestion,
                   "a gap of " + std::to_string(run) + " underscores (5 to 35 allowed)");
      }
    }
    // Short runs count here too, so a question with three good gaps and one stray underscore gets
    // two faults: one for the length and one for the number.
    if (runs.size() > 3) {
      faults.Add(ri, banks::kQuestion, std::to_string(runs.size()) + " gaps (at most 3)");
    }
    // Runs on through the key and the flag: underscores belong in the question and nowhere else in
    // a row.
    for (int c = banks::kAnswer1; c < banks::kRowWidth; ++c) {
      if (row.Cell(c).find('_') != std::string_view::npos) {
        faults.Add(ri, c, "holds an underscore: " + Quoted(row.Cell(c)));
      }
    }
    const int gaps = static_cast<int>(bank_figures::Gaps(row.question).size());
    // Two gaps need at least one separator and three need two; "stable, smooth" has one and fills
    // two gaps. A single gap needs none, and more than three gaps is already a fault above.
    if (gaps == 2 || gaps == 3) {
      for (int a = 1; a <= 4; ++a) {
        const std::string_view answer = row.Answer(a);
        // An answer such as "all of the above." fills no gap itself, so it is exempt from the
        // separator count.
        if (bank_figures::IsCrossRefAnswer(answer, Language())) continue;
        if (bank_figures::SeparatorCount(answer) < gaps - 1) {
          faults.Add(ri, a,
                     "the question has " + std::to_string(gaps) +
                         " gaps but the answer has fewer than " + std::to_string(gaps - 1) +
                         " \", \" or \"; \" separators: " + Quoted(answer));
        }
      }
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, CrossReferencesStandOnlyWhereAllowed) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QuestionRow& row = rows[r];
    const int ri = static_cast<int>(r);
    const bool french = Language() == Edition::kFrench;
    // Stops before answer 4, the one place where such a phrase has all the other answers above it.
    for (int c = banks::kQuestion; c <= banks::kAnswer3; ++c) {
      if (bank_figures::HasCrossRefPhrase(row.Cell(c), Language())) {
        faults.Add(ri, c,
                   std::string(french ? "« ces réponses »"
                                      : "\"of the above\"/\"a combination of all of these\"") +
                       " stands only in answer 4: " + Quoted(row.Cell(c)));
      }
    }
    // Letters may stand one column earlier than the phrases, in answer 3 as well, because "(a) and
    // (b)" makes sense there. Nav row 29 uses them in both answers 3 and 4.
    for (int c = banks::kQuestion; c <= banks::kAnswer2; ++c) {
      if (bank_figures::HasLetterRef(row.Cell(c), Language())) {
        faults.Add(ri, c,
                   std::string(french ? "\"a)\"/\"b)\"/\"c)\"" : "\"(a)\"/\"(b)\"/\"(c)\"") +
                       " stand only in answers 3 and 4: " + Quoted(row.Cell(c)));
      }
    }
    // Answer 3 is itself (c), so naming that letter would be circular. Answer 4 may name it.
    if (bank_figures::LettersNamed(row.answer3, Language()).find('c') != std::string::npos) {
      faults.Add(ri, banks::kAnswer3,
                 std::string("answer 3 cannot name ") + (french ? "\"c)\"" : "\"(c)\"") +
                     ", itself: " + Quoted(row.answer3));
    }
    if (french) {
      for (int c = banks::kAnswer1; c <= banks::kAnswer4; ++c) {
        // Two recognisers are set against each other: IsCrossRefAnswer accepts the answer as a
        // reference, while CrossRefKind must be able to say which one it is. An answer that passes
        // the first and gets kNotCrossRef from the second has a wording outside the fixed forms.
        if (bank_figures::IsCrossRefAnswer(row.Cell(c), Language()) &&
            bank_figures::CrossRefKind(row.Cell(c), Language()) ==
                bank_figures::CrossRef::kNotCrossRef) {
          faults.Add(ri, c,
                     "speaks of « ces réponses » in none of the edition’s forms (« toutes ces "
                     "réponses », « aucune de ces réponses », « n’importe laquelle de ces "
                     "réponses », « l’une ou l’autre de ces réponses », « une combinaison de "
                     "toutes ces réponses »): " +
                         Quoted(row.Cell(c)));
        }
      }
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

TEST_P(BankRules, NoRowIsFiller) {
  Faults faults = NewFaults();
  const RowSpan rows = Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Matches a question that begins with exactly this word and case; the word further inside a
    // question is not a fault.
    if (rows[r].question.starts_with("Filler")) {
      faults.Add(static_cast<int>(r), banks::kQuestion, "still a filler row");
    }
  }
  EXPECT_TRUE(faults.None()) << faults.Text();
}

// Instantiated tests run as TopicBanks/BankRules with the bank's name at the end. The plain
// TEST(BankRules, ...) below is thus a separate suite, and a filter on a bank's name does not
// select it.
INSTANTIATE_TEST_SUITE_P(TopicBanks, BankRules, testing::ValuesIn(kTopicBanks), BankParamName);

// No question text repeats, within a bank or across the three banks of an
// edition.
TEST(BankRules, QuestionTextsAreUnique) {
  // The edition is part of the key, so the same text in an English table and a French one is not a
  // repeat. The texts are held as views into the rows, not as copies.
  std::map<std::pair<Edition, std::string_view>, std::vector<std::string>> places;
  for (const TopicBank& bank : kTopicBanks) {
    const RowSpan rows = bank.rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      places[{bank.edition, rows[r].question}].push_back(std::string(bank.name) + " row " +
                                                         std::to_string(r));
    }
  }
  std::ostringstream faults;
  int repeated = 0;
  for (const auto& [question, where] : places) {
    // A text found in three places counts as one repeat, with all three places on its line. The
    // expectation comes after the loop so that the message is complete.
    if (where.size() < 2) continue;
    ++repeated;
    faults << "  question repeated at";
    for (const std::string& place : where) faults << " [" << place << "]";
    faults << ": " << Quoted(question.second) << "\n";
  }
  EXPECT_EQ(repeated, 0) << faults.str();
}

// ---- Sample rows ---------------------------------------------------------

struct SampleRow {
  // `row` is the zero-based index in the topic bank. `combined_offset` is the number of rows that
  // stand before that bank in the combined one: 0 for Met, 115 for Nav and 115 + 107 = 222 for
  // Gen. Adding a row to Met or Nav means changing the offsets of the banks after it.
  const char* bank;
  int row;
  int combined_offset;
  // In column order: question, four answers, key, flag.
  std::array<std::string_view, 7> cells;
};

const SampleRow kSampleRows[] = {
    {"Met",
     4,
     0,
     {"Cumulus clouds form in ____________ air and are indicative of "
      "____________ flight conditions.",
      "stable, smooth", "stable, rough", "unstable, smooth", "unstable, rough", "4", "1"}},
    {"Met",
     78,
     0,
     {"Common triggers for thunderstorms include:", "the passage of a front.", "mountain systems.",
      "strong convection.", "all of the above.", "4", "0"}},
    {"Nav",
     29,
     115,
     {"If the track between two airports is 140°T and the variation is 18°E, "
      "the magnetic track between the two airports is:",
      "122°M", "158°M", "(a) in the Northern hemisphere, (b) in the Southern hemisphere.",
      "(a) in the Southern hemisphere, (b) in the Northern hemisphere.", "1", "1"}},
    {"Nav",
     99,
     115,
     {"125 Statute Miles is closest to __________ Nautical Miles.", "100", "108", "125", "144", "2",
      "1"}},
    {"Gen",
     110,
     222,
     {"The best angle of climb speed is called:", "Vs.", "Vx.", "Vy.", "Vclimb.", "2", "1"}},
    {"Gen",
     173,
     222,
     {"When departing from runway 35 for a Westbound flight, which of the "
      "following will be required?",
      "A left turn on departure.", "A right turn on departure.", "A straight-out departure.",
      "A course-reversal after clearing the circuit.", "1", "0"}},
};

TEST(BankSamples, SampleRowsStandInTheirTopicBankAndInTheCombinedBank) {
  const banks::QuestionBank met = banks::BuildBank("Met", banks::MetRows());
  const banks::QuestionBank nav = banks::BuildBank("Nav", banks::NavRows());
  const banks::QuestionBank gen = banks::BuildBank("Gen", banks::GenRows());
  // The order of the parts decides where each bank starts in the combined one, and combined_offset
  // is worked out for Met, Nav, Gen. Gen row 110, for example, must turn up at 332.
  const banks::QuestionBank* const parts[] = {&met, &nav, &gen};
  const banks::QuestionBank all = banks::BuildCombinedBank("All", parts);
  const std::map<std::string_view, const banks::QuestionBank*> by_name = {
      {"Met", &met}, {"Nav", &nav}, {"Gen", &gen}};

  for (const SampleRow& sample : kSampleRows) {
    // at() throws if a sample names a bank that is not in the map, which fails the test instead of
    // skipping the sample.
    const banks::QuestionBank& topic = *by_name.at(sample.bank);
    const int combined_row = sample.row + sample.combined_offset;
    std::ostringstream wrong;
    for (int c = 0; c < banks::kRowWidth; ++c) {
      const std::string_view want = sample.cells[static_cast<std::size_t>(c)];
      // The two lookups are checked independently. A cell that is right here but wrong in the
      // combined bank points to the offset or the order of the parts, not to the table.
      if (topic.Get(sample.row, c) != want) {
        wrong << "  " << sample.bank << " row " << sample.row << ", " << ColumnName(c) << ": is "
              << Quoted(topic.Get(sample.row, c)) << ", should be " << Quoted(want) << "\n";
      }
      if (all.Get(combined_row, c) != want) {
        wrong << "  All row " << combined_row << ", " << ColumnName(c) << ": is "
              << Quoted(all.Get(combined_row, c)) << ", should be " << Quoted(want) << "\n";
      }
    }
    EXPECT_TRUE(wrong.str().empty())
        << "sample row " << sample.bank << " " << sample.row << " differs:\n"
        << wrong.str();
  }
}

// ---- Per-bank figures ----------------------------------------------------

struct ExpectedFigures {
  // Ties the figures to a bank by name; ExpectedFor searches on it, while the report relies on
  // position.
  const char* bank = "";
  ExactFigures figures;
};

// Keep the order Met, Nav, Gen, since PrintPerBankFigures indexes this array in step with the
// measured banks. Within a bank the four keys and the two flags each add up to the rows: for Met
// 33 + 29 + 25 + 28 = 115 and 93 + 22 = 115.
constexpr ExpectedFigures kExpected[] = {
    {.bank = "Met",
     .figures = {.rows = 115,
                 .keys = {33, 29, 25, 28},
                 .flag1 = 93,
                 .flag0 = 22,
                 .crossref_rows = 22,
                 .crossref_keyed = 7,
                 .gap_questions = 25,
                 .combination_rows = 9,
                 .longest_question = 240,
                 .longest_answer = 160}},
    {.bank = "Nav",
     .figures = {.rows = 107,
                 .keys = {21, 28, 28, 30},
                 .flag1 = 94,
                 .flag0 = 13,
                 .crossref_rows = 26,
                 .crossref_keyed = 6,
                 .gap_questions = 18,
                 .combination_rows = 7,
                 .longest_question = 428,
                 .longest_answer = 149}},
    {.bank = "Gen",
     .figures = {.rows = 179,
                 .keys = {49, 40, 45, 45},
                 .flag1 = 127,
                 .flag0 = 52,
                 .crossref_rows = 38,
                 .crossref_keyed = 19,
                 .gap_questions = 37,
                 .combination_rows = 22,
                 .longest_question = 311,
                 .longest_answer = 202}},
};

// The combined bank: sums, and maxima for the two longest lengths.
ExactFigures ExpectedCombined() {
  // The sums build on the values that a fresh ExactFigures starts with, so these have to be zero.
  ExactFigures all;
  for (const ExpectedFigures& bank : kExpected) {
    const ExactFigures& e = bank.figures;
    all.rows += e.rows;
    for (std::size_t k = 0; k < 4; ++k) all.keys[k] += e.keys[k];
    all.flag1 += e.flag1;
    all.flag0 += e.flag0;
    all.crossref_rows += e.crossref_rows;
    all.crossref_keyed += e.crossref_keyed;
    all.gap_questions += e.gap_questions;
    all.combination_rows += e.combination_rows;
    // Lengths do not add up over banks. The longest question becomes the largest of 240, 428 and
    // 311, so 428, and the longest answer the largest of 160, 149 and 202, so 202.
    all.longest_question = std::max(all.longest_question, e.longest_question);
    all.longest_answer = std::max(all.longest_answer, e.longest_answer);
  }
  return all;
}

// One named figure: measured beside expected.
struct FigureLine {
  std::string name;
  int measured;
  int expected;
};

// Gives the same figures in the same order for any bank, which is what lets the report put several
// banks side by side by line number. A new exact figure needs an entry here and a line in
// ExpectedCombined; without the entry it is not compared at all.
std::vector<FigureLine> CompareFigures(const ExactFigures& f, const ExactFigures& e) {
  return {
      {"rows", f.rows, e.rows},
      {"key \"1\"", f.keys[0], e.keys[0]},
      {"key \"2\"", f.keys[1], e.keys[1]},
      {"key \"3\"", f.keys[2], e.keys[2]},
      {"key \"4\"", f.keys[3], e.keys[3]},
      {"flag \"1\"", f.flag1, e.flag1},
      {"flag \"0\"", f.flag0, e.flag0},
      {"cross-referencing rows", f.crossref_rows, e.crossref_rows},
      {"... keyed to cross-ref", f.crossref_keyed, e.crossref_keyed},
      {"gap questions", f.gap_questions, e.gap_questions},
      {"combination rows", f.combination_rows, e.combination_rows},
      {"longest question", f.longest_question, e.longest_question},
      {"longest answer", f.longest_answer, e.longest_answer},
  };
}

const ExactFigures& ExpectedFor(std::string_view bank) {
  for (const ExpectedFigures& e : kExpected) {
    // One side is a string_view, so this compares the text and not the pointers.
    if (e.bank == bank) return e.figures;
  }
  // A bank without targets is a mistake in the table above. Throwing fails the test, where an
  // empty set of figures would produce misleading mismatches.
  throw std::logic_error("no expected figures for bank " + std::string(bank));
}

// Has no members; it exists so that the tests can be run once per bank. Unlike BankRules it is
// instantiated for the English banks alone.
class BankFigures : public testing::TestWithParam<TopicBank> {};

// Every figure that differs, one line each: figure, bank, measured, expected.
std::string Mismatches(const char* bank, const std::vector<FigureLine>& lines) {
  std::ostringstream out;
  for (const FigureLine& line : lines) {
    if (line.measured == line.expected) continue;
    // std::left stays in force for the whole stream, but setw applies to the next item only and so
    // is repeated for each column.
    out << "  figure " << std::left << std::setw(24) << line.name << " of " << bank << ": measured "
        << std::setw(5) << line.measured << " expected " << line.expected << "\n";
  }
  return out.str();
}

TEST_P(BankFigures, MatchTheirExactTargets) {
  const Figures measured = bank_figures::Measure(GetParam().rows());
  // An empty string means that all figures agree, so the expectation needs just one test and its
  // message lists each figure that is off.
  const std::string mismatches =
      Mismatches(GetParam().name, CompareFigures(measured, ExpectedFor(GetParam().name)));
  EXPECT_TRUE(mismatches.empty()) << GetParam().name << " figures that differ:\n" << mismatches;
}

// The exact figures are the English tables' own; a French table keeps them
// row by row (edition_twins_test.cpp).
INSTANTIATE_TEST_SUITE_P(TopicBanks, BankFigures, testing::ValuesIn(kEnglishBanks), BankParamName);

// The rows of a built bank, read back through the grid and its teaching text.
std::vector<QuestionRow> RowsOf(const banks::QuestionBank& bank) {
  std::vector<QuestionRow> rows;
  for (int32_t r = 0; r < bank.RowCount(); ++r) {
    // The order here has to follow the members of QuestionRow: seven grid columns, then the
    // explanation, then the notes. Notes are asked for by answer number, from 1 to 4, not from 0.
    rows.push_back({bank.Get(r, 0),
                    bank.Get(r, 1),
                    bank.Get(r, 2),
                    bank.Get(r, 3),
                    bank.Get(r, 4),
                    bank.Get(r, 5),
                    bank.Get(r, 6),
                    bank.Explanation(r),
                    {bank.Note(r, 1), bank.Note(r, 2), bank.Note(r, 3), bank.Note(r, 4)}});
  }
  return rows;
}

TEST(BankFigures, CombinedBankHasTheSumsOfTheTopicBanks) {
  const banks::QuestionBank met = banks::BuildBank("Met", banks::MetRows());
  const banks::QuestionBank nav = banks::BuildBank("Nav", banks::NavRows());
  const banks::QuestionBank gen = banks::BuildBank("Gen", banks::GenRows());
  const banks::QuestionBank* const parts[] = {&met, &nav, &gen};
  const std::vector<QuestionRow> all = RowsOf(banks::BuildCombinedBank("All", parts));
  // Measures the rows of the combined bank afresh instead of adding up measured banks, so a row
  // lost or doubled in the combining shows up against the 115 + 107 + 179 = 401 expected.
  const Figures measured = bank_figures::Measure(all);
  const std::string mismatches = Mismatches("All", CompareFigures(measured, ExpectedCombined()));
  EXPECT_TRUE(mismatches.empty()) << "All figures that differ:\n" << mismatches;
}

std::string PlacesText(const char* bank, const std::vector<bank_figures::Place>& places) {
  constexpr std::size_t kShown = 5;
  std::string out;
  for (std::size_t i = 0; i < places.size() && i < kShown; ++i) {
    // Each place begins with a space, so the results for several banks can be joined directly.
    // LongestTextsStandWhereExpected compares this exact form, leading space included.
    out += std::string(" [") + bank + " row " + std::to_string(places[i].row) + ", " +
           ColumnName(places[i].column) + "]";
  }
  // Seven places give the first five and then " and 2 more in" with the bank's name.
  if (places.size() > kShown) {
    out += " and " + std::to_string(places.size() - kShown) + " more in " + bank;
  }
  return out;
}

// The longest question is Nav row 83 and the longest answer is answer 1 of
// Gen row 162, each alone at its length over all three banks.
TEST(BankFigures, LongestTextsStandWhereExpected) {
  int longest_question = 0;
  int longest_answer = 0;
  std::vector<std::pair<const char*, bank_figures::Place>> question_at;
  std::vector<std::pair<const char*, bank_figures::Place>> answer_at;
  std::string question_places;
  std::string answer_places;
  for (const TopicBank& bank : kEnglishBanks) {
    const Figures f = bank_figures::Measure(bank.rows());
    // A new maximum drops the places gathered so far, and the separate test for equality then adds
    // this bank's own. With question lengths 240, 428 and 311, Met is noted first, Nav clears it,
    // and Gen adds nothing. An equal length in a later bank would be added instead of ignored.
    if (f.longest_question > longest_question) {
      longest_question = f.longest_question;
      question_places.clear();
    }
    if (f.longest_question == longest_question) {
      question_places += PlacesText(bank.name, f.longest_question_at);
    }
    if (f.longest_answer > longest_answer) {
      longest_answer = f.longest_answer;
      answer_places.clear();
    }
    if (f.longest_answer == longest_answer) {
      answer_places += PlacesText(bank.name, f.longest_answer_at);
    }
  }
  // Equality with a single place also proves that the text is alone at its length, since a tie in
  // this bank or another would add a second bracket.
  EXPECT_EQ(question_places, " [Nav row 83, question]")
      << "the longest question (" << longest_question
      << " characters) stands at:" << question_places;
  EXPECT_EQ(answer_places, " [Gen row 162, answer 1]")
      << "the longest answer (" << longest_answer << " characters) stands at:" << answer_places;
}

// ---- Whole-database figures ----------------------------------------------

struct WholeFigure {
  // Measured values are doubles because averages stand in the same list as counts.
  std::string name;
  double measured;
  double target;
  bool asserted;  // within a tenth of the target; otherwise printed only
};

// Allowed distance from a target: a tenth of it, and at least 1.
double Tolerance(double target) { return std::max(1.0, 0.1 * target); }

bool WithinATenth(const WholeFigure& w) {
  // For a target of 146 the limit is 14.6, so whole counts from 132 to 160 pass; for a target of 4
  // the floor of 1 applies and 3 to 5 pass. The tiny addition keeps a value exactly on the limit
  // from failing through rounding.
  return std::fabs(w.measured - w.target) <= Tolerance(w.target) + 1e-9;
}

// Adds up the figures that the helper table and the whole-database list need. Keys, flags,
// cross-reference and combination rows and the longest texts are not carried over, so the result
// must not go to CompareFigures; the report measures the combined bank for that. A new counter
// needs a line here, or its sum stays at its starting value.
Figures SumOf(const std::vector<Figures>& banks) {
  Figures s;
  for (const Figures& f : banks) {
    s.rows += f.rows;
    s.gap_questions += f.gap_questions;
    for (std::size_t i = 0; i < 4; ++i) {
      // Slots 0 to 3 are gap counts; questions with more are kept in the separate counter below.
      s.questions_by_gaps[i] += f.questions_by_gaps[i];
    }
    s.questions_over_3_gaps += f.questions_over_3_gaps;
    s.gaps += f.gaps;
    s.gaps_of_10 += f.gaps_of_10;
    s.ending_colon += f.ending_colon;
    s.ending_question += f.ending_question;
    s.ending_full_stop += f.ending_full_stop;
    s.ending_word += f.ending_word;
    s.ending_other += f.ending_other;
    s.questions_over_200 += f.questions_over_200;
    s.questions_over_300 += f.questions_over_300;
    s.answers_over_150 += f.answers_over_150;
    for (std::size_t i = 0; i < 9; ++i) {
      s.specials_in_questions[i] += f.specials_in_questions[i];
      s.specials_in_answers[i] += f.specials_in_answers[i];
    }
    s.cells_with_special += f.cells_with_special;
    s.cells_with_ascii_quote += f.cells_with_ascii_quote;
    s.cells_with_ascii_apostrophe += f.cells_with_ascii_apostrophe;
    s.double_space_after_full_stop += f.double_space_after_full_stop;
    s.double_space_after_question_mark += f.double_space_after_question_mark;
    s.keyed_rows += f.keyed_rows;
    s.keyed_flag0 += f.keyed_flag0;
    s.asking_rows += f.asking_rows;
    s.asking_flag0 += f.asking_flag0;
    s.rest_rows += f.rest_rows;
    s.rest_flag0 += f.rest_flag0;
    s.multi_gap_answers_comma += f.multi_gap_answers_comma;
    s.multi_gap_answers_semicolon += f.multi_gap_answers_semicolon;
    s.multi_gap_answers_crossref += f.multi_gap_answers_crossref;
    s.colon_answers += f.colon_answers;
    s.colon_answers_lower += f.colon_answers_lower;
    s.phrase_answers += f.phrase_answers;
    s.letter_answers += f.letter_answers;
    // Totals are summed, not averages, so that the overall average gives each row the same weight
    // whatever the size of its bank.
    s.question_chars += f.question_chars;
    s.answer_chars += f.answer_chars;
  }
  return s;
}

// One entry per English bank, in the order of kEnglishBanks. PrintPerBankFigures picks Nav and Gen
// out of this list by position.
std::vector<Figures> MeasureTopicBanks() {
  std::vector<Figures> out;
  for (const TopicBank& bank : kEnglishBanks) {
    out.push_back(bank_figures::Measure(bank.rows()));
  }
  return out;
}

// Targets of the nine special characters over all cells, and their split
// between questions and answers, in the order of bank_figures::kSpecials.
constexpr std::array<int, 9> kSpecialTargets = {103, 7, 12, 6, 2, 5, 65, 31, 31};
// Together the two arrays must give the totals above, position by position: 22 + 81 = 103 for the
// first. Only the totals are asserted; the split appears in the report as a guide.
constexpr std::array<int, 9> kSpecialQuestionTargets = {22, 0, 5, 0, 0, 5, 24, 21, 21};
constexpr std::array<int, 9> kSpecialAnswerTargets = {81, 7, 7, 6, 2, 0, 41, 10, 10};

// Both arrays are read with the same index, so a character and its code point have to stand at the
// same position in them.
std::string SpecialLabel(std::size_t i) {
  return std::string(bank_figures::kSpecialTexts[i]) + " " +
         bank_figures::CodePointName(bank_figures::kSpecials[i]);
}

std::vector<WholeFigure> WholeDatabaseFigures() {
  const Figures s = SumOf(MeasureTopicBanks());
  std::vector<RowSpan> spans;
  for (const TopicBank& bank : kEnglishBanks) spans.push_back(bank.rows());
  // Needs all the banks at once: a text such as a common answer that stands in two banks would be
  // counted twice if separate results were added.
  const bank_figures::DistinctTexts distinct = bank_figures::MeasureDistinct(spans);

  // The targets fit together, so changing one usually means changing others. Gap questions are 18
  // + 58 + 4 = 80, gaps are 18 + 2 × 58 + 3 × 4 = 146, and the endings 256 + 57 + 86 + 2 give the
  // 401 rows.
  std::vector<WholeFigure> w = {
      {"gaps", double(s.gaps), 146, true},
      {"gap questions", double(s.gap_questions), 80, true},
      {"questions with 1 gap", double(s.questions_by_gaps[1]), 18, true},
      {"questions with 2 gaps", double(s.questions_by_gaps[2]), 58, true},
      {"questions with 3 gaps", double(s.questions_by_gaps[3]), 4, true},
      {"gaps of 10 underscores", double(s.gaps_of_10), 89, true},
      {"questions ending \":\"", double(s.ending_colon), 256, true},
      {"questions ending \"?\"", double(s.ending_question), 57, true},
      {"questions ending \".\"", double(s.ending_full_stop), 86, true},
      {"questions ending in a word", double(s.ending_word), 2, true},
      {"questions over 200 chars", double(s.questions_over_200), 24, true},
      {"questions over 300 chars", double(s.questions_over_300), 7, true},
      {"answers over 150 chars", double(s.answers_over_150), 13, true},
  };
  // Each character is judged on questions and answers together, so moving one from a question to
  // an answer does not change the outcome.
  for (std::size_t i = 0; i < 9; ++i) {
    w.push_back({SpecialLabel(i), double(s.specials_in_questions[i] + s.specials_in_answers[i]),
                 double(kSpecialTargets[i]), true});
  }
  // Held back in a second list so that the nine characters come between the two groups in the
  // printed order. The averages guard against a bank set without rows, and the answer average
  // divides by four answers per row.
  const std::vector<WholeFigure> rest = {
      {"cells holding any of the nine", double(s.cells_with_special), 181, true},
      {"cells with ASCII \"", double(s.cells_with_ascii_quote), 14, true},
      {"cells with ASCII '", double(s.cells_with_ascii_apostrophe), 24, true},
      {"two spaces after \".\"", double(s.double_space_after_full_stop), 80, true},
      {"two spaces after \"?\"", double(s.double_space_after_question_mark), 4, true},
      {"distinct texts", double(distinct.count), 1902, true},
      {"characters of distinct texts", double(distinct.characters), 90000, true},
      {"average question length", s.rows ? double(s.question_chars) / s.rows : 0.0, 92, true},
      {"average answer length", s.rows ? double(s.answer_chars) / (4.0 * s.rows) : 0.0, 35, true},
  };
  w.insert(w.end(), rest.begin(), rest.end());
  return w;
}

TEST(BankFigures, WholeDatabaseWithinATenth) {
  std::ostringstream out;
  for (const WholeFigure& w : WholeDatabaseFigures()) {
    // Only figures out of range are written, so an empty stream means success.
    if (!w.asserted || WithinATenth(w)) continue;
    out << "  " << std::left << std::setw(30) << w.name << " measured " << std::setw(7)
        << w.measured << " target " << std::setw(7) << w.target << " allowed ± "
        << std::floor(Tolerance(w.target)) << "\n";
  }
  EXPECT_TRUE(out.str().empty()) << "whole-database figures beyond a tenth of their targets:\n"
                                 << out.str();
}

// ---- The report ----------------------------------------------------------

std::string Pad(std::string text, std::size_t width) {
  // Pads by code points so that the special characters line up.
  const int length = bank_figures::CodePointLength(text);
  if (length < static_cast<int>(width)) {
    text.append(width - static_cast<std::size_t>(length), ' ');
  }
  return text;
}

// Puts the spaces on the left, so the text itself ends up against the right edge of its column.
// The same code point count keeps cells with "±" in line.
std::string RightPad(std::string text, std::size_t width) {
  const int length = bank_figures::CodePointLength(text);
  if (length < static_cast<int>(width)) {
    text.insert(0, width - static_cast<std::size_t>(length), ' ');
  }
  return text;
}

std::string Number(double value) {
  char buffer[32];
  // Counts print without a decimal part and averages with one digit: 146 gives "146" and 92.43
  // gives "92.4".
  if (value == std::floor(value)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
  }
  return buffer;
}

// Text only, nothing is divided, so a `whole` of 0 is fine. It serves both for measured against
// target and for a part against its group.
std::string Ratio(int part, int whole) {
  return std::to_string(part) + "/" + std::to_string(whole);
}

// `banks` must hold Met, Nav and Gen in that order, because targets and headings are matched by
// position. `all` has to be measured from the combined bank, not summed, as SumOf leaves out
// several of the exact figures.
void PrintPerBankFigures(std::ostream& out, const std::vector<Figures>& banks, const Figures& all) {
  out << "\nPer-bank figures, exact (measured/target, * = differs)\n";
  out << Pad("figure", 26);
  for (const TopicBank& bank : kEnglishBanks) out << RightPad(bank.name, 13);
  out << RightPad("All", 13) << "\n";
  // Collected bank by bank but printed figure by figure. This works because CompareFigures returns
  // the same lines in the same order each time.
  std::vector<std::vector<FigureLine>> columns;
  for (std::size_t b = 0; b < banks.size(); ++b) {
    columns.push_back(CompareFigures(banks[b], kExpected[b].figures));
  }
  columns.push_back(CompareFigures(all, ExpectedCombined()));
  for (std::size_t line = 0; line < columns[0].size(); ++line) {
    out << Pad(columns[0][line].name, 26);
    for (const auto& column : columns) {
      const FigureLine& f = column[line];
      // A matching figure gets a space where a differing one gets the star, so the ratio has the
      // same width either way.
      out << RightPad((f.measured == f.expected ? " " : "*") + Ratio(f.measured, f.expected), 13);
    }
    out << "\n";
  }
  const std::vector<bank_figures::Place>& nav_q = banks[1].longest_question_at;
  const std::vector<bank_figures::Place>& gen_a = banks[2].longest_answer_at;
  out << "longest question of Nav at:" << PlacesText("Nav", nav_q) << "   (target: row 83)\n";
  out << "longest answer of Gen at:" << PlacesText("Gen", gen_a)
      << "   (target: row 162, answer 1)\n";
}

void PrintHelperFigures(std::ostream& out, const std::vector<Figures>& banks, const Figures& sum) {
  struct Line {
    std::string name;
    // One text per bank and the sum last; the printing loop treats the last entry differently.
    std::vector<std::string> values;  // Met, Nav, Gen, sum
    std::string target;
  };
  std::vector<Line> lines;
  // `value` turns one Figures into text. It is applied to each bank and then to the sum, so a
  // ratio in the sum column is built from summed parts and not from the banks' ratios.
  auto add = [&](std::string name, auto value, std::string target) {
    Line line{std::move(name), {}, std::move(target)};
    for (const Figures& f : banks) line.values.push_back(value(f));
    line.values.push_back(value(sum));
    lines.push_back(std::move(line));
  };
  // Wraps a pointer to a counter into the callable that add expects. It cannot reach a single slot
  // of an array, which is why the gap counts and the specials use lambdas of their own.
  auto count = [](auto member) {
    return [member](const Figures& f) { return std::to_string(f.*member); };
  };
  // The targets in this table are plain text, typed apart from the numbers in
  // WholeDatabaseFigures. When a target changes, both places have to be edited or the report will
  // contradict the test.
  add(
      "gap questions, 1 gap",
      [](const Figures& f) { return std::to_string(f.questions_by_gaps[1]); }, "18");
  add(
      "gap questions, 2 gaps",
      [](const Figures& f) { return std::to_string(f.questions_by_gaps[2]); }, "58");
  add(
      "gap questions, 3 gaps",
      [](const Figures& f) { return std::to_string(f.questions_by_gaps[3]); }, "4");
  add("gap questions, over 3", count(&Figures::questions_over_3_gaps), "0");
  add("gaps", count(&Figures::gaps), "146");
  add("gaps of 10 underscores", count(&Figures::gaps_of_10), "89");
  add("ending \":\"", count(&Figures::ending_colon), "256");
  add("ending \"?\"", count(&Figures::ending_question), "57");
  add("ending \".\"", count(&Figures::ending_full_stop), "86");
  add("ending in a word", count(&Figures::ending_word), "2");
  add("ending otherwise", count(&Figures::ending_other), "0");
  add("questions > 200 chars", count(&Figures::questions_over_200), "24");
  add("questions > 300 chars", count(&Figures::questions_over_300), "7");
  add("answers > 150 chars", count(&Figures::answers_over_150), "13");
  for (std::size_t i = 0; i < 9; ++i) {
    add(
        SpecialLabel(i) + " q/a",
        [i](const Figures& f) {
          return Ratio(f.specials_in_questions[i], f.specials_in_answers[i]);
        },
        Ratio(kSpecialQuestionTargets[i], kSpecialAnswerTargets[i]));
  }
  add("cells with any of the nine", count(&Figures::cells_with_special), "181");
  add("cells with ASCII \"", count(&Figures::cells_with_ascii_quote), "14");
  add("cells with ASCII '", count(&Figures::cells_with_ascii_apostrophe), "24");
  add("two spaces after \".\"", count(&Figures::double_space_after_full_stop), "80");
  add("two spaces after \"?\"", count(&Figures::double_space_after_question_mark), "4");
  // The next three groups share out all the rows: 32 + 35 + 334 = 401. Their flag 0 parts, 31 + 29
  // + 27 = 87, match the exact per-bank figures 22 + 13 + 52.
  add(
      "flag 0: keyed to cross-ref",
      [](const Figures& f) { return Ratio(f.keyed_flag0, f.keyed_rows); }, "31/32");
  add(
      "flag 0: following/false/NOT",
      [](const Figures& f) { return Ratio(f.asking_flag0, f.asking_rows); }, "29/35");
  add(
      "flag 0: the rest", [](const Figures& f) { return Ratio(f.rest_flag0, f.rest_rows); },
      "27/334");
  // The three targets add up to 248, four answers for each of the 58 + 4 questions with two or
  // three gaps.
  add(
      "multi-gap answers , ; xref",
      [](const Figures& f) {
        return std::to_string(f.multi_gap_answers_comma) + "/" +
               std::to_string(f.multi_gap_answers_semicolon) + "/" +
               std::to_string(f.multi_gap_answers_crossref);
      },
      "233/12/3");
  // The 1024 is four answers for each of the 256 questions that end in a colon.
  add(
      "\":\" answers lower-case",
      [](const Figures& f) { return Ratio(f.colon_answers_lower, f.colon_answers); }, "842/1024");
  add("answers \"of the above\" etc.", count(&Figures::phrase_answers), "77");
  add("answers naming (a)/(b)/(c)", count(&Figures::letter_answers), "13");
  add(
      "average question length",
      [](const Figures& f) {
        // Rounded to one decimal before Number sees it, so that 92.04 prints as "92" and not as
        // "92.0". The leading 10.0 also makes the division a floating-point one. Without rows a
        // dash is shown instead of dividing by zero.
        return f.rows ? Number(std::round(10.0 * f.question_chars / f.rows) / 10.0)
                      : std::string("-");
      },
      "92");
  add(
      "average answer length",
      [](const Figures& f) {
        return f.rows ? Number(std::round(10.0 * f.answer_chars / (4.0 * f.rows)) / 10.0)
                      : std::string("-");
      },
      "35");

  out << "\nHelper figures per bank (the sum is steered to the target)\n";
  out << Pad("figure", 30);
  for (const TopicBank& bank : kEnglishBanks) out << RightPad(bank.name, 9);
  out << RightPad("sum", 10) << RightPad("target", 10) << "\n";
  for (const Line& line : lines) {
    out << Pad(line.name, 30);
    // Stops one short of the end, leaving the sum to be printed after the loop in its wider
    // column.
    for (std::size_t i = 0; i + 1 < line.values.size(); ++i) {
      out << RightPad(line.values[i], 9);
    }
    out << RightPad(line.values.back(), 10) << RightPad(line.target, 10) << "\n";
  }
}

void PrintWholeDatabase(std::ostream& out) {
  out << "\nWhole-database figures (Met + Nav + Gen), within a tenth of the "
         "target\n";
  out << Pad("figure", 32) << RightPad("measured", 10) << RightPad("target", 10)
      << RightPad("allowed", 10) << "  \n";
  // Works the figures out again from the tables, so this part depends on neither of the other two
  // sections.
  for (const WholeFigure& w : WholeDatabaseFigures()) {
    out << Pad(w.name, 32) << RightPad(Number(w.measured), 10) << RightPad(Number(w.target), 10);
    // A figure marked as not asserted is shown without a verdict, matching the test, which skips
    // it.
    if (w.asserted) {
      out << RightPad("± " + Number(std::floor(Tolerance(w.target))), 10)
          << (WithinATenth(w) ? "  ok" : "  OUT");
    } else {
      out << RightPad("(print)", 10);
    }
    out << "\n";
  }
}

TEST(BankFigures, Report) {
  // Two kinds of total are needed. `all` below is measured from the built combined bank and goes
  // with the exact figures; SumOf(banks) adds up the counters for the helper table.
  const std::vector<Figures> banks = MeasureTopicBanks();
  const banks::QuestionBank met = banks::BuildBank("Met", banks::MetRows());
  const banks::QuestionBank nav = banks::BuildBank("Nav", banks::NavRows());
  const banks::QuestionBank gen = banks::BuildBank("Gen", banks::GenRows());
  const banks::QuestionBank* const parts[] = {&met, &nav, &gen};
  const Figures all = bank_figures::Measure(RowsOf(banks::BuildCombinedBank("All", parts)));

  std::ostringstream out;
  PrintPerBankFigures(out, banks, all);
  PrintHelperFigures(out, banks, SumOf(banks));
  PrintWholeDatabase(out);
  // The tables are gathered in a string first and written in one piece, then flushed.
  std::cout << out.str() << std::endl;
  // The report makes no demands of its own, so figures out of range show as a star or "OUT" while
  // this test still passes. The failures come from the other BankFigures tests.
  SUCCEED();
}

}  // namespace
