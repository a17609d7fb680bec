/*
 * Runs the quiz: it makes one bank active, draws its rows without repeats until each has come up,
 * shows the drawn question and colours the answer picked. The steps share ActiveArray,
 * ActiveArrayLength and RandomNumber, so a bank must be assigned before a draw, and a row drawn
 * before the screen is filled. Start, NextButton and ChooseTopic follow that order, while an
 * answer button only judges the row already on screen. Widgets are reached through pointers that
 * are checked at each use.
 */
#include "quiz/REDOdavGameCtrler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "quiz/faults.h"

namespace quiz {
namespace {

// The widget a reference points at, or UnboundWidget naming the field.
template <typename Widget>
Widget& Bound(Widget* widget, const char* field) {
  // The check happens at use, so steps a method has already taken stay done when a later widget
  // proves unbound.
  if (widget == nullptr) throw UnboundWidget(field);
  return *widget;
}

// Stringizes the field, so the fault names it exactly as it is spelled in the class.
#define QUIZ_WIDGET(field) Bound(field, #field)

constexpr ColorF kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The answer-number texts; UserSubmittedAnswer refers to one of these.
constexpr std::array<std::string_view, 4> kAnswerNumbers = {"1", "2", "3", "4"};

// The order of the parts fixes the combined row numbers: with tables of 115, 107 and 179 rows, Met
// starts at row 0, Nav at 115 and Gen at 222.
banks::QuestionBank BuildCombined(const banks::QuestionBank& met, const banks::QuestionBank& nav,
                                  const banks::QuestionBank& gen) {
  const std::array<const banks::QuestionBank*, 3> parts = {&met, &nav, &gen};
  return banks::BuildCombinedBank("All", parts);
}

}  // namespace

// Members are declared in construction order: the five colours, the empty
// draw history, then the edition's banks Met, Nav, Gen and the combined bank,
// each built whole before the next one starts.
REDOdavGameCtrler::REDOdavGameCtrler(Platform platform, banks::Edition edition)
    : platform_(platform),
      labels_(TopicLabelsOf(edition)),
      DefaultButtonColor{58, 58, 58, 255},
      DarkGreen{8, 66, 0, 255},
      LightGreen{30, 255, 0, 255},
      DarkRed{92, 0, 0, 255},
      LightRed{255, 117, 117, 255},
      RandomNumbersCalledList(),
      MetArray(banks::BuildBank("Met", banks::TopicRows(edition, banks::Topic::kMet))),
      NavArray(banks::BuildBank("Nav", banks::TopicRows(edition, banks::Topic::kNav))),
      GenArray(banks::BuildBank("Gen", banks::TopicRows(edition, banks::Topic::kGen))),
      AllTopicsArray(BuildCombined(MetArray, NavArray, GenArray)) {}

void RunStartUp(REDOdavGameCtrler& controller) { controller.Start(); }

void REDOdavGameCtrler::Start() {
  AssignActiveArray(AllTopicsArray);
  RandomNumberRoll();
  DefaultAnswerButtonColors();
  PopulateScreen();
  QUIZ_WIDGET(TopicSelectButtonText).SetText(labels_.all);
  // The length counts cells, not questions: 2807 cells / 7 = 401 questions.
  platform_.log.Line("Total Questions: " +
                     std::to_string(banks::RowCountFromCells(ActiveArrayLength)));
}

// Keeps a pointer, so the bank must outlive its time as the active one. The history is cleared
// because its row numbers belong to the previous bank; choosing the same bank again also restarts
// its cycle.
void REDOdavGameCtrler::AssignActiveArray(const banks::QuestionBank& bank) {
  ActiveArray = &bank;
  ActiveArrayLength = bank.TotalCellCount();
  RandomNumbersCalledList.clear();
}

// Draws a row not yet drawn in this cycle; the draw that completes a cycle
// empties the history, so the next cycle may start with any row.
void REDOdavGameCtrler::RandomNumberRoll() {
  const int32_t row_count = banks::RowCountFromCells(ActiveArrayLength);
  // Stops an empty bank here, before a number below 0 is asked for.
  if (row_count < 1) throw NoActiveBank();
  // Redraws until the row is new. An unused row is always left, because a full history is emptied
  // below, but the end of a cycle can take many tries: with 400 of 401 rows used, only one number
  // is accepted.
  do {
    RandomNumber = platform_.random.UniformBelow(row_count);
  } while (std::find(RandomNumbersCalledList.begin(), RandomNumbersCalledList.end(),
                     RandomNumber) != RandomNumbersCalledList.end());
  RandomNumbersCalledList.push_back(RandomNumber);
  // With 3 rows, the third draw fills the history and empties it at once, so the fourth draw may
  // repeat the third.
  if (static_cast<int32_t>(RandomNumbersCalledList.size()) >= row_count) {
    RandomNumbersCalledList.clear();
    platform_.log.Line("List of Called Random Numbers Reset");
  }
  platform_.log.Line("Random Number Rolled: " + std::to_string(RandomNumber));
}

// Wipes the colours of an earlier pick from all four answers. The submitted answer and its verdict
// are left as they were.
void REDOdavGameCtrler::DefaultAnswerButtonColors() {
  QUIZ_WIDGET(Answer1Text).SetTextColor(kOpaqueWhite);
  QUIZ_WIDGET(Answer2Text).SetTextColor(kOpaqueWhite);
  QUIZ_WIDGET(Answer3Text).SetTextColor(kOpaqueWhite);
  QUIZ_WIDGET(Answer4Text).SetTextColor(kOpaqueWhite);
  const ColorF rest = DefaultButtonColor.ToFloat();
  QUIZ_WIDGET(Answer1BGImage).SetColor(rest);
  QUIZ_WIDGET(Answer2BGImage).SetColor(rest);
  QUIZ_WIDGET(Answer3BGImage).SetColor(rest);
  QUIZ_WIDGET(Answer4BGImage).SetColor(rest);
}

// RandomNumber must have been drawn for the active bank; a row left from a longer bank would make
// Get throw.
void REDOdavGameCtrler::PopulateScreen() {
  if (ActiveArray == nullptr) throw NoActiveBank();
  const banks::QuestionBank& bank = *ActiveArray;
  QUIZ_WIDGET(QuestionText).SetText(bank.Get(RandomNumber, banks::kQuestion));
  QUIZ_WIDGET(Answer1Text).SetText(bank.Get(RandomNumber, banks::kAnswer1));
  QUIZ_WIDGET(Answer2Text).SetText(bank.Get(RandomNumber, banks::kAnswer2));
  QUIZ_WIDGET(Answer3Text).SetText(bank.Get(RandomNumber, banks::kAnswer3));
  QUIZ_WIDGET(Answer4Text).SetText(bank.Get(RandomNumber, banks::kAnswer4));
}

// Does not ask whether the question was answered: a skipped row still counts as drawn in this
// cycle.
void REDOdavGameCtrler::NextButton() {
  RandomNumberRoll();
  DefaultAnswerButtonColors();
  PopulateScreen();
}

void REDOdavGameCtrler::Answer1Button() { SubmitAnswer(kAnswerNumbers[0]); }
void REDOdavGameCtrler::Answer2Button() { SubmitAnswer(kAnswerNumbers[1]); }
void REDOdavGameCtrler::Answer3Button() { SubmitAnswer(kAnswerNumbers[2]); }
void REDOdavGameCtrler::Answer4Button() { SubmitAnswer(kAnswerNumbers[3]); }

// The colours are reset first so that a second try on the same question does not leave the first
// one coloured. The check must precede the colouring, which reads AnswerisCorrect.
void REDOdavGameCtrler::SubmitAnswer(std::string_view answer_number) {
  UserSubmittedAnswer = answer_number;
  DefaultAnswerButtonColors();
  AnswerChecker();
  ColorButtonsCorrectOrWrong();
}

// The key is compared as text, character for character: "3" is right for
// answer 3, and neither "3 " nor " 3" would be.
void REDOdavGameCtrler::AnswerChecker() {
  if (ActiveArray == nullptr) throw NoActiveBank();
  const std::string_view key = ActiveArray->Get(RandomNumber, banks::kKey);
  // With no answer submitted, the verdict is wrong.
  if (UserSubmittedAnswer.has_value() && *UserSubmittedAnswer == key) {
    AnswerisCorrect = true;
    platform_.log.Line("Correct");
  } else {
    AnswerisCorrect = false;
    platform_.log.Line("Wrong");
  }
}

void REDOdavGameCtrler::ColorButtonsCorrectOrWrong() {
  if (!UserSubmittedAnswer.has_value()) return;
  const std::string_view text = *UserSubmittedAnswer;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "3 " parses as 3 but stops before the space, so nothing is
  // coloured.
  if (error != std::errc() || end != text.data() + text.size()) return;

  // Both widgets are looked up before either is coloured, so an unbound label cannot leave a
  // half-coloured button.
  Image* image = nullptr;
  TextLabel* label = nullptr;
  switch (number) {
    case 1:
      image = &QUIZ_WIDGET(Answer1BGImage);
      label = &QUIZ_WIDGET(Answer1Text);
      break;
    case 2:
      image = &QUIZ_WIDGET(Answer2BGImage);
      label = &QUIZ_WIDGET(Answer2Text);
      break;
    case 3:
      image = &QUIZ_WIDGET(Answer3BGImage);
      label = &QUIZ_WIDGET(Answer3Text);
      break;
    case 4:
      image = &QUIZ_WIDGET(Answer4BGImage);
      label = &QUIZ_WIDGET(Answer4Text);
      break;
    default:
      return;
  }
  // Only the picked answer is coloured; a wrong pick does not reveal the right one.
  if (AnswerisCorrect) {
    image->SetColor(DarkGreen.ToFloat());
    label->SetTextColor(LightGreen.ToFloat());
  } else {
    image->SetColor(DarkRed.ToFloat());
    label->SetTextColor(LightRed.ToFloat());
  }
}

// Opens or closes the menu.  The menu counts as open exactly when the All
// button is itself shown; the nine objects then all take the opposite state.
void REDOdavGameCtrler::TopicMenuCtr() {
  // Read once, before any change: the All button is among the nine, so asking again after its own
  // SetShown would give the opposite answer.
  const bool show = !QUIZ_WIDGET(MenuAllTopicBtn).IsSelfShown();
  QUIZ_WIDGET(MenuBG1Img).SetShown(show);
  QUIZ_WIDGET(MneuBG2Img).SetShown(show);
  QUIZ_WIDGET(MenuCloseBtn).SetShown(show);
  QUIZ_WIDGET(MenuMetBtn).SetShown(show);
  QUIZ_WIDGET(MenuNavBtn).SetShown(show);
  QUIZ_WIDGET(MenuGenBtn).SetShown(show);
  QUIZ_WIDGET(MenuAllTopicBtn).SetShown(show);
  QUIZ_WIDGET(MenuExitButton).SetShown(show);
  QUIZ_WIDGET(MenuOrvaneText).SetShown(show);
}

// The last step toggles the menu rather than closing it, so this expects the menu to be open, as
// it is when a topic button is tapped; called with the menu closed, it would open it.
void REDOdavGameCtrler::ChooseTopic(const banks::QuestionBank& bank, std::string_view label) {
  AssignActiveArray(bank);
  RandomNumberRoll();
  DefaultAnswerButtonColors();
  PopulateScreen();
  QUIZ_WIDGET(TopicSelectButtonText).SetText(label);
  TopicMenuCtr();
}

void REDOdavGameCtrler::MetTopicButton() { ChooseTopic(MetArray, labels_.met); }
void REDOdavGameCtrler::NavTopicButton() { ChooseTopic(NavArray, labels_.nav); }
void REDOdavGameCtrler::GenTopicButton() { ChooseTopic(GenArray, labels_.gen); }
void REDOdavGameCtrler::AllTopicButton() { ChooseTopic(AllTopicsArray, labels_.all); }

void REDOdavGameCtrler::ExitAppMenuBtn() { platform_.quit.Quit(0); }

// The count is of rows drawn in the current cycle and reads 0 right after the draw that completes
// one. The view points at the controller's own bank, so it must not outlive the controller.
QuizView REDOdavGameCtrler::View() const {
  return QuizView{ActiveArray, RandomNumber, static_cast<int32_t>(RandomNumbersCalledList.size())};
}

}  // namespace quiz
