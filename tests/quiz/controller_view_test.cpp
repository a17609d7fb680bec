// The read-only view that the scene dresses the screen from: the active bank,
// the row on screen, the place in the cycle, the row's explanation and notes,
// and the row's reference in the tables.

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "banks/topic_rows.h"
#include "controller_probe.h"
#include "fake_scene.h"

namespace {

using quiz::ControllerProbe;
using quiz::testing::FakeScene;

TEST(ControllerView, BeforeStartUpNothingIsActive) {
  FakeScene scene;
  const quiz::QuizView view = scene.controller->View();
  EXPECT_FALSE(view.Started());
  EXPECT_EQ(view.BankName(), "");
  EXPECT_EQ(view.RowCount(), 0);
  EXPECT_EQ(view.Explanation(), "");
  EXPECT_EQ(view.Note(1), "");
  EXPECT_EQ(view.Origin().bank, "");
}

// "n of N" through start-up, Next, a topic choice and a whole cycle: n counts
// the rows drawn in the cycle, and the cycle's last row shows N of N although
// its draw has already emptied the history.
TEST(ControllerView, PlaceInTheCycleFollowsTheDrawHistory) {
  FakeScene scene;
  scene.StartAt(7);
  quiz::QuizView view = scene.controller->View();
  EXPECT_EQ(view.BankName(), "All");
  EXPECT_EQ(view.row, 7);
  EXPECT_EQ(view.Place(), 1);
  EXPECT_EQ(view.RowCount(), 401);

  scene.controller->NextButton();
  EXPECT_EQ(scene.controller->View().Place(), 2);

  scene.controller->TopicMenuCtr();
  scene.controller->MetTopicButton();
  view = scene.controller->View();
  EXPECT_EQ(view.BankName(), "Met");
  EXPECT_EQ(view.Place(), 1);
  EXPECT_EQ(view.RowCount(), 115);

  for (int n = 2; n <= 115; ++n) {
    scene.controller->NextButton();
    ASSERT_EQ(scene.controller->View().Place(), n) << "draw " << n;
  }
  EXPECT_TRUE(ControllerProbe::History(*scene.controller).empty());
  scene.controller->NextButton();
  EXPECT_EQ(scene.controller->View().Place(), 1);  // the next cycle's first row
}

// Starts the quiz, then chooses a topic with `choose` from the menu and
// scripts the draw so that row `row` of that topic's bank comes on screen.
void ShowRowOfTopic(FakeScene& scene, void (quiz::REDOdavGameCtrler::*choose)(), int32_t row) {
  scene.StartAt(0);
  scene.controller->TopicMenuCtr();
  scene.random.script = {row};
  (scene.controller.get()->*choose)();
}

// The explanation is that of the table row on screen, in a topic bank and in
// the combined bank alike, where row 115 + r is Nav row r.
TEST(ControllerView, ExplanationIsThatOfTheRowOnScreen) {
  struct Case {
    void (quiz::REDOdavGameCtrler::*choose)();
    int32_t drawn_row;
    std::string_view want;
  };
  const Case cases[] = {
      {&quiz::REDOdavGameCtrler::MetTopicButton, 4, banks::MetRows()[4].explanation},
      {&quiz::REDOdavGameCtrler::GenTopicButton, 178, banks::GenRows()[178].explanation},
      {&quiz::REDOdavGameCtrler::AllTopicButton, 120, banks::NavRows()[5].explanation},
      {&quiz::REDOdavGameCtrler::AllTopicButton, 222, banks::GenRows()[0].explanation},
  };
  for (const Case& c : cases) {
    FakeScene scene;
    ShowRowOfTopic(scene, c.choose, c.drawn_row);
    const quiz::QuizView view = scene.controller->View();
    EXPECT_EQ(view.row, c.drawn_row);
    EXPECT_EQ(view.Explanation(), c.want) << view.BankName() << " row " << c.drawn_row;
    EXPECT_EQ(view.Explanation().data(), c.want.data());
  }
}

// The notes and the reference are those of the table row on screen: in a
// topic bank its own, in the combined bank those of the topic row it repeats.
// A note is asked for by answer number; numbers outside 1..4 give none.
TEST(ControllerView, NotesAndReferenceAreThoseOfTheRowOnScreen) {
  struct Case {
    void (quiz::REDOdavGameCtrler::*choose)();
    int32_t drawn_row;
    std::span<const banks::QuestionRow> topic;
    std::string_view bank;
    int32_t topic_row;
  };
  const Case cases[] = {
      {&quiz::REDOdavGameCtrler::NavTopicButton, 0, banks::NavRows(), "Nav", 0},
      {&quiz::REDOdavGameCtrler::AllTopicButton, 114, banks::MetRows(), "Met", 114},
      {&quiz::REDOdavGameCtrler::AllTopicButton, 221, banks::NavRows(), "Nav", 106},
      {&quiz::REDOdavGameCtrler::AllTopicButton, 400, banks::GenRows(), "Gen", 178},
  };
  for (const Case& c : cases) {
    FakeScene scene;
    ShowRowOfTopic(scene, c.choose, c.drawn_row);
    const quiz::QuizView view = scene.controller->View();
    const banks::QuestionRow& row = c.topic[static_cast<std::size_t>(c.topic_row)];
    EXPECT_EQ(view.Origin().bank, c.bank) << view.BankName() << " row " << c.drawn_row;
    EXPECT_EQ(view.Origin().row, c.topic_row) << view.BankName() << " row " << c.drawn_row;
    for (int answer = 1; answer <= 4; ++answer) {
      EXPECT_EQ(view.Note(answer).data(), row.notes[static_cast<std::size_t>(answer - 1)].data())
          << c.bank << " " << c.topic_row << " answer " << answer;
    }
    EXPECT_EQ(view.Note(0), "");
    EXPECT_EQ(view.Note(5), "");
  }
}

// Reading the view sets no widget, logs nothing and draws nothing.
TEST(ControllerView, ReadingItChangesNothing) {
  FakeScene scene;
  scene.StartAt(3);
  scene.controller->Answer2Button();
  scene.ClearRecords();
  const size_t requests = scene.random.bounds.size();
  for (int i = 0; i < 3; ++i) (void)scene.controller->View().Explanation();
  EXPECT_TRUE(scene.journal.empty());
  EXPECT_EQ(scene.random.bounds.size(), requests);
  EXPECT_EQ(ControllerProbe::RandomNumber(*scene.controller), 3);
  EXPECT_EQ(ControllerProbe::History(*scene.controller).size(), 1u);
}

}  // namespace
