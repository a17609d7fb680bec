// The controller of each edition: the banks it builds are that edition's
// tables, its topic label speaks the edition's language, and its debug log
// is word for word the same in both editions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "banks/edition.h"
#include "controller_probe.h"
#include "fake_scene.h"

namespace {

using banks::Edition;
using banks::Topic;
using quiz::ControllerProbe;
using quiz::REDOdavGameCtrler;
using quiz::testing::FakeScene;

using Handler = void (REDOdavGameCtrler::*)();

// The label after start-up (no handler) or after choosing a topic, in each
// edition, spelled out here rather than taken from the program.  The French
// labels keep a no-break space (U+00A0) before the colon.
TEST(EditionLabels, TheTopicLabelOfEachBankInEachEdition) {
  struct Case {
    Edition edition;
    Handler choose;  // null: right after start-up
    std::string label;
  };
  const Case cases[] = {
      {Edition::kEnglish, nullptr, "Active Topic: All"},
      {Edition::kEnglish, &REDOdavGameCtrler::MetTopicButton, "Active Topic: Met"},
      {Edition::kEnglish, &REDOdavGameCtrler::NavTopicButton, "Active Topic: Nav"},
      {Edition::kEnglish, &REDOdavGameCtrler::GenTopicButton, "Active Topic: Gen"},
      {Edition::kEnglish, &REDOdavGameCtrler::AllTopicButton, "Active Topic: All"},
      {Edition::kFrench, nullptr, "Sujet actif\u00a0: Tous"},
      {Edition::kFrench, &REDOdavGameCtrler::MetTopicButton, "Sujet actif\u00a0: M\u00e9t\u00e9o"},
      {Edition::kFrench, &REDOdavGameCtrler::NavTopicButton, "Sujet actif\u00a0: Navigation"},
      {Edition::kFrench, &REDOdavGameCtrler::GenTopicButton,
       "Sujet actif\u00a0: Connaissances g\u00e9n\u00e9rales"},
      {Edition::kFrench, &REDOdavGameCtrler::AllTopicButton, "Sujet actif\u00a0: Tous"},
  };
  for (const Case& c : cases) {
    FakeScene scene(1, c.edition);
    scene.StartAt(3);
    scene.controller->TopicMenuCtr();
    if (c.choose != nullptr) (scene.controller.get()->*c.choose)();
    EXPECT_EQ(scene.topic.text, c.label) << banks::EditionCode(c.edition);
  }
}

// Both editions through one script of taps with the same draws: every log
// line is the same, and so is every label write except the topic label's
// text.  The answer verdicts agree because both tables key each row alike.
TEST(EditionLog, TheSameLinesInBothEditions) {
  const auto run = [](Edition edition) {
    FakeScene scene(7, edition);
    scene.StartAt(400);
    REDOdavGameCtrler& c = *scene.controller;
    c.Answer1Button();
    c.Answer3Button();
    for (int i = 0; i < 5; ++i) c.NextButton();
    c.TopicMenuCtr();
    c.MetTopicButton();
    c.Answer2Button();
    c.TopicMenuCtr();
    c.GenTopicButton();
    c.Answer4Button();
    c.TopicMenuCtr();
    c.NavTopicButton();
    c.TopicMenuCtr();
    c.AllTopicButton();
    c.NextButton();
    return scene.log.lines;
  };
  const std::vector<std::string> english = run(Edition::kEnglish);
  const std::vector<std::string> french = run(Edition::kFrench);
  EXPECT_EQ(french, english);
  ASSERT_GE(english.size(), 2u);
  EXPECT_EQ(english[0], "Random Number Rolled: 400");
  EXPECT_EQ(english[1], "Total Questions: 401");
}

// The four banks of each edition hold its tables: each topic bank the rows
// of TopicRows(edition, topic), the combined bank the three in order.
TEST(EditionBanks, EachEditionBuildsItsOwnTables) {
  for (Edition edition : banks::kEditions) {
    FakeScene scene(1, edition);
    const REDOdavGameCtrler& c = *scene.controller;
    struct Part {
      Topic topic;
      const banks::QuestionBank& bank;
      int32_t first_all_row;
    };
    const Part parts[] = {{Topic::kMet, ControllerProbe::Met(c), 0},
                          {Topic::kNav, ControllerProbe::Nav(c), 115},
                          {Topic::kGen, ControllerProbe::Gen(c), 222}};
    const banks::QuestionBank& all = ControllerProbe::All(c);
    for (const Part& part : parts) {
      const std::span<const banks::QuestionRow> rows = banks::TopicRows(edition, part.topic);
      ASSERT_EQ(part.bank.RowCount(), static_cast<int32_t>(rows.size()));
      for (int32_t r = 0; r < part.bank.RowCount(); ++r) {
        for (int col = 0; col < banks::kRowWidth; ++col) {
          const std::string_view cell = rows[static_cast<std::size_t>(r)].Cell(col);
          ASSERT_EQ(part.bank.Get(r, col), cell)
              << banks::EditionCode(edition) << " " << part.bank.Name() << " " << r;
          ASSERT_EQ(all.Get(part.first_all_row + r, col), cell);
        }
      }
    }
    EXPECT_EQ(all.RowCount(), 401);
  }
}

// The French edition carries an English table exactly where its French one
// is not written yet, and says so; the English edition is English
// throughout.
TEST(EditionBanks, TheFrenchEditionCarriesEnglishExactlyWhereItSaysSo) {
  for (Topic topic : banks::kTopics) {
    const auto english = banks::TopicRows(Edition::kEnglish, topic);
    const auto french = banks::TopicRows(Edition::kFrench, topic);
    const bool carried = french.data() == english.data();
    EXPECT_EQ(carried, !banks::InEditionLanguage(Edition::kFrench, topic))
        << banks::TopicBankName(topic);
    EXPECT_EQ(french.size(), english.size()) << banks::TopicBankName(topic);
    EXPECT_TRUE(banks::InEditionLanguage(Edition::kEnglish, topic));
  }
}

}  // namespace
