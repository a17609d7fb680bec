// The topic menu toggle, the four topic choices and the exit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller_probe.h"
#include "fake_scene.h"
#include "test_colors.h"

namespace {

using quiz::ControllerProbe;
using quiz::testing::FakeScene;
using quiz::testing::MenuObjectNames;
using ::testing::ElementsAre;

// Builds the journal that one toggle should leave: an entry for each menu object in the order of
// MenuObjectNames, such as "MenuBG1Img.show". Tests compare the whole journal with it, so a
// skipped object, a changed order or an extra widget call fails.
std::vector<std::string> ToggleJournal(bool show) {
  std::vector<std::string> expected;
  for (const std::string& name : MenuObjectNames())
    expected.push_back(name + (show ? ".show" : ".hide"));
  return expected;
}

TEST(TopicMenu, OpensFromClosedAndClosesFromOpenInTheFixedOrder) {
  FakeScene scene;
  scene.StartAt(7);
  const std::string question = scene.question.text;
  // Drops the start-up entries so that the exact comparison below sees only the toggle. Widget
  // texts and shown states stay as they are.
  scene.ClearRecords();
  scene.controller->TopicMenuCtr();  // the topic-select button
  EXPECT_EQ(scene.journal, ToggleJournal(true));
  EXPECT_TRUE(scene.MenuAllShown(true));
  scene.ClearRecords();
  scene.controller->TopicMenuCtr();  // the close button calls the same handler
  EXPECT_EQ(scene.journal, ToggleJournal(false));
  EXPECT_TRUE(scene.MenuAllShown(false));
  // Nothing else changed, and nothing was logged.
  EXPECT_EQ(scene.question.text, question);
  EXPECT_EQ(scene.topic.text, "Active Topic: All");
  EXPECT_THAT(ControllerProbe::History(*scene.controller), ElementsAre(7));
}

// The All button's own state decides for the whole group: if it is hidden, everything gets shown,
// and if it is shown, everything gets hidden. With only that button shown, one toggle must leave
// all nine objects hidden.
TEST(TopicMenu, MixedStatesFollowTheAllButtonAlone) {
  struct Case {
    const char* name;
    bool all_button_shown;
    std::vector<std::string> others_shown;
  };
  const Case cases[] = {
      {"all shown except the All button",
       false,
       {"MenuBG1Img", "MneuBG2Img", "MenuCloseBtn", "MenuMetBtn", "MenuNavBtn", "MenuGenBtn",
        "MenuExitButton", "MenuOrvaneText"}},
      {"only the All button shown", true, {}},
      {"half shown, All button hidden", false, {"MenuBG1Img", "MenuMetBtn", "MenuOrvaneText"}},
      {"half shown, All button shown", true, {"MneuBG2Img", "MenuExitButton"}},
  };
  for (const Case& c : cases) {
    FakeScene scene;
    scene.StartAt(0);
    // Setting the flag directly leaves no journal entry. at() throws for a name that is not a key
    // of the map, so "MneuBG2Img" has to be spelled as it is there.
    for (const std::string& name : c.others_shown) scene.menu.at(name)->shown = true;
    scene.menu.at("MenuAllTopicBtn")->shown = c.all_button_shown;
    scene.controller->TopicMenuCtr();
    EXPECT_TRUE(scene.MenuAllShown(!c.all_button_shown)) << c.name;
  }
}

struct TopicCase {
  const char* name;
  void (quiz::REDOdavGameCtrler::*choose)();
  // Counts cells, not rows. A row has seven cells, so 805 cells make 115 rows; the topic banks'
  // 115, 107 and 179 rows add up to the combined bank's 401.
  int cells;
  const char* label;
  // GoogleTest finds this function by argument lookup and prints the topic's name for a failing
  // case instead of the struct's raw bytes.
  friend void PrintTo(const TopicCase& t, std::ostream* os) { *os << t.name; }
};

class TopicChoice : public ::testing::TestWithParam<TopicCase> {};

TEST_P(TopicChoice, MakesTheBankActiveShowsADrawnRowRelabelsAndCloses) {
  const TopicCase& t = GetParam();
  FakeScene scene;
  scene.StartAt(300);
  // This tap sets up the answer state whose survival is checked further down. Whether answer 1 is
  // right does not matter, because the verdict is only saved and compared.
  scene.controller->Answer1Button();
  const bool verdict = ControllerProbe::AnswerisCorrect(*scene.controller);
  scene.controller->TopicMenuCtr();
  scene.ClearRecords();
  (scene.controller.get()->*t.choose)();

  const auto& c = *scene.controller;
  const auto* bank = ControllerProbe::ActiveArray(c);
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->Name(), t.name);
  EXPECT_EQ(ControllerProbe::ActiveArrayLength(c), t.cells);
  const int row = ControllerProbe::RandomNumber(c);
  EXPECT_GE(row, 0);
  EXPECT_LT(row, t.cells / 7);
  // The script is empty by now, so the row comes from the seeded generator and is read back from
  // the controller. Exactly one line means exactly one logged draw.
  EXPECT_THAT(scene.log.lines, ElementsAre("Random Number Rolled: " + std::to_string(row)));
  EXPECT_THAT(ControllerProbe::History(c), ElementsAre(row));
  EXPECT_EQ(scene.question.text, bank->Get(row, 0));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(scene.labels[k].text, bank->Get(row, k + 1));
    EXPECT_EQ(scene.labels[k].color, quiz::testing::kWhite);
    EXPECT_EQ(scene.images[k].color, quiz::testing::kRestBackground);
  }
  EXPECT_EQ(scene.topic.text, t.label);
  EXPECT_TRUE(scene.MenuAllShown(false));
  // The last answer tap's state survives the choice.
  EXPECT_EQ(ControllerProbe::UserSubmittedAnswer(c), "1");
  EXPECT_EQ(ControllerProbe::AnswerisCorrect(c), verdict);
  // The menu is closed last, after the label.
  const auto label_at = std::find(scene.journal.begin(), scene.journal.end(),
                                  std::string("TopicSelectButtonText.text=") + t.label);
  // Ten entries are the label itself plus nine menu hides. If the label was never set, std::find
  // returns end() and the difference is 0, so that case fails too.
  EXPECT_EQ(scene.journal.end() - label_at, 10);

  // Choosing the same topic again reuses the same bank and starts a new cycle.
  for (int i = 0; i < 5; ++i) scene.controller->NextButton();
  scene.controller->TopicMenuCtr();
  (scene.controller.get()->*t.choose)();
  EXPECT_EQ(ControllerProbe::ActiveArray(c), bank);
  // The first choice and five Next taps had put six rows in the history, so a size of 1 shows that
  // the second choice emptied it before drawing.
  EXPECT_EQ(ControllerProbe::History(c).size(), 1u);
}

// The name field does double duty: it must equal the bank's Name(), and as a test name suffix it
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Topics, TopicChoice,
    ::testing::Values(
        TopicCase{"Met", &quiz::REDOdavGameCtrler::MetTopicButton, 805, "Active Topic: Met"},
        TopicCase{"Nav", &quiz::REDOdavGameCtrler::NavTopicButton, 749, "Active Topic: Nav"},
        TopicCase{"Gen", &quiz::REDOdavGameCtrler::GenTopicButton, 1253, "Active Topic: Gen"},
        TopicCase{"All", &quiz::REDOdavGameCtrler::AllTopicButton, 2807, "Active Topic: All"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitButton, RequestsQuitWithCodeZeroAndDoesNothingElse) {
  FakeScene scene;
  scene.StartAt(0);
  scene.controller->TopicMenuCtr();
  scene.ClearRecords();
  scene.controller->ExitAppMenuBtn();
  // The menu was open when exit was tapped, so a single entry also shows that exit neither closes
  // the menu nor logs a line.
  EXPECT_THAT(scene.journal, ElementsAre("quit:0"));
  // A new run starts with the combined bank and an empty history.
  FakeScene next_run;
  EXPECT_TRUE(ControllerProbe::History(*next_run.controller).empty());
  next_run.StartAt(9);
  EXPECT_EQ(next_run.topic.text, "Active Topic: All");
  EXPECT_EQ(ControllerProbe::ActiveArrayLength(*next_run.controller), 2807);
}

}  // namespace
