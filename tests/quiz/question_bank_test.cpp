// The question-bank grid, and the four banks as the controller builds them.

#include "banks/question_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "banks/topic_rows.h"
#include "controller_probe.h"
#include "fake_scene.h"

namespace {

using banks::QuestionBank;

QuestionBank SmallBank() {
  QuestionBank bank("Tiny", 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < banks::kRowWidth; ++c) bank.Set(r, c, "cell");
  return bank;
}

TEST(QuestionBank, LengthsAndCellCount) {
  const QuestionBank bank("Tiny", 3);
  EXPECT_EQ(bank.GetLength(0), 3);
  EXPECT_EQ(bank.GetLength(1), 7);
  EXPECT_EQ(bank.TotalCellCount(), 21);
  EXPECT_THROW(bank.GetLength(2), std::out_of_range);
}

TEST(QuestionBank, SetThenGetIsRowMajor) {
  QuestionBank bank("Tiny", 2);
  bank.Set(1, 0, "row one question");
  bank.Set(0, 6, "row zero flag");
  EXPECT_EQ(bank.Get(1, 0), "row one question");
  EXPECT_EQ(bank.Get(0, 6), "row zero flag");
  EXPECT_EQ(bank.Get(0, 0), "");  // still unset
}

TEST(QuestionBank, IndexOutsideTheGridFaultsNamingBankRowAndColumn) {
  struct Case {
    int row, column;
  };
  const std::array<Case, 5> cases = {{{2, 0}, {-1, 0}, {0, 7}, {0, -1}, {5, 9}}};
  for (const Case& c : cases) {
    QuestionBank bank = SmallBank();
    try {
      (void)bank.Get(c.row, c.column);
      ADD_FAILURE() << "Get(" << c.row << ", " << c.column << ") did not fault";
    } catch (const std::out_of_range& fault) {
      const std::string message = fault.what();
      EXPECT_NE(message.find("Tiny"), std::string::npos) << message;
      EXPECT_NE(message.find("row " + std::to_string(c.row)), std::string::npos) << message;
      EXPECT_NE(message.find("column " + std::to_string(c.column)), std::string::npos) << message;
    }
    EXPECT_THROW(bank.Set(c.row, c.column, "x"), std::out_of_range);
    // A failed set touches no cell.
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < banks::kRowWidth; ++col) EXPECT_EQ(bank.Get(r, col), "cell");
  }
  const QuestionBank bank = SmallBank();
  EXPECT_NO_THROW((void)bank.Get(1, 6));  // the last cell
}

TEST(QuestionBank, RowCountIsCellCountOverSeven) {
  const std::map<int, int> cases = {{805, 115}, {749, 107}, {1253, 179}, {2807, 401}, {7, 1}};
  for (const auto& [cells, rows] : cases) EXPECT_EQ(banks::RowCountFromCells(cells), rows);
}

TEST(QuestionBank, CombinedBankIsThePartsOneAfterTheOther) {
  QuestionBank a("A", 1), b("B", 2);
  for (int c = 0; c < 7; ++c) {
    a.Set(0, c, "a0");
    b.Set(0, c, "b0");
    b.Set(1, c, "b1");
  }
  const std::array<const QuestionBank*, 2> parts = {&a, &b};
  const QuestionBank all = banks::BuildCombinedBank("All", parts);
  ASSERT_EQ(all.RowCount(), 3);
  EXPECT_EQ(all.Get(0, 3), "a0");
  EXPECT_EQ(all.Get(1, 6), "b0");
  EXPECT_EQ(all.Get(2, 0), "b1");
  // A part of another width has no place in the grid.
  const QuestionBank wide("W", 1, 8);
  const std::array<const QuestionBank*, 2> with_wide = {&a, &wide};
  EXPECT_THROW((void)banks::BuildCombinedBank("All", with_wide), std::invalid_argument);
}

// The explanation rides beside the cells: in no cell count, checked by row
// like a cell, and carried into the combined bank from the topic row.
TEST(QuestionBank, ExplanationsAreBesideTheGridAndFollowTheirRows) {
  QuestionBank a("A", 1), b("B", 2);
  a.SetExplanation(0, "why a0");
  b.SetExplanation(1, "why b1");  // b row 0 keeps none
  EXPECT_EQ(a.TotalCellCount(), 7);
  EXPECT_EQ(a.GetLength(1), 7);
  EXPECT_EQ(b.Explanation(0), "");
  for (int32_t row : {-1, 2}) {
    EXPECT_THROW((void)b.Explanation(row), std::out_of_range) << row;
    EXPECT_THROW(b.SetExplanation(row, "x"), std::out_of_range) << row;
  }
  const std::array<const QuestionBank*, 2> parts = {&a, &b};
  const QuestionBank all = banks::BuildCombinedBank("All", parts);
  EXPECT_EQ(all.TotalCellCount(), 21);
  EXPECT_EQ(all.Explanation(0), "why a0");
  EXPECT_EQ(all.Explanation(1), "");
  EXPECT_EQ(all.Explanation(2), "why b1");
  EXPECT_EQ(all.Explanation(2).data(), b.Explanation(1).data());
}

// The notes on the wrong answers ride beside the cells the same way, one per
// answer 1..4; the answer number is checked as well as the row.
TEST(QuestionBank, NotesAreBesideTheGridPerAnswerAndFollowTheirRows) {
  QuestionBank a("A", 1), b("B", 2);
  a.SetNote(0, 1, "why not a0/1");
  b.SetNote(1, 4, "why not b1/4");
  EXPECT_EQ(a.TotalCellCount(), 7);
  EXPECT_EQ(a.Note(0, 2), "");
  struct Bad {
    int32_t row;
    int answer;
  };
  for (const Bad bad : {Bad{-1, 1}, Bad{2, 1}, Bad{0, 0}, Bad{0, 5}}) {
    EXPECT_THROW((void)b.Note(bad.row, bad.answer), std::out_of_range)
        << bad.row << "/" << bad.answer;
    EXPECT_THROW(b.SetNote(bad.row, bad.answer, "x"), std::out_of_range)
        << bad.row << "/" << bad.answer;
  }
  const std::array<const QuestionBank*, 2> parts = {&a, &b};
  const QuestionBank all = banks::BuildCombinedBank("All", parts);
  EXPECT_EQ(all.Note(0, 1), "why not a0/1");
  EXPECT_EQ(all.Note(2, 4).data(), b.Note(1, 4).data());
  EXPECT_EQ(all.Note(2, 1), "");
}

// Each row knows where it comes from: a bank's own rows by default, and in
// the combined bank the row of the part that it repeats, also when the part
// is itself a combined bank; the row is checked.
TEST(QuestionBank, RowsKnowTheBankAndRowTheyComeFrom) {
  QuestionBank a("A", 2), b("B", 1), c("C", 1);
  EXPECT_EQ(a.Origin(1).bank, "A");
  EXPECT_EQ(a.Origin(1).row, 1);
  for (int32_t row : {-1, 2}) {
    EXPECT_THROW((void)a.Origin(row), std::out_of_range) << row;
    EXPECT_THROW(a.SetOrigin(row, "X", 0), std::out_of_range) << row;
  }
  const std::array<const QuestionBank*, 2> ab = {&a, &b};
  const QuestionBank inner = banks::BuildCombinedBank("AB", ab);
  const std::array<const QuestionBank*, 2> parts = {&inner, &c};
  const QuestionBank all = banks::BuildCombinedBank("All", parts);
  struct Case {
    int32_t row;
    std::string_view bank;
    int32_t bank_row;
  };
  for (const Case want : {Case{0, "A", 0}, Case{1, "A", 1}, Case{2, "B", 0}, Case{3, "C", 0}}) {
    EXPECT_EQ(all.Origin(want.row).bank, want.bank) << want.row;
    EXPECT_EQ(all.Origin(want.row).row, want.bank_row) << want.row;
  }
  QuestionBank moved("M", 2);
  moved.SetOrigin(1, "A", 7);
  EXPECT_EQ(moved.Origin(0).bank, "M");
  EXPECT_EQ(moved.Origin(1).bank, "A");
  EXPECT_EQ(moved.Origin(1).row, 7);
}

// The four banks that the controller owns.
class ControllerBanks : public ::testing::Test {
 protected:
  quiz::testing::FakeScene scene;
  const QuestionBank& met = quiz::ControllerProbe::Met(*scene.controller);
  const QuestionBank& nav = quiz::ControllerProbe::Nav(*scene.controller);
  const QuestionBank& gen = quiz::ControllerProbe::Gen(*scene.controller);
  const QuestionBank& all = quiz::ControllerProbe::All(*scene.controller);
};

TEST_F(ControllerBanks, SizesAndCellCounts) {
  EXPECT_EQ(met.TotalCellCount(), 805);
  EXPECT_EQ(nav.TotalCellCount(), 749);
  EXPECT_EQ(gen.TotalCellCount(), 1253);
  EXPECT_EQ(all.TotalCellCount(), 2807);
  for (const QuestionBank* bank : {&met, &nav, &gen, &all}) {
    for (int r = 0; r < bank->RowCount(); ++r)
      for (int c = 0; c < 7; ++c)
        ASSERT_FALSE(bank->Get(r, c).empty()) << bank->Name() << " " << r << "," << c;
  }
}

TEST_F(ControllerBanks, CombinedRowsAreTheTopicRowsCellForCell) {
  struct Case {
    int all_row;
    const QuestionBank* topic;
    int topic_row;
  };
  const Case cases[] = {{0, &met, 0},     {114, &met, 114}, {115, &nav, 0},
                        {221, &nav, 106}, {222, &gen, 0},   {400, &gen, 178}};
  for (const Case& c : cases) {
    for (int col = 0; col < 7; ++col) {
      EXPECT_EQ(all.Get(c.all_row, col), c.topic->Get(c.topic_row, col))
          << "All row " << c.all_row << " column " << col;
    }
  }
  // Every row, and each cell is the very text of its topic bank, not a copy.
  int row = 0;
  for (const QuestionBank* topic : {&met, &nav, &gen}) {
    for (int r = 0; r < topic->RowCount(); ++r, ++row)
      for (int col = 0; col < 7; ++col)
        ASSERT_EQ(all.Get(row, col).data(), topic->Get(r, col).data()) << row << "," << col;
  }
  EXPECT_EQ(row, 401);
}

TEST_F(ControllerBanks, EveryTopicQuestionOccursOnceInTheCombinedBank) {
  std::map<std::string_view, int> seen;
  for (int r = 0; r < all.RowCount(); ++r) ++seen[all.Get(r, 0)];
  int topic_rows = 0;
  for (const QuestionBank* topic : {&met, &nav, &gen}) {
    for (int r = 0; r < topic->RowCount(); ++r, ++topic_rows)
      EXPECT_EQ(seen[topic->Get(r, 0)], 1) << topic->Name() << " row " << r;
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(topic_rows));
}

TEST_F(ControllerBanks, BanksHoldTheTableRows) {
  const auto met_rows = banks::MetRows();
  for (int r = 0; r < met.RowCount(); ++r)
    for (int c = 0; c < 7; ++c) ASSERT_EQ(met.Get(r, c), met_rows[r].Cell(c));
}

// Each combined row shows the explanation of the topic row it repeats: the
// very text of the table row, at both ends of each topic's range.
TEST_F(ControllerBanks, CombinedRowsCarryTheExplanationOfTheirTopicRow) {
  struct Case {
    int all_row;
    std::span<const banks::QuestionRow> topic;
    int topic_row;
  };
  const Case cases[] = {{0, banks::MetRows(), 0},   {114, banks::MetRows(), 114},
                        {115, banks::NavRows(), 0}, {221, banks::NavRows(), 106},
                        {222, banks::GenRows(), 0}, {400, banks::GenRows(), 178}};
  for (const Case& c : cases) {
    const std::string_view want = c.topic[static_cast<std::size_t>(c.topic_row)].explanation;
    EXPECT_EQ(all.Explanation(c.all_row), want) << "All row " << c.all_row;
    EXPECT_EQ(all.Explanation(c.all_row).data(), want.data()) << "All row " << c.all_row;
  }
}

// Every row of the combined bank names the topic row it repeats, whose cells
// are its own: the reference that an instructor looks up.
TEST_F(ControllerBanks, CombinedRowsNameTheTopicRowTheyRepeat) {
  const QuestionBank* topics[] = {&met, &nav, &gen};
  for (int32_t r = 0; r < all.RowCount(); ++r) {
    const banks::RowOrigin origin = all.Origin(r);
    const QuestionBank* const* topic =
        std::find_if(std::begin(topics), std::end(topics),
                     [&](const QuestionBank* t) { return t->Name() == origin.bank; });
    ASSERT_NE(topic, std::end(topics)) << "All row " << r << " names " << origin.bank;
    for (int c = 0; c < 7; ++c) {
      ASSERT_EQ(all.Get(r, c).data(), (*topic)->Get(origin.row, c).data()) << "All row " << r;
    }
    EXPECT_EQ((*topic)->Origin(origin.row).bank, origin.bank);
  }
  EXPECT_EQ(all.Origin(115).bank, "Nav");
  EXPECT_EQ(all.Origin(115).row, 0);
  EXPECT_EQ(all.Origin(400).bank, "Gen");
  EXPECT_EQ(all.Origin(400).row, 178);
}

}  // namespace
