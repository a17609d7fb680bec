#pragma once
// The quiz in the page: the controller of the page's edition with its
// platform, its widget references bound to the scene's elements (the element
// whose id is the field's name), the control-to-handler table, and the
// delivery of taps, one at a time, through the core's fault boundary.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "quiz/REDOdavGameCtrler.h"
#include "ui/host/dom_platform.h"

namespace ui {

// What an answer's background colour says about it.
enum class AnswerCue : int { kRest = 0, kRight = 1, kWrong = 2 };

class SceneHost {
 public:
  explicit SceneHost(banks::Edition edition);
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  // Binds the widgets and the controls, then runs the start-up step.
  void Start();

  // A tap on bound control `control`.  A tap that arrives while another is
  // being delivered waits its turn; none is delivered after the quit.
  void Tap(int control);

  // The quit request has ended the run.
  void End() { ended_ = true; }

  const quiz::REDOdavGameCtrler& Controller() const { return controller_; }
  AnswerCue Cue(int answer) const;  // answer 0..3
  bool MenuOpen() const;

 private:
  void BindWidgets();
  void BindControls();
  void RunOne(int handler);
  int Element(const char* id);

  ConsoleLog log_;
  PageQuit quit_;
  PageRandom random_;
  quiz::REDOdavGameCtrler controller_;

  std::vector<std::unique_ptr<DomLabel>> labels_;
  std::vector<std::unique_ptr<DomObject>> objects_;
  std::array<std::unique_ptr<DomImage>, 4> answer_backgrounds_;
  std::vector<int> control_handlers_;  // handler index of each control, or -1

  std::vector<int> pending_;  // taps waiting their turn, in order
  bool delivering_ = false;
  bool ended_ = false;
};

}  // namespace ui
