// What each topic bank gives away to a student who guesses by form rather
// than knowledge, and the explanation of every row.  Each figure is printed
// beside its target, so a failing run shows how far a bank is from it.
//
// Run one bank with --gtest_filter='*/Met' (or Nav, Gen, FrMet...).

#include <gtest/gtest.h>

#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "banks/topic_rows.h"
#include "topic_banks.h"

namespace {

using bank_figures::Percent;
using banks::QuestionRow;
using RowSpan = std::span<const QuestionRow>;

using topic_banks::BankParamName;
using topic_banks::kTopicBanks;
using topic_banks::PartRows;
using topic_banks::TopicBank;

std::string RowList(const std::vector<int>& rows) {
  std::string out;
  for (int row : rows) out += (out.empty() ? "" : ", ") + std::to_string(row);
  return out.empty() ? "none" : out;
}

// ---- Recognisers, on hand-made texts -------------------------------------

QuestionRow Row(std::string_view question, std::string_view a1, std::string_view a2,
                std::string_view a3, std::string_view a4, std::string_view key,
                std::string_view explanation = "") {
  return {question, a1, a2, a3, a4, key, "1", explanation};
}

TEST(CueRecognisers, LongestPickSharesTiesAndDominanceNeedsEveryOtherAnswerShort) {
  const QuestionRow rows[] = {
      // Key alone longest, and over 1.5 x each other answer: scores 1, dominant.
      Row("Q one?", "a much longer answer", "short", "brief", "tiny", "1"),
      // Key ties with one other for longest: scores 1/2; 10 > 1.5 x 6 fails for
      // answer 2, so not dominant.
      Row("Q two?", "abcdefghij", "abcdefghij", "abcdef", "abc", "2"),
      // Key is not the longest: scores 0.
      Row("Q three?", "abc", "abcdefgh", "abcd", "ab", "1"),
      // Exactly 1.5 times is not "more than" 1.5 times.
      Row("Q four?", "abcdef", "abcd", "abcd", "abcd", "1"),
  };
  const bank_figures::AnswerCues cues = bank_figures::MeasureCues(rows);
  EXPECT_DOUBLE_EQ(cues.longest_pick_score, (1.0 + 0.5 + 0.0 + 1.0) / 4.0);
  EXPECT_EQ(cues.dominant_key_rows, (std::vector<int>{0}));
}

TEST(CueRecognisers, AnswersOver150AbsoluteWordsAndEchoes) {
  const std::string long_key(151, 'k');
  const std::string long_wrong(160, 'w');
  const QuestionRow rows[] = {
      Row("Which cloud brings hail?", long_key, long_wrong, "Only stratus.", "never", "1"),
      Row("Which cloud brings hail?", "Cumulonimbus cloud.", "Stratus.", "Cirrus.", "Fog.", "1"),
      Row("Which cloud brings hail?", "Cumulonimbus.", "Hail cloud.", "Cirrus.", "Fog.", "1"),
  };
  const bank_figures::AnswerCues cues = bank_figures::MeasureCues(rows);
  EXPECT_EQ(cues.answers_over_150, 2);
  EXPECT_EQ(cues.keys_over_150, 1);
  EXPECT_EQ(cues.absolute_answers, 2);  // "Only stratus." and "never"; "onlyx" would not count
  EXPECT_EQ(cues.absolute_keys, 0);
  EXPECT_EQ(cues.echoing_key_rows, (std::vector<int>{1}));  // "cloud" echoed by the key alone
  EXPECT_EQ(cues.echoing_wrong_rows, 1);                    // "hail" echoed by answer 2 alone

  EXPECT_FALSE(bank_figures::HasAbsoluteWord("commonly"));
  EXPECT_TRUE(bank_figures::HasAbsoluteWord("ALWAYS true"));
  // "which" is too common to count; "cloud" counts once however often it recurs.
  EXPECT_EQ(bank_figures::EchoedQuestionWords("Which cloud?", "which cloud, cloud"), 1);
}

TEST(ExplanationRecognisers, NumbersSentencesAndFaults) {
  EXPECT_EQ(bank_figures::NumbersIn("From 3,300 to 10,000' at 2.5°C/1000', 090R."),
            (std::vector<std::string>{"3300", "10000", "2.5", "1000", "090"}));
  EXPECT_EQ(bank_figures::NumbersIn("End. 4, 5"), (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(bank_figures::MissingNumbers("4000' AGL", "10 / 2.5 x 1000 = 4000'"),
            std::vector<std::string>{});
  EXPECT_EQ(bank_figures::MissingNumbers("108", "125 x 0.87 = 109"),
            std::vector<std::string>{"108"});
  EXPECT_EQ(bank_figures::SentenceCount("One.  Two?  Three, e.g. four."), 3);

  struct Case {
    std::string_view explanation;
    std::string_view key_answer;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"The base is 10 / 2.5 x 1000 = 4000' AGL, where the air saturates.", "4000' AGL", {}},
      {"", "x", {"no explanation"}},
      {"Too short to teach.", "x", {"19 characters, outside 40 to 300"}},
      {std::string_view("Forty characters of text, no more, here."), "x", {}},
      {"The key is right because it is right. Twice said.",
       "x",
       {"a sentence break with one space"}},
      {"One.  Two.  Three.  Four sentences is one too many here.", "x", {"4 sentences, over 3"}},
      {"It doesn't state the right figure for this row.",
       "12 knots",
       {"an ASCII apostrophe that is no foot mark (write ’)",
        "does not state the keyed number 12"}},
      {"A line\nbreak has no place in an explanation text.",
       "x",
       {"character U+000A is not one the cells use"}},
      {"The spread × the lapse rate is not written this way.",
       "x",
       {"character U+00D7 is not one the cells use"}},
  };
  for (const Case& c : cases) {
    const QuestionRow row = Row("Q?", c.key_answer, "b", "c", "d", "1", c.explanation);
    EXPECT_EQ(bank_figures::ExplanationFaults(row), c.faults) << c.explanation;
  }
}

// ---- The banks -----------------------------------------------------------

class AnswerCues : public testing::TestWithParam<TopicBank> {};

// A student who always picks the longest answer scores at most 30%; no key is
// over 1.5 times every other answer of its row; at most half the answers over
// 150 characters (French 187) are keys.
TEST_P(AnswerCues, LengthGivesNothingAway) {
  const RowSpan rows = GetParam().rows();
  const banks::Edition edition = GetParam().edition;
  const bank_figures::AnswerCues cues = bank_figures::MeasureCues(rows, edition);
  // The score over each file of the table as well, so that whoever edits one
  // file sees where it stands.
  std::string by_part;
  for (const topic_banks::TablePart part : GetParam().parts) {
    by_part +=
        "rows " + std::to_string(part.first) + "-" + std::to_string(part.last) + " " +
        Percent(bank_figures::MeasureCues(PartRows(GetParam(), part), edition).longest_pick_score) +
        "; ";
  }
  std::cout << GetParam().name << ": pick-the-longest score " << Percent(cues.longest_pick_score)
            << " (" << by_part
            << "target at most 30.0%); rows whose key is over 1.5 x every other answer "
            << cues.dominant_key_rows.size() << " (target 0; rows "
            << RowList(cues.dominant_key_rows) << "); keys among answers over "
            << (edition == banks::Edition::kFrench ? "187" : "150") << " characters "
            << cues.keys_over_150 << " of " << cues.answers_over_150 << " (target at most half)\n";
  EXPECT_LE(cues.longest_pick_score, 0.30);
  EXPECT_TRUE(cues.dominant_key_rows.empty()) << RowList(cues.dominant_key_rows);
  EXPECT_LE(2 * cues.keys_over_150, cues.answers_over_150);
}

// The words "always", "never" and "only" are not kept for wrong answers: at
// least one in five answers that hold them is a key (chance is one in four).
// The key does not echo the question's words more often than a wrong answer
// does: rows where the key alone echoes most are no more than a third of the
// rows where one wrong answer alone does, plus a margin of five rows.
TEST_P(AnswerCues, WordingGivesNothingAway) {
  const banks::Edition edition = GetParam().edition;
  const bank_figures::AnswerCues cues = bank_figures::MeasureCues(GetParam().rows(), edition);
  std::cout << GetParam().name << ": keys among answers with "
            << (edition == banks::Edition::kFrench ? "toujours/jamais/seulement/uniquement "
                                                   : "always/never/only ")
            << cues.absolute_keys << " of " << cues.absolute_answers
            << " (target at least a fifth); rows where the key alone echoes the question most "
            << cues.echoing_key_rows.size() << " against " << cues.echoing_wrong_rows
            << " where one wrong answer does (target at most a third of those + 5; rows "
            << RowList(cues.echoing_key_rows) << ")\n";
  EXPECT_GE(5 * cues.absolute_keys, cues.absolute_answers);
  EXPECT_LE(3 * static_cast<int>(cues.echoing_key_rows.size()), cues.echoing_wrong_rows + 15);
}

// Every row explains its key: present, 40 to 300 characters (French 375), one
// to three sentences, the cells' characters and spacing, the keyed number
// stated.
TEST_P(AnswerCues, EveryRowHasAnExplanationThatKeepsTheRules) {
  const banks::Edition edition = GetParam().edition;
  const topic_banks::RowFaults faults =
      topic_banks::FaultsByRow(GetParam(), "explanation: ", [edition](const QuestionRow& row) {
        return bank_figures::ExplanationFaults(row, edition);
      });
  std::cout << GetParam().name << ": rows whose explanation breaks a rule " << faults.rows << " of "
            << GetParam().rows().size() << " (target 0)\n";
  EXPECT_EQ(faults.rows, 0) << faults.lines;
}

INSTANTIATE_TEST_SUITE_P(TopicBanks, AnswerCues, testing::ValuesIn(kTopicBanks), BankParamName);

}  // namespace
