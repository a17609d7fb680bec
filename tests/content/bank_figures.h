#pragma once
// Measuring the question banks: how the content checks recognise each kind of
// row (cross-referencing answers, combination rows, gap questions, question
// endings) and the figures counted over a bank.  Lengths count Unicode code
// points, not bytes.
//
// The rules are the same in both editions; where the language needs its own
// form (its characters, its cross-references, its numbers, its words) a
// function takes the edition, English unless told.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "banks/question_row.h"

namespace bank_figures {

using banks::Edition;
inline constexpr Edition kEnglish = Edition::kEnglish;
inline constexpr Edition kFrench = Edition::kFrench;

// ---- Text helpers --------------------------------------------------------

// The code points of a UTF-8 text, or nullopt when the bytes are not valid
// UTF-8 (bad lead or continuation byte, truncated, overlong, surrogate, or
// beyond U+10FFFF).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

// The UTF-8 spelling of code points.
std::string EncodeUtf8(std::u32string_view text);

// Number of code points; a text that is not valid UTF-8 counts its bytes.
int CodePointLength(std::string_view text);

// Occurrences of `needle` in `text`, counted without overlap.
int CountOf(std::string_view text, std::string_view needle);

// The text in ASCII lower case.
std::string AsciiLower(std::string_view text);

// The text in lower case: ASCII and the upper-case letters of French
// (À to Þ, Œ, Ÿ).  The same as AsciiLower on a text without them.
std::string FoldLower(std::string_view text);

// A letter of the texts' alphabet: an ASCII letter or a letter of the Latin-1
// block and Œ œ Ÿ (French letters).  Not º or ª, which the English cells use
// as signs.
bool IsLetter(char32_t cp);
bool IsUpperLetter(char32_t cp);
bool IsLowerLetter(char32_t cp);

// A share as a percentage with one decimal, as the checks print it ("25.0%").
std::string Percent(double share);

// "U+00B0" style name of a code point.
std::string CodePointName(char32_t cp);

// ---- Per-text rules ------------------------------------------------------

// English: ASCII letters, digits, space, the marks " % & ' ( ) * + , - . / :
// ; = ? _ and the nine specials below.  French: ASCII letters, digits, space,
// the marks % & ( ) * + , - . / : ; = ? _ !, the French letters (à â æ ç é è
// ê ë î ï ô œ ù û ü ÿ and their capitals), ° ± – — ’ « » and the no-break
// space U+00A0; no ASCII ' or " (the French texts write ’ and « »), and none
// of the English quotes ‘ “ ” or the ordinal º.
bool IsAllowedCodePoint(char32_t cp, Edition edition = kEnglish);

// Byte offsets of each sentence end followed by exactly one space and an
// upper-case letter: sentence breaks that should have two spaces.  English:
// "." or "?" and one space, where the "." does not end ft., approx., e.g.,
// i.e., vs., Gal. or U.S.  French: ".", "?" or "!" and one space or one
// no-break space, where the "." does not end St. or Ste.
std::vector<std::size_t> SingleSpacedSentenceBreaks(std::string_view text,
                                                    Edition edition = kEnglish);

// Byte offsets of each misplaced ASCII apostrophe.  English: one that does not
// follow a digit (the apostrophe is only the foot mark, as in 1000' or
// 44°00'N).  French: every one (the French texts write ’ and "pi").
std::vector<std::size_t> MisplacedApostrophes(std::string_view text, Edition edition = kEnglish);

// ---- Recognising kinds of row -------------------------------------------

// The nine characters allowed besides ASCII, in the order of their code points.
inline constexpr std::array<char32_t, 9> kSpecials = {0x00B0, 0x00B1, 0x00BA, 0x2013, 0x2014,
                                                      0x2018, 0x2019, 0x201C, 0x201D};
// Their UTF-8 spellings, same order.
inline constexpr std::array<std::string_view, 9> kSpecialTexts = {"°", "±", "º", "–", "—",
                                                                  "‘", "’", "“", "”"};

// Lengths of the runs of underscores in `text`, in order, every run.
std::vector<int> UnderscoreRuns(std::string_view text);

// Gaps of a question: its underscore runs of at least 5.
std::vector<int> Gaps(std::string_view question);
inline bool IsGapQuestion(std::string_view question) { return !Gaps(question).empty(); }

// An answer that speaks of other answers.  English: its lower-case text
// contains "of the above" or "a combination of all of these", or it names
// "(a)", "(b)" or "(c)".  French: its lower-case text contains "ces réponses"
// (« toutes ces réponses », « aucune de ces réponses », « n’importe laquelle
// de ces réponses », « l’une ou l’autre de ces réponses », « une combinaison
// de toutes ces réponses »), or it names "a)", "b)" or "c)" (a letter not
// preceded by a letter or digit).
bool HasCrossRefPhrase(std::string_view text, Edition edition = kEnglish);  // the phrases only
bool HasLetterRef(std::string_view text, Edition edition = kEnglish);       // the letters only
inline bool IsCrossRefAnswer(std::string_view answer, Edition edition = kEnglish) {
  return HasCrossRefPhrase(answer, edition) || HasLetterRef(answer, edition);
}
bool IsCrossRefRow(const banks::QuestionRow& row, Edition edition = kEnglish);
// The key names a cross-referencing answer of the row.
bool IsKeyedToCrossRef(const banks::QuestionRow& row, Edition edition = kEnglish);

// What a cross-referencing answer says of the others, the same in both
// editions: "none of the above" / « aucune de ces réponses » is kNone, and so
// on; an answer naming letters is kLetters (the letters it names are
// LettersNamed).  kNotCrossRef for any other answer.
enum class CrossRef { kNotCrossRef, kAll, kNone, kAny, kEither, kCombination, kLetters };
CrossRef CrossRefKind(std::string_view answer, Edition edition = kEnglish);
// The earlier answers that an answer names by letter, as "ab" for (a) and (b)
// (a) et b)), in the order of the alphabet.
std::string LettersNamed(std::string_view answer, Edition edition = kEnglish);

// The key as 1..4, or 0 when the key cell is not exactly one of "1".."4".
int KeyNumber(const banks::QuestionRow& row);

// A row whose four answers are the four combinations of two alternatives in
// each of two parts: strip one final "." from each answer, split it at its
// first ", " or "; "; all four split, the first parts take exactly 2 values,
// the second parts exactly 2, and the four pairs are distinct.
bool IsCombinationRow(const banks::QuestionRow& row);

// The question's last character: ":", "?", ".", a letter or digit (kWord),
// anything else.
enum class Ending { kColon, kQuestionMark, kFullStop, kWord, kOther };
Ending QuestionEnding(std::string_view question);

// The question asks which is NOT true, which of the "following", or what is
// "false": "following"/"false" in any case, or "NOT" in capitals.  French:
// "suivant(e)(s)", "faux"/"fausse(s)" in any case, or "PAS" in capitals.
bool AsksFollowingFalseOrNot(std::string_view question, Edition edition = kEnglish);

// Number of ", " and "; " separators in an answer.
int SeparatorCount(std::string_view answer);

// ---- Figures -------------------------------------------------------------

// Where a longest text stands: row, column (0 = question, 1..4 = answers).
struct Place {
  int row = -1;
  int column = -1;
};

// The per-bank figures with exact targets: measured as part of Figures, and
// written out by the content check as each bank's expected values.
struct ExactFigures {
  int rows = 0;
  std::array<int, 4> keys{};  // key "1".."4"
  int flag1 = 0;
  int flag0 = 0;
  int crossref_rows = 0;
  int crossref_keyed = 0;
  int gap_questions = 0;
  int combination_rows = 0;
  int longest_question = 0;
  int longest_answer = 0;
};

struct Figures : ExactFigures {
  // Where the longest texts stand.
  std::vector<Place> longest_question_at;  // every question of that length
  std::vector<Place> longest_answer_at;    // every answer of that length

  // Helper figures.
  std::array<int, 4> questions_by_gaps{};  // index 1..3: questions with n gaps
  int questions_over_3_gaps = 0;
  int gaps = 0;
  int gaps_of_10 = 0;
  int ending_colon = 0;
  int ending_question = 0;
  int ending_full_stop = 0;
  int ending_word = 0;
  int ending_other = 0;
  int questions_over_200 = 0;
  int questions_over_300 = 0;
  int answers_over_150 = 0;
  std::array<int, 9> specials_in_questions{};
  std::array<int, 9> specials_in_answers{};
  int cells_with_special = 0;
  int cells_with_ascii_quote = 0;
  int cells_with_ascii_apostrophe = 0;
  int double_space_after_full_stop = 0;
  int double_space_after_question_mark = 0;
  // Flag "0" among three groups of rows: keyed to a cross-referencing answer;
  // other rows asking "following"/"false"/"NOT"; the rest.
  int keyed_rows = 0, keyed_flag0 = 0;
  int asking_rows = 0, asking_flag0 = 0;
  int rest_rows = 0, rest_flag0 = 0;
  // Answers of questions with two or three gaps, by how they separate.
  int multi_gap_answers_comma = 0;
  int multi_gap_answers_semicolon = 0;
  int multi_gap_answers_crossref = 0;
  // Answers of colon questions, and those of them that begin lower-case.
  int colon_answers = 0;
  int colon_answers_lower = 0;
  int phrase_answers = 0;  // answers with "of the above"/"a combination..."
  int letter_answers = 0;  // answers naming "(a)", "(b)" or "(c)"
  long question_chars = 0;
  long answer_chars = 0;
};

Figures Measure(std::span<const banks::QuestionRow> rows, Edition edition = kEnglish);

// ---- Cues that give the answer away --------------------------------------

// What a test-wise student could use instead of knowledge, measured over a
// bank.  Lengths count code points.
struct AnswerCues {
  int rows = 0;
  // Expected score of always picking the longest answer, ties shared: a row
  // whose key is one of k longest answers scores 1/k.
  double longest_pick_score = 0.0;
  // Rows whose key is longer than 1.5 times every other answer of its row.
  std::vector<int> dominant_key_rows;
  // Answers over 150 characters (French: over a quarter more, 187.5), and
  // how many of them are keys.
  int answers_over_150 = 0;
  int keys_over_150 = 0;
  // Answers holding "always", "never" or "only" as a word (any case; French
  // "toujours", "jamais", "seulement", "uniquement"), and how many of them
  // are keys: a bank that keeps these words for wrong answers teaches "the
  // absolute one is wrong".
  int absolute_answers = 0;
  int absolute_keys = 0;
  // Rows whose key repeats more of the question's distinctive words than
  // every wrong answer does, and rows where one wrong answer does so.
  std::vector<int> echoing_key_rows;
  int echoing_wrong_rows = 0;
};

AnswerCues MeasureCues(std::span<const banks::QuestionRow> rows, Edition edition = kEnglish);

// How much longer the texts of an edition may run than the English: 1 for
// English, 1.25 for French.  Length limits and length thresholds scale by it.
double LengthAllowance(Edition edition);

// The distinctive words of a question that `answer` repeats: words of four
// or more letters, in lower case, outside a short list of common words of
// the edition's language.
int EchoedQuestionWords(std::string_view question, std::string_view answer,
                        Edition edition = kEnglish);

// The lower-case words of a text, split at every code point that is not a
// letter (IsLetter): "l’altitude-pression" is "l", "altitude", "pression".
std::vector<std::string> LowerWords(std::string_view text);

// Words too common to give an answer away when an answer repeats them.
bool IsCommonWord(std::string_view word, Edition edition = kEnglish);

// The answer holds "always", "never" or "only" as a word, in any case
// (French: "toujours", "jamais", "seulement", "uniquement").
bool HasAbsoluteWord(std::string_view answer, Edition edition = kEnglish);

// ---- Explanations --------------------------------------------------------

// The numbers written in a text, each in one form for both editions: digits,
// with "." before a decimal part.  English: runs of digits with inner "." or
// "," between digits, thousands commas removed ("3,300" and "3300" are one
// number).  French: runs of digits with an inner decimal comma ("29,92" is
// 29.92) and groups of three digits after a no-break space ("1 500" is
// 1500).
std::vector<std::string> NumbersIn(std::string_view text, Edition edition = kEnglish);

// The numbers as they are written in `text` ("1 500", "29,92"), in the order
// of NumbersIn.
std::vector<std::string> NumberTexts(std::string_view text, Edition edition = kEnglish);

// The numbers of `from` that `text` does not state.
std::vector<std::string> MissingNumbers(std::string_view from, std::string_view text,
                                        Edition edition = kEnglish);

// Sentences of an explanation: one more than its two-space sentence breaks
// (after ".", "?" and, in French, "!").
int SentenceCount(std::string_view text, Edition edition = kEnglish);

// Every way a teaching text (explanation or note) breaks the style of the
// cells: valid UTF-8, only the cells' characters, no leading, trailing or
// triple space, two spaces between sentences, no ASCII apostrophe but the
// foot mark (in French none at all).  Empty when it keeps them all.
std::vector<std::string> TextStyleFaults(std::string_view text, Edition edition = kEnglish);

// Every way the explanation of `row` breaks the rules for explanations:
// present, 40 to 300 characters (French 375), one to three sentences, the
// characters and spacing of the cells, and every number of the keyed answer
// stated.  Empty when it keeps them all.
std::vector<std::string> ExplanationFaults(const banks::QuestionRow& row,
                                           Edition edition = kEnglish);

// Distinct cell texts over several banks (every cell, key and flag included)
// and their total length in code points.
struct DistinctTexts {
  int count = 0;
  long characters = 0;
};
DistinctTexts MeasureDistinct(std::span<const std::span<const banks::QuestionRow>> banks);

}  // namespace bank_figures
