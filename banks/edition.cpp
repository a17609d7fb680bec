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

// The French edition's table of each topic: its French table where it is
// written (kFrenchWritten), else the English one.  Each topic's choice is
// made at compile time, so that a program refers only to the tables that
// it shows (the French web module leaves out an English table whose French
// one is written).
std::span<const QuestionRow> FrenchRows(Topic topic) {
  switch (topic) {
    case Topic::kMet:
      if constexpr (kFrenchWritten[Index(Topic::kMet)]) {
        return fr::MetRows();
      } else {
        return MetRows();
      }
    case Topic::kNav:
      if constexpr (kFrenchWritten[Index(Topic::kNav)]) {
        return fr::NavRows();
      } else {
        return NavRows();
      }
    case Topic::kGen:
      break;
  }
  if constexpr (kFrenchWritten[Index(Topic::kGen)]) {
    return fr::GenRows();
  } else {
    return GenRows();
  }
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

// Every build carries both editions' tables, except a web module, which
// carries the one edition that the build names (PPL_MODULE_EDITION): asked
// for another edition's table it has none, and the other edition's tables
// stay out of the module.
std::span<const QuestionRow> TopicRows(Edition edition, Topic topic) {
#ifdef PPL_MODULE_EDITION
  constexpr Edition kCarried = Edition::PPL_MODULE_EDITION;
  if (edition != kCarried) return {};
  if constexpr (kCarried == Edition::kFrench) {
    return FrenchRows(topic);
  } else {
    return EnglishRows(topic);
  }
#else
  if (edition == Edition::kFrench) return FrenchRows(topic);
  return EnglishRows(topic);
#endif
}

}  // namespace banks
