// Answer checking and the colour feedback of the chosen answer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller_probe.h"
#include "fake_scene.h"
#include "test_colors.h"

namespace {

using quiz::ColorF;
using quiz::ControllerProbe;
using quiz::testing::FakeScene;
using namespace quiz::testing;
using ::testing::ElementsAre;

// Column 5 of a row holds the key as a digit character, so '2' - '0' gives 2. The row is the
// current random number in the active bank, so the scene must have drawn one before this is
// called.
int KeyOf(const FakeScene& scene) {
  const auto& c = *scene.controller;
  return ControllerProbe::ActiveArray(c)->Get(ControllerProbe::RandomNumber(c), 5)[0] - '0';
}

// The default case serves answer 4 but also takes any value outside 1 to 3, so callers have to
// keep to 1 to 4.
void Tap(FakeScene& scene, int answer) {
  quiz::REDOdavGameCtrler& c = *scene.controller;
  switch (answer) {
    case 1:
      c.Answer1Button();
      break;
    case 2:
      c.Answer2Button();
      break;
    case 3:
      c.Answer3Button();
      break;
    default:
      c.Answer4Button();
      break;
  }
}

// Only `chosen` carries feedback colours; the other three rest.
void ExpectOnlyColoured(const FakeScene& scene, int chosen, ColorF background, ColorF label) {
  // Answers count from 1 and the widget arrays from 0, hence k - 1. A chosen of 0 matches no k,
  // which turns this into a check that all four answers rest.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("answer " + std::to_string(k));
    EXPECT_EQ(scene.images[k - 1].color, k == chosen ? background : kRestBackground);
    EXPECT_EQ(scene.labels[k - 1].color, k == chosen ? label : kWhite);
  }
}

// Every answer of a spread of rows across the combined bank.
TEST(AnswerFeedback, RightAnswerGreenWrongAnswerRedOnlyTheChosenOne) {
  // These include the first and last row of each topic's share of the combined bank: Met 0 to 114,
  // Nav 115 to 221, Gen 222 to 400.
  for (int row : {0, 57, 114, 115, 200, 221, 222, 300, 400}) {
    FakeScene scene;
    scene.StartAt(row);
    const int key = KeyOf(scene);
    ASSERT_GE(key, 1);
    ASSERT_LE(key, 4);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE("row " + std::to_string(row) + " answer " + std::to_string(k));
      // The four taps share one scene, so the log is emptied before each; otherwise ElementsAre
      // would meet the earlier verdicts too.
      scene.ClearRecords();
      Tap(scene, k);
      const bool right = k == key;
      EXPECT_THAT(scene.log.lines, ElementsAre(right ? "Correct" : "Wrong"));
      EXPECT_EQ(ControllerProbe::AnswerisCorrect(*scene.controller), right);
      EXPECT_EQ(ControllerProbe::UserSubmittedAnswer(*scene.controller), std::to_string(k));
      if (right) {
        ExpectOnlyColoured(scene, k, kDarkGreen, kLightGreen);
      } else {
        ExpectOnlyColoured(scene, k, kDarkRed, kLightRed);
      }
      // The question stays on screen.
      EXPECT_EQ(scene.question.text, ControllerProbe::All(*scene.controller).Get(row, 0));
      // An answer tap draws nothing, so the history still holds just the row from StartAt.
      EXPECT_THAT(ControllerProbe::History(*scene.controller), ElementsAre(row));
    }
  }
}

TEST(AnswerFeedback, EachTapResetsAllEightWidgetsBeforeCheckingThenColoursOne) {
  FakeScene scene;
  scene.StartAt(10);
  const int key = KeyOf(scene);
  scene.ClearRecords();
  Tap(scene, key);
  const std::string k = std::to_string(key);
  // The journal keeps widget writes and log lines in one sequence, which pins the order across
  // both: labels, backgrounds, verdict, then the chosen background before its label.
  EXPECT_THAT(
      scene.journal,
      ElementsAre("Answer1Text.color=(255,255,255,255)", "Answer2Text.color=(255,255,255,255)",
                  "Answer3Text.color=(255,255,255,255)", "Answer4Text.color=(255,255,255,255)",
                  "Answer1BGImage.color=(58,58,58,255)", "Answer2BGImage.color=(58,58,58,255)",
                  "Answer3BGImage.color=(58,58,58,255)", "Answer4BGImage.color=(58,58,58,255)",
                  "log:Correct", "Answer" + k + "BGImage.color=(8,66,0,255)",
                  "Answer" + k + "Text.color=(30,255,0,255)"));
}

TEST(AnswerFeedback, WrongThenRightLeavesOnlyTheRightAnswerColoured) {
  FakeScene scene;
  scene.StartAt(123);
  const int key = KeyOf(scene);
  // Steps to the next answer and wraps, so it differs from any key in 1 to 4: key 1 gives 2, key 4
  // gives 1.
  const int wrong = key % 4 + 1;
  scene.ClearRecords();
  Tap(scene, wrong);
  Tap(scene, key);
  EXPECT_THAT(scene.log.lines, ElementsAre("Wrong", "Correct"));
  ExpectOnlyColoured(scene, key, kDarkGreen, kLightGreen);
}

TEST(AnswerFeedback, TheSameAnswerTwiceRepeatsItsVerdictAndColours) {
  FakeScene scene;
  scene.StartAt(321);
  const int wrong = KeyOf(scene) % 4 + 1;
  scene.ClearRecords();
  Tap(scene, wrong);
  Tap(scene, wrong);
  EXPECT_THAT(scene.log.lines, ElementsAre("Wrong", "Wrong"));
  ExpectOnlyColoured(scene, wrong, kDarkRed, kLightRed);
}

TEST(AnswerFeedback, NextReturnsAllToRestButKeepsTheLastVerdict) {
  FakeScene scene;
  scene.StartAt(50);
  Tap(scene, KeyOf(scene));
  scene.controller->NextButton();
  ExpectOnlyColoured(scene, 0, kRestBackground, kWhite);
  // AnswerisCorrect describes the last tap, not the question now on screen.
  EXPECT_TRUE(ControllerProbe::AnswerisCorrect(*scene.controller));
}

TEST(AnswerFeedback, ACombinedRowGetsTheVerdictOfItsTopicRow) {
  // Nav row 0 is row 115 of the combined bank.
  for (int k = 1; k <= 4; ++k) {
    FakeScene combined, topic;
    combined.StartAt(115);
    topic.StartAt(0);
    topic.controller->TopicMenuCtr();
    // Row 0 was already drawn by StartAt, but choosing a topic empties the history, so the
    // scripted 0 is accepted.
    topic.random.script = {0};
    topic.controller->NavTopicButton();
    ASSERT_EQ(combined.question.text, topic.question.text);
    combined.ClearRecords();
    topic.ClearRecords();
    Tap(combined, k);
    Tap(topic, k);
    EXPECT_EQ(combined.log.lines, topic.log.lines) << "answer " << k;
  }
}

}  // namespace
