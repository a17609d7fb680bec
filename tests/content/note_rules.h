#pragma once
// The rules for the notes on wrong answers: the note a student reads after
// picking a wrong answer says why that answer is wrong, and never gives the
// right one away.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "banks/question_row.h"

namespace note_rules {

// The note names or points to another answer by its letter or number:
// "(a)" to "(d)", or "answer a".."answer d" / "answer 1".."answer 4".
// French: "(a)" to "(d)", "a)" to "d)" (the letter not preceded by a letter
// or digit), or "réponse", "choix" or "option" followed by a letter b to d
// or a digit 1 to 4, or by "a" ending the phrase (a mark, "et", "ou" or the
// end of the note follows: "la réponse a est" is not told from the verb, so
// it is left alone).
bool PointsToAnAnswer(std::string_view note, banks::Edition edition = banks::Edition::kEnglish);

// The note on answer `noted` quotes the key: it holds the whole key text
// (from 8 characters, ignoring case and a final full stop), five words in a
// row of the key that neither the noted answer nor the question holds, or a
// number of the key that neither of them holds.
bool QuotesTheKey(const banks::QuestionRow& row, int noted, std::string_view note,
                  banks::Edition edition = banks::Edition::kEnglish);

// The note dismisses its answer by pointing at the others ("one of the
// listed answers ...", "one listed answer ..."; French "l’une des réponses
// proposées", "une réponse proposée", "des réponses de la liste"), in any
// capitalization, instead of teaching anything.
bool LeansOnTheListedAnswers(std::string_view note,
                             banks::Edition edition = banks::Edition::kEnglish);

// Every way the notes of `row` break the rules: the key's note empty and
// each wrong answer's present, 15 to 200 characters (French 250), one or two
// sentences, the cells' characters and spacing, no pointer to an answer, no
// quote of the key, and a wrong "none of the above" not dismissed by leaning
// on the listed answers.  Empty when they keep them all.
std::vector<std::string> NoteFaults(const banks::QuestionRow& row,
                                    banks::Edition edition = banks::Edition::kEnglish);

// For each row of a bank, in row order, its notes that repeat, character for
// character, a note that comes earlier in the bank (in an earlier row, or
// earlier in the same row), each fault naming that earlier row and note.  A
// text found three times gives a fault for every pair.
std::vector<std::vector<std::string>> RepeatedNotes(std::span<const banks::QuestionRow> rows);

}  // namespace note_rules
