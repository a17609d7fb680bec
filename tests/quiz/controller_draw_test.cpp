// Drawing rows without repetition: cycles, redraws and the reset line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "controller_probe.h"
#include "fake_scene.h"

namespace {

using quiz::ControllerProbe;
using quiz::testing::FakeScene;
using ::testing::ElementsAre;

constexpr char kReset[] = "List of Called Random Numbers Reset";

// Turns "Random Number Rolled: 9" into 9. The prefix check does not stop the function, so on
// another line std::stoi may still throw, which also fails the test.
int RolledIndex(const std::string& line) {
  const std::string prefix = "Random Number Rolled: ";
  EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
  return std::stoi(line.substr(prefix.size()));
}

// After a topic choice, n - 1 Next taps complete a cycle of that bank.
struct CycleCase {
  const char* topic;
  void (quiz::REDOdavGameCtrler::*choose)();
  int rows;
  friend void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.topic; }
};

class WholeCycle : public ::testing::TestWithParam<CycleCase> {};

// The topic choice makes the first draw and the loop the other rows - 1. With one reset line that
// is rows + 1 lines: 116 for Met.
TEST_P(WholeCycle, EveryRowOnceThenTheResetLineBeforeTheLastRolledLine) {
  const CycleCase& c = GetParam();
  FakeScene scene(/*seed=*/c.rows);
  scene.StartAt(0);
  scene.controller->TopicMenuCtr();  // the topic buttons sit in the open menu
  // Start-up logs lines of its own, which would upset the count below.
  scene.ClearRecords();
  (scene.controller.get()->*c.choose)();
  for (int i = 1; i < c.rows; ++i) scene.controller->NextButton();

  const auto& lines = scene.log.lines;
  ASSERT_EQ(lines.size(), static_cast<size_t>(c.rows + 1)) << c.topic;
  std::set<int> seen;
  for (size_t i = 0; i + 2 < lines.size(); ++i) seen.insert(RolledIndex(lines[i]));
  EXPECT_EQ(lines[lines.size() - 2], kReset);
  seen.insert(RolledIndex(lines.back()));
  EXPECT_EQ(seen.size(), static_cast<size_t>(c.rows));
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), c.rows - 1);
  // The draw that completes the cycle leaves its own row out of the emptied history, which is why
  // that row can come up again at once.
  EXPECT_TRUE(ControllerProbe::History(*scene.controller).empty());

  // The first draw of the next cycle may repeat the row just shown.
  const int last = RolledIndex(lines.back());
  scene.random.script = {last};
  scene.controller->NextButton();
  EXPECT_EQ(ControllerProbe::RandomNumber(*scene.controller), last);
  EXPECT_THAT(ControllerProbe::History(*scene.controller), ElementsAre(last));
}

// The three topics add up to the combined bank: 115 + 107 + 179 = 401. A table that changes length
// needs its count changed here.
INSTANTIATE_TEST_SUITE_P(
    Banks, WholeCycle,
    ::testing::Values(CycleCase{"Met", &quiz::REDOdavGameCtrler::MetTopicButton, 115},
                      CycleCase{"Nav", &quiz::REDOdavGameCtrler::NavTopicButton, 107},
                      CycleCase{"Gen", &quiz::REDOdavGameCtrler::GenTopicButton, 179},
                      CycleCase{"All", &quiz::REDOdavGameCtrler::AllTopicButton, 401}),
    [](const auto& info) { return std::string(info.param.topic); });

TEST(Draw, RedrawsAnIndexAlreadyInTheHistoryAndLogsOnlyTheAcceptedOne) {
  FakeScene scene;
  scene.StartAt(5);
  scene.ClearRecords();
  scene.random.bounds.clear();
  // Row 5 is in the history from StartAt, so both 5s are rejected and 9 is taken. Each try asks
  // for the full bound of 401, not for the number of rows still free.
  scene.random.script = {5, 5, 9};
  scene.controller->NextButton();
  EXPECT_THAT(scene.log.lines, ElementsAre("Random Number Rolled: 9"));
  EXPECT_THAT(scene.random.bounds, ElementsAre(401, 401, 401));
  EXPECT_THAT(ControllerProbe::History(*scene.controller), ElementsAre(5, 9));
  EXPECT_EQ(ControllerProbe::RandomNumber(*scene.controller), 9);
}

TEST(Draw, ATopicChoiceMidCycleEmptiesTheHistoryWithoutAResetLine) {
  FakeScene scene;
  scene.StartAt(1);
  // Leaves 31 rows in the history, far from the 401 that would bring a reset line of its own.
  for (int i = 0; i < 30; ++i) scene.controller->NextButton();
  scene.controller->TopicMenuCtr();
  scene.ClearRecords();
  scene.random.script = {1};  // drawn before the choice; free again after it
  scene.controller->GenTopicButton();
  EXPECT_THAT(scene.log.lines, ElementsAre("Random Number Rolled: 1"));
  EXPECT_THAT(ControllerProbe::History(*scene.controller), ElementsAre(1));
}

TEST(Draw, LastRowOfACycleIsTheOnlyFreeOneAndIsFoundByRedrawing) {
  FakeScene scene;
  scene.StartAt(0);
  scene.controller->TopicMenuCtr();
  scene.random.script = {106};
  scene.controller->NavTopicButton();
  // The choice took row 106 and this loop takes 0 to 104, each accepted at its first try. That
  // makes 106 of Nav's 107 rows and leaves only 105 free.
  for (int r = 0; r < 105; ++r) {
    scene.random.script = {r};
    scene.controller->NextButton();
  }
  ASSERT_EQ(ControllerProbe::History(*scene.controller).size(), 106u);
  scene.ClearRecords();
  scene.random.script = {0, 106, 50, 105};  // three rejects, then the free row
  scene.controller->NextButton();
  EXPECT_THAT(scene.log.lines, ElementsAre(kReset, "Random Number Rolled: 105"));
  EXPECT_TRUE(ControllerProbe::History(*scene.controller).empty());
}

}  // namespace
