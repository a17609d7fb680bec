#pragma once
// The editions of the program: the same quiz in English and in French.  An
// edition is its three topic tables, from which the combined bank follows by
// the same rule in both.  The tables of both editions have the same rows in
// the same order, so a row number ("Met 50") names the same question in
// either.  Until the French table of a topic is written, the French edition
// carries the English one, and says so.

#include <optional>
#include <span>
#include <string_view>

#include "banks/question_row.h"

namespace banks {

enum class Edition { kEnglish, kFrench };
inline constexpr Edition kEditions[] = {Edition::kEnglish, Edition::kFrench};

enum class Topic { kMet, kNav, kGen };
inline constexpr Topic kTopics[] = {Topic::kMet, Topic::kNav, Topic::kGen};

// The edition's language code, as addresses and tools name it: "en", "fr".
std::string_view EditionCode(Edition edition);
std::optional<Edition> EditionFromCode(std::string_view code);

// The bank's name in the tables and in row references: "Met", "Nav", "Gen"
// in both editions.
std::string_view TopicBankName(Topic topic);

// The table of `topic` that `edition` carries, in row order.  (A web
// module carries one edition's tables, and has none of the other's.)
std::span<const QuestionRow> TopicRows(Edition edition, Topic topic);

// Whether that table is written in the edition's own language (false while
// the French edition carries an English table).
bool InEditionLanguage(Edition edition, Topic topic);

}  // namespace banks
