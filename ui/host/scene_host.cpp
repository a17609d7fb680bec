#include "ui/host/scene_host.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "quiz/faults.h"
#include "ui/host/page.h"

namespace ui {
namespace {

using quiz::REDOdavGameCtrler;

// ---- The scene description: which element binds which field or handler.

#define SCENE_FIELD(name) \
  { #name, &REDOdavGameCtrler::name }

using LabelField = quiz::TextLabel* REDOdavGameCtrler::*;
using ImageField = quiz::Image* REDOdavGameCtrler::*;
using ObjectField = quiz::SceneObject* REDOdavGameCtrler::*;
using Handler = void (REDOdavGameCtrler::*)();

constexpr std::pair<const char*, LabelField> kLabelFields[] = {
    SCENE_FIELD(QuestionText), SCENE_FIELD(Answer1Text), SCENE_FIELD(Answer2Text),
    SCENE_FIELD(Answer3Text),  SCENE_FIELD(Answer4Text), SCENE_FIELD(TopicSelectButtonText),
};

// The answer backgrounds, in answer order.
constexpr std::pair<const char*, ImageField> kImageFields[] = {
    SCENE_FIELD(Answer1BGImage),
    SCENE_FIELD(Answer2BGImage),
    SCENE_FIELD(Answer3BGImage),
    SCENE_FIELD(Answer4BGImage),
};
static_assert(std::size(kImageFields) == 4, "one background per answer, in answer order");

// The nine menu objects, in the order in which the controller toggles them.
constexpr std::pair<const char*, ObjectField> kObjectFields[] = {
    SCENE_FIELD(MenuBG1Img),      SCENE_FIELD(MneuBG2Img),     SCENE_FIELD(MenuCloseBtn),
    SCENE_FIELD(MenuMetBtn),      SCENE_FIELD(MenuNavBtn),     SCENE_FIELD(MenuGenBtn),
    SCENE_FIELD(MenuAllTopicBtn), SCENE_FIELD(MenuExitButton), SCENE_FIELD(MenuOrvaneText),
};

// The control-to-handler table: a control names its handler in data-handler.
constexpr std::pair<const char*, Handler> kHandlers[] = {
    SCENE_FIELD(Answer1Button),  SCENE_FIELD(Answer2Button),  SCENE_FIELD(Answer3Button),
    SCENE_FIELD(Answer4Button),  SCENE_FIELD(NextButton),     SCENE_FIELD(TopicMenuCtr),
    SCENE_FIELD(MetTopicButton), SCENE_FIELD(NavTopicButton), SCENE_FIELD(GenTopicButton),
    SCENE_FIELD(AllTopicButton), SCENE_FIELD(ExitAppMenuBtn),
};
constexpr int kHandlerCount = static_cast<int>(std::size(kHandlers));

#undef SCENE_FIELD

void LogError(const std::string& line) { page_log(1, line.data(), static_cast<int>(line.size())); }

// Grey means resting; a coloured background is right when green leads and
// wrong when red leads.
AnswerCue CueFromColor(const DomImage& background) {
  if (!background.Colored()) return AnswerCue::kRest;
  const quiz::ColorF c = background.Color();
  const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  if (spread < 0.05f) return AnswerCue::kRest;
  return c.g > c.r ? AnswerCue::kRight : AnswerCue::kWrong;
}

// The handler name that a control gives; names longer than any handler's
// come back cut short, which matches no handler either.
std::string ControlHandlerName(int control) {
  char buffer[64];
  const int length = page_control_handler(control, buffer, static_cast<int>(sizeof buffer));
  return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 63)));
}

}  // namespace

SceneHost::SceneHost(banks::Edition edition)
    : controller_(quiz::Platform{random_, log_, quit_}, edition) {}

void SceneHost::Start() {
  BindWidgets();
  BindControls();
  quiz::RunHandler(
      "start-up", [this] { quiz::RunStartUp(controller_); }, log_);
}

int SceneHost::Element(const char* id) {
  const int element = page_element(id, static_cast<int>(std::strlen(id)));
  if (element < 0) LogError(std::string("scene has no element with id ") + id);
  return element;
}

// A missing element leaves its field unbound, and the controller reports it
// on the first use.
void SceneHost::BindWidgets() {
  for (const auto& [id, field] : kLabelFields) {
    if (const int element = Element(id); element >= 0) {
      labels_.push_back(std::make_unique<DomLabel>(element));
      controller_.*field = labels_.back().get();
    }
  }
  for (std::size_t i = 0; i < answer_backgrounds_.size(); ++i) {
    const auto& [id, field] = kImageFields[i];
    if (const int element = Element(id); element >= 0) {
      answer_backgrounds_[i] = std::make_unique<DomImage>(element);
      controller_.*field = answer_backgrounds_[i].get();
    }
  }
  for (const auto& [id, field] : kObjectFields) {
    if (const int element = Element(id); element >= 0) {
      objects_.push_back(std::make_unique<DomObject>(element));
      controller_.*field = objects_.back().get();
    }
  }
}

// Every control calls the handler that it names; a control that names no
// handler, and a handler that no control names, are reported.
void SceneHost::BindControls() {
  const int count = page_control_count();
  control_handlers_.assign(static_cast<std::size_t>(std::max(count, 0)), -1);
  std::array<bool, kHandlerCount> bound{};
  for (int control = 0; control < count; ++control) {
    const std::string name = ControlHandlerName(control);
    const auto entry = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                    [&](const auto& handler) { return name == handler.first; });
    if (entry == std::end(kHandlers)) {
      LogError("scene control names no handler of the quiz: " + name);
      continue;
    }
    const int h = static_cast<int>(entry - std::begin(kHandlers));
    control_handlers_[static_cast<std::size_t>(control)] = h;
    bound[static_cast<std::size_t>(h)] = true;
    page_bind_control(control);
  }
  for (int h = 0; h < kHandlerCount; ++h) {
    if (!bound[static_cast<std::size_t>(h)]) {
      LogError(std::string("scene has no control for handler ") + kHandlers[h].first);
    }
  }
}

void SceneHost::Tap(int control) {
  if (ended_ || control < 0 || control >= static_cast<int>(control_handlers_.size())) return;
  const int handler = control_handlers_[static_cast<std::size_t>(control)];
  if (handler < 0) return;
  pending_.push_back(handler);
  if (delivering_) return;  // the running delivery drains the queue
  delivering_ = true;
  // By index: a handler may queue a tap, which grows the queue as it runs.
  for (std::size_t i = 0; i < pending_.size() && !ended_; ++i) RunOne(pending_[i]);
  pending_.clear();
  delivering_ = false;
}

void SceneHost::RunOne(int handler) {
  const char* name = kHandlers[handler].first;
  const Handler member = kHandlers[handler].second;
  quiz::RunHandler(
      name, [this, member] { (controller_.*member)(); }, log_);
}

AnswerCue SceneHost::Cue(int answer) const {
  if (answer < 0 || answer >= static_cast<int>(answer_backgrounds_.size())) return AnswerCue::kRest;
  const auto& background = answer_backgrounds_[static_cast<std::size_t>(answer)];
  return background ? CueFromColor(*background) : AnswerCue::kRest;
}

// The menu counts as open exactly when the All button is itself shown.
bool SceneHost::MenuOpen() const {
  const quiz::SceneObject* all = controller_.MenuAllTopicBtn;
  return all != nullptr && all->IsSelfShown();
}

}  // namespace ui
