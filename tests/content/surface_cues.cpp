/*
 * Measures how far the form of the answers alone gives the key away. Measure goes over the rows
 * once, adds each row's part to running sums, and turns the shares and scores into averages at the
 * end. PickScore does the tie-sharing for any scoring function handed to it, here shared words and
 * echoed question words. The two cross-reference predicates feed the counts and can also be called
 * on a single answer.
 */
#include "surface_cues.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "bank_figures.h"

namespace surface_cues {
namespace {

using bank_figures::CodePointLength;
using bank_figures::KeyNumber;

// The share of a row that picking the answers of highest `score` earns.
double PickScore(const banks::QuestionRow& row, const std::function<int(int)>& score) {
  const int key = KeyNumber(row);
  if (key == 0) return 0.0;
  int best = score(1);
  for (int n = 2; n <= 4; ++n) best = std::max(best, score(n));
  int tied = 0;
  // The score is worked out again here and for the key, so it must give the same value for the
  // same n. Scores 3, 5, 5, 1 earn 0.5 with key 2 and 0 with key 1; `tied` is at least 1, since
  // `best` came from one of the four.
  for (int n = 1; n <= 4; ++n) tied += score(n) == best ? 1 : 0;
  return score(key) == best ? 1.0 / tied : 0.0;
}

std::set<std::string> WordSet(std::string_view text) {
  const std::vector<std::string> words = bank_figures::LowerWords(text);
  return {words.begin(), words.end()};
}

}  // namespace

bool IsAllOfTheAbove(std::string_view answer, banks::Edition edition) {
  if (edition == banks::Edition::kFrench) {
    const std::string lower = bank_figures::FoldLower(answer);
    return lower.find("toutes ces réponses") != std::string::npos ||
           lower.find("n’importe laquelle de ces réponses") != std::string::npos;
  }
  const std::string lower = bank_figures::AsciiLower(answer);
  // Tested first, so an answer that holds both phrases does not count as "all of the above".
  if (lower.find("none of the above") != std::string::npos) return false;
  return lower.find("all of the above") != std::string::npos ||
         lower.find("any of the above") != std::string::npos ||
         lower.find("all of these") != std::string::npos;
}

bool IsNoneOfTheAbove(std::string_view answer, banks::Edition edition) {
  if (edition == banks::Edition::kFrench) {
    return bank_figures::FoldLower(answer).find("aucune de ces réponses") != std::string::npos;
  }
  return bank_figures::AsciiLower(answer).find("none of the above") != std::string::npos;
}

int SharedWords(const banks::QuestionRow& row, int n) {
  const std::set<std::string> mine = WordSet(row.Answer(n));
  int shared = 0;
  for (int m = 1; m <= 4; ++m) {
    if (m == n) continue;
    // A word held by two other answers counts twice: "red cat" beside "red dog", "red cow" and
    // "blue fish" scores 2.
    for (const std::string& word : WordSet(row.Answer(m))) shared += mine.contains(word) ? 1 : 0;
  }
  return shared;
}

SurfaceCues Measure(std::span<const banks::QuestionRow> rows, banks::Edition edition) {
  SurfaceCues cues;
  cues.rows = static_cast<int>(rows.size());
  for (const banks::QuestionRow& row : rows) {
    const int key = KeyNumber(row);
    if (key == 0) continue;
    // Length rank: how many answers are longer, and how many tie the key.
    const int key_length = CodePointLength(row.Answer(key));
    int longer = 0, tied = 0;
    for (int n = 1; n <= 4; ++n) {
      const int length = CodePointLength(row.Answer(n));
      longer += length > key_length ? 1 : 0;
      tied += length == key_length ? 1 : 0;
    }
    // Ranks count from 0 here. One longer answer and a two-way tie put 0.5 on each of ranks 1 and
    // 2. The key ties with itself, so `tied` is never 0, and longer + tied is at most 4, which
    // keeps the index inside the array.
    for (int rank = longer; rank < longer + tied; ++rank) {
      cues.length_rank_share[static_cast<std::size_t>(rank)] += 1.0 / tied;
    }
    cues.shared_words_score += PickScore(row, [&](int n) { return SharedWords(row, n); });
    cues.question_words_score += PickScore(row, [&](int n) {
      return bank_figures::EchoedQuestionWords(row.question, row.Answer(n), edition);
    });
    for (int n = 1; n <= 4; ++n) {
      if (IsAllOfTheAbove(row.Answer(n), edition)) {
        ++cues.all_rows;
        cues.all_keyed += n == key ? 1 : 0;
        // Stopping at the first match counts a row once, however many of its answers match.
        break;
      }
    }
    for (int n = 1; n <= 4; ++n) {
      if (IsNoneOfTheAbove(row.Answer(n), edition)) {
        ++cues.none_rows;
        cues.none_keyed += n == key ? 1 : 0;
        break;
      }
    }
  }
  // Guards the divisions for an empty span. Rows without a key add nothing to the sums but are
  // part of the divisor; the all and none figures stay plain counts.
  if (cues.rows > 0) {
    for (double& share : cues.length_rank_share) share /= cues.rows;
    cues.shared_words_score /= cues.rows;
    cues.question_words_score /= cues.rows;
  }
  return cues;
}

}  // namespace surface_cues
