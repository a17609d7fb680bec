#pragma once
// Measuring the question banks: how the content checks recognise each kind of
// row (cross-referencing answers, combination rows, gap questions, question
// endings) and the figures counted over a bank.  Lengths count Unicode code
// points, not bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banks/question_row.h"

namespace bank_figures {

// ---- Text helpers --------------------------------------------------------

// The code points of a UTF-8 text, or nullopt when the bytes are not valid
// UTF-8 (bad lead or continuation byte, truncated, overlong, surrogate, or
// beyond U+10FFFF).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

// Number of code points; a text that is not valid UTF-8 counts its bytes.
int CodePointLength(std::string_view text);

// Occurrences of `needle` in `text`, counted without overlap.
int CountOf(std::string_view text, std::string_view needle);

// The text in ASCII lower case.
std::string AsciiLower(std::string_view text);

// A share as a percentage with one decimal, as the checks print it ("25.0%").
std::string Percent(double share);

// "U+00B0" style name of a code point.
std::string CodePointName(char32_t cp);

// ---- Per-text rules ------------------------------------------------------

// ASCII letters, digits, space, the marks " % & ' ( ) * + , - . / : ; = ? _
// and the nine specials below.
bool IsAllowedCodePoint(char32_t cp);

// Byte offsets of each "." or "?" followed by exactly one space and an
// upper-case letter, where the "." does not end ft., approx., e.g., i.e.,
// vs., Gal. or U.S.: sentence breaks that should have two spaces.
std::vector<std::size_t> SingleSpacedSentenceBreaks(std::string_view text);

// Byte offsets of each ASCII apostrophe that does not follow a digit (the
// apostrophe is only the foot mark, as in 1000' or 44°00'N).
std::vector<std::size_t> MisplacedApostrophes(std::string_view text);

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

// An answer that speaks of other answers: its lower-case text contains
// "of the above" or "a combination of all of these", or it names "(a)", "(b)"
// or "(c)".
bool HasCrossRefPhrase(std::string_view text);  // the two phrases only
bool HasLetterRef(std::string_view text);       // "(a)", "(b)" or "(c)"
inline bool IsCrossRefAnswer(std::string_view answer) {
  return HasCrossRefPhrase(answer) || HasLetterRef(answer);
}
bool IsCrossRefRow(const banks::QuestionRow& row);
// The key names a cross-referencing answer of the row.
bool IsKeyedToCrossRef(const banks::QuestionRow& row);

// The key as 1..4, or 0 when the key cell is not exactly one of "1".."4".
int KeyNumber(const banks::QuestionRow& row);

// A row whose four answers are the four combinations of two alternatives in
// each of two parts: strip one final "." from each answer, split it at its
// first ", " or "; "; all four split, the first parts take exactly 2 values,
// the second parts exactly 2, and the four pairs are distinct.
bool IsCombinationRow(const banks::QuestionRow& row);

enum class Ending { kColon, kQuestionMark, kFullStop, kWord, kOther };
Ending QuestionEnding(std::string_view question);

// The question asks which is NOT true, which of the "following", or what is
// "false": "following"/"false" in any case, or "NOT" in capitals.
bool AsksFollowingFalseOrNot(std::string_view question);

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

Figures Measure(std::span<const banks::QuestionRow> rows);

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
  // Answers over 150 characters, and how many of them are keys.
  int answers_over_150 = 0;
  int keys_over_150 = 0;
  // Answers holding "always", "never" or "only" as a word (any case), and how
  // many of them are keys: a bank that keeps these words for wrong answers
  // teaches "the absolute one is wrong".
  int absolute_answers = 0;
  int absolute_keys = 0;
  // Rows whose key repeats more of the question's distinctive words than
  // every wrong answer does, and rows where one wrong answer does so.
  std::vector<int> echoing_key_rows;
  int echoing_wrong_rows = 0;
};

AnswerCues MeasureCues(std::span<const banks::QuestionRow> rows);

// The distinctive words of a question that `answer` repeats: words of four
// or more letters, in lower case, outside a short list of common words.
int EchoedQuestionWords(std::string_view question, std::string_view answer);

// The lower-case ASCII words of a text, split at every non-letter.
std::vector<std::string> LowerWords(std::string_view text);

// Words too common to give an answer away when an answer repeats them.
bool IsCommonWord(std::string_view word);

// The answer holds "always", "never" or "only" as a word, in any case.
bool HasAbsoluteWord(std::string_view answer);

// ---- Explanations --------------------------------------------------------

// The numbers written in a text: runs of digits with inner "." or "," between
// digits, thousands commas removed ("3,300" and "3300" are one number).
std::vector<std::string> NumbersIn(std::string_view text);

// The numbers of `from` that `text` does not state.
std::vector<std::string> MissingNumbers(std::string_view from, std::string_view text);

// Sentences of an explanation: one more than its two-space sentence breaks.
int SentenceCount(std::string_view text);

// Every way a teaching text (explanation or note) breaks the style of the
// cells: valid UTF-8, only the cells' characters, no leading, trailing or
// triple space, two spaces between sentences, no ASCII apostrophe but the
// foot mark.  Empty when it keeps them all.
std::vector<std::string> TextStyleFaults(std::string_view text);

// Every way the explanation of `row` breaks the rules for explanations:
// present, 40 to 300 characters, one to three sentences, the characters and
// spacing of the cells, and every number of the keyed answer stated.  Empty
// when it keeps them all.
std::vector<std::string> ExplanationFaults(const banks::QuestionRow& row);

// Distinct cell texts over several banks (every cell, key and flag included)
// and their total length in code points.
struct DistinctTexts {
  int count = 0;
  long characters = 0;
};
DistinctTexts MeasureDistinct(std::span<const std::span<const banks::QuestionRow>> banks);

}  // namespace bank_figures
