// The recognisers behind the bank figures, on hand-made texts and rows: the
// per-bank figures must come out exact, so a detector that miscounts a
// near-miss would make a right bank look wrong (or a wrong one look right).

#include "bank_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using bank_figures::Ending;
using banks::QuestionRow;

// Builds a row around four answers; the question is fixed to "Which?", which has no underscores,
// and the flag to "1". Pass a key where the test depends on it, since it defaults to "1".
QuestionRow RowWithAnswers(std::string_view a1, std::string_view a2, std::string_view a3,
                           std::string_view a4, std::string_view key = "1") {
  return {"Which?", a1, a2, a3, a4, key, "1"};
}

TEST(BankRecognisers, Utf8DecodingCountsCodePointsAndRejectsBadBytes) {
  EXPECT_EQ(bank_figures::CodePointLength("15°C"), 4);
  // Four of these seven characters take three bytes each, so a byte count would give 15.
  EXPECT_EQ(bank_figures::CodePointLength("“a” – ’"), 7);
  EXPECT_EQ(bank_figures::CodePointLength(""), 0);
  const auto decoded = bank_figures::DecodeUtf8("°’");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, (std::vector<char32_t>{0x00B0, 0x2019}));
  // In order: a lone continuation byte, a lead byte with nothing after it, a three-byte form cut
  // short, an overlong "/", a surrogate, a value above U+10FFFF, a byte that UTF-8 does not use,
  // and a lead byte followed by "(" in place of a continuation.
  for (std::string_view bad : {"\x80", "a\xC2", "\xE2\x80", "\xC0\xAF", "\xED\xA0\x80",
                               "\xF4\x90\x80\x80", "\xFF", "\xE2\x28\xA1"}) {
    EXPECT_FALSE(bank_figures::DecodeUtf8(bad)) << testing::PrintToString(std::string(bad));
  }
}

TEST(BankRecognisers, AllowedCharacters) {
  // The u32string_view matters: looping over the bare literal would also visit its terminating
  // null, which is not one of the characters meant here.
  for (char32_t ok : std::u32string_view(U"aZ09 \"%&'()*+,-./:;=?_°±º–—‘’“”")) {
    EXPECT_TRUE(bank_figures::IsAllowedCodePoint(ok)) << int(ok);
  }
  for (char32_t bad : std::u32string_view(U"!#<>[]$@~`^{}|\\×√…\u00A0\t")) {
    EXPECT_FALSE(bank_figures::IsAllowedCodePoint(bad)) << int(bad);
  }
}

TEST(BankRecognisers, SingleSpacedSentenceBreaksSpareTheExemptAbbreviations) {
  struct Case {
    std::string_view text;
    // Byte offsets of the stop or question mark itself, not of the space after it: in "It rains.
    // Then" the stop is at byte 8.
    std::vector<std::size_t> breaks;
  };
  const Case cases[] = {
      {"It rains. Then it snows.", {8}},
      {"It rains.  Then it snows.", {}},
      {"Why? Because.", {3}},
      {"Why?  Because.", {}},
      {"It is 3000 ft. ASL and approx. Four e.g. This i.e. That vs. Other", {}},
      {"Use 20 Gal. Fuel in U.S. Gallons.", {}},
      {"Fly left. And right. Or not.", {8, 19}},
      {"See Fig. Two", {7}},       // only the listed abbreviations are spared
      {"Set 29.92. then go", {}},  // not followed by a capital
      {"A.  B. c", {}},
      {"Wait. 4 knots", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bank_figures::SingleSpacedSentenceBreaks(c.text), c.breaks) << c.text;
  }
}

TEST(BankRecognisers, ApostropheOnlyAsFootMark) {
  EXPECT_TRUE(bank_figures::MisplacedApostrophes("1.5°C/1000' at 8500'").empty());
  EXPECT_TRUE(bank_figures::MisplacedApostrophes("44°00'N").empty());
  // The offsets are bytes. In the next case the mark at 0 has nothing before it and the one at 7
  // follows a letter, while the last one follows the 0 of 10 and passes.
  EXPECT_EQ(bank_figures::MisplacedApostrophes("don't"), (std::vector<std::size_t>{3}));
  EXPECT_EQ(bank_figures::MisplacedApostrophes("'quoted' 10'"), (std::vector<std::size_t>{0, 7}));
}

TEST(BankRecognisers, GapsAreUnderscoreRunsOfAtLeastFive) {
  EXPECT_EQ(bank_figures::Gaps("A __________ and ____________."), (std::vector<int>{10, 12}));
  // UnderscoreRuns reports runs of every length, here 1, 4 and 5, and Gaps keeps just the 5. Rules
  // about malformed gaps therefore need UnderscoreRuns.
  EXPECT_EQ(bank_figures::UnderscoreRuns("a_b ____ c_____"), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(bank_figures::Gaps("a_b ____ c_____"), (std::vector<int>{5}));
  EXPECT_FALSE(bank_figures::IsGapQuestion("snake_case ____"));
  EXPECT_TRUE(bank_figures::IsGapQuestion("_____"));
}

TEST(BankRecognisers, CrossReferencingAnswers) {
  // The phrases match in any of these letter cases, with or without a final stop; the bracketed
  // letters must be lower case, as the rejected "(A) and (B)" below shows.
  for (std::string_view yes :
       {"all of the above", "All of the above.", "None Of The Above", "Any or all of the above",
        "either of the above.", "A combination of all of these.", "(a) and (b)", "both (c) and (a)",
        "(b) only"}) {
    EXPECT_TRUE(bank_figures::IsCrossRefAnswer(yes)) << yes;
  }
  for (std::string_view no :
       {"above the clouds", "a combination of these", "(A) and (B)", "all of them", "(d) only"}) {
    EXPECT_FALSE(bank_figures::IsCrossRefAnswer(no)) << no;
  }
  const QuestionRow keyed = RowWithAnswers("rain", "snow", "hail", "all of the above.", "4");
  // Answers 3 and 4 both refer to other answers, but the key picks "snow", so the row counts as
  // cross-referencing without being keyed to it.
  const QuestionRow not_keyed =
      RowWithAnswers("rain", "snow", "(a) or (b)", "all of the above.", "2");
  const QuestionRow plain = RowWithAnswers("rain", "snow", "hail", "sleet", "4");
  EXPECT_TRUE(bank_figures::IsCrossRefRow(keyed));
  EXPECT_TRUE(bank_figures::IsKeyedToCrossRef(keyed));
  EXPECT_TRUE(bank_figures::IsCrossRefRow(not_keyed));
  EXPECT_FALSE(bank_figures::IsKeyedToCrossRef(not_keyed));
  EXPECT_FALSE(bank_figures::IsCrossRefRow(plain));
  // Key "5" names no answer. The row must come out as not keyed, even though its fourth answer is
  // a cross-reference.
  EXPECT_FALSE(
      bank_figures::IsKeyedToCrossRef(RowWithAnswers("a", "b", "c", "all of the above", "5")));
}

TEST(BankRecognisers, CombinationRows) {
  struct Case {
    QuestionRow row;
    bool combination;
  };
  // A combination row splits each answer in two and finds two first parts, two second parts and
  // four different pairs. The first case gives stable and unstable against smooth and rough, each
  // pairing once.
  const Case cases[] = {
      {RowWithAnswers("stable, smooth", "stable, rough", "unstable, smooth", "unstable, rough"),
       true},
      // Final full stops are stripped; semicolons split too.
      {RowWithAnswers("up; left.", "up; right.", "down; left.", "down; right"), true},
      // Split at the first separator only: the second part keeps its comma.
      {RowWithAnswers("a, b, c", "a, d", "e, b, c", "e, d"), true},
      // Three first parts.
      {RowWithAnswers("a, x", "a, y", "b, x", "c, y"), false},
      // Two values each, but a pair repeats.
      {RowWithAnswers("a, x", "a, y", "b, x", "a, x."), false},
      // One answer does not split.
      {RowWithAnswers("a, x", "a, y", "b, x", "b y"), false},
      // A comma without a space does not split.
      {RowWithAnswers("a,x", "a, y", "b, x", "b, y"), false},
      {RowWithAnswers("122°M", "158°M", "(a) N, (b) S.", "(a) S, (b) N."), false},
  };
  // IsCombinationRow reads the answers alone in these cases: question, key and flag are the same
  // in each row, so a failure prints just the four answers.
  for (const Case& c : cases) {
    EXPECT_EQ(bank_figures::IsCombinationRow(c.row), c.combination)
        << c.row.answer1 << " / " << c.row.answer2 << " / " << c.row.answer3 << " / "
        << c.row.answer4;
  }
}

TEST(BankRecognisers, QuestionEndingsAndAskingWords) {
  EXPECT_EQ(bank_figures::QuestionEnding("The lapse rate is:"), Ending::kColon);
  EXPECT_EQ(bank_figures::QuestionEnding("What is it?"), Ending::kQuestionMark);
  EXPECT_EQ(bank_figures::QuestionEnding("Fill __________."), Ending::kFullStop);
  // A closing digit is classed with words; a closing quote or foot mark falls to kOther.
  EXPECT_EQ(bank_figures::QuestionEnding("The wind is 270"), Ending::kWord);
  EXPECT_EQ(bank_figures::QuestionEnding("It is called the"), Ending::kWord);
  EXPECT_EQ(bank_figures::QuestionEnding("It is “this”"), Ending::kOther);
  EXPECT_EQ(bank_figures::QuestionEnding("Set 8500'"), Ending::kOther);

  EXPECT_TRUE(bank_figures::AsksFollowingFalseOrNot("Which of the FOLLOWING:"));
  EXPECT_TRUE(bank_figures::AsksFollowingFalseOrNot("Which is False?"));
  EXPECT_TRUE(bank_figures::AsksFollowingFalseOrNot("Which is NOT true?"));
  // NOT counts in capitals and as a whole word, so neither "not" nor the start of "NOTAM" may
  // trigger it.
  EXPECT_FALSE(bank_figures::AsksFollowingFalseOrNot("Which is not true?"));
  EXPECT_FALSE(bank_figures::AsksFollowingFalseOrNot("Read the NOTAM:"));
}

TEST(BankRecognisers, MeasureCountsAHandMadeBank) {
  // Each row feeds different counters. Row 0 has two gaps of ten and is a combination, row 1 ends
  // in a colon and is keyed to its cross-reference, and row 2 carries the special characters and
  // the double space.
  const QuestionRow rows[] = {
      {"Cumulus form in __________ air and give __________ flight.", "stable, smooth",
       "stable, rough", "unstable, smooth", "unstable, rough", "4", "1"},
      {"Triggers include:", "a front.", "hills.", "heat.", "all of the above.", "4", "0"},
      {"It is 15°C.  What is the “dew point”?", "10°C", "5°C", "don’t know", "0°C", "1", "1"},
  };
  const bank_figures::Figures f = bank_figures::Measure(rows);
  EXPECT_EQ(f.rows, 3);
  // Indexed by key minus one: row 2 has key 1, rows 0 and 1 have key 4.
  EXPECT_EQ(f.keys, (std::array<int, 4>{1, 0, 0, 2}));
  EXPECT_EQ(f.flag1, 2);
  EXPECT_EQ(f.flag0, 1);
  EXPECT_EQ(f.crossref_rows, 1);
  EXPECT_EQ(f.crossref_keyed, 1);
  EXPECT_EQ(f.keyed_flag0, 1);
  EXPECT_EQ(f.gap_questions, 1);
  // The index is the number of gaps in the question, so slot 2 holds row 0.
  EXPECT_EQ(f.questions_by_gaps[2], 1);
  EXPECT_EQ(f.gaps_of_10, 2);
  EXPECT_EQ(f.combination_rows, 1);
  // The four answers of row 0, each with the ", " that separates its two fillings.
  EXPECT_EQ(f.multi_gap_answers_comma, 4);
  EXPECT_EQ(f.ending_colon, 1);
  EXPECT_EQ(f.ending_question, 1);
  EXPECT_EQ(f.ending_full_stop, 1);
  EXPECT_EQ(f.double_space_after_full_stop, 1);
  EXPECT_EQ(f.specials_in_questions[0], 1);  // °
  EXPECT_EQ(f.specials_in_answers[0], 3);
  EXPECT_EQ(f.specials_in_questions[7], 1);  // “
  EXPECT_EQ(f.specials_in_answers[6], 1);    // ’
  // Cells are counted once however many specials they hold; the last question has a degree sign
  // and two curly quotes but adds 1.
  EXPECT_EQ(f.cells_with_special, 5);        // question, 10°C, 5°C, 0°C, don’t
  // Longest question counts code points: the degree sign and quotes are one
  // character each although they take two or three bytes.
  EXPECT_EQ(
      f.longest_question,
      static_cast<int>(
          std::string_view("Cumulus form in __________ air and give __________ flight.").size()));
  EXPECT_EQ(f.longest_answer, 17);  // "all of the above."
  // ASSERT stops the test before the indexing below could read an empty vector.
  ASSERT_EQ(f.longest_answer_at.size(), 1u);
  EXPECT_EQ(f.longest_answer_at[0].row, 1);
  // Column 0 is the question, so an answer's column equals its number.
  EXPECT_EQ(f.longest_answer_at[0].column, 4);
  // Only row 1 has a question ending in a colon; its four answers all begin in lower case.
  EXPECT_EQ(f.colon_answers, 4);
  EXPECT_EQ(f.colon_answers_lower, 4);
}

}  // namespace
