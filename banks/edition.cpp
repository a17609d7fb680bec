#include "banks/edition.h"

#include "banks/topic_rows.h"
#include "banks/topic_rows_fr.h"

namespace banks {
namespace {

// The French tables written so far, by topic.  A topic whose French table is
// not yet written is carried in English by the French edition.
constexpr bool kFrenchWritten[] = {
    true,  // Met
    true,  // Nav
    true,  // Gen
};

constexpr int Index(Topic topic) { return static_cast<int>(topic); }

std::span<const QuestionRow> EnglishRows(Topic topic) {
  switch (topic) {
    case Topic::kMet:
      return MetRows();
    case Topic::kNav:
      return NavRows();
    case Topic::kGen:
      break;
  }
  return GenRows();
}

// The French table of a topic whose French table is written (kFrenchWritten).
std::span<const QuestionRow> FrenchRows(Topic topic) {
  switch (topic) {
    case Topic::kMet:
      return fr::MetRows();
    case Topic::kNav:
      return fr::NavRows();
    case Topic::kGen:
      break;
  }
  return fr::GenRows();
}

}  // namespace

std::string_view EditionCode(Edition edition) { return edition == Edition::kFrench ? "fr" : "en"; }

std::optional<Edition> EditionFromCode(std::string_view code) {
  if (code == "en") return Edition::kEnglish;
  if (code == "fr") return Edition::kFrench;
  return std::nullopt;
}

std::string_view TopicBankName(Topic topic) {
  switch (topic) {
    case Topic::kMet:
      return "Met";
    case Topic::kNav:
      return "Nav";
    case Topic::kGen:
      break;
  }
  return "Gen";
}

bool InEditionLanguage(Edition edition, Topic topic) {
  return edition == Edition::kEnglish || kFrenchWritten[Index(topic)];
}

std::span<const QuestionRow> TopicRows(Edition edition, Topic topic) {
  if (edition == Edition::kFrench && kFrenchWritten[Index(topic)]) return FrenchRows(topic);
  return EnglishRows(topic);
}

}  // namespace banks
