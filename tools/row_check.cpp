/*
 * Judges one row of a bank table and describes its faults in words, going on after a fault so that
 * one run shows as much as it can. RowFaults hands the question and the four answers to
 * CellFaults, then checks key, flag, repeated answers, teaching text and, last, the sample rows
 * against the row that the tables hold. The checks append to one shared vector, so their order is
 * the order of the report, and an empty vector means that no rule was broken.
 */
#include "tools/row_check.h"

#include <algorithm>
#include <utility>

#include "content/bank_figures.h"
#include "content/french_typography.h"
#include "content/note_rules.h"

namespace row_check {
namespace {

// Names a row by topic and number without an edition, so the sample rows stay fixed in the English
// and the French tables alike.
struct Place {
  banks::Topic topic;
  int row;
};

// The rows that show the style of each bank and stand as they are.
constexpr Place kSampleRows[] = {{banks::Topic::kMet, 4},   {banks::Topic::kMet, 78},
                                 {banks::Topic::kNav, 29},  {banks::Topic::kNav, 99},
                                 {banks::Topic::kGen, 110}, {banks::Topic::kGen, 173}};

// The two answers that end with one space on purpose.
constexpr std::pair<Place, int> kTrailingSpace[] = {{{banks::Topic::kGen, 75}, banks::kAnswer2},
                                                    {{banks::Topic::kGen, 85}, banks::kAnswer3}};

bool Is(Place place, banks::Topic topic, int row) {
  return place.topic == topic && place.row == row;
}

// Only English cells end with a space on purpose; no French cell does.
bool EndsWithOneSpaceOnPurpose(banks::Edition edition, banks::Topic topic, int row, int column) {
  return edition == banks::Edition::kEnglish &&
         std::any_of(std::begin(kTrailingSpace), std::end(kTrailingSpace), [&](const auto& entry) {
           return Is(entry.first, topic, row) && entry.second == column;
         });
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void CellFaults(banks::Edition edition, banks::Topic topic, int number, int column,
                std::string_view cell, std::vector<std::string>& faults) {
  const std::string where = std::string(kColumns[static_cast<std::size_t>(column)]) + ": ";
  // A blank cell stops here because the checks below read its first and last character, which an
  // empty text does not have.
  if (cell.find_first_not_of(' ') == std::string_view::npos) {
    faults.push_back(where + (cell.empty() ? "empty" : "made of spaces only"));
    return;
  }
  const auto decoded = bank_figures::DecodeUtf8(cell);
  if (!decoded) {
    faults.push_back(where + "not valid UTF-8");
    return;
  }
  // Each offending character adds its own fault, so one that occurs three times is listed three
  // times.
  for (char32_t cp : *decoded) {
    if (cp < 0x20 || cp == 0x7F) {
      faults.push_back(where + "control character " + bank_figures::CodePointName(cp) +
                       " (a cell is one line)");
    } else if (!bank_figures::IsAllowedCodePoint(cp, edition)) {
      faults.push_back(where + "character " + bank_figures::CodePointName(cp) +
                       " is not one the cells use");
    }
  }
  if (cell.front() == ' ') faults.push_back(where + "begins with a space");
  const bool one_space = EndsWithOneSpaceOnPurpose(edition, topic, number, column);
  // For the listed cells "abc " passes, while "abc" and "abc  " are both faults.
  if (one_space && (cell.back() != ' ' || cell.ends_with("  "))) {
    faults.push_back(where + "must end with exactly one space");
  } else if (!one_space && cell.back() == ' ') {
    faults.push_back(where + "ends with a space");
  }
  if (cell.find("   ") != std::string_view::npos) faults.push_back(where + "three spaces in a row");
  if (!bank_figures::SingleSpacedSentenceBreaks(cell, edition).empty()) {
    faults.push_back(where + "one space between two sentences (write two)");
  }
  if (!bank_figures::MisplacedApostrophes(cell, edition).empty()) {
    faults.push_back(where + "an ASCII apostrophe that is no foot mark (write ’)");
  }
}

// "note 2: missing" as the note rules word it -> "note2: missing".
std::string NamedAsColumn(std::string fault) {
  // The size test comes before fault[5] is read; a fault with another beginning passes through
  // unchanged.
  if (fault.starts_with("note ") && fault.size() > 6 && fault[5] >= '1' && fault[5] <= '4') {
    fault.erase(4, 1);
  }
  return fault;
}

}  // namespace

std::vector<std::string> RowFaults(banks::Edition edition, banks::Topic topic, int number,
                                   const banks::QuestionRow& row, const banks::QuestionRow& table) {
  std::vector<std::string> faults;
  for (int c = 0; c <= banks::kAnswer4; ++c) {
    CellFaults(edition, topic, number, c, row.Cell(c), faults);
  }
  if (bank_figures::KeyNumber(row) == 0) {
    faults.push_back("key: " + Quoted(row.key) + " is not one of \"1\" to \"4\"");
  }
  if (row.flag != "1" && row.flag != "0") {
    faults.push_back("flag: " + Quoted(row.flag) + " is not \"1\" or \"0\"");
  }
  // Each pair is compared once, and the fault goes to the later answer. If answers 1, 3 and 4
  // agree, that gives three faults: one for answer3 and two for answer4. Empty answers are left
  // out, as CellFaults has already reported them.
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      if (!row.Answer(b).empty() && row.Answer(a) == row.Answer(b)) {
        faults.push_back(std::string(kColumns[static_cast<std::size_t>(b)]) +
                         ": the same text as answer" + std::to_string(a));
      }
    }
  }
  if (edition == banks::Edition::kFrench) {
    // The French texts' typography: every written field, cells and teaching.
    const std::array<std::string_view, 10> texts = {
        row.question,    row.answer1,  row.answer2,  row.answer3,  row.answer4,
        row.explanation, row.notes[0], row.notes[1], row.notes[2], row.notes[3]};
    // The place in kColumns of each entry of texts. It jumps from 4 to 7 to pass over key and
    // flag, so texts[5], the explanation, is reported under column 7.
    constexpr std::array<std::size_t, 10> kColumnOf = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11};
    for (std::size_t f = 0; f < texts.size(); ++f) {
      for (std::string& fault : french_typography::Faults(texts[f])) {
        faults.push_back(std::string(kColumns[kColumnOf[f]]) + ": " + std::move(fault));
      }
    }
  }
  for (std::string& fault : bank_figures::ExplanationFaults(row, edition)) {
    faults.push_back("explanation: " + std::move(fault));
  }
  // Notes are judged only when the key is valid, so a row with a bad key shows its note faults
  // only once the key is put right.
  if (bank_figures::KeyNumber(row) != 0) {
    for (std::string& fault : note_rules::NoteFaults(row, edition)) {
      faults.push_back(NamedAsColumn(std::move(fault)));
    }
  }
  const bool sample = std::any_of(std::begin(kSampleRows), std::end(kSampleRows),
                                  [&](Place place) { return Is(place, topic, number); });
  if (sample) {
    for (int c = 0; c < banks::kRowWidth; ++c) {
      if (row.Cell(c) != table.Cell(c)) {
        faults.push_back(std::string(kColumns[static_cast<std::size_t>(c)]) +
                         ": this is a sample row of the bank, which stays as it is (was " +
                         Quoted(table.Cell(c)) + ")");
      }
    }
  }
  return faults;
}

}  // namespace row_check
