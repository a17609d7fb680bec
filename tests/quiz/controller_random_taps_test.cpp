// Many thousands of random taps on the twelve controls, any control at any
// time, with the controller's invariants checked after every tap.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "controller_probe.h"
#include "fake_scene.h"
#include "test_colors.h"

namespace {

using quiz::ControllerProbe;
using quiz::REDOdavGameCtrler;
using quiz::testing::FakeScene;
using namespace quiz::testing;

// Pairs a handler with the name that a failure message prints for the tap.
struct Control {
  const char* name;
  void (REDOdavGameCtrler::*handler)();
};

// The twelve controls; the topic-select and close buttons share a handler.
const Control kControls[] = {
    {"answer 1", &REDOdavGameCtrler::Answer1Button},
    {"answer 2", &REDOdavGameCtrler::Answer2Button},
    {"answer 3", &REDOdavGameCtrler::Answer3Button},
    {"answer 4", &REDOdavGameCtrler::Answer4Button},
    {"next", &REDOdavGameCtrler::NextButton},
    {"topic select", &REDOdavGameCtrler::TopicMenuCtr},
    {"menu close", &REDOdavGameCtrler::TopicMenuCtr},
    {"menu Met", &REDOdavGameCtrler::MetTopicButton},
    {"menu Nav", &REDOdavGameCtrler::NavTopicButton},
    {"menu Gen", &REDOdavGameCtrler::GenTopicButton},
    {"menu All", &REDOdavGameCtrler::AllTopicButton},
    {"menu exit", &REDOdavGameCtrler::ExitAppMenuBtn},
};

// A copy of every cell, to show that no tap changes a bank.
std::vector<std::string> Snapshot(const banks::QuestionBank& bank) {
  // The cells are copied into strings of their own. Holding views instead would compare the bank's
  // storage with itself and miss a change.
  std::vector<std::string> cells;
  for (int r = 0; r < bank.RowCount(); ++r)
    for (int c = 0; c < 7; ++c) cells.emplace_back(bank.Get(r, c));
  return cells;
}

// Fatal assertions need a void function and leave only this one, so the caller has to check for a
// fatal failure itself.
void CheckInvariants(const FakeScene& scene, const std::string& where) {
  SCOPED_TRACE(where);
  const auto& c = *scene.controller;
  const banks::QuestionBank* active = ControllerProbe::ActiveArray(c);
  // Membership is tested by address: the active bank must be one of the controller's own four.
  // This also rejects a null pointer before the next line dereferences it.
  const std::set<const banks::QuestionBank*> banks_owned = {
      &ControllerProbe::Met(c), &ControllerProbe::Nav(c), &ControllerProbe::Gen(c),
      &ControllerProbe::All(c)};
  ASSERT_TRUE(banks_owned.count(active));
  ASSERT_EQ(ControllerProbe::ActiveArrayLength(c), active->TotalCellCount());
  const int rows = active->RowCount();
  const int row = ControllerProbe::RandomNumber(c);
  ASSERT_GE(row, 0);
  ASSERT_LT(row, rows);
  const auto& history = ControllerProbe::History(c);
  // Strictly less, because the draw that completes a cycle empties the history. With the 115 Met
  // rows, at most 114 entries can be seen between taps.
  ASSERT_LT(static_cast<int>(history.size()), rows);
  const std::set<int> distinct(history.begin(), history.end());
  // A set drops duplicates, so equal sizes mean that no row was drawn twice within the cycle.
  ASSERT_EQ(distinct.size(), history.size());
  for (int index : history) ASSERT_TRUE(index >= 0 && index < rows);
  ASSERT_EQ(scene.question.text, active->Get(row, 0));
  int coloured = 0;
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(scene.labels[k].text, active->Get(row, k + 1));
    // Background and text colour must match as a pair. A dark green background with a light red
    // text fits none of the three states and fails.
    const bool rest = scene.images[k].color == kRestBackground && scene.labels[k].color == kWhite;
    const bool right = scene.images[k].color == kDarkGreen && scene.labels[k].color == kLightGreen;
    const bool wrong = scene.images[k].color == kDarkRed && scene.labels[k].color == kLightRed;
    ASSERT_TRUE(rest || right || wrong) << "answer " << k + 1;
    coloured += rest ? 0 : 1;
  }
  // Tapping a second answer must therefore put the first one back to its resting colours.
  ASSERT_LE(coloured, 1);
}

TEST(RandomTaps, InvariantsHoldAfterEveryTap) {
  FakeScene scene(/*seed=*/2024);
  const auto& c = *scene.controller;
  // Taken before start-up, so the final comparison covers start-up as well as the taps.
  const auto met = Snapshot(ControllerProbe::Met(c));
  const auto nav = Snapshot(ControllerProbe::Nav(c));
  const auto gen = Snapshot(ControllerProbe::Gen(c));
  const auto all = Snapshot(ControllerProbe::All(c));
  // Called directly rather than through StartAt, which leaves the script empty: the first row,
  // like all later ones, comes from the seeded generator.
  quiz::RunStartUp(*scene.controller);
  CheckInvariants(scene, "start-up");

  std::mt19937 taps(7);
  // Both ends are inclusive, hence the minus one: twelve controls give indexes 0 to 11.
  std::uniform_int_distribution<int> pick(0, std::size(kControls) - 1);
  for (int i = 0; i < 20000; ++i) {
    const Control& control = kControls[pick(taps)];
    (scene.controller.get()->*control.handler)();
    CheckInvariants(scene, "tap " + std::to_string(i) + " (" + control.name + ")");
    // Stops at the first broken tap, so one fault is not reported again for thousands of taps.
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_TRUE(scene.log.errors.empty());
  // Exit is one control in twelve, so about 1,667 quits are expected. Without this check the loop
  // below would pass on an empty list.
  EXPECT_GT(scene.quit.codes.size(), 0u);
  for (int code : scene.quit.codes) EXPECT_EQ(code, 0);
  EXPECT_EQ(Snapshot(ControllerProbe::Met(c)), met);
  EXPECT_EQ(Snapshot(ControllerProbe::Nav(c)), nav);
  EXPECT_EQ(Snapshot(ControllerProbe::Gen(c)), gen);
  EXPECT_EQ(Snapshot(ControllerProbe::All(c)), all);
}

}  // namespace
