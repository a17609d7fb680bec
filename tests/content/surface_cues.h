#pragma once
// Surface cues: what a student who reads only the form of the answers could
// use to find the key, measured over a bank or part of one.  Every pick-a-
// kind-of-answer score shares ties: a row whose key is one of k answers that
// the rule picks scores 1/k, so a rule that cannot tell the answers apart
// scores the chance of 25%.

#include <array>
#include <span>
#include <string_view>

#include "banks/edition.h"
#include "banks/question_row.h"

namespace surface_cues {

struct SurfaceCues {
  int rows = 0;
  // Share of rows whose key stands at length rank 1 (longest) to 4
  // (shortest); a key tied with others spreads its row over their ranks.
  std::array<double, 4> length_rank_share{};
  // Score of picking the answer that shares the most words with the other
  // three answers.
  double shared_words_score = 0.0;
  // Score of picking the answer that repeats the most distinctive words of
  // the question.
  double question_words_score = 0.0;
  // Rows offering "all of the above" (or "any of the above", "all of
  // these") and rows offering "none of the above", and those of each whose
  // key is that answer.
  int all_rows = 0, all_keyed = 0;
  int none_rows = 0, none_keyed = 0;
};

// Words are split on every code point that is not a letter (French letters
// included), and the cross-references are read in the edition's language.
SurfaceCues Measure(std::span<const banks::QuestionRow> rows,
                    banks::Edition edition = banks::Edition::kEnglish);

// Words that answer `n` (1..4) of `row` shares with each other answer,
// summed over the other three; each answer's words counted once.
int SharedWords(const banks::QuestionRow& row, int n);

// The kinds of cross-referencing answer that a test-wise student plays.
// French: « toutes ces réponses » (also in « une combinaison de toutes ces
// réponses ») and « n’importe laquelle de ces réponses »; « aucune de ces
// réponses ».
bool IsAllOfTheAbove(std::string_view answer, banks::Edition edition = banks::Edition::kEnglish);
bool IsNoneOfTheAbove(std::string_view answer, banks::Edition edition = banks::Edition::kEnglish);

}  // namespace surface_cues
