// Speed of the quiz core: building the four banks, the start-up step, one
// Next tap, and a whole cycle of draws of the combined bank.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "quiz/REDOdavGameCtrler.h"
#include "quiz/standard_random.h"

namespace {

// Widgets that keep what they are given, as a real scene would, and no more.
struct Label final : quiz::TextLabel {
  void SetText(std::string_view t) override { text.assign(t); }
  void SetTextColor(quiz::ColorF c) override { color = c; }
  std::string text;
  quiz::ColorF color;
};
struct Picture final : quiz::Image {
  void SetColor(quiz::ColorF c) override { color = c; }
  quiz::ColorF color;
};
struct Object final : quiz::SceneObject {
  void SetShown(bool s) override { shown = s; }
  bool IsSelfShown() const override { return shown; }
  bool shown = false;
};
struct Log final : quiz::DebugLog {
  void Line(std::string_view l) override { last.assign(l); }
  void Error(std::string_view l) override { last.assign(l); }
  std::string last;
};
struct NoQuit final : quiz::QuitRequest {
  void Quit(int) override {}
};

struct Scene {
  Scene() : random(42), controller(quiz::Platform{random, log, quit}) {
    auto& c = controller;
    c.QuestionText = &question;
    c.Answer1Text = &answers[0];
    c.Answer2Text = &answers[1];
    c.Answer3Text = &answers[2];
    c.Answer4Text = &answers[3];
    c.Answer1BGImage = &backgrounds[0];
    c.Answer2BGImage = &backgrounds[1];
    c.Answer3BGImage = &backgrounds[2];
    c.Answer4BGImage = &backgrounds[3];
    quiz::SceneObject** menu[] = {&c.MenuBG1Img,      &c.MneuBG2Img,     &c.MenuCloseBtn,
                                  &c.MenuMetBtn,      &c.MenuNavBtn,     &c.MenuGenBtn,
                                  &c.MenuAllTopicBtn, &c.MenuExitButton, &c.MenuOrvaneText};
    for (int i = 0; i < 9; ++i) *menu[i] = &objects[i];
    c.TopicSelectButtonText = &topic;
  }
  quiz::StandardRandom random;
  Log log;
  NoQuit quit;
  Label question, topic, answers[4];
  Picture backgrounds[4];
  Object objects[9];
  quiz::REDOdavGameCtrler controller;
};

void BM_ConstructController(benchmark::State& state) {
  for (auto _ : state) {
    auto scene = std::make_unique<Scene>();
    benchmark::DoNotOptimize(scene.get());
  }
}
BENCHMARK(BM_ConstructController)->Unit(benchmark::kMicrosecond);

void BM_StartUp(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) quiz::RunStartUp(scene.controller);
}
BENCHMARK(BM_StartUp);

void BM_NextButton(benchmark::State& state) {
  Scene scene;
  quiz::RunStartUp(scene.controller);
  for (auto _ : state) scene.controller.NextButton();
}
BENCHMARK(BM_NextButton);

// The whole cycle of the combined bank: a topic choice and 400 Next taps,
// the last ones redrawing many times.
void BM_WholeCycleOfTheCombinedBank(benchmark::State& state) {
  Scene scene;
  quiz::RunStartUp(scene.controller);
  for (auto _ : state) {
    scene.objects[6].shown = true;  // the menu is open when All is tapped
    scene.controller.AllTopicButton();
    for (int i = 1; i < 401; ++i) scene.controller.NextButton();
  }
}
BENCHMARK(BM_WholeCycleOfTheCombinedBank)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
