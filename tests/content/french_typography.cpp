/*
 * Reports breaks of French typography in a UTF-8 text. The text is decoded to code points, and
 * five passes then read it in turn, each adding messages to one shared list. Faults therefore come
 * out grouped by pass, not in order of position, and one spot can appear under several of them. No
 * pass changes the text, so an index means the same place in all of them.
 */
#include "french_typography.h"

#include <algorithm>
#include <array>

#include "bank_figures.h"

namespace french_typography {
namespace {

constexpr char32_t kNbsp = 0x00A0;

bool IsDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }
// Only these two count as spaces in the checks below; a tab, a line break or a narrow U+202F is
// treated like any other character.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == kNbsp; }

// The units that follow a number, after a no-break space.
constexpr std::array<std::u32string_view, 27> kUnits = {
    U"°C",   U"°F", U"%",   U"pi", U"NM",  U"SM",  U"km", U"kt", U"nœuds",
    U"nœud", U"po", U"hPa", U"mb", U"psi", U"gal", U"L",  U"lb", U"MHz",
    U"kHz",  U"h",  U"min", U"s",  U"A",   U"g",   U"m",  U"mi", U"V"};

// The units that must not be glued to their number (a glued letter may be a
// code, as in 24014KT or 090R, so only these are looked for).
constexpr std::array<std::u32string_view, 17> kGluedUnits = {
    U"°C", U"°F",  U"%",   U"pi",  U"NM", U"SM",  U"km",  U"kt", U"nœuds",
    U"po", U"hPa", U"psi", U"gal", U"lb", U"MHz", U"min", U"h"};

class Checker {
 public:
  explicit Checker(std::u32string text) : text_(std::move(text)) {}

  std::vector<std::string> Run() {
    CheckMarks();
    CheckGuillemets();
    CheckNumbers();
    CheckSpaces();
    CheckEnglishForms();
    // The move empties the member without a copy, so a Checker serves for one Run.
    return std::move(faults_);
  }

 private:
  // Past either end these two give U+0000, which lets the passes look several places ahead or one
  // back without a bounds test.
  char32_t At(std::size_t i) const { return i < text_.size() ? text_[i] : U'\0'; }
  char32_t Before(std::size_t i) const { return i > 0 ? text_[i - 1] : U'\0'; }

  // The unit of `units` that the text holds at `i`, whole: no letter after
  // it, and no apostrophe (the "s" of "50 s’utilise" is no second).
  template <std::size_t N>
  std::u32string_view UnitAt(std::size_t i, const std::array<std::u32string_view, N>& units) const {
    std::u32string_view found;
    for (std::u32string_view unit : units) {
      // `i` may equal the text's length but not exceed it, or substr throws. The letter test keeps
      // "m" from matching in "min", and the longest match wins whatever the order of the table.
      if (std::u32string_view(text_).substr(i).starts_with(unit) &&
          !bank_figures::IsLetter(At(i + unit.size())) && At(i + unit.size()) != U'’' &&
          unit.size() > found.size()) {
        found = unit;
      }
    }
    return found;
  }

  void Add(std::size_t at, const std::string& what) {
    constexpr std::size_t kReach = 20;
    // The indices are unsigned, so a plain subtraction would wrap near the start of the text. For
    // `at` 25 in a text of 100 the piece runs from 5 up to 45.
    const std::size_t begin = at > kReach ? at - kReach : 0;
    const std::size_t end = std::min(text_.size(), at + kReach);
    std::u32string piece = text_.substr(begin, end - begin);
    // The no-break space shown as a mark, so that the fault can be seen.
    std::string shown;
    for (char32_t cp : piece) {
      shown += cp == kNbsp ? std::string("⍽") : bank_figures::EncodeUtf8(std::u32string(1, cp));
    }
    faults_.push_back(what + " at \"" + (begin > 0 ? "..." : "") + shown +
                      (end < text_.size() ? "..." : "") + "\" (⍽ is U+00A0)");
  }

  void CheckMarks() {
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const char32_t c = text_[i];
      // A colon is exempt only with digits on both sides, as in 1:250; one that opens the text is
      // reported.
      if (c == ':' && !(IsDigit(Before(i)) && IsDigit(At(i + 1))) && Before(i) != kNbsp) {
        Add(i, Before(i) == ' ' ? "an ordinary space before \":\" (write U+00A0)"
                                : "no no-break space before \":\"");
      }
      if ((c == ';' || c == '?' || c == '!') && IsSpace(Before(i))) {
        Add(i, std::string("a space before \"") + static_cast<char>(c) + "\" (none in French)");
      }
    }
  }

  void CheckGuillemets() {
    int open = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == U'«') {
        if (At(i + 1) != kNbsp) Add(i, "« not followed by U+00A0");
        ++open;
      } else if (text_[i] == U'»') {
        if (Before(i) != kNbsp) Add(i, "» not preceded by U+00A0");
        if (open == 0) Add(i, "» with no « before it");
        // Held at zero so that a stray » does not cancel a « that comes later. Nested pairs are
        // accepted.
        open = std::max(0, open - 1);
      }
    }
    // One fault at the end of the text, however many are still open.
    if (open > 0) Add(text_.size(), "« not closed by »");
  }

  void CheckNumbers() {
    std::size_t i = 0;
    while (i < text_.size()) {
      if (!IsDigit(text_[i])) {
        ++i;
        continue;
      }
      // One number: its first run of digits, its groups of thousands after a
      // no-break space, its decimal part.
      const std::size_t begin = i;
      while (IsDigit(At(i))) ++i;
      // Only the digits before any group: 2 for "12 500", whose `i` then moves on past the groups.
      const std::size_t first_run = i - begin;
      bool grouped = false;
      while (At(i) == kNbsp && IsDigit(At(i + 1)) && IsDigit(At(i + 2)) && IsDigit(At(i + 3)) &&
             !IsDigit(At(i + 4))) {
        grouped = true;
        i += 4;
      }
      // `i` stays on the point, so the digits after it are read next as a number of their own.
      if (At(i) == '.' && IsDigit(At(i + 1)) && !CitesASection(begin)) {
        Add(i, "a decimal point (write the decimal comma)");
      }
      if (At(i) == ',' && IsDigit(At(i + 1))) {
        ++i;
        while (IsDigit(At(i))) ++i;
      }
      // A leading group has at most three digits, so "1500 200" is taken as two numbers.
      if (At(i) == ' ' && IsDigit(At(i + 1)) && IsDigit(At(i + 2)) && IsDigit(At(i + 3)) &&
          !IsDigit(At(i + 4)) && first_run <= 3) {
        Add(i, "an ordinary space between groups of thousands (write U+00A0)");
      }
      // A letter touching either end marks a code: 24014KT is not asked to be grouped. "12000pi"
      // also passes here, but is caught below as a glued unit.
      const bool code = bank_figures::IsLetter(At(i)) || bank_figures::IsLetter(Before(begin));
      if (!grouped && first_run >= 5 && !code && Before(begin) != ',') {
        Add(begin, "thousands not grouped (write 10 000 with U+00A0)");
      }
      // What follows the number: its unit, after the right space.
      if (IsSpace(At(i)) && !UnitAt(i + 1, kUnits).empty()) {
        if (At(i) == ' ') Add(i, "an ordinary space between a number and its unit (write U+00A0)");
        // Four digits alone may stand ungrouped; only a unit after them makes them a quantity.
        // "1500 pi" with an ordinary space gives two faults, this one and the one above.
        if (!grouped && first_run == 4 && Before(begin) != ',') {
          Add(begin, "a quantity of four digits not grouped (write 1 500 with U+00A0)");
        }
      } else if (!UnitAt(i, kGluedUnits).empty()) {
        Add(i, "a unit glued to its number (write U+00A0 between them)");
      } else if (At(i) == U'°' && (At(i + 1) == 'T' || At(i + 1) == 'W') &&
                 !bank_figures::IsLetter(At(i + 2))) {
        Add(i, At(i + 1) == 'T' ? "a true direction in English (French °V)"
                                : "a west variation in English (French °O)");
      }
    }
  }

  // A regulation's section number keeps its point in French too (article
  // 602.14 du RAC, FAR 91.171): the number follows "article(s)", "RAC" or
  // "FAR".
  bool CitesASection(std::size_t begin) const {
    // Steps back over the spaces, then over the letters before them. For "article 602.14", `begin`
    // is 8, `end` 7 and `word` 0, which leaves "article". At least one space is required, so
    // "RAC602.14" is no citation.
    std::size_t end = begin;
    while (end > 0 && IsSpace(text_[end - 1])) --end;
    std::size_t word = end;
    while (word > 0 && bank_figures::IsLetter(text_[word - 1])) --word;
    const std::u32string_view before = std::u32string_view(text_).substr(word, end - word);
    return end < begin &&
           (before == U"article" || before == U"articles" || before == U"RAC" || before == U"FAR");
  }

  void CheckSpaces() {
    // Written as `i + 1 < size` because `size - 1` would wrap on an empty text.
    for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
      // Two ordinary spaces in a row are not reported; one of the pair must be U+00A0.
      if ((text_[i] == kNbsp && IsSpace(text_[i + 1])) ||
          (text_[i] == ' ' && text_[i + 1] == kNbsp)) {
        Add(i, "a no-break space beside another space");
      }
    }
  }

  void CheckEnglishForms() {
    for (std::u32string_view english : {U"(a)", U"(b)", U"(c)", U"(d)"}) {
      for (std::size_t at = text_.find(english); at != std::u32string::npos;
           at = text_.find(english, at + 1)) {
        Add(at, "an answer named as in English (French writes a), b), c))");
      }
    }
  }

  std::u32string text_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> Faults(std::string_view text) {
  const auto decoded = bank_figures::DecodeUtf8(text);
  if (!decoded) return {};
  return Checker(std::u32string(decoded->begin(), decoded->end())).Run();
}

}  // namespace french_typography
