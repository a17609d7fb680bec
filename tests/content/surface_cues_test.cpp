// Surface cues and the notes on wrong answers, per topic bank.  Each figure
// is printed beside its target, for the whole bank and for each file of its
// table, so that whoever edits one file sees where it stands.
//
// Run one bank with --gtest_filter='*/Met' (or Nav, Gen, FrMet...).

#include "surface_cues.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "note_rules.h"
#include "topic_banks.h"

namespace {

using bank_figures::Percent;
using banks::QuestionRow;
using topic_banks::TopicBank;

QuestionRow Row(std::string_view question, std::string_view a1, std::string_view a2,
                std::string_view a3, std::string_view a4, std::string_view key,
                std::array<std::string_view, 4> notes = {}) {
  return {question, a1, a2, a3, a4, key, "1", "", notes};
}

// ---- Recognisers, on hand-made rows --------------------------------------

TEST(SurfaceCueRecognisers, LengthRanksShareTies) {
  const QuestionRow rows[] = {
      Row("Q1?", "longest one", "mid", "mi", "m", "1"),  // rank 1
      Row("Q2?", "aaaa", "bbbb", "cc", "d", "2"),        // tied 1-2: half each
      Row("Q3?", "aaa", "bbb", "ccc", "ddd", "3"),       // all tied: a quarter each
      Row("Q4?", "aaaa", "bbb", "cc", "d", "4"),         // rank 4
  };
  const surface_cues::SurfaceCues cues = surface_cues::Measure(rows);
  EXPECT_DOUBLE_EQ(cues.length_rank_share[0], (1 + 0.5 + 0.25) / 4);
  EXPECT_DOUBLE_EQ(cues.length_rank_share[1], (0.5 + 0.25) / 4);
  EXPECT_DOUBLE_EQ(cues.length_rank_share[2], 0.25 / 4);
  EXPECT_DOUBLE_EQ(cues.length_rank_share[3], (0.25 + 1) / 4);
}

TEST(SurfaceCueRecognisers, WordOverlapPicksAndCrossReferences) {
  const QuestionRow rows[] = {
      // The key is the hub: it shares "warm" and "front" with the others.
      Row("Which front?", "a warm front", "a warm sector", "a cold front", "none of the above",
          "1"),
      // No answer shares a word: all tie, a quarter.
      Row("Which cloud gives hail?", "cumulonimbus cloud", "stratus", "cirrus", "all of the above",
          "4"),
  };
  EXPECT_EQ(surface_cues::SharedWords(rows[0], 1), 2 + 2);  // {a, warm} + {a, front}
  EXPECT_EQ(surface_cues::SharedWords(rows[0], 4), 0);
  const surface_cues::SurfaceCues cues = surface_cues::Measure(rows);
  EXPECT_DOUBLE_EQ(cues.shared_words_score, (1 + 0.25) / 2);
  // Row 0: no answer repeats a distinctive question word ("front" does, in
  // two answers: the key is one of two).  Row 1: "cloud" in the wrong answer
  // alone.
  EXPECT_DOUBLE_EQ(cues.question_words_score, (0.5 + 0) / 2);
  EXPECT_EQ(cues.all_rows, 1);
  EXPECT_EQ(cues.all_keyed, 1);
  EXPECT_EQ(cues.none_rows, 1);
  EXPECT_EQ(cues.none_keyed, 0);
  EXPECT_TRUE(surface_cues::IsAllOfTheAbove("Any of the above."));
  EXPECT_TRUE(surface_cues::IsAllOfTheAbove("a combination of all of these"));
  EXPECT_FALSE(surface_cues::IsAllOfTheAbove("none of the above"));
  EXPECT_FALSE(surface_cues::IsNoneOfTheAbove("both (a) and (b)"));
}

TEST(NoteRecognisers, EachWayANoteCanFail) {
  const std::string_view q =
      "An aerodrome 1,250' ASL has 30.22\"Hg set.  Its pressure altitude is:";
  struct Case {
    std::array<std::string_view, 4> notes;
    std::vector<std::string> faults;
  };
  const std::string long_note(201, 'x');
  const Case cases[] = {
      {{"Adding the 300' instead of subtracting it gives this.", "",
        "That is the elevation itself, with no correction.", "That is only the correction."},
       {}},
      {{"Adding the 300' instead of subtracting it gives this.", "A note on the key.",
        "That is the elevation itself, with no correction.", ""},
       {"note 2: the key has a note", "note 4: missing"}},
      {{"Too short.", "", long_note, "One.  Two.  Three sentences here."},
       {"note 1: 10 characters, outside 15 to 200", "note 3: 201 characters, outside 15 to 200",
        "note 4: 3 sentences, over 2"}},
      {{"Subtracting gives 950', so this is wrong.", "",
        "That is the elevation; see answer b instead.", "Wrong: (b) is the one. Try again."},
       {"note 1: quotes the key", "note 3: points to an answer by its letter",
        "note 4: a sentence break with one space", "note 4: points to an answer by its letter"}},
  };
  for (const Case& c : cases) {
    const QuestionRow row = Row(q, "1,550'", "950'", "1,250'", "300'", "2", c.notes);
    EXPECT_EQ(note_rules::NoteFaults(row), c.faults) << c.notes[0];
  }
  // Words of the key that the noted answer or the question also holds are no quote.
  const QuestionRow words =
      Row("Flying from high to low pressure, the altimeter reads:",
          "lower than the true altitude, so the aircraft is higher.",
          "higher than the true altitude, so the aircraft is lower.", "x", "y", "2");
  EXPECT_FALSE(note_rules::QuotesTheKey(words, 1, "Lower than the true altitude is backwards."));
  EXPECT_TRUE(note_rules::QuotesTheKey(words, 3, "It reads higher than the true altitude."));
}

// A wrong "none of the above" is not waved away by pointing at the listed
// answers; the same words on another answer's note are another matter.
TEST(NoteRecognisers, NoneOfTheAboveIsNotDismissedByTheListedAnswers) {
  const std::string_view q = "The basic cause of all wind is:";
  const std::string_view stock = "One of the listed answers does give it, so this cannot be right.";
  struct Case {
    std::string_view answer4;
    std::array<std::string_view, 4> notes;
    std::vector<std::string> faults;
  };
  const std::string none_fault =
      "note 4: dismisses \"none of the above\" by pointing at the listed answers";
  const Case cases[] = {
      {"none of the above.",
       {"Friction slows moving air; it does not set it moving.", "", "Rotation only deflects air.",
        stock},
       {none_fault}},
      {"None of the above",
       {"Friction slows moving air; it does not set it moving.", "", "Rotation only deflects air.",
        "Surely ONE OF THE LISTED causes is the real one."},
       {none_fault}},
      {"None of the above is correct.",
       {"Friction slows moving air; it does not set it moving.", "", "Rotation only deflects air.",
        "One listed cause does start the air moving."},
       {none_fault}},
      {"None of the above.",
       {"Friction slows moving air; it does not set it moving.", "", "Rotation only deflects air.",
        "Wind is air flowing from high toward low pressure; ask what makes the pressures differ."},
       {}},
      {"gravity pulling the air down the slope.",
       {"Friction slows moving air; it does not set it moving.", "", "Rotation only deflects air.",
        stock},
       {}},
  };
  for (const Case& c : cases) {
    const QuestionRow row = Row(q, "friction with the ground.", "uneven heating by the sun.",
                                "the rotation of the earth.", c.answer4, "2", c.notes);
    EXPECT_EQ(note_rules::NoteFaults(row), c.faults) << c.answer4 << " / " << c.notes[3];
  }
}

// A note repeated anywhere in the bank, in the same row or another, is found
// at its later place and names the earlier; a text met three times gives
// every pair.  Notes that differ in one character, and the keys' empty notes,
// are no repeats.
TEST(NoteRecognisers, RepeatedNotesNameBothPlaces) {
  const std::string_view same = "Friction slows moving air; it does not set it moving.";
  const QuestionRow rows[] = {
      Row("Q0?", "a", "b", "c", "d", "1", {"", same, "Cold air sinks.", "Cold air sinks!"}),
      Row("Q1?", "a", "b", "c", "d", "2", {"Warm air rises.", "", same, "Warm air rises."}),
      Row("Q2?", "a", "b", "c", "d", "3", {"Rotation only deflects air.", same, "", "Cold air"}),
  };
  const std::vector<std::vector<std::string>> expected = {
      {},
      {"note 3 repeats row 0 note 2 word for word", "note 4 repeats row 1 note 1 word for word"},
      {"note 2 repeats row 0 note 2 word for word", "note 2 repeats row 1 note 3 word for word"},
  };
  EXPECT_EQ(note_rules::RepeatedNotes(rows), expected);
}

// ---- The banks -----------------------------------------------------------

class SurfaceCues : public testing::TestWithParam<TopicBank> {};

std::string Figures(const surface_cues::SurfaceCues& cues) {
  std::ostringstream out;
  out << "key at length rank 1/2/3/4: " << Percent(cues.length_rank_share[0]) << " / "
      << Percent(cues.length_rank_share[1]) << " / " << Percent(cues.length_rank_share[2]) << " / "
      << Percent(cues.length_rank_share[3])
      << " (target each 18% to 32%); most words shared with the other answers "
      << Percent(cues.shared_words_score) << ", most words of the question "
      << Percent(cues.question_words_score) << " (target each at most 30%); all of the above keyed "
      << cues.all_keyed << " of " << cues.all_rows
      << " (target at most half), none of the above keyed " << cues.none_keyed << " of "
      << cues.none_rows << " (target at least a sixth)";
  return out.str();
}

// No length rank holds the key much more or less often than chance, no
// pick by shared words beats chance by more than five points, and the
// cross-referencing answers are not a rule of thumb: "all of the above" is
// right in at most half the rows that offer it, "none of the above" in at
// least a sixth.
TEST_P(SurfaceCues, TheFormOfTheAnswersGivesNothingAway) {
  const banks::Edition edition = GetParam().edition;
  const surface_cues::SurfaceCues cues = surface_cues::Measure(GetParam().rows(), edition);
  std::cout << GetParam().name << ": " << Figures(cues) << "\n";
  for (const topic_banks::TablePart part : GetParam().parts) {
    std::cout << "  rows " << part.first << "-" << part.last << ": "
              << Figures(surface_cues::Measure(topic_banks::PartRows(GetParam(), part), edition))
              << "\n";
  }
  for (int rank = 0; rank < 4; ++rank) {
    EXPECT_GE(cues.length_rank_share[rank], 0.18) << "rank " << rank + 1;
    EXPECT_LE(cues.length_rank_share[rank], 0.32) << "rank " << rank + 1;
  }
  EXPECT_LE(cues.shared_words_score, 0.30);
  EXPECT_LE(cues.question_words_score, 0.30);
  EXPECT_LE(2 * cues.all_keyed, cues.all_rows);
  EXPECT_GE(6 * cues.none_keyed, cues.none_rows);
}

// Every wrong answer has its note, and every note keeps the rules.
TEST_P(SurfaceCues, EveryWrongAnswerHasANoteThatKeepsTheRules) {
  const banks::Edition edition = GetParam().edition;
  const topic_banks::RowFaults faults = topic_banks::FaultsByRow(
      GetParam(), "",
      [edition](const QuestionRow& row) { return note_rules::NoteFaults(row, edition); });
  std::cout << GetParam().name << ": rows whose notes break a rule " << faults.rows << " of "
            << GetParam().rows().size() << " (target 0)\n";
  EXPECT_EQ(faults.rows, 0) << faults.lines;
}

// No note of a bank repeats another of the same bank: a note is written for
// its own answer, and a stock sentence shown after many picks teaches nothing.
TEST_P(SurfaceCues, NoNoteRepeatsAnotherOfItsBank) {
  const std::vector<std::vector<std::string>> repeated =
      note_rules::RepeatedNotes(GetParam().rows());
  const topic_banks::RowFaults faults = topic_banks::FaultsByRow(
      GetParam(), "", [&](std::size_t r, const QuestionRow&) { return repeated[r]; });
  std::cout << GetParam().name << ": rows with a note that repeats an earlier one " << faults.rows
            << " of " << GetParam().rows().size() << " (target 0)\n";
  EXPECT_EQ(faults.rows, 0) << faults.lines;
}

INSTANTIATE_TEST_SUITE_P(TopicBanks, SurfaceCues, testing::ValuesIn(topic_banks::kTopicBanks),
                         topic_banks::BankParamName);

}  // namespace
