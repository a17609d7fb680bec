#include "banks/edition.h"

#include "banks/topic_rows.h"

namespace banks {
namespace {

// The French tables written so far, by topic.  A topic whose French table is
// not yet written is carried in English by the French edition.
constexpr bool kFrenchWritten[] = {
    false,  // Met
    false,  // Nav
    false,  // Gen
};

constexpr int Index(Topic topic) { return static_cast<int>(topic); }

// Whether this program carries `edition`'s tables.  Every build carries
// both, except a web module, which carries the one edition that the build
// names (PPL_MODULE_EDITION); asked for another edition's tables it has
// none, so that the linker leaves them out of the module.
constexpr bool Carried(Edition edition) {
#ifdef PPL_MODULE_EDITION
  return edition == Edition::PPL_MODULE_EDITION;
#else
  return edition == Edition::kEnglish || edition == Edition::kFrench;
#endif
}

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

// The French edition's table of each topic: its French table once written,
// else the English one.  Each topic's choice is made at compile time, so
// that a program refers only to the tables that it shows (the French web
// module leaves out an English table whose French one is written).
std::span<const QuestionRow> FrenchRows(Topic topic) {
  // No French table is written yet: each topic is carried in English.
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
  if (!Carried(edition)) return {};
  if (edition == Edition::kFrench) return FrenchRows(topic);
  return EnglishRows(topic);
}

}  // namespace banks
