#pragma once
// What the topic-select button says in each edition: "Active Topic: All" and
// its kin in English, "Sujet actif : Tous" and its kin in French (a no-break
// space before the colon, as French typography sets it).  The debug log's
// lines are the same in both editions and are not here.

#include <string_view>

#include "banks/edition.h"

namespace quiz {

struct TopicLabels {
  std::string_view met;
  std::string_view nav;
  std::string_view gen;
  std::string_view all;
};

// The labels of `edition`, each a text that lives as long as the program.
const TopicLabels& TopicLabelsOf(banks::Edition edition);

}  // namespace quiz
