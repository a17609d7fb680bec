/*
 * Stands in for the screen and platform around a controller, so tests can tap its handlers and
 * inspect the result. The controller calls the fakes through their interfaces; widgets keep the
 * last value set, and widgets, log and quit append a line to one shared journal. Random requests
 * are kept apart, in the random source's own list of bounds. FakeScene owns all of it, binds the
 * widgets to the controller on construction, and needs StartAt or RunStartUp before a question is
 * on screen.
 */
#pragma once
// A fake scene for the controller: widgets that remember what was set on
// them, a scripted random source, a captured log and a recorded quit.  Every
// call lands in one journal, so tests can check the order of the steps.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "banks/edition.h"
#include "quiz/REDOdavGameCtrler.h"
#include "quiz/platform.h"

namespace quiz::testing {

using Journal = std::vector<std::string>;

// Scales the channels back to 0..255, so tests can write "(58,58,58,255)". The stream's default
// six significant digits round away the small error of dividing by 255 and multiplying again.
inline std::string Describe(ColorF c) {
  std::ostringstream out;
  out << "(" << c.r * 255 << "," << c.g * 255 << "," << c.b * 255 << "," << c.a * 255 << ")";
  return out.str();
}

struct FakeLabel final : TextLabel {
  // Inside the parentheses, name is the parameter, so the argument is moved into the member of the
  // same name.
  FakeLabel(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
  void SetText(std::string_view value) override {
    // Copied, because the characters behind the view need not outlive the call.
    text = std::string(value);
    journal.push_back(name + ".text=" + text);
  }
  void SetTextColor(ColorF value) override {
    color = value;
    journal.push_back(name + ".color=" + Describe(value));
  }
  std::string name;
  Journal& journal;
  std::string text;
  ColorF color{};
};

struct FakeImage final : Image {
  FakeImage(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
  void SetColor(ColorF value) override {
    color = value;
    journal.push_back(name + ".color=" + Describe(value));
  }
  std::string name;
  Journal& journal;
  ColorF color{};
};

struct FakeObject final : SceneObject {
  FakeObject(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
  // Adds an entry even when the value does not change, so a test can detect hiding an object that
  // is already hidden.
  void SetShown(bool value) override {
    shown = value;
    journal.push_back(name + (value ? ".show" : ".hide"));
  }
  // Adds no journal entry, so a toggle that asks for the state first still leaves only its show or
  // hide lines.
  bool IsSelfShown() const override { return shown; }
  std::string name;
  Journal& journal;
  bool shown = false;
};

// Returns the scripted values first, then values from a seeded generator.
struct ScriptedRandom final : RandomSource {
  explicit ScriptedRandom(uint64_t seed = 1) : engine(seed) {}
  int32_t UniformBelow(int32_t n) override {
    // Recorded before the script is consulted, so scripted draws are counted too.
    bounds.push_back(n);
    if (!script.empty()) {
      // Returned as it is, without a check against n, so a test must script rows that exist in the
      // bank being drawn from.
      const int32_t value = script.front();
      script.pop_front();
      return value;
    }
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine);
  }
  std::deque<int32_t> script;
  std::vector<int32_t> bounds;  // the n of every request, in order
  std::mt19937_64 engine;
};

struct CapturedLog final : DebugLog {
  explicit CapturedLog(Journal& journal) : journal(journal) {}
  void Line(std::string_view line) override {
    lines.emplace_back(line);
    // The journal line has a prefix and the entry in lines does not, so tests can check order in
    // the one and exact text in the other.
    journal.push_back("log:" + std::string(line));
  }
  void Error(std::string_view line) override {
    errors.emplace_back(line);
    journal.push_back("error:" + std::string(line));
  }
  Journal& journal;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

struct RecordedQuit final : QuitRequest {
  explicit RecordedQuit(Journal& journal) : journal(journal) {}
  // Only records the request and returns, so a test can go on tapping after an exit.
  void Quit(int exit_code) override {
    codes.push_back(exit_code);
    journal.push_back("quit:" + std::to_string(exit_code));
  }
  Journal& journal;
  std::vector<int> codes;
};

// The nine menu objects in the order the toggle visits them.
inline const std::vector<std::string>& MenuObjectNames() {
  // Built once, on first use. These strings are also the keys of FakeScene::menu and the prefixes
  // of the journal entries, so their spelling must agree with Bind and the tests.
  static const std::vector<std::string> names = {
      "MenuBG1Img", "MneuBG2Img",      "MenuCloseBtn",   "MenuMetBtn",    "MenuNavBtn",
      "MenuGenBtn", "MenuAllTopicBtn", "MenuExitButton", "MenuOrvaneText"};
  return names;
}

// A whole scene bound to one controller of `edition`.
struct FakeScene {
  explicit FakeScene(uint64_t seed = 1, banks::Edition edition = banks::Edition::kEnglish)
      : random(seed),
        log(journal),
        quit(journal),
        question("QuestionText", journal),
        topic("TopicSelectButtonText", journal),
        labels{FakeLabel("Answer1Text", journal), FakeLabel("Answer2Text", journal),
               FakeLabel("Answer3Text", journal), FakeLabel("Answer4Text", journal)},
        images{FakeImage("Answer1BGImage", journal), FakeImage("Answer2BGImage", journal),
               FakeImage("Answer3BGImage", journal), FakeImage("Answer4BGImage", journal)} {
    for (const std::string& name : MenuObjectNames()) {
      menu.emplace(name, std::make_unique<FakeObject>(name, journal));
    }
    controller = std::make_unique<REDOdavGameCtrler>(Platform{random, log, quit}, edition);
    Bind(*controller);
  }

  // The controller gets plain pointers while the scene keeps ownership. at() throws for a missing
  // name, whereas operator[] would insert an empty entry and bind a null pointer.
  void Bind(REDOdavGameCtrler& c) {
    c.QuestionText = &question;
    c.Answer1Text = &labels[0];
    c.Answer2Text = &labels[1];
    c.Answer3Text = &labels[2];
    c.Answer4Text = &labels[3];
    c.Answer1BGImage = &images[0];
    c.Answer2BGImage = &images[1];
    c.Answer3BGImage = &images[2];
    c.Answer4BGImage = &images[3];
    c.MenuBG1Img = menu.at("MenuBG1Img").get();
    c.MneuBG2Img = menu.at("MneuBG2Img").get();
    c.MenuCloseBtn = menu.at("MenuCloseBtn").get();
    c.MenuMetBtn = menu.at("MenuMetBtn").get();
    c.MenuNavBtn = menu.at("MenuNavBtn").get();
    c.MenuGenBtn = menu.at("MenuGenBtn").get();
    c.MenuAllTopicBtn = menu.at("MenuAllTopicBtn").get();
    c.MenuExitButton = menu.at("MenuExitButton").get();
    c.MenuOrvaneText = menu.at("MenuOrvaneText").get();
    c.TopicSelectButtonText = &topic;
  }

  // Starts up with the first draw scripted to `first_row`.
  void StartAt(int32_t first_row) {
    // Goes to the back of the script, so it is the first draw only if no scripted values are still
    // waiting.
    random.script.push_back(first_row);
    RunStartUp(*controller);
  }

  // Widget values, quit codes and the recorded random bounds are kept; only the journal and the
  // log are emptied.
  void ClearRecords() {
    journal.clear();
    log.lines.clear();
    log.errors.clear();
  }

  // A mixed menu returns false for both arguments, so MenuAllShown(false) is stricter than the
  // negation of MenuAllShown(true).
  bool MenuAllShown(bool shown) const {
    for (const auto& [name, object] : menu) {
      if (object->shown != shown) return false;
    }
    return true;
  }

  // Members are constructed in this order, so the journal has to stay ahead of the fakes that
  // refer to it. Those references and the controller's widget pointers also mean that a scene must
  // stay where it was built.
  Journal journal;
  ScriptedRandom random;
  CapturedLog log;
  RecordedQuit quit;
  FakeLabel question;
  FakeLabel topic;
  FakeLabel labels[4];
  FakeImage images[4];
  // Iterates in alphabetical order, not in the toggle's order; use MenuObjectNames where order
  // matters.
  std::map<std::string, std::unique_ptr<FakeObject>> menu;
  // Declared last, so it is destroyed first, while the widgets it points to still exist.
  std::unique_ptr<REDOdavGameCtrler> controller;
};

}  // namespace quiz::testing
