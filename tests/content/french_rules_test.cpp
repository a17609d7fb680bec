// The rules in their French form: the recognisers on hand-made French texts
// (a detector that misreads French would pass a faulty table or fail a right
// one), then the typography of every text of each French table.
//
// Run one table with --gtest_filter='*/FrMet'.

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bank_figures.h"
#include "french_typography.h"
#include "note_rules.h"
#include "surface_cues.h"
#include "topic_banks.h"

namespace {

using bank_figures::CrossRef;
using bank_figures::kFrench;
using banks::QuestionRow;

// ---- Characters and sentences ----------------------------------------------

TEST(FrenchRecognisers, CharactersOfTheFrenchTexts) {
  // Iterating a char32_t string gives one code point per step, so é or œ arrives whole instead of
  // as UTF-8 bytes. The cast to int makes a failure print the decimal code point, which also
  // identifies characters that look alike or are blank, such as U+00A0.
  for (char32_t ok : std::u32string_view(U"aZ09 %&()*+,-./:;=?_!°±–—’«»\u00A0éèêàçœÉÀÇŒÙÿ")) {
    EXPECT_TRUE(bank_figures::IsAllowedCodePoint(ok, kFrench)) << int(ok);
  }
  // The ASCII quotes and the English curly quotes are written ’ and « » in
  // French; the ordinal º is no degree sign.
  for (char32_t bad : std::u32string_view(U"'\"‘“”º×…\u202F\u00E1\u00F1#")) {
    EXPECT_FALSE(bank_figures::IsAllowedCodePoint(bad, kFrench)) << int(bad);
  }
  // The English set stays as it was: no French letter, no guillemets.
  for (char32_t english_only : std::u32string_view(U"é«»\u00A0!")) {
    // Without a second argument the English rules apply, so this call guards the default against
    // any widening of the French set.
    EXPECT_FALSE(bank_figures::IsAllowedCodePoint(english_only)) << int(english_only);
  }
  // The results are byte offsets from zero: in "1000' et l'air" the mark after the digits is at 4
  // and the one after l is at 10. Both are reported, so in French the ASCII mark is misplaced as a
  // foot sign as well as in an elision.
  EXPECT_EQ(bank_figures::MisplacedApostrophes("1000' et l'air", kFrench),
            (std::vector<std::size_t>{4, 10}));
}

TEST(FrenchRecognisers, SentenceBreaksAndSentences) {
  struct Case {
    std::string_view text;
    // Byte offset of the mark that ends the first sentence, for each break with a single space. An
    // accented letter before the mark counts as two bytes: in "Il gèle." the è fills bytes 4 and
    // 5, which puts the period at 8.
    std::vector<std::size_t> breaks;
  };
  // The cases come in pairs: one space after the mark is reported, two spaces are accepted. What
  // follows matters too, since a lower-case word after the period, as in "Il gèle. à 0 °C", begins
  // no sentence and gives no break.
  const Case cases[] = {
      {"Il pleut. Ensuite il neige.", {8}},
      {"Il pleut.  Ensuite il neige.", {}},
      {"Pourquoi? Parce que.", {8}},
      {"Pourquoi?  Parce que.", {}},
      {"Attention! Le givre.", {9}},
      {"Il gèle. \u00C9videmment.", {8}},          // an accented capital begins a sentence
      {"Il gèle.\u00A0Ensuite.", {8}},             // a no-break space is one space
      {"Près de St. John’s, le brouillard.", {}},  // an abbreviation
      {"Il gèle. à 0 °C", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bank_figures::SingleSpacedSentenceBreaks(c.text, kFrench), c.breaks) << c.text;
  }
  // A mark ends a sentence whether it is set off by a space, as in "Deux !", or joined to the
  // word, as in "Quatre!", so a text with faulty spacing is still counted correctly.
  EXPECT_EQ(bank_figures::SentenceCount("Un.  Deux !  Trois ?  Quatre!  Cinq.", kFrench), 5);
  EXPECT_EQ(bank_figures::SentenceCount("Un.  Deux!  Trois.", kFrench), 3);
  EXPECT_EQ(bank_figures::SentenceCount("Un.  Deux!  Trois."), 2);  // English has no "!"
}

// ---- Typography --------------------------------------------------------------

TEST(FrenchRecognisers, TypographyFindsEachFault) {
  struct Case {
    std::string_view text;
    // These are prefixes: the loop below compares with starts_with, so whatever a message adds
    // after its fixed opening is not checked.
    std::vector<std::string> faults;  // the start of each fault, in order
  };
  // Marks differ in the space they take. A colon after a word needs U+00A0, yet the one in 1:250
  // 000 stands between digits and passes. For ? ; and ! any space is a fault, the no-break one
  // included. Figures depend on what follows them: 1500 before pi must be grouped, while the codes
  // 7700 and 1200 have no unit and stay as they are. The points in 602.14 and 091.171 belong to
  // rule numbers and pass, but the one in 1.5 NM is a decimal point and does not.
  const Case cases[] = {
      // Right as written.
      {"La température est de 15\u00A0°C à 3\u00A0000\u00A0pi\u00A0: 29,92\u00A0po Hg.", {}},
      {"Le vent\u00A0: 31009KT, cap 140°V, déclinaison 19°O, radial 090R à 1721Z.", {}},
      {"«\u00A0Vrai\u00A0» ou «\u00A0faux\u00A0»?", {}},
      {"Une huile SAE 15W-50 s’utilise par temps froid.", {}},
      {"Le rapport est 1:250\u00A0000; soit 1\u00A0h\u00A020\u00A0min.", {}},
      {"À\u00A05\u00A0%, 10\u00A0000\u00A0pi et 122,8\u00A0MHz, code 7700 ou 1200.", {}},
      // The marks.
      {"Le vent: fort", {"no no-break space before \":\""}},
      {"Le vent : fort", {"an ordinary space before \":\""}},
      {"Vrai ? Oui\u00A0; non !",
       {"a space before \"?\"", "a space before \";\"", "a space before \"!\""}},
      {"«Vrai» et «\u00A0faux»",
       {"« not followed by U+00A0", "» not preceded by U+00A0", "» not preceded by U+00A0"}},
      {"«\u00A0ouvert", {"« not closed by »"}},
      // Numbers.
      {"Réglez 29.92\u00A0po Hg.", {"a decimal point"}},
      {"Selon l’article 602.14 du RAC et la règle FAR\u00A091.171, à 1.5\u00A0NM.",
       {"a decimal point"}},
      {"À 1 500\u00A0pi.", {"an ordinary space between groups of thousands"}},
      {"À 36000\u00A0pi.", {"thousands not grouped"}},
      {"À 1500\u00A0pi.", {"a quantity of four digits not grouped"}},
      {"À 1013,25\u00A0hPa.", {"a quantity of four digits not grouped"}},
      {"À 15 °C et 120 kt.",
       {"an ordinary space between a number and its unit",
        "an ordinary space between a number and its unit"}},
      {"À 15°C, 45% et 3\u00A0000pi.",
       {"a unit glued to its number", "a unit glued to its number", "a unit glued to its number"}},
      {"Durée 1h20.", {"a unit glued to its number"}},
      {"Cap 140°T, variation 19°W.",
       {"a true direction in English", "a west variation in English"}},
      // Answers named in the English form, spaces beside no-break spaces.
      {"Ni (a) ni b).", {"an answer named as in English"}},
      {"Le vent\u00A0 est fort.", {"a no-break space beside another space"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> faults = french_typography::Faults(c.text);
    // The assertion must come before the loop, which indexes c.faults by the positions of faults;
    // with unequal lengths it could read past the end. A mismatch leaves the whole test, so later
    // cases are not run.
    ASSERT_EQ(faults.size(), c.faults.size()) << c.text << "\n" << testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i) {
      EXPECT_TRUE(faults[i].starts_with(c.faults[i])) << c.text << "\n" << faults[i];
    }
  }
}

// ---- Numbers -------------------------------------------------------------------

TEST(FrenchRecognisers, NumbersInFrenchNotation) {
  // The same numbers as the English notation gives, in the common form.
  EXPECT_EQ(
      bank_figures::NumbersIn(
          "1\u00A0500\u00A0pi, 29,92\u00A0po Hg, 1,5\u00A0°C/1\u00A0000\u00A0pi, 36\u00A0000, 090R",
          kFrench),
      (std::vector<std::string>{"1500", "29.92", "1.5", "1000", "36000", "090"}));
  // The English call reads comma and point the other way round, yet must return the same strings
  // as the French one above. That common form drops the grouping, writes decimals with a point and
  // keeps leading zeros: 36,000 and 36 000 both become 36000, 29,92 becomes 29.92, and 090R gives
  // 090.
  EXPECT_EQ(bank_figures::NumbersIn("1,500 ft, 29.92\"Hg, 1.5°C/1000', 36,000, 090R"),
            (std::vector<std::string>{"1500", "29.92", "1.5", "1000", "36000", "090"}));
  // An ordinary space does not group, and a list's comma is followed by a space.
  EXPECT_EQ(bank_figures::NumbersIn("1 500 et 10, 20", kFrench),
            (std::vector<std::string>{"1", "500", "10", "20"}));
  // A no-break space before a unit, or before four digits, is no thousands space.
  EXPECT_EQ(bank_figures::NumbersIn("5\u00A0NM 10\u00A01234", kFrench),
            (std::vector<std::string>{"5", "10", "1234"}));
  // Unlike NumbersIn, NumberTexts returns each number as it is spelled in the text, with its
  // no-break space or decimal comma intact.
  EXPECT_EQ(bank_figures::NumberTexts("Soit 4\u00A0000\u00A0pi AGL ou 2,5.", kFrench),
            (std::vector<std::string>{"4\u00A0000", "2,5"}));
  // The result holds the numbers of the first text that the second lacks. Extra numbers in the
  // second, here 22, 12 and 2,5, do not matter.
  EXPECT_EQ(bank_figures::MissingNumbers("4\u00A0000\u00A0pi AGL",
                                         "(22 − 12) ÷ 2,5 × 1\u00A0000 = 4\u00A0000", kFrench),
            std::vector<std::string>{});
  // In French notation the comma in "4,000" is a decimal comma, so the text does not contain four
  // thousand. The missing number is reported in the common form, 4000, and not as it was spelled.
  EXPECT_EQ(bank_figures::MissingNumbers("4\u00A0000\u00A0pi", "soit 4,000", kFrench),
            std::vector<std::string>{"4000"});
}

// ---- Cross-references ---------------------------------------------------------

TEST(FrenchRecognisers, CrossReferencesInTheirFrenchForms) {
  struct Case {
    std::string_view french;
    std::string_view english;
    CrossRef kind;
    // The letters named, in lower case and without brackets. It stays empty for the kinds that
    // refer to the answers by phrase, such as kAll, and for ordinary answers.
    std::string_view letters;
  };
  // Each row pairs a French text with an English one that must give the same kind and letters, so
  // the two sets of patterns are held to one classification. Letters count even with other words
  // between them, as in the two hemispheres, which still yield "ab".
  const Case cases[] = {
      {"toutes ces réponses.", "all of the above.", CrossRef::kAll, ""},
      {"Aucune de ces réponses.", "None of the above.", CrossRef::kNone, ""},
      {"n’importe laquelle de ces réponses.", "any of the above.", CrossRef::kAny, ""},
      {"l’une ou l’autre de ces réponses.", "either of the above.", CrossRef::kEither, ""},
      {"une combinaison de toutes ces réponses.", "a combination of all of these.",
       CrossRef::kCombination, ""},
      {"a) et b).", "(a) and (b).", CrossRef::kLetters, "ab"},
      {"ni a) ni b)", "neither (a) nor (b)", CrossRef::kLetters, "ab"},
      {"à la fois a) et c).", "both (a) and (c).", CrossRef::kLetters, "ac"},
      {"a) dans l’hémisphère Nord, b) dans l’hémisphère Sud.",
       "(a) in the Northern hemisphere, (b) in the Southern hemisphere.", CrossRef::kLetters, "ab"},
      {"de la pluie.", "rain.", CrossRef::kNotCrossRef, ""},
      // A letter inside a word, or after a digit, names no answer.
      {"un front (voir la carte)", "a front", CrossRef::kNotCrossRef, ""},
      {"le cas 2a) ou Fa)", "case", CrossRef::kNotCrossRef, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bank_figures::CrossRefKind(c.french, kFrench), c.kind) << c.french;
    EXPECT_EQ(bank_figures::CrossRefKind(c.english), c.kind) << c.english;
    EXPECT_EQ(bank_figures::LettersNamed(c.french, kFrench), c.letters) << c.french;
    EXPECT_EQ(bank_figures::LettersNamed(c.english), c.letters) << c.english;
    // Being a cross-reference must agree with having a known kind; a new kind that
    // IsCrossRefAnswer does not recognise would fail here.
    EXPECT_EQ(bank_figures::IsCrossRefAnswer(c.french, kFrench), c.kind != CrossRef::kNotCrossRef);
  }
  // Another phrase with "ces réponses" is read as a cross-reference of no
  // known form, which the rules report.
  EXPECT_TRUE(bank_figures::HasCrossRefPhrase("la plupart de ces réponses", kFrench));
  // The kind alone cannot set this phrase apart from an ordinary answer, since "de la pluie."
  // above gives kNotCrossRef too. It takes the phrase check as well to show that the answer refers
  // to the others in an unknown form.
  EXPECT_EQ(bank_figures::CrossRefKind("la plupart de ces réponses", kFrench),
            CrossRef::kNotCrossRef);

  // IsAllOfTheAbove is wider than CrossRef::kAll: the next two lines show that it also accepts the
  // combination and "any" forms, which CrossRefKind keeps apart.
  EXPECT_TRUE(surface_cues::IsAllOfTheAbove("Toutes ces réponses.", kFrench));
  EXPECT_TRUE(surface_cues::IsAllOfTheAbove("une combinaison de toutes ces réponses", kFrench));
  EXPECT_TRUE(surface_cues::IsAllOfTheAbove("n’importe laquelle de ces réponses", kFrench));
  EXPECT_FALSE(surface_cues::IsAllOfTheAbove("aucune de ces réponses", kFrench));
  // Matching ignores case for accented letters too, so É in RÉPONSES must fold to é; folding ASCII
  // alone would miss this answer.
  EXPECT_TRUE(surface_cues::IsNoneOfTheAbove("AUCUNE DE CES RÉPONSES", kFrench));
  EXPECT_FALSE(surface_cues::IsNoneOfTheAbove("a) et b)", kFrench));
}

// ---- Words ---------------------------------------------------------------------

TEST(FrenchRecognisers, WordsSplitOnFrenchLetters) {
  // The curly apostrophe and the hyphen both separate words, so an elided article stays as the
  // one-letter word "l". Accents are kept, and œ counts as a letter inside its word.
  EXPECT_EQ(bank_figures::LowerWords("L’Altitude-Pression ÉLEVÉE, œil"),
            (std::vector<std::string>{"l", "altitude", "pression", "élevée", "œil"}));
  // The capitals here do not share one distance to their small letters: É and À lie 0x20 below
  // theirs, Œ is followed directly by œ, and Ÿ (U+0178) folds back to ÿ (U+00FF). Punctuation and
  // spaces pass through unchanged.
  EXPECT_EQ(bank_figures::FoldLower("ÉTÉ À L’ŒIL Ÿ"), "été à l’œil ÿ");
  // "été" has three letters, not five bytes, so it is no distinctive word;
  // "dans" and "suivantes" are common words; "brouillard" is distinctive.
  EXPECT_EQ(bank_figures::EchoedQuestionWords(
                "Lequel des énoncés suivants décrit le brouillard dans une vallée en été ?",
                "un brouillard de vallée, dans la vallée, en été", kFrench),
            2);  // brouillard, vallée
  EXPECT_TRUE(bank_figures::HasAbsoluteWord("Il gèle toujours.", kFrench));
  EXPECT_TRUE(bank_figures::HasAbsoluteWord("Uniquement la nuit.", kFrench));
  EXPECT_FALSE(bank_figures::HasAbsoluteWord("Il gèle souvent.", kFrench));
  EXPECT_TRUE(
      bank_figures::AsksFollowingFalseOrNot("Lequel des énoncés suivants est faux ?", kFrench));
  // A negation split around the verb, "NE donne PAS", counts like the word "faux", even though the
  // question has no "suivants".
  EXPECT_TRUE(bank_figures::AsksFollowingFalseOrNot("Quel nuage NE donne PAS de grêle ?", kFrench));
  EXPECT_FALSE(bank_figures::AsksFollowingFalseOrNot("Quel nuage donne de la grêle ?", kFrench));
  // Surface cues split on French letters too: "élevée" is shared whole.
  const QuestionRow row = {
      "Q ?", "pression élevée", "pression basse", "température élevée", "vent", "1", "1"};
  // Answer 1 shares "pression" with answer 2 and "élevée" with answer 3, which makes 2. Splitting
  // at the accented bytes would break "élevée" into pieces and change the count.
  EXPECT_EQ(surface_cues::SharedWords(row, 1), 2);
}

// ---- Notes and explanations --------------------------------------------------

QuestionRow Row(std::string_view question, std::string_view a1, std::string_view a2,
                std::string_view a3, std::string_view a4, std::string_view key,
                std::string_view explanation, std::array<std::string_view, 4> notes = {}) {
  // The literal "1" fills the field after the key and is the same for every row built here. Notes
  // left out become four empty views, so a test of explanations need not supply any.
  return {question, a1, a2, a3, a4, key, "1", explanation, notes};
}

TEST(FrenchRecognisers, NotePointers) {
  struct Case {
    std::string_view note;
    bool points;
  };
  // The letter a is the delicate case, because it is also a verb. "la réponse a." at the end of a
  // sentence, or "la réponse a et la b", names an answer; "réponse a le" and "réponse a tort" do
  // not. A digit, as in "la réponse 3", points just as a letter does.
  const Case cases[] = {
      {"Voyez plutôt la réponse b.", true},
      {"Comme le dit la réponse 3, c’est faux.", true},
      {"Le choix c est meilleur.", true},
      {"Relisez la réponse a.", true},
      {"Entre la réponse a et la b, une seule convient.", true},
      {"a) est la bonne.", true},
      {"Comme en (c), l’air se refroidit.", true},
      {"Comme d) le dit.", true},
      // "a" as the verb, and letters inside words, are no pointer.
      {"Cette réponse a le mauvais signe.", false},
      {"Une telle réponse a tort : l’air se réchauffe.", false},
      {"Le front (froid) passe.", false},
      {"La réponse dépend du vent.", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(note_rules::PointsToAnAnswer(c.note, kFrench), c.points) << c.note;
  }
}

TEST(FrenchRecognisers, NoteAndExplanationFaults) {
  const std::string_view q =
      "Un aérodrome à 1\u00A0250\u00A0pi ASL affiche 30,22\u00A0po Hg.  Son altitude-pression "
      "est\u00A0:";
  // One character over the limit; the next string is exactly at it, so the pair pins 250 as the
  // last length accepted. Both must be declared before the cases and outlive them, because the
  // cases hold only string views into them.
  const std::string long_note(251, 'x');
  const std::string longest_note(250, 'x');
  struct Case {
    std::array<std::string_view, 4> notes;
    std::vector<std::string> faults;
  };
  // The key is answer 2, 950 pi, which is 1 250 − 300; adding instead gives answer 1, 1 550. The
  // first note may therefore mention 300 pi, which is not the key's figure. The second note is
  // empty in every case and sits on the key: it brings no fault, although its length is below 15.
  // Faults are expected in note order, and one note can have several, as note 3 does in the last
  // case.
  const Case cases[] = {
      {{"Ajouter les 300\u00A0pi au lieu de les soustraire donne ce résultat.", "",
        "C’est l’altitude de l’aérodrome elle-même, sans correction.", longest_note},
       {}},
      {{"Trop court.", "", long_note, "Un.  Deux !  Trois phrases ici."},
       {"note 1: 11 characters, outside 15 to 250", "note 3: 251 characters, outside 15 to 250",
        "note 4: 3 sentences, over 2"}},
      // The key's number quoted, its letter pointed to, an ASCII apostrophe.
      {{"Soustraire donne 950\u00A0pi, donc c’est faux.", "",
        "C'est l’altitude de l’aérodrome, voyez la réponse b.", "Faux. La bonne est ailleurs."},
       {"note 1: quotes the key", "note 3: an ASCII apostrophe (write ’)",
        "note 3: points to an answer by its letter", "note 4: a sentence break with one space"}},
  };
  for (const Case& c : cases) {
    const QuestionRow row = Row(q, "1\u00A0550\u00A0pi", "950\u00A0pi", "1\u00A0250\u00A0pi",
                                "300\u00A0pi", "2", "", c.notes);
    EXPECT_EQ(note_rules::NoteFaults(row, kFrench), c.faults) << c.notes[0];
  }
  // A wrong « aucune de ces réponses » is not waved away by pointing at the
  // listed answers; the same words on another answer's note are no fault.
  const std::string none_fault =
      "note 4: dismisses \"none of the above\" by pointing at the listed answers";
  // Only the text of answer 4 changes between the two passes. The notes stay identical, so a fault
  // in the first pass and none in the second shows that the rule depends on the answer the note
  // belongs to.
  for (std::string_view answer4 : {"aucune de ces réponses.", "de la grêle."}) {
    const QuestionRow none =
        Row("La cause première de tout vent est\u00A0:", "le frottement avec le sol.",
            "le chauffage inégal par le soleil.", "la rotation de la Terre.", answer4, "2", "",
            {"Le frottement freine l’air en mouvement; il ne le met pas en marche.", "",
             "La rotation de la Terre ne fait que dévier l’air.",
             "L’une des réponses proposées donne la cause, donc ce choix est faux."});
    const std::vector<std::string> expected = answer4.starts_with("aucune")
                                                  ? std::vector<std::string>{none_fault}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(note_rules::NoteFaults(none, kFrench), expected) << answer4;
  }

  // The key quoted whole, whatever the case of its accented capitals.
  const QuestionRow words =
      Row("Une masse d’air qui se déplace sur une surface froide devient\u00A0:", "plus instable.",
          "ÉLEVÉE ET STABLE.", "x", "y", "2", "");
  // The key is in capitals and ends with a period, while the note has it in small letters followed
  // by a comma, so the match must ignore both case and the closing mark.
  EXPECT_TRUE(
      note_rules::QuotesTheKey(words, 1, "Elle devient élevée et stable, au contraire.", kFrench));
  EXPECT_FALSE(note_rules::QuotesTheKey(words, 1, "Elle se refroidit par le bas.", kFrench));

  struct Explained {
    std::string_view key_answer;
    std::string_view explanation;
    std::vector<std::string> faults;
  };
  // The upper limit is inclusive: 375 characters pass and 376 do not. The rows using these strings
  // have "x" as the key, which contains no number, so length is the only rule they can break.
  const std::string longest(375, 'x');
  const std::string too_long(376, 'x');
  // In the first case (22 - 12) / 2,5 is 4, and times 1 000 gives the keyed 4 000. The fourth case
  // shows that the number must appear in digits, since "quatre mille pieds" does not state it. An
  // explanation may have three sentences, one more than a note.
  const Explained explained[] = {
      {"4\u00A0000\u00A0pi AGL",
       "La base est (22 - 12) / 2,5 x 1\u00A0000 = 4\u00A0000\u00A0pi AGL.",
       {}},
      {"x", longest, {}},
      {"x", too_long, {"376 characters, outside 40 to 375"}},
      {"4\u00A0000\u00A0pi AGL",
       "La base se trouve à quatre mille pieds, là où l’air se sature.",
       {"does not state the keyed number 4000"}},
      {"x", "Un.  Deux !  Trois.  Quatre phrases, c’est une de trop ici.", {"4 sentences, over 3"}},
  };
  for (const Explained& e : explained) {
    // The key is fixed at "1", so key_answer goes in as answer 1 and the other three are fillers.
    const QuestionRow row = Row("Q ?", e.key_answer, "b", "c", "d", "1", e.explanation);
    EXPECT_EQ(bank_figures::ExplanationFaults(row, kFrench), e.faults) << e.explanation;
  }
}

// ---- The French tables ---------------------------------------------------------

class FrenchRules : public testing::TestWithParam<topic_banks::TopicBank> {};

// Every text of the table, its cells, its explanations and its notes, in
// Canadian French typography.
TEST_P(FrenchRules, EveryTextFollowsCanadianFrenchTypography) {
  // These labels are matched by position with the texts array in the lambda, so the two must keep
  // the same order and length; a field added to one alone would put faults under the wrong name or
  // read past the end. Being static, the array can be used in the lambda without a capture.
  static constexpr const char* kFields[] = {"question", "answer 1",    "answer 2", "answer 3",
                                            "answer 4", "explanation", "note 1",   "note 2",
                                            "note 3",   "note 4"};
  // The lambda checks one row and returns its faults; FaultsByRow applies it to the table and
  // gathers the result in rows, which is tested below, and lines, which is shown on failure.
  const topic_banks::RowFaults faults =
      topic_banks::FaultsByRow(GetParam(), "", [](const QuestionRow& row) {
        const std::array<std::string_view, 10> texts = {
            row.question,    row.answer1,  row.answer2,  row.answer3,  row.answer4,
            row.explanation, row.notes[0], row.notes[1], row.notes[2], row.notes[3]};
        std::vector<std::string> found;
        for (std::size_t f = 0; f < texts.size(); ++f) {
          for (const std::string& fault : french_typography::Faults(texts[f])) {
            // Every fault is prefixed with its field, because the ten texts of a row end up in a
            // single list.
            found.push_back(std::string(kFields[f]) + ": " + fault);
          }
        }
        return found;
      });
  // Printed whether or not the test passes, so the log shows the count against the size of the
  // table even for a table without faults.
  std::cout << GetParam().name << ": rows with a typography fault " << faults.rows << " of "
            << GetParam().rows().size() << " (target 0)\n";
  EXPECT_EQ(faults.rows, 0) << faults.lines;
}

// Each table in kFrenchBanks becomes a test of its own, with a name built by BankParamName, so a
// faulty table fails without hiding the result of the others.
INSTANTIATE_TEST_SUITE_P(FrenchTables, FrenchRules, testing::ValuesIn(topic_banks::kFrenchBanks),
                         topic_banks::BankParamName);
// GoogleTest reports a parameterised suite that ends up with no tests as a failure; this line
// allows that state, as when kFrenchBanks is empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FrenchRules);

}  // namespace
