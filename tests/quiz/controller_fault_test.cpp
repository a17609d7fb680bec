// Faults: unbound widget references and cells outside a bank end the handler
// at the step that meets them, leave the earlier steps in effect, and are
// turned into one error line at the host's boundary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller_probe.h"
#include "fake_scene.h"
#include "quiz/faults.h"
#include "test_colors.h"

namespace {

using quiz::ControllerProbe;
using quiz::REDOdavGameCtrler;
using quiz::RunHandler;
using quiz::testing::FakeScene;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Goes through RunHandler because calling the handler directly would bypass the boundary that
// turns a fault into a false result and an error line in the scene's log.
bool RunTap(FakeScene& scene, const char* name, void (REDOdavGameCtrler::*handler)()) {
  return RunHandler(
      name, [&] { (scene.controller.get()->*handler)(); }, scene.log);
}

// Start-up passes through the same boundary as the taps, so its faults can be checked in the same
// way.
bool RunStart(FakeScene& scene) {
  return RunHandler(
      "start-up", [&] { quiz::RunStartUp(*scene.controller); }, scene.log);
}

// Start-up draws and records its row and sets the resting colours before it writes the question,
// and writes the topic label after that. Row 12 therefore stays in the history although its
// question never appeared, and the empty topic text shows that the later step was not reached.
TEST(Faults, UnboundQuestionLabelStopsStartUpAfterTheDrawAndTheColours) {
  FakeScene scene;
  scene.controller->QuestionText = nullptr;
  scene.random.script = {12};
  EXPECT_FALSE(RunStart(scene));
  ASSERT_EQ(scene.log.errors.size(), 1u);
  EXPECT_THAT(scene.log.errors[0], HasSubstr("QuestionText"));
  EXPECT_THAT(scene.log.lines, ElementsAre("Random Number Rolled: 12"));
  EXPECT_THAT(ControllerProbe::History(*scene.controller), ElementsAre(12));
  EXPECT_EQ(scene.images[3].color, quiz::testing::kRestBackground);
  EXPECT_EQ(scene.topic.text, "");
  // Once bound, the next tap works normally.
  scene.Bind(*scene.controller);
  // A scripted 12 would be rejected here, since the failed start-up left it in the history.
  scene.random.script = {13};
  EXPECT_TRUE(RunTap(scene, "NextButton", &REDOdavGameCtrler::NextButton));
  EXPECT_EQ(scene.question.text, ControllerProbe::All(*scene.controller).Get(13, 0));
}

// The tap stores the submitted answer first, then resets the widgets, and only then checks the
// answer. A missing third background therefore leaves "2" stored and the first two backgrounds
// reset, but no verdict in the log.
TEST(Faults, UnboundBackgroundStopsAnAnswerTapBeforeTheVerdict) {
  FakeScene scene;
  scene.StartAt(0);
  scene.controller->Answer3BGImage = nullptr;
  scene.ClearRecords();
  EXPECT_FALSE(RunTap(scene, "Answer2Button", &REDOdavGameCtrler::Answer2Button));
  EXPECT_THAT(scene.log.errors, ElementsAre(HasSubstr("Answer3BGImage")));
  EXPECT_TRUE(scene.log.lines.empty());  // no verdict
  EXPECT_EQ(ControllerProbe::UserSubmittedAnswer(*scene.controller), "2");
  EXPECT_EQ(scene.journal.back(), "error:" + scene.log.errors[0]);
  // The last journal entry is the error, so the one before it is the last write that took effect:
  // the background just ahead of the missing one.
  EXPECT_EQ(scene.journal[scene.journal.size() - 2], "Answer2BGImage.color=(58,58,58,255)");
}

// The menu objects are shown one after another and a fault undoes nothing, so the menu stays half
// open: the five objects before MenuGenBtn are shown and the three after it are not.
TEST(Faults, UnboundMenuObjectLeavesTheObjectsBeforeItShown) {
  FakeScene scene;
  scene.StartAt(0);
  scene.controller->MenuGenBtn = nullptr;
  EXPECT_FALSE(RunTap(scene, "TopicMenuCtr", &REDOdavGameCtrler::TopicMenuCtr));
  EXPECT_THAT(scene.log.errors, ElementsAre(HasSubstr("MenuGenBtn")));
  for (const char* name : {"MenuBG1Img", "MneuBG2Img", "MenuCloseBtn", "MenuMetBtn", "MenuNavBtn"})
    EXPECT_TRUE(scene.menu.at(name)->shown) << name;
  for (const char* name : {"MenuAllTopicBtn", "MenuExitButton", "MenuOrvaneText"})
    EXPECT_FALSE(scene.menu.at(name)->shown) << name;
}

TEST(Faults, UnboundTopicLabelLeavesTheNewBankActiveAndTheMenuOpen) {
  FakeScene scene;
  scene.StartAt(0);
  scene.controller->TopicMenuCtr();
  scene.controller->TopicSelectButtonText = nullptr;
  EXPECT_FALSE(RunTap(scene, "MetTopicButton", &REDOdavGameCtrler::MetTopicButton));
  // The length counts cells, not rows: 115 Met rows of 7 cells make 805. The bank is switched
  // before the label is written, and the menu is closed only after that.
  EXPECT_EQ(ControllerProbe::ActiveArrayLength(*scene.controller), 805);
  EXPECT_TRUE(scene.MenuAllShown(true));
}

// Whatever reference is missing, some handler names it, nothing crashes, and
// after the scene binds it every handler runs cleanly.
TEST(Faults, EveryUnboundReferenceIsNamedAndRecoverable) {
  const char* fields[] = {
      "QuestionText",    "Answer1Text",    "Answer2Text",    "Answer3Text",          "Answer4Text",
      "Answer1BGImage",  "Answer2BGImage", "Answer3BGImage", "Answer4BGImage",       "MenuBG1Img",
      "MneuBG2Img",      "MenuCloseBtn",   "MenuMetBtn",     "MenuNavBtn",           "MenuGenBtn",
      "MenuAllTopicBtn", "MenuExitButton", "MenuOrvaneText", "TopicSelectButtonText"};
  // The order matters: each topic choice comes after a TopicMenuCtr that opens the menu, and
  // together with start-up the list has to reach every field above.
  const std::pair<const char*, void (REDOdavGameCtrler::*)()> handlers[] = {
      {"NextButton", &REDOdavGameCtrler::NextButton},
      {"Answer1Button", &REDOdavGameCtrler::Answer1Button},
      {"Answer2Button", &REDOdavGameCtrler::Answer2Button},
      {"Answer3Button", &REDOdavGameCtrler::Answer3Button},
      {"Answer4Button", &REDOdavGameCtrler::Answer4Button},
      {"TopicMenuCtr", &REDOdavGameCtrler::TopicMenuCtr},
      {"NavTopicButton", &REDOdavGameCtrler::NavTopicButton},
      {"TopicMenuCtr", &REDOdavGameCtrler::TopicMenuCtr},
      {"AllTopicButton", &REDOdavGameCtrler::AllTopicButton}};
  for (const char* field : fields) {
    SCOPED_TRACE(field);
    FakeScene scene;
    auto& c = *scene.controller;
    // Unbind one field by name, through the same table the scene binds with.
    quiz::TextLabel** labels[] = {&c.QuestionText, &c.Answer1Text, &c.Answer2Text,
                                  &c.Answer3Text,  &c.Answer4Text, &c.TopicSelectButtonText};
    // Runs parallel to labels: the same index must mean the same field in both, or the wrong
    // reference is cleared.
    const char* label_names[] = {"QuestionText", "Answer1Text", "Answer2Text",
                                 "Answer3Text",  "Answer4Text", "TopicSelectButtonText"};
    quiz::Image** images[] = {&c.Answer1BGImage, &c.Answer2BGImage, &c.Answer3BGImage,
                              &c.Answer4BGImage};
    // Has to follow the order of MenuObjectNames(), because the loop below finds the field by its
    // index there.
    quiz::SceneObject** objects[] = {&c.MenuBG1Img,      &c.MneuBG2Img,     &c.MenuCloseBtn,
                                     &c.MenuMetBtn,      &c.MenuNavBtn,     &c.MenuGenBtn,
                                     &c.MenuAllTopicBtn, &c.MenuExitButton, &c.MenuOrvaneText};
    // The bounds 6, 4 and 9 add up to the 19 names in fields. A name that matches nowhere would
    // unbind nothing, and the check that errors is not empty would then fail.
    for (int i = 0; i < 6; ++i)
      if (std::string(label_names[i]) == field) *labels[i] = nullptr;
    for (int i = 0; i < 4; ++i)
      if ("Answer" + std::to_string(i + 1) + "BGImage" == field) *images[i] = nullptr;
    for (int i = 0; i < 9; ++i)
      if (quiz::testing::MenuObjectNames()[i] == field) *objects[i] = nullptr;

    // Results are ignored in this pass, since a handler that does not touch the missing field
    // succeeds.
    RunStart(scene);
    for (const auto& [name, handler] : handlers) RunTap(scene, name, handler);
    ASSERT_FALSE(scene.log.errors.empty());
    // Each error has to name the unbound field, so a failed start-up must not lead to a different
    // fault in the taps that follow.
    for (const std::string& error : scene.log.errors) EXPECT_THAT(error, HasSubstr(field));

    scene.Bind(c);
    scene.log.errors.clear();
    EXPECT_TRUE(RunStart(scene));
    for (const auto& [name, handler] : handlers) EXPECT_TRUE(RunTap(scene, name, handler)) << name;
    EXPECT_TRUE(scene.log.errors.empty());
  }
}

// No bank is active until start-up has run. The early tap must also leave the controller able to
// start afterwards.
TEST(Faults, ATapBeforeStartUpIsAFaultNotACrash) {
  for (auto handler : {&REDOdavGameCtrler::NextButton, &REDOdavGameCtrler::Answer4Button}) {
    FakeScene scene;
    EXPECT_FALSE(RunTap(scene, "early tap", handler));
    EXPECT_THAT(scene.log.errors, ElementsAre(HasSubstr("no question bank is active")));
    EXPECT_TRUE(RunStart(scene));
  }
}

TEST(Faults, ACellOutsideTheBankNamesBankRowAndColumn) {
  // A random source that breaks its contract makes the row unreadable.
  FakeScene scene;
  // Valid rows are 0 to 400, so 401 is one past the end. The draw accepts and logs it, and the
  // fault comes only when the question in column 0 is read.
  scene.random.script = {401};
  EXPECT_FALSE(RunStart(scene));
  EXPECT_THAT(scene.log.errors,
              ElementsAre(AllOf(HasSubstr("All"), HasSubstr("row 401"), HasSubstr("column 0"))));
  EXPECT_THAT(scene.log.lines, ElementsAre("Random Number Rolled: 401"));
  scene.random.script = {3};
  EXPECT_TRUE(RunTap(scene, "NextButton", &REDOdavGameCtrler::NextButton));
  EXPECT_EQ(scene.question.text, ControllerProbe::All(*scene.controller).Get(3, 0));
}

}  // namespace
