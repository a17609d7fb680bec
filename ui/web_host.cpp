// The web page as the quiz controller's host.
//
// This file is the scene runtime of the browser build: it implements the
// platform interfaces over the page's DOM, binds the controller's nineteen
// widget references to the elements whose id is the field's name, binds every
// <button data-handler="..."> to the handler of that name, runs the start-up
// step once, and then delivers each tap (or its keyboard shortcut) to its
// handler, one at a time, through the core's fault boundary.
//
// After each delivery the scene brings its own cues up to date: the ✓/✗ mark
// and the spoken "Correct"/"Wrong" of an answer, learnt from the colour that
// the controller set on the answer's background, and the open menu's modal
// state, learnt from the menu objects' own shown setting.

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quiz/REDOdavGameCtrler.h"
#include "quiz/faults.h"
#include "quiz/platform.h"
#include "quiz/standard_random.h"

namespace {

using emscripten::val;
using quiz::ColorF;
using quiz::REDOdavGameCtrler;

val Document() { return val::global("document"); }
val Console() { return val::global("console"); }

// The element with this id, or undefined.
val ById(std::string_view id) { return Document().call<val>("getElementById", std::string(id)); }

bool Present(const val& element) { return !element.isUndefined() && !element.isNull(); }

void ConsoleError(const std::string& line) { Console().call<void>("error", line); }

// One channel of a widget colour (0 to 1) as a CSS channel (0 to 255).
int CssChannel(float channel) {
  return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// A widget colour as a CSS colour: rgb() when opaque, rgba() otherwise.
std::string CssColor(ColorF c) {
  const std::string rgb = std::to_string(CssChannel(c.r)) + ", " + std::to_string(CssChannel(c.g)) +
                          ", " + std::to_string(CssChannel(c.b));
  if (CssChannel(c.a) == 255) return "rgb(" + rgb + ")";
  return "rgba(" + rgb + ", " + std::to_string(c.a) + ")";
}

// ---------------------------------------------------------------------------
// The platform interfaces over the DOM.

// A text label: the element's textContent (never markup) and its text colour.
class DomLabel final : public quiz::TextLabel {
 public:
  explicit DomLabel(val element) : element_(std::move(element)) {}
  void SetText(std::string_view text) override { element_.set("textContent", std::string(text)); }
  void SetTextColor(ColorF color) override { element_["style"].set("color", CssColor(color)); }

 private:
  val element_;
};

// An image: the element's background colour.  It remembers the colour last
// set, from which the scene reads an answer's feedback state.
class DomImage final : public quiz::Image {
 public:
  explicit DomImage(val element) : element_(std::move(element)) {}
  void SetColor(ColorF color) override {
    element_["style"].set("backgroundColor", CssColor(color));
    color_ = color;
    colored_ = true;
  }
  bool Colored() const { return colored_; }
  ColorF Color() const { return color_; }

 private:
  val element_;
  ColorF color_;
  bool colored_ = false;
};

// A scene object that can be shown or hidden: the element's own `hidden`
// property, which says nothing about its ancestors.
class DomObject final : public quiz::SceneObject {
 public:
  explicit DomObject(val element) : element_(std::move(element)) {}
  void SetShown(bool shown) override { element_.set("hidden", !shown); }
  bool IsSelfShown() const override { return !element_["hidden"].as<bool>(); }

 private:
  val element_;
};

// The debug log: each line to the browser console exactly as given; faults
// caught at the handler boundary go to console.error.
class ConsoleLog final : public quiz::DebugLog {
 public:
  void Line(std::string_view line) override { Console().call<void>("log", std::string(line)); }
  void Error(std::string_view line) override { ConsoleError(std::string(line)); }
};

// A 64-bit seed from the browser's cryptographic random source.
uint64_t CryptoSeed() {
  val words = val::global("Uint32Array").new_(2);
  val::global("crypto").call<val>("getRandomValues", words);
  return (static_cast<uint64_t>(words[0].as<uint32_t>()) << 32) | words[1].as<uint32_t>();
}

class WebHost;

// The quit request: handed on to the host, which ends the run.
class PageQuit final : public quiz::QuitRequest {
 public:
  explicit PageQuit(WebHost& host) : host_(host) {}
  void Quit(int exit_code) override;

 private:
  WebHost& host_;
};

// ---------------------------------------------------------------------------
// The scene description: which element binds which field or handler.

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

#undef SCENE_FIELD

constexpr std::array<const char*, 4> kAnswerHandlers = {"Answer1Button", "Answer2Button",
                                                        "Answer3Button", "Answer4Button"};

// Elements of the scene that belong to the page rather than to the
// controller: the question screen, the menu layer that holds the nine menu
// objects, the topic-select button, the ended screen and the live region.
constexpr const char* kQuizScreenId = "QuizScreen";
constexpr const char* kMenuLayerId = "TopicMenu";
constexpr const char* kTopicButtonId = "TopicSelectButton";
constexpr const char* kFirstMenuButtonId = "MenuMetBtn";
constexpr const char* kEndedScreenId = "EndedScreen";
constexpr const char* kRestartButtonId = "RestartButton";
constexpr const char* kAnnouncerId = "Announcer";

// What an answer's background colour says about it.
enum class AnswerCue { kRest, kRight, kWrong };

// Grey means resting; a coloured background is right when green leads and
// wrong when red leads.
AnswerCue CueFromColor(const DomImage& background) {
  if (!background.Colored()) return AnswerCue::kRest;
  const ColorF c = background.Color();
  const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  if (spread < 0.05f) return AnswerCue::kRest;
  return c.g > c.r ? AnswerCue::kRight : AnswerCue::kWrong;
}

// ---------------------------------------------------------------------------
// The host.

class WebHost {
 public:
  WebHost()
      : random_(CryptoSeed()), quit_(*this), controller_(quiz::Platform{random_, log_, quit_}) {}

  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Binds the scene, runs the start-up step and starts listening for taps.
  void Start() {
    BindWidgets();
    BindControls();
    BindScene();
    quiz::RunHandler(
        "start-up", [this] { quiz::RunStartUp(controller_); }, log_);
    RefreshScene(/*answer_tapped=*/false);
    if (val main = ById("QuizMain"); Present(main)) {
      main.call<void>("removeAttribute", std::string("aria-busy"));
    }
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE,
                                    &WebHost::OnKeyDown);
  }

  // A tap on the control whose data-handler names `handler`.
  void Deliver(const std::string& handler) {
    if (ended_) return;
    pending_.push_back(handler);
    if (delivering_) return;  // the running delivery drains the queue
    delivering_ = true;
    while (!pending_.empty() && !ended_) {
      const std::string name = std::move(pending_.front());
      pending_.pop_front();
      RunOne(name);
    }
    pending_.clear();
    delivering_ = false;
  }

  void OnControlClick(const val& event) {
    val handler = event["currentTarget"]["dataset"]["handler"];
    if (!handler.isString()) return;
    Deliver(handler.as<std::string>());
  }

  // The quit request: no more taps; try to close the window, and where the
  // page stays open, show the ended screen with its new-run button.
  void Quit(int /*exit_code*/) {
    if (ended_) return;
    ended_ = true;
    pending_.clear();
    val::global("window").call<void>("close");
    SetHidden(quiz_screen_, true);
    SetHidden(menu_layer_, true);
    SetHidden(ended_screen_, false);
    Document().set("title", std::string("Quiz ended - PPL Exam Drill"));
    if (Present(restart_button_)) restart_button_.call<void>("focus");
  }

 private:
  // Keyboard: 1-4 answer, N or Enter next, T opens and closes the menu,
  // Escape closes it.  While the menu covers the question screen only T and
  // Escape act, as a tap could reach only the menu.
  static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user_data) {
    auto* host = static_cast<WebHost*>(user_data);
    if (host->ended_ || event->ctrlKey || event->altKey || event->metaKey) {
      return EM_FALSE;
    }
    const std::string_view key = event->key;
    const bool menu_open = host->MenuOpen();
    if (key == "t" || key == "T") {
      if (event->repeat) return EM_TRUE;
      host->Deliver("TopicMenuCtr");
      return EM_TRUE;
    }
    if (key == "Escape") {
      if (!menu_open) return EM_FALSE;
      host->Deliver("TopicMenuCtr");
      return EM_TRUE;
    }
    if (menu_open) return EM_FALSE;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
      if (event->repeat) return EM_TRUE;
      host->Deliver(kAnswerHandlers[static_cast<std::size_t>(key[0] - '1')]);
      return EM_TRUE;
    }
    if (key == "n" || key == "N") {
      if (event->repeat) return EM_TRUE;
      host->Deliver("NextButton");
      return EM_TRUE;
    }
    if (key == "Enter") {
      // Enter on another focused control activates that control.
      if (host->FocusOnOtherControl()) return EM_FALSE;
      if (event->repeat) return EM_TRUE;
      host->Deliver("NextButton");
      return EM_TRUE;
    }
    return EM_FALSE;
  }

  void RunOne(const std::string& name) {
    const auto entry = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                    [&](const auto& handler) { return name == handler.first; });
    if (entry == std::end(kHandlers)) {
      ConsoleError("no handler named " + name);
      return;
    }
    const Handler handler = entry->second;
    quiz::RunHandler(
        name, [&] { (controller_.*handler)(); }, log_);
    const bool answer_tapped =
        std::find(kAnswerHandlers.begin(), kAnswerHandlers.end(), name) != kAnswerHandlers.end();
    RefreshScene(answer_tapped);
  }

  // Each widget reference binds the element whose id is the field's name; a
  // missing element leaves the field unbound, and the controller reports it
  // on the first use.
  void BindWidgets() {
    for (const auto& [id, field] : kLabelFields) {
      if (val element = Required(id); Present(element)) {
        labels_.push_back(std::make_unique<DomLabel>(element));
        controller_.*field = labels_.back().get();
      }
    }
    // kImageFields lists the answer backgrounds in answer order.
    for (std::size_t i = 0; i < std::size(kImageFields); ++i) {
      const auto& [id, field] = kImageFields[i];
      if (val element = Required(id); Present(element)) {
        images_.push_back(std::make_unique<DomImage>(element));
        controller_.*field = images_.back().get();
        answers_[i].background = images_.back().get();
      }
    }
    for (const auto& [id, field] : kObjectFields) {
      if (val element = Required(id); Present(element)) {
        objects_.push_back(std::make_unique<DomObject>(element));
        controller_.*field = objects_.back().get();
      }
    }
  }

  // Every <button data-handler> calls the handler that it names.
  void BindControls() {
    val controls = Document().call<val>("querySelectorAll", std::string("button[data-handler]"));
    const int count = controls["length"].as<int>();
    std::vector<std::string> bound;
    val listener = val::module_property("onControlClick");
    for (int i = 0; i < count; ++i) {
      val control = controls[i];
      const std::string name = control["dataset"]["handler"].as<std::string>();
      const bool known = std::any_of(std::begin(kHandlers), std::end(kHandlers),
                                     [&](const auto& handler) { return name == handler.first; });
      if (!known) {
        ConsoleError("scene control names no handler of the quiz: " + name);
        continue;
      }
      control.call<void>("addEventListener", std::string("click"), listener);
      bound.push_back(name);
    }
    for (const auto& [name, handler] : kHandlers) {
      if (std::find(bound.begin(), bound.end(), name) == bound.end()) {
        ConsoleError(std::string("scene has no control for handler ") + name);
      }
    }
  }

  // The page's own parts that the cues and the ended screen use.
  void BindScene() {
    quiz_screen_ = Required(kQuizScreenId);
    menu_layer_ = Required(kMenuLayerId);
    topic_button_ = Required(kTopicButtonId);
    first_menu_button_ = Required(kFirstMenuButtonId);
    ended_screen_ = Required(kEndedScreenId);
    restart_button_ = Required(kRestartButtonId);
    announcer_ = Required(kAnnouncerId);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      AnswerSlot& slot = answers_[i];
      val background = ById(kImageFields[i].first);
      if (!Present(background)) continue;
      slot.button = background.call<val>("closest", std::string("button"));
      slot.cue = background.call<val>("querySelector", std::string(".cue"));
    }
    if (Present(restart_button_)) {
      restart_button_.call<void>("addEventListener", std::string("click"),
                                 val::module_property("onRestartClick"));
    }
  }

  val Required(const char* id) {
    val element = ById(id);
    if (!Present(element)) {
      ConsoleError(std::string("scene has no element with id ") + id);
    }
    return element;
  }

  static void SetHidden(val element, bool hidden) {
    if (Present(element)) element.set("hidden", hidden);
  }

  bool MenuOpen() const {
    const quiz::SceneObject* all = controller_.MenuAllTopicBtn;
    return all != nullptr && all->IsSelfShown();
  }

  bool FocusOnOtherControl() const {
    val active = Document()["activeElement"];
    if (!Present(active)) return false;
    val control =
        active.call<val>("closest", std::string("button, a[href], input, select, textarea"));
    if (!Present(control)) return false;
    val handler = control["dataset"]["handler"];
    return !(handler.isString() && handler.as<std::string>() == "NextButton");
  }

  // Brings the scene's own cues in line with the widgets the controller set.
  void RefreshScene(bool answer_tapped) {
    if (ended_) return;
    RefreshAnswerCues(answer_tapped);
    RefreshMenu();
  }

  void RefreshAnswerCues(bool answer_tapped) {
    std::string announcement;
    bool changed = false;
    for (AnswerSlot& slot : answers_) {
      const AnswerCue cue = slot.background ? CueFromColor(*slot.background) : AnswerCue::kRest;
      if (cue == AnswerCue::kRight) announcement = "Correct";
      if (cue == AnswerCue::kWrong) announcement = "Wrong";
      if (cue == slot.shown) continue;
      changed = true;
      slot.shown = cue;
      if (Present(slot.button)) {
        slot.button.call<void>("setAttribute", std::string("data-cue"),
                               std::string(cue == AnswerCue::kRight   ? "right"
                                           : cue == AnswerCue::kWrong ? "wrong"
                                                                      : "rest"));
      }
      if (Present(slot.cue)) {
        const bool marked = cue != AnswerCue::kRest;
        slot.cue.set("textContent", std::string(!marked                    ? ""
                                                : cue == AnswerCue::kRight ? "✓"
                                                                           : "✗"));
        slot.cue.call<void>("setAttribute", std::string("aria-label"),
                            std::string(cue == AnswerCue::kRight ? "correct" : "wrong"));
        slot.cue.set("hidden", !marked);
      }
    }
    if (!Present(announcer_) || !(changed || answer_tapped)) return;
    // Emptying the live region first makes a repeated result heard again.
    announcer_.set("textContent", std::string());
    announcer_.set("textContent", announcement);
  }

  // While the menu is open, the question screen behind it is inert and the
  // focus moves into the menu; when it closes, focus returns to the
  // topic-select button.
  void RefreshMenu() {
    const bool open = MenuOpen();
    bool any_shown = false;
    for (const auto& object : objects_) any_shown = any_shown || object->IsSelfShown();
    SetHidden(menu_layer_, !any_shown);
    if (Present(quiz_screen_)) quiz_screen_.set("inert", open);
    if (Present(topic_button_)) {
      topic_button_.call<void>("setAttribute", std::string("aria-expanded"),
                               std::string(open ? "true" : "false"));
    }
    if (open == menu_was_open_) return;
    menu_was_open_ = open;
    if (open) {
      if (Present(first_menu_button_)) first_menu_button_.call<void>("focus");
      return;
    }
    val active = Document()["activeElement"];
    const bool focus_lost = !Present(active) || active == Document()["body"] ||
                            (Present(menu_layer_) && menu_layer_.call<bool>("contains", active));
    if (focus_lost && Present(topic_button_)) topic_button_.call<void>("focus");
  }

  struct AnswerSlot {
    const DomImage* background = nullptr;
    val button = val::undefined();
    val cue = val::undefined();
    AnswerCue shown = AnswerCue::kRest;
  };

  ConsoleLog log_;
  quiz::StandardRandom random_;
  PageQuit quit_;
  REDOdavGameCtrler controller_;

  std::vector<std::unique_ptr<DomLabel>> labels_;
  std::vector<std::unique_ptr<DomImage>> images_;
  std::vector<std::unique_ptr<DomObject>> objects_;

  std::array<AnswerSlot, 4> answers_;
  val quiz_screen_ = val::undefined();
  val menu_layer_ = val::undefined();
  val topic_button_ = val::undefined();
  val first_menu_button_ = val::undefined();
  val ended_screen_ = val::undefined();
  val restart_button_ = val::undefined();
  val announcer_ = val::undefined();
  bool menu_was_open_ = false;

  std::deque<std::string> pending_;
  bool delivering_ = false;
  bool ended_ = false;
};

void PageQuit::Quit(int exit_code) { host_.Quit(exit_code); }

WebHost* g_host = nullptr;

void OnControlClick(val event) {
  if (g_host != nullptr) g_host->OnControlClick(event);
}

// A new run is a fresh load of the page: combined bank, empty history.
void OnRestartClick(val /*event*/) { val::global("location").call<void>("reload"); }

}  // namespace

EMSCRIPTEN_BINDINGS(ppl_quiz_host) {
  emscripten::function("onControlClick", &OnControlClick);
  emscripten::function("onRestartClick", &OnRestartClick);
}

int main() {
  // The host lives as long as the page; the runtime stays up after main.
  g_host = new WebHost();
  g_host->Start();
  return 0;
}
