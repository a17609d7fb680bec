#include "quiz/topic_labels.h"

namespace quiz {
namespace {

constexpr TopicLabels kEnglish = {
    "Active Topic: Met",
    "Active Topic: Nav",
    "Active Topic: Gen",
    "Active Topic: All",
};

// U+00A0 (no-break space) stands before each colon, so the colon never
// starts a line of its own.
constexpr TopicLabels kFrench = {
    "Sujet actif\u00a0: M\u00e9t\u00e9o",
    "Sujet actif\u00a0: Navigation",
    "Sujet actif\u00a0: Connaissances g\u00e9n\u00e9rales",
    "Sujet actif\u00a0: Tous",
};

}  // namespace

// A web module speaks the one edition that the build names
// (PPL_MODULE_EDITION), and carries only that edition's labels.
const TopicLabels& TopicLabelsOf(banks::Edition edition) {
#ifdef PPL_MODULE_EDITION
  edition = banks::Edition::PPL_MODULE_EDITION;
#endif
  return edition == banks::Edition::kFrench ? kFrench : kEnglish;
}

}  // namespace quiz
