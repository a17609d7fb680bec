// Construction, the start-up step and the question display.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller_probe.h"
#include "fake_scene.h"
#include "test_colors.h"

namespace {

using quiz::ControllerProbe;
using quiz::testing::FakeScene;
using ::testing::ElementsAre;

// FakeScene constructs the controller and binds the widgets, so an empty journal shows that
// neither step sets a widget or logs.
TEST(ControllerConstruction, TouchesNoWidgetAndLogsNothing) {
  FakeScene scene;
  EXPECT_TRUE(scene.journal.empty());
  const auto& c = *scene.controller;
  EXPECT_EQ(ControllerProbe::RandomNumber(c), 0);
  EXPECT_EQ(ControllerProbe::ActiveArrayLength(c), 0);
  EXPECT_EQ(ControllerProbe::ActiveArray(c), nullptr);
  EXPECT_FALSE(ControllerProbe::UserSubmittedAnswer(c).has_value());
  EXPECT_FALSE(ControllerProbe::AnswerisCorrect(c));
  EXPECT_TRUE(ControllerProbe::History(c).empty());
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ControllerProbe::DefaultButtonColor(c), (quiz::Color32{58, 58, 58, 255}));
  EXPECT_EQ(ControllerProbe::DarkGreen(c), (quiz::Color32{8, 66, 0, 255}));
  EXPECT_EQ(ControllerProbe::LightGreen(c), (quiz::Color32{30, 255, 0, 255}));
  EXPECT_EQ(ControllerProbe::DarkRed(c), (quiz::Color32{92, 0, 0, 255}));
  EXPECT_EQ(ControllerProbe::LightRed(c), (quiz::Color32{255, 117, 117, 255}));
}

// The comparison is exact, so it fixes the order: the draw is logged, the colours are reset, the
// texts are set, the topic is labelled and the total is logged last.
TEST(ControllerStartUp, RunsItsStepsInOrder) {
  FakeScene scene;
  scene.StartAt(250);
  const auto& all = ControllerProbe::All(*scene.controller);
  // Makes a std::string so that the cell can be appended to the expected prefix with +.
  const auto cell = [&](int c) { return std::string(all.Get(250, c)); };
  EXPECT_THAT(
      scene.journal,
      ElementsAre("log:Random Number Rolled: 250", "Answer1Text.color=(255,255,255,255)",
                  "Answer2Text.color=(255,255,255,255)", "Answer3Text.color=(255,255,255,255)",
                  "Answer4Text.color=(255,255,255,255)", "Answer1BGImage.color=(58,58,58,255)",
                  "Answer2BGImage.color=(58,58,58,255)", "Answer3BGImage.color=(58,58,58,255)",
                  "Answer4BGImage.color=(58,58,58,255)", "QuestionText.text=" + cell(0),
                  "Answer1Text.text=" + cell(1), "Answer2Text.text=" + cell(2),
                  "Answer3Text.text=" + cell(3), "Answer4Text.text=" + cell(4),
                  "TopicSelectButtonText.text=Active Topic: All", "log:Total Questions: 401"));
  // One request in all, with the number of rows as its bound: 2807 cells / 7 = 401.
  EXPECT_THAT(scene.random.bounds, ElementsAre(401));
  EXPECT_TRUE(scene.log.errors.empty());
}

TEST(ControllerStartUp, LeavesTheCombinedBankActiveWithOneDrawInItsHistory) {
  FakeScene scene;
  scene.StartAt(17);
  const auto& c = *scene.controller;
  // Compares addresses: the active bank is the controller's own combined bank, not an equal copy.
  EXPECT_EQ(ControllerProbe::ActiveArray(c), &ControllerProbe::All(c));
  EXPECT_EQ(ControllerProbe::ActiveArrayLength(c), 2807);
  EXPECT_EQ(ControllerProbe::RandomNumber(c), 17);
  EXPECT_THAT(ControllerProbe::History(c), ElementsAre(17));
  EXPECT_EQ(scene.topic.text, "Active Topic: All");
  // Neither the menu nor the answer state is touched.
  EXPECT_TRUE(scene.MenuAllShown(false));
  // The fakes start hidden, so a needless hide would leave the same state and pass the check
  // above. Only the journal can show that no hide was called.
  for (const auto& [name, object] : scene.menu)
    EXPECT_EQ(std::count(scene.journal.begin(), scene.journal.end(), name + ".hide"), 0);
  EXPECT_FALSE(ControllerProbe::UserSubmittedAnswer(c).has_value());
  EXPECT_FALSE(ControllerProbe::AnswerisCorrect(c));
}

TEST(ControllerStartUp, FirstAndLastRowsOfTheCombinedBankShowAndLog) {
  // These are the two ends of the valid range, since 401 rows are numbered from 0 to 400.
  for (int row : {0, 400}) {
    FakeScene scene;
    scene.StartAt(row);
    EXPECT_EQ(scene.log.lines.front(), "Random Number Rolled: " + std::to_string(row));
    const auto& all = ControllerProbe::All(*scene.controller);
    EXPECT_EQ(scene.question.text, all.Get(row, 0));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scene.labels[k].text, all.Get(row, k + 1));
  }
}

TEST(ControllerDisplay, TextsReachTheirLabelsExactlyAsStored) {
  // Answer 2 of Gen row 75 ends with a space; it must not be trimmed.  The
  // longest question (Nav row 83) and answer (Gen row 162) arrive whole.
  struct Case {
    // A row of the combined bank, where Met fills 0 to 114, Nav 115 to 221 and Gen starts at 222.
    // Gen row 75 is thus 222 + 75 = 297, and Nav row 83 is 115 + 83 = 198.
    int all_row;
    int column;
  };
  const Case cases[] = {{222 + 75, 2}, {222 + 85, 3}, {115 + 83, 0}, {222 + 162, 1}};
  for (const Case& c : cases) {
    FakeScene scene;
    scene.StartAt(c.all_row);
    const auto expected = ControllerProbe::All(*scene.controller).Get(c.all_row, c.column);
    // Column 0 is the question and columns 1 to 4 are the answers, so column 2 is read from
    // labels[1].
    const std::string& shown =
        c.column == 0 ? scene.question.text : scene.labels[c.column - 1].text;
    EXPECT_EQ(shown, expected) << "row " << c.all_row;
    EXPECT_EQ(shown.size(), expected.size());
  }
  FakeScene scene;
  scene.StartAt(222 + 75);
  // The loop compares the screen with the bank, so it would still pass if the bank itself had lost
  // the space. This line checks for the space directly.
  EXPECT_EQ(scene.labels[1].text.back(), ' ');
}

TEST(ControllerNext, ShowsANewRowInRestingColoursAndLeavesTheRestAlone) {
  FakeScene scene;
  scene.StartAt(3);
  scene.controller->Answer2Button();
  // Saved rather than asserted, because it depends on which answer is right in row 3. The test
  // needs only that Next leaves it alone.
  const bool verdict = ControllerProbe::AnswerisCorrect(*scene.controller);
  scene.ClearRecords();
  // The history holds only row 3, so 42 is a row this cycle has not drawn yet.
  scene.random.script = {42};
  scene.controller->NextButton();
  EXPECT_THAT(scene.log.lines, ElementsAre("Random Number Rolled: 42"));
  const auto& all = ControllerProbe::All(*scene.controller);
  EXPECT_EQ(scene.question.text, all.Get(42, 0));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(scene.labels[k].text, all.Get(42, k + 1));
    EXPECT_EQ(scene.labels[k].color, quiz::testing::kWhite);
    EXPECT_EQ(scene.images[k].color, quiz::testing::kRestBackground);
  }
  EXPECT_EQ(scene.topic.text, "Active Topic: All");
  // The answer is kept as the text of its number, and Next does not clear it even though the
  // colours return to rest.
  EXPECT_EQ(ControllerProbe::UserSubmittedAnswer(*scene.controller), "2");
  EXPECT_EQ(ControllerProbe::AnswerisCorrect(*scene.controller), verdict);
  EXPECT_TRUE(scene.MenuAllShown(false));
}

// Start-up and fifty Next taps draw 51 of the 401 rows, so the cycle does not finish here.
TEST(ControllerNext, BeforeAnyAnswerLeavesTheAnswerStateAbsent) {
  FakeScene scene;
  scene.StartAt(3);
  for (int i = 0; i < 50; ++i) scene.controller->NextButton();
  EXPECT_FALSE(ControllerProbe::UserSubmittedAnswer(*scene.controller).has_value());
  EXPECT_FALSE(ControllerProbe::AnswerisCorrect(*scene.controller));
  // The log was not cleared, so a count of one shows that start-up logs the total and Next does
  // not.
  EXPECT_EQ(std::count(scene.log.lines.begin(), scene.log.lines.end(), "Total Questions: 401"), 1);
}

}  // namespace
