#pragma once
// The quiz controller: the one component of the app's screen.
//
// The host creates it when the scene loads, binds the nineteen widget
// references below, runs the start-up step once (RunStartUp) and then calls
// one public handler per tap, one at a time.  Every handler runs a fixed
// sequence of the private steps; all state lives in the fields.
//
// It quizzes one edition, given at construction: it builds that edition's
// banks and labels the topic in that edition's language.  The debug log's
// lines are the same in every edition.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "banks/question_bank.h"
#include "quiz/platform.h"
#include "quiz/quiz_view.h"
#include "quiz/topic_labels.h"

namespace quiz {

class REDOdavGameCtrler {
 public:
  explicit REDOdavGameCtrler(Platform platform, banks::Edition edition = banks::Edition::kEnglish);

  REDOdavGameCtrler(const REDOdavGameCtrler&) = delete;
  REDOdavGameCtrler& operator=(const REDOdavGameCtrler&) = delete;

  // Widget references, bound by the scene before start-up.  The controller
  // reads them and never assigns them; the widgets belong to the scene.
  TextLabel* QuestionText = nullptr;
  TextLabel* Answer1Text = nullptr;
  TextLabel* Answer2Text = nullptr;
  TextLabel* Answer3Text = nullptr;
  TextLabel* Answer4Text = nullptr;
  Image* Answer1BGImage = nullptr;
  Image* Answer2BGImage = nullptr;
  Image* Answer3BGImage = nullptr;
  Image* Answer4BGImage = nullptr;
  SceneObject* MenuBG1Img = nullptr;
  SceneObject* MneuBG2Img = nullptr;
  SceneObject* MenuCloseBtn = nullptr;
  SceneObject* MenuMetBtn = nullptr;
  SceneObject* MenuNavBtn = nullptr;
  SceneObject* MenuGenBtn = nullptr;
  SceneObject* MenuAllTopicBtn = nullptr;
  SceneObject* MenuExitButton = nullptr;
  SceneObject* MenuOrvaneText = nullptr;
  TextLabel* TopicSelectButtonText = nullptr;

  // Handlers bound to the screen's controls.
  void Answer1Button();
  void Answer2Button();
  void Answer3Button();
  void Answer4Button();
  void NextButton();
  void TopicMenuCtr();  // topic-select button and the menu's close button
  void MetTopicButton();
  void NavTopicButton();
  void GenTopicButton();
  void AllTopicButton();
  void ExitAppMenuBtn();

  // What the scene may read to dress the screen: the active bank, the row on
  // screen and the draw history's length.  Reading it changes nothing.
  QuizView View() const;

 private:
  friend void RunStartUp(REDOdavGameCtrler& controller);
  friend struct ControllerProbe;  // read-only view for tests

  // The start-up step: once, after the scene is bound, before any tap.
  void Start();

  void AssignActiveArray(const banks::QuestionBank& bank);
  void RandomNumberRoll();
  void DefaultAnswerButtonColors();
  void PopulateScreen();
  void AnswerChecker();
  void ColorButtonsCorrectOrWrong();

  // Shared body of the four answer handlers and of the four topic handlers.
  void SubmitAnswer(std::string_view answer_number);
  void ChooseTopic(const banks::QuestionBank& bank, std::string_view label);

  Platform platform_;
  const TopicLabels& labels_;  // the topic label's texts in the edition's language

  int32_t RandomNumber = 0;
  int32_t ActiveArrayLength = 0;
  const banks::QuestionBank* ActiveArray = nullptr;
  std::optional<std::string_view> UserSubmittedAnswer;
  Color32 DefaultButtonColor;
  Color32 DarkGreen;
  Color32 LightGreen;
  Color32 DarkRed;
  Color32 LightRed;
  bool AnswerisCorrect = false;
  std::vector<int32_t> RandomNumbersCalledList;
  const banks::QuestionBank MetArray;
  const banks::QuestionBank NavArray;
  const banks::QuestionBank GenArray;
  const banks::QuestionBank AllTopicsArray;
};

// The host's start-up call: runs the controller's start-up step.
void RunStartUp(REDOdavGameCtrler& controller);

}  // namespace quiz
