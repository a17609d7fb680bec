/*
 * Measures the texts of quiz rows: their lengths, marks, words, numbers, cross-references and the
 * hints that give a key away. Two decoders feed the rest: DecodeUtf8 refuses a faulty text as a
 * whole and serves lengths and character checks, while Units keeps going and serves searches and
 * case folding. Small recognisers for one text or one row build on these, and Measure, MeasureCues
 * and ExplanationFaults combine them into totals or fault lists. The edition selects the word
 * lists, marks and limits. Nothing is kept between calls except constant word tables, so callers
 * may use the functions in any order.
 */
#include "bank_figures.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_set>
#include <utility>

namespace bank_figures {

// The lead byte sets how many continuation bytes follow and the smallest code point that length
// may carry. The first bad sequence gives nullopt with no partial result, while an empty text
// gives an empty vector. For é, the bytes C3 A9 yield 0x03 shifted left by six, plus 0x29, which
// is 0xE9.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
      return std::nullopt;  // a continuation byte or 0xF8..0xFF as lead
    }
    // The last continuation byte stands at i + extra, so that index must lie inside the text
    // before the loop below reads it. A two-byte lead as the final byte gives i + 1 == size and is
    // refused here.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size()) {
      return std::nullopt;  // truncated sequence
    }
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    // The bytes C1 81 would decode to 0x41, but a two-byte form must reach 0x80, so they are
    // refused and each code point keeps a single spelling.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return std::nullopt;  // overlong, out of range or a surrogate
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

namespace {
// Declared early because EncodeUtf8 stands before the definition; both unnamed namespace blocks
// are one and the same within a source file.
void AppendUtf8(std::string& out, char32_t cp);
}  // namespace

// Does not check its input: callers pass real code points, since a surrogate would come out as
// three bytes that DecodeUtf8 refuses.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

// Limits count characters as a reader sees them, so "Météo" is 5 although it takes 7 bytes. A text
// that is not valid UTF-8 falls back to its byte count, so a length is still returned.
int CodePointLength(std::string_view text) {
  const auto decoded = DecodeUtf8(text);
  return decoded ? static_cast<int>(decoded->size()) : static_cast<int>(text.size());
}

// Matches do not overlap, because the search resumes behind the whole match: "aa" occurs once in
// "aaa". An empty needle must return early, as it would match without moving forward and the loop
// would not end.
int CountOf(std::string_view text, std::string_view needle) {
  if (needle.empty()) return 0;
  int count = 0;
  for (std::size_t at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

// Changes A to Z alone, so the bytes of accented letters and the byte offsets stay as they were.
// FoldLower is the one that also folds accented capitals.
std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

namespace {

// One code point of a text and where its bytes stand.
struct Unit {
  // For a byte that is not valid UTF-8 this holds the byte's own value with size 1. A size of 1
  // with a value of 0x80 or more therefore marks a stray byte, which FoldLower and LowerWords test
  // for.
  char32_t cp;
  std::size_t at;
  std::size_t size;
};

// The code points of `text` with their byte places.  Bytes that are not valid
// UTF-8 come out one by one as code points of their own value, so that a
// search over a faulty text still finds what it can (the character checks
// report the bytes themselves).
std::vector<Unit> Units(std::string_view text) {
  std::vector<Unit> units;
  units.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t size = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
    // Decoding just this slice applies DecodeUtf8's strict checks to one sequence, so one bad
    // sequence does not spoil its neighbours. Size 0, a cut-off end or a refused slice falls
    // through to the stray-byte case.
    if (size > 0 && i + size <= text.size()) {
      const auto decoded = DecodeUtf8(text.substr(i, size));
      if (decoded && decoded->size() == 1) {
        units.push_back({decoded->front(), i, size});
        i += size;
        continue;
      }
    }
    // Moving on by one byte, not by the expected size, lets a valid character right after a broken
    // lead still be found.
    units.push_back({lead, i, 1});
    ++i;
  }
  return units;
}

// The value picks one to four bytes; the lead carries the top bits and each later byte six more.
// For 0xE9 the lead is 0xC0 | 3 = C3 and the next byte 0x80 | 0x29 = A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Accented capitals from 0xC0 to 0xDE lie 0x20 below their small forms, so É (0xC9) becomes é
// (0xE9). 0xD7 is the multiplication sign inside that range and must not shift. Other code points
// come back unchanged.
char32_t LowerOf(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp - 'A' + 'a';
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  if (cp == 0x152) return 0x153;  // Œ
  if (cp == 0x178) return 0xFF;   // Ÿ
  return cp;
}

constexpr char32_t kNoBreakSpace = 0x00A0;

}  // namespace

// Accepts exactly the code points that LowerOf changes; extend both together, or a new capital
// would count as a letter without folding.
bool IsUpperLetter(char32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || cp == 0x152 ||
         cp == 0x178;
}

// Starts at 0xDF, the ß, which has no capital in LowerOf. 0xF7 is the division sign and is left
// out, as 0xD7 is among the capitals.
bool IsLowerLetter(char32_t cp) {
  return (cp >= 'a' && cp <= 'z') || (cp >= 0xDF && cp <= 0xFF && cp != 0xF7) || cp == 0x153;
}

bool IsLetter(char32_t cp) { return IsUpperLetter(cp) || IsLowerLetter(cp); }

// Each mapping in LowerOf keeps the encoded size, so byte offsets in the result match those in the
// input.
std::string FoldLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const Unit& unit : Units(text)) {
    if (unit.size == 1 && unit.cp >= 0x80) {
      // Passing the byte through AppendUtf8 would turn it into a two-byte character and hide the
      // fault.
      out += text[unit.at];  // a stray byte stays as it was
    } else {
      AppendUtf8(out, LowerOf(unit.cp));
    }
  }
  return out;
}

// Takes a share from 0 to 1, not a percentage: 0.25 prints as "25.0%".
std::string Percent(double share) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f%%", 100.0 * share);
  return buffer;
}

// Pads to at least four hexadecimal digits, so a line feed prints as U+000A, and longer values
// keep all their digits.
std::string CodePointName(char32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
  return buffer;
}

// Letters without accents, digits and the plain space pass in both editions; anything else must be
// in the edition's own list. The French list lacks the ASCII quote and apostrophe, which is why
// TextStyleFaults treats the apostrophe separately.
bool IsAllowedCodePoint(char32_t cp, Edition edition) {
  if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') ||
      cp == ' ') {
    return true;
  }
  if (edition == kFrench) {
    static constexpr std::u32string_view kFrenchMarks =
        U"%&()*+,-./:;=?_!°±–—’«»\u00A0àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ";
    return kFrenchMarks.find(cp) != std::u32string_view::npos;
  }
  // ASCII is settled here, so kSpecials decides nothing but code points from 0x80 up.
  if (cp < 0x80) {
    return std::u32string_view(U"\"%&'()*+,-./:;=?_").find(cp) != std::u32string_view::npos;
  }
  return std::find(kSpecials.begin(), kSpecials.end(), cp) != kSpecials.end();
}

namespace {

// The word that a full stop at `dot` ends, made of letters and inner dots, as
// in "e.g" or "U.S".
std::string_view WordBeforeDot(std::string_view text, std::size_t dot) {
  // Walks back from the stop over letters and inner dots. In "see e.g. Paris" the stop after "g"
  // gives "e.g", without the final dot; a stop right after a digit or a space gives an empty word.
  std::size_t begin = dot;
  while (begin > 0) {
    const char c = text[begin - 1];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != '.') break;
    --begin;
  }
  return text.substr(begin, dot - begin);
}

// The match is exact and minds case, and the closing dot is already gone: "approx" is exempt,
// "Approx" is not.
bool IsExemptAbbreviation(std::string_view word, Edition edition) {
  if (edition == kFrench) return word == "St" || word == "Ste";
  static constexpr std::string_view kExempt[] = {"ft", "approx", "e.g", "i.e", "vs", "Gal", "U.S"};
  return std::find(std::begin(kExempt), std::end(kExempt), word) != std::end(kExempt);
}

// French: a sentence end, one space (ordinary or no-break) and a capital.
std::vector<std::size_t> FrenchSingleSpacedBreaks(std::string_view text) {
  std::vector<std::size_t> breaks;
  const std::vector<Unit> units = Units(text);
  // Works on code points because the space may be a two-byte no-break space and the capital may be
  // accented. Writing the bound as i + 2 < size avoids an unsigned wrap for texts shorter than two
  // units.
  for (std::size_t i = 0; i + 2 < units.size(); ++i) {
    const char32_t mark = units[i].cp;
    if (mark != '.' && mark != '?' && mark != '!') continue;
    if (units[i + 1].cp != ' ' && units[i + 1].cp != kNoBreakSpace) continue;
    if (!IsUpperLetter(units[i + 2].cp)) continue;
    if (mark == '.' && IsExemptAbbreviation(WordBeforeDot(text, units[i].at), kFrench)) continue;
    // Stores the byte offset, not the index i, so that both editions return places of the same
    // kind.
    breaks.push_back(units[i].at);
  }
  return breaks;
}

}  // namespace

// Returns the byte offset of each mark that is followed by one space and a capital. "One. Two"
// gives 3; with two spaces the character at i + 2 is a space, so the properly spaced break is not
// listed.
std::vector<std::size_t> SingleSpacedSentenceBreaks(std::string_view text, Edition edition) {
  if (edition == kFrench) return FrenchSingleSpacedBreaks(text);
  std::vector<std::size_t> breaks;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const char mark = text[i];
    if ((mark != '.' && mark != '?') || text[i + 1] != ' ' || text[i + 2] < 'A' ||
        text[i + 2] > 'Z') {
      continue;
    }
    // A full stop may end an abbreviation instead of a sentence, as in "U.S. Navy", so it is
    // checked first; a question mark needs no such test.
    if (mark == '.' && IsExemptAbbreviation(WordBeforeDot(text, i), kEnglish)) continue;
    breaks.push_back(i);
  }
  return breaks;
}

// In English an apostrophe straight after a digit is a foot mark, so "4000'" passes and "don't" is
// listed. French has no such exception and lists each one.
std::vector<std::size_t> MisplacedApostrophes(std::string_view text, Edition edition) {
  std::vector<std::size_t> out;
  for (std::size_t at = text.find('\''); at != std::string_view::npos;
       at = text.find('\'', at + 1)) {
    const bool foot_mark = at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9';
    if (edition == kFrench || !foot_mark) out.push_back(at);
  }
  return out;
}

// Gives the length of each run in text order; "a __ b _____" gives 2 and 5.
std::vector<int> UnderscoreRuns(std::string_view text) {
  std::vector<int> runs;
  int run = 0;
  for (char c : text) {
    if (c == '_') {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // A run that reaches the end of the text has no following character to close it, so it is added
  // here.
  if (run > 0) runs.push_back(run);
  return runs;
}

// A blank to fill in needs at least five underscores; shorter runs are not counted as gaps.
std::vector<int> Gaps(std::string_view question) {
  std::vector<int> gaps;
  for (int run : UnderscoreRuns(question)) {
    if (run >= 5) gaps.push_back(run);
  }
  return gaps;
}

// A broad first test on the shared part of the phrases; CrossRefKind then decides which kind it
// is. The French phrase has an é, so it needs FoldLower where AsciiLower is enough for English.
bool HasCrossRefPhrase(std::string_view text, Edition edition) {
  if (edition == kFrench) return FoldLower(text).find("ces réponses") != std::string::npos;
  const std::string lower = AsciiLower(text);
  return lower.find("of the above") != std::string::npos ||
         lower.find("a combination of all of these") != std::string::npos;
}

// Lists the letters in the order a, b, c, each at most once, wherever they stand: "(b) and (a)"
// gives "ab". The English form needs both brackets.
std::string LettersNamed(std::string_view answer, Edition edition) {
  std::string letters;
  for (char letter : {'a', 'b', 'c'}) {
    if (edition == kEnglish) {
      if (answer.find(std::string{'(', letter, ')'}) != std::string_view::npos) letters += letter;
      continue;
    }
    // "a)" with no letter or digit just before the letter.
    const std::vector<Unit> units = Units(answer);
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
      if (units[i].cp != static_cast<char32_t>(letter) || units[i + 1].cp != ')') continue;
      // Without this test the end of a bracketed word such as "(cola)" would read as a reference
      // to a. An opening bracket is neither letter nor digit, so "(a)" still counts.
      const bool starts_word = i == 0 || !(IsLetter(units[i - 1].cp) ||
                                           (units[i - 1].cp >= '0' && units[i - 1].cp <= '9'));
      if (starts_word) {
        letters += letter;
        break;
      }
    }
  }
  return letters;
}

bool HasLetterRef(std::string_view text, Edition edition) {
  return !LettersNamed(text, edition).empty();
}

// A phrase outranks letters: once HasCrossRefPhrase holds, the letters are not looked at, even if
// no listed kind fits.
CrossRef CrossRefKind(std::string_view answer, Edition edition) {
  if (HasCrossRefPhrase(answer, edition)) {
    const std::string lower = FoldLower(answer);
    auto has = [&](std::string_view phrase) { return lower.find(phrase) != std::string::npos; };
    if (edition == kFrench) {
      if (has("aucune de ces réponses")) return CrossRef::kNone;
      if (has("l’une ou l’autre de ces réponses")) return CrossRef::kEither;
      if (has("n’importe laquelle")) return CrossRef::kAny;
      // Must come before the next test, since this phrase contains "toutes ces réponses" and would
      // otherwise be taken for kAll.
      if (has("une combinaison de toutes ces réponses")) return CrossRef::kCombination;
      if (has("toutes ces réponses")) return CrossRef::kAll;
      return CrossRef::kNotCrossRef;  // "ces réponses" in some other phrase
    }
    if (has("none of the above")) return CrossRef::kNone;
    if (has("either of the above")) return CrossRef::kEither;
    // "any or all of the above" contains "all of the above", so it has to be recognised before
    // kAll; the same goes for the combination test that follows.
    if (has("any of the above") || has("any or all of the above")) return CrossRef::kAny;
    if (has("a combination of all of")) return CrossRef::kCombination;
    if (has("all of the above")) return CrossRef::kAll;
    return CrossRef::kNotCrossRef;
  }
  return HasLetterRef(answer, edition) ? CrossRef::kLetters : CrossRef::kNotCrossRef;
}

bool IsCrossRefRow(const banks::QuestionRow& row, Edition edition) {
  for (int n = 1; n <= 4; ++n) {
    if (IsCrossRefAnswer(row.Answer(n), edition)) return true;
  }
  return false;
}

// Returns 1 to 4, or 0 for any other key such as "", "5" or "12". Callers test for 0 before using
// the result to pick an answer or a slot.
int KeyNumber(const banks::QuestionRow& row) {
  if (row.key.size() == 1 && row.key[0] >= '1' && row.key[0] <= '4') {
    return row.key[0] - '0';
  }
  return 0;
}

bool IsKeyedToCrossRef(const banks::QuestionRow& row, Edition edition) {
  const int key = KeyNumber(row);
  return key != 0 && IsCrossRefAnswer(row.Answer(key), edition);
}

// Recognises four answers that pair two first halves with two second halves: "up, left", "up,
// right", "down, left", "down, right". The halves are compared as exact text, so differing case
// makes them different halves.
bool IsCombinationRow(const banks::QuestionRow& row) {
  std::set<std::string_view> firsts;
  std::set<std::string_view> seconds;
  std::set<std::pair<std::string_view, std::string_view>> pairs;
  for (int n = 1; n <= 4; ++n) {
    std::string_view answer = row.Answer(n);
    // Without this, "left." and "left" would count as two different second halves.
    if (!answer.empty() && answer.back() == '.') answer.remove_suffix(1);
    const std::size_t comma = answer.find(", ");
    const std::size_t semicolon = answer.find("; ");
    // npos is the largest size_t, so the minimum is the separator that comes first, and stays npos
    // only when neither occurs. A later separator remains inside the second half.
    const std::size_t split = std::min(comma, semicolon);
    if (split == std::string_view::npos) return false;
    const std::string_view first = answer.substr(0, split);
    const std::string_view second = answer.substr(split + 2);
    firsts.insert(first);
    seconds.insert(second);
    pairs.insert({first, second});
  }
  // Two firsts and two seconds allow just four pairs, so four distinct pairs mean that each
  // combination occurs once; a repeated answer leaves three or fewer.
  return firsts.size() == 2 && seconds.size() == 2 && pairs.size() == 4;
}

// Judges the last code point, so a question ending in é counts as ending in a word. A closing gap,
// quote or space falls under kOther. The empty case returns first because back() needs at least
// one unit.
Ending QuestionEnding(std::string_view question) {
  if (question.empty()) return Ending::kOther;
  const char32_t last = Units(question).back().cp;
  if (last == ':') return Ending::kColon;
  if (last == '?') return Ending::kQuestionMark;
  if (last == '.') return Ending::kFullStop;
  if (IsLetter(last) || (last >= '0' && last <= '9')) return Ending::kWord;
  return Ending::kOther;
}

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// `word` occurs in `text` with no ASCII letter directly before or after it.
bool HasWord(std::string_view text, std::string_view word) {
  // A hit inside a longer word does not end the search: in "NOTE or NOT" the first match fails on
  // the E and the second succeeds. Bytes of accented letters count as word limits here.
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool start_ok = at == 0 || !IsAsciiLetter(text[at - 1]);
    const std::size_t end = at + word.size();
    const bool end_ok = end == text.size() || !IsAsciiLetter(text[end]);
    if (start_ok && end_ok) return true;
  }
  return false;
}

}  // namespace

bool AsksFollowingFalseOrNot(std::string_view question, Edition edition) {
  if (edition == kFrench) {
    for (const std::string& word : LowerWords(question)) {
      for (std::string_view asking :
           {"suivant", "suivante", "suivants", "suivantes", "faux", "fausse", "fausses"}) {
        if (word == asking) return true;
      }
    }
    // Searches the original text, as the English test for NOT does, so the negation counts in
    // capitals only; the other words match in either case.
    return HasWord(question, "PAS");
  }
  const std::string lower = AsciiLower(question);
  return HasWord(lower, "following") || HasWord(lower, "false") || HasWord(question, "NOT");
}

// The space after the mark is part of the match, so the comma in "3,300" is no separator.
int SeparatorCount(std::string_view answer) {
  return CountOf(answer, ", ") + CountOf(answer, "; ");
}

namespace {

// Adds to the counts it is given, so Measure can call it for cell after cell. Slot i belongs to
// entry i of kSpecialTexts, and the array must have a slot for each entry.
void CountSpecials(std::string_view text, std::array<int, 9>& counts) {
  for (std::size_t i = 0; i < kSpecialTexts.size(); ++i) {
    counts[i] += CountOf(text, kSpecialTexts[i]);
  }
}

bool HasSpecial(std::string_view text) {
  for (std::string_view special : kSpecialTexts) {
    if (text.find(special) != std::string_view::npos) return true;
  }
  return false;
}

// A text that starts with a digit, a quote or a capital gives false, as does an empty one.
bool StartsLowerCase(std::string_view text) {
  return !text.empty() && IsLowerLetter(Units(text).front().cp);
}

}  // namespace

// Makes one pass and adds each row to the totals; row indexes in the result count from 0. The
// length limits of 150, 200 and 300 are in code points and, unlike those in MeasureCues, are the
// same for both editions.
Figures Measure(std::span<const banks::QuestionRow> rows, Edition edition) {
  Figures f;
  f.rows = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const banks::QuestionRow& row = rows[r];
    const int row_index = static_cast<int>(r);

    const int key = KeyNumber(row);
    // Keys 1 to 4 go to slots 0 to 3. A row without a usable key is counted in none of them.
    if (key != 0) ++f.keys[static_cast<std::size_t>(key - 1)];
    if (row.flag == "1") ++f.flag1;
    if (row.flag == "0") ++f.flag0;

    const bool crossref = IsCrossRefRow(row, edition);
    const bool keyed = IsKeyedToCrossRef(row, edition);
    if (crossref) ++f.crossref_rows;
    if (keyed) ++f.crossref_keyed;
    if (IsCombinationRow(row)) ++f.combination_rows;

    const std::vector<int> gaps = Gaps(row.question);
    if (!gaps.empty()) {
      ++f.gap_questions;
      // The table is indexed by the number of gaps, from 1 to 3 here, so larger numbers need the
      // separate counter.
      if (gaps.size() <= 3) {
        ++f.questions_by_gaps[gaps.size()];
      } else {
        ++f.questions_over_3_gaps;
      }
      f.gaps += static_cast<int>(gaps.size());
      f.gaps_of_10 += static_cast<int>(std::count(gaps.begin(), gaps.end(), 10));
    }
    // With two or more gaps an answer has several parts, and this records what separates them. The
    // semicolon is tested before the comma because parts split by semicolons may hold commas
    // themselves.
    if (gaps.size() >= 2) {
      for (int n = 1; n <= 4; ++n) {
        const std::string_view answer = row.Answer(n);
        if (IsCrossRefAnswer(answer, edition)) {
          ++f.multi_gap_answers_crossref;
        } else if (answer.find("; ") != std::string_view::npos) {
          ++f.multi_gap_answers_semicolon;
        } else if (answer.find(", ") != std::string_view::npos) {
          ++f.multi_gap_answers_comma;
        }
      }
    }

    const Ending ending = QuestionEnding(row.question);
    switch (ending) {
      case Ending::kColon:
        ++f.ending_colon;
        break;
      case Ending::kQuestionMark:
        ++f.ending_question;
        break;
      case Ending::kFullStop:
        ++f.ending_full_stop;
        break;
      case Ending::kWord:
        ++f.ending_word;
        break;
      case Ending::kOther:
        ++f.ending_other;
        break;
    }

    const int qlen = CodePointLength(row.question);
    f.question_chars += qlen;
    if (qlen > 200) ++f.questions_over_200;
    if (qlen > 300) ++f.questions_over_300;
    // A new maximum empties the list and the equality test below then adds the row, so ties are
    // all kept. Lengths 80, 95, 95 leave rows 1 and 2. The answers further down use the same two
    // steps.
    if (qlen > f.longest_question) {
      f.longest_question = qlen;
      f.longest_question_at.clear();
    }
    if (qlen == f.longest_question) {
      f.longest_question_at.push_back({row_index, banks::kQuestion});
    }

    CountSpecials(row.question, f.specials_in_questions);

    for (int n = 1; n <= 4; ++n) {
      const std::string_view answer = row.Answer(n);
      const int alen = CodePointLength(answer);
      f.answer_chars += alen;
      if (alen > 150) ++f.answers_over_150;
      if (alen > f.longest_answer) {
        f.longest_answer = alen;
        f.longest_answer_at.clear();
      }
      if (alen == f.longest_answer) f.longest_answer_at.push_back({row_index, n});
      CountSpecials(answer, f.specials_in_answers);
      if (HasCrossRefPhrase(answer, edition)) ++f.phrase_answers;
      if (HasLetterRef(answer, edition)) ++f.letter_answers;
      // After a colon the answers continue the question's sentence, so the share that starts in
      // lower case is tracked against this total.
      if (ending == Ending::kColon) {
        ++f.colon_answers;
        if (StartsLowerCase(answer)) ++f.colon_answers_lower;
      }
    }

    // The special, quote and apostrophe figures count a cell once however many marks it holds,
    // while the double-space figures count each occurrence.
    for (int c = 0; c < banks::kRowWidth; ++c) {
      const std::string_view cell = row.Cell(c);
      if (HasSpecial(cell)) ++f.cells_with_special;
      if (cell.find('"') != std::string_view::npos) ++f.cells_with_ascii_quote;
      if (cell.find('\'') != std::string_view::npos) {
        ++f.cells_with_ascii_apostrophe;
      }
      f.double_space_after_full_stop += CountOf(cell, ".  ");
      f.double_space_after_question_mark += CountOf(cell, "?  ");
    }

    const bool flag0 = row.flag == "0";
    // The three groups exclude one another and are tested in this order, so their sizes add up to
    // the number of rows. A row keyed to a cross-reference stays in the first group even if its
    // question says "false".
    if (keyed) {
      ++f.keyed_rows;
      if (flag0) ++f.keyed_flag0;
    } else if (AsksFollowingFalseOrNot(row.question, edition)) {
      ++f.asking_rows;
      if (flag0) ++f.asking_flag0;
    } else {
      ++f.rest_rows;
      if (flag0) ++f.rest_flag0;
    }
  }
  return f;
}

// A word is an unbroken run of letters; digits, hyphens and apostrophes end it, so "l’air" gives
// "l" and "air". Repeated words stay in the list.
std::vector<std::string> LowerWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const Unit& unit : Units(text)) {
    // By value alone a stray byte E9 would pass for é, so the size test turns it into a word
    // break.
    if (IsLetter(unit.cp) && !(unit.size == 1 && unit.cp >= 0x80)) {
      AppendUtf8(word, LowerOf(unit.cp));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has no guaranteed content, so it is cleared before the next word is
      // built.
      word.clear();
    }
  }
  // A word that runs to the end of the text meets no closing character and is added here.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

namespace {

// French words too common to give an answer away: articles, pronouns,
// prepositions, conjunctions, the common verbs and adverbs, and the words of
// the questions' own frame (suivant, vrai, faux, énoncé, réponse...).
bool IsCommonFrenchWord(std::string_view word) {
  // Entries must have the form LowerWords produces: lower case and cut at the apostrophe, hence
  // "lorsqu" and "jusqu". The set is built on first use, and its views point to literals that last
  // as long as the program.
  static const std::unordered_set<std::string_view> kCommon = {
      "ainsi",     "alors",     "après",          "assez",       "aucun",        "aucune",
      "aussi",     "autre",     "autres",         "avant",       "avec",         "avoir",
      "beaucoup",  "bien",      "ceci",           "cela",        "celle",        "celles",
      "celui",     "cette",     "ceux",           "chaque",      "comme",        "comment",
      "contre",    "dans",      "depuis",         "dessous",     "dessus",       "deux",
      "doit",      "doivent",   "donc",           "dont",        "elle",         "elles",
      "encore",    "entre",     "était",          "étaient",     "être",         "fait",
      "faire",     "font",      "laquelle",       "lequel",      "lesquelles",   "lesquels",
      "leur",      "leurs",     "lors",           "lorsqu",      "lorsque",      "mais",
      "même",      "mêmes",     "moins",          "notre",       "nous",         "parce",
      "parmi",     "pendant",   "peut",           "peuvent",     "plus",         "plusieurs",
      "pour",      "pourquoi",  "puis",           "puisque",     "quand",        "quel",
      "quelle",    "quelles",   "quels",          "quelque",     "quelques",     "sans",
      "selon",     "sera",      "sont",           "sous",        "suivant",      "suivante",
      "suivantes", "suivants",  "tant",           "toujours",    "tous",         "tout",
      "toute",     "toutes",    "très",           "trop",        "vers",         "votre",
      "vous",      "vrai",      "vraie",          "faux",        "fausse",       "meilleur",
      "meilleure", "décrit",    "énoncé",         "réponse",     "réponses",     "appelle",
      "appelé",    "appelée",   "habituellement", "normalement", "généralement", "probablement",
      "ayant",     "cependant", "ceux",           "jusqu"};
  return kCommon.contains(word);
}

}  // namespace

// Expects a lower-case word and compares it whole, so an inflected form needs its own entry.
bool IsCommonWord(std::string_view word, Edition edition) {
  if (edition == kFrench) return IsCommonFrenchWord(word);
  static const std::unordered_set<std::string_view> kCommon = {
      "about",     "above",     "after",     "again",   "also",     "although", "because", "been",
      "before",    "being",     "below",     "between", "both",     "but",      "called",  "could",
      "does",      "each",      "following", "from",    "have",     "into",     "least",   "less",
      "more",      "most",      "much",      "must",    "next",     "other",    "over",    "same",
      "should",    "some",      "such",      "than",    "that",     "their",    "them",    "then",
      "there",     "these",     "they",      "this",    "those",    "through",  "under",   "until",
      "upon",      "very",      "what",      "when",    "where",    "which",    "while",   "will",
      "with",      "within",    "without",   "would",   "your",     "true",     "false",   "best",
      "describes", "statement", "answer",    "usually", "normally", "likely"};
  return kCommon.contains(word);
}

namespace {

int LongestAnswerLength(const banks::QuestionRow& row) {
  int longest = 0;
  for (int n = 1; n <= 4; ++n) longest = std::max(longest, CodePointLength(row.Answer(n)));
  return longest;
}

}  // namespace

// French limits are a quarter higher: 150 becomes 187.5 and 300 becomes 375.
double LengthAllowance(Edition edition) { return edition == kFrench ? 1.25 : 1.0; }

// Counts distinct question words of four or more letters, common ones left out, that the answer
// repeats. "Which cloud brings hail?" leaves cloud, brings and hail, so "Hail cloud." scores 2.
// Forms must match exactly: "clouds" does not echo "cloud".
int EchoedQuestionWords(std::string_view question, std::string_view answer, Edition edition) {
  std::set<std::string> distinctive;
  for (std::string& word : LowerWords(question)) {
    if (CodePointLength(word) >= 4 && !IsCommonWord(word, edition)) {
      distinctive.insert(std::move(word));
    }
  }
  std::set<std::string> echoed;
  for (std::string& word : LowerWords(answer)) {
    if (distinctive.contains(word)) echoed.insert(std::move(word));
  }
  return static_cast<int>(echoed.size());
}

// Compares whole words, so "commonly" does not count for its "only".
bool HasAbsoluteWord(std::string_view answer, Edition edition) {
  for (const std::string& word : LowerWords(answer)) {
    if (edition == kFrench) {
      if (word == "toujours" || word == "jamais" || word == "seulement" || word == "uniquement") {
        return true;
      }
    } else if (word == "always" || word == "never" || word == "only") {
      return true;
    }
  }
  return false;
}

// Plays a student who guesses by form and records per row what that would earn. The longest-pick
// score is the average chance of hitting the key; a row without a usable key earns 0 but still
// counts in the average.
AnswerCues MeasureCues(std::span<const banks::QuestionRow> rows, Edition edition) {
  // Kept as a double so that the French limit stays 187.5: an answer of 187 characters is within
  // it, one of 188 is over.
  const double long_answer = 150.0 * LengthAllowance(edition);
  AnswerCues cues;
  cues.rows = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const banks::QuestionRow& row = rows[r];
    const int key = KeyNumber(row);
    const int longest = LongestAnswerLength(row);
    int longest_count = 0;
    // Starts true for a usable key, and a single wrong answer that is long enough disproves it
    // below.
    bool key_dominates = key != 0;
    int key_echo = 0;
    int wrong_echo_best = 0;
    int wrong_echo_best_count = 0;
    for (int n = 1; n <= 4; ++n) {
      const int length = CodePointLength(row.Answer(n));
      if (length == longest) ++longest_count;
      if (length > long_answer) {
        ++cues.answers_over_150;
        if (n == key) ++cues.keys_over_150;
      }
      if (HasAbsoluteWord(row.Answer(n), edition)) {
        ++cues.absolute_answers;
        if (n == key) ++cues.absolute_keys;
      }
      const int echo = EchoedQuestionWords(row.question, row.Answer(n), edition);
      if (n == key) {
        key_echo = echo;
      } else {
        // Tests key <= 1.5 x wrong in whole numbers, which avoids rounding. A key of 6 against 4
        // gives 12 <= 12 and does not dominate; a key of 7 gives 14 and passes this answer.
        if (key != 0 && 2 * CodePointLength(row.Answer(key)) <= 3 * length) {
          key_dominates = false;
        }
        if (echo > wrong_echo_best) {
          wrong_echo_best = echo;
          // A stronger echo restarts the count at 0 and the next test counts this answer, so the
          // total is the number of wrong answers sharing the best echo.
          wrong_echo_best_count = 0;
        }
        if (echo == wrong_echo_best) ++wrong_echo_best_count;
      }
    }
    if (key != 0 && CodePointLength(row.Answer(key)) == longest) {
      // A guess among tied answers hits the key by chance: alone at the top it earns 1, level with
      // one other 0.5.
      cues.longest_pick_score += 1.0 / longest_count;
    }
    if (key_dominates) cues.dominant_key_rows.push_back(static_cast<int>(r));
    // Both cases need one clear leader. A tie between the key and a wrong answer, or between two
    // wrong answers, counts for neither side.
    if (key != 0 && key_echo > wrong_echo_best) {
      cues.echoing_key_rows.push_back(static_cast<int>(r));
    } else if (wrong_echo_best > key_echo && wrong_echo_best_count == 1) {
      ++cues.echoing_wrong_rows;
    }
  }
  // The guard leaves the score undivided for an empty bank instead of dividing by zero.
  if (cues.rows > 0) cues.longest_pick_score /= cues.rows;
  return cues;
}

namespace {

// Checks the bound itself, so callers can look several places ahead near the end of the text.
bool IsDigitAt(std::string_view text, std::size_t i) {
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Takes two bytes in UTF-8, which is why FrenchNumbers looks for the digits after it from i + 2.
constexpr std::string_view kNoBreakSpaceText = "\u00A0";

// The French numbers of `text`: each as written and in the common form.
std::vector<std::pair<std::string, std::string>> FrenchNumbers(std::string_view text) {
  // "2,5" gives the pair "2,5" and "2.5"; 10 000 with a no-break space gives "10000" as its common
  // form.
  std::vector<std::pair<std::string, std::string>> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsDigitAt(text, i)) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    std::string number;
    bool decimal = false;
    while (i < text.size()) {
      if (IsDigitAt(text, i)) {
        number += text[i++];
      } else if (text[i] == ',' && !decimal && IsDigitAt(text, i + 1)) {
        // The first comma becomes the decimal point, and after it neither another comma nor a
        // thousands space extends the number: "1,2,3" gives 1.2 and 3.
        number += '.';
        decimal = true;
        ++i;
      } else if (!decimal && text.substr(i).starts_with(kNoBreakSpaceText) &&
                 IsDigitAt(text, i + 2) && IsDigitAt(text, i + 3) && IsDigitAt(text, i + 4) &&
                 !IsDigitAt(text, i + 5)) {
        // Reached only when exactly three digits follow the space, so 3 300 is joined while 12 25
        // stays two numbers.
        i += kNoBreakSpaceText.size();  // a thousands space is dropped
      } else {
        break;
      }
    }
    numbers.push_back({std::string(text.substr(begin, i - begin)), std::move(number)});
  }
  return numbers;
}

}  // namespace

// Gives the numbers as they are written, separators included, where NumbersIn gives the form used
// for comparing.
std::vector<std::string> NumberTexts(std::string_view text, Edition edition) {
  std::vector<std::string> out;
  if (edition == kFrench) {
    for (auto& [written, number] : FrenchNumbers(text)) out.push_back(std::move(written));
    return out;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsDigitAt(text, i)) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    // A dot or comma belongs to the number only if a digit follows, so the full stop in "1000." is
    // left out.
    while (IsDigitAt(text, i) ||
           (i < text.size() && (text[i] == '.' || text[i] == ',') && IsDigitAt(text, i + 1))) {
      ++i;
    }
    out.push_back(std::string(text.substr(begin, i - begin)));
  }
  return out;
}

// Reduces numbers to one form so that "3,300" and "3300" compare equal. Leading zeros stay, so
// "090" differs from "90". In English a comma between two digits is dropped, so a list needs a
// space: "4, 5" gives two numbers, "4,5" gives 45.
std::vector<std::string> NumbersIn(std::string_view text, Edition edition) {
  if (edition == kFrench) {
    std::vector<std::string> out;
    for (auto& [written, number] : FrenchNumbers(text)) out.push_back(std::move(number));
    return out;
  }
  std::vector<std::string> numbers;
  auto is_digit = [&](std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_digit(i)) {
      ++i;
      continue;
    }
    std::string number;
    while (i < text.size()) {
      if (is_digit(i)) {
        number += text[i++];
      } else if ((text[i] == '.' || text[i] == ',') && is_digit(i + 1)) {
        if (text[i] == '.') number += '.';
        ++i;  // a thousands comma is dropped
      } else {
        break;
      }
    }
    numbers.push_back(std::move(number));
  }
  return numbers;
}

// Compares the common forms as text, not by value, so "2.50" does not stand for "2.5". A number
// that occurs twice in the source and is missing is listed twice.
std::vector<std::string> MissingNumbers(std::string_view from, std::string_view text,
                                        Edition edition) {
  const std::vector<std::string> stated = NumbersIn(text, edition);
  std::vector<std::string> missing;
  for (const std::string& number : NumbersIn(from, edition)) {
    if (std::find(stated.begin(), stated.end(), number) == stated.end()) {
      missing.push_back(number);
    }
  }
  return missing;
}

// Counts breaks with two spaces and adds one for the last sentence, so "e.g. four" adds nothing
// and an empty text gives 1. Breaks with one space are left to SingleSpacedSentenceBreaks.
int SentenceCount(std::string_view text, Edition edition) {
  return 1 + CountOf(text, ".  ") + CountOf(text, "?  ") +
         (edition == kFrench ? CountOf(text, "!  ") : 0);
}

// Faults come in a fixed order, one per unwanted character and at most one for each other rule.
// Text that cannot be decoded stops at once, as the character check needs code points.
std::vector<std::string> TextStyleFaults(std::string_view text, Edition edition) {
  std::vector<std::string> faults;
  const auto decoded = DecodeUtf8(text);
  if (!decoded) {
    faults.push_back("not valid UTF-8");
    return faults;
  }
  for (char32_t cp : *decoded) {
    // A French ASCII apostrophe is reported below, with what to write instead.
    if (!IsAllowedCodePoint(cp, edition) && !(edition == kFrench && cp == '\'')) {
      faults.push_back("character " + CodePointName(cp) + " is not one the cells use");
    }
  }
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
    faults.push_back("leading or trailing space");
  } else if (edition == kFrench &&
             (text.starts_with(kNoBreakSpaceText) || text.ends_with(kNoBreakSpaceText))) {
    faults.push_back("leading or trailing space");
  }
  // Two spaces are the normal sentence break, so three is the first number that is wrong.
  if (text.find("   ") != std::string_view::npos) faults.push_back("three spaces in a row");
  if (!SingleSpacedSentenceBreaks(text, edition).empty()) {
    faults.push_back("a sentence break with one space");
  }
  if (!MisplacedApostrophes(text, edition).empty()) {
    faults.push_back(edition == kFrench ? "an ASCII apostrophe (write ’)"
                                        : "an ASCII apostrophe that is no foot mark (write ’)");
  }
  return faults;
}

// An empty explanation gives that one fault alone, since the length and number rules would merely
// repeat it. Otherwise the order is length, style, sentences, numbers, and tests that compare
// whole lists depend on it.
std::vector<std::string> ExplanationFaults(const banks::QuestionRow& row, Edition edition) {
  std::vector<std::string> faults;
  const std::string_view text = row.explanation;
  if (text.empty()) {
    faults.push_back("no explanation");
    return faults;
  }
  const int length = CodePointLength(text);
  const int longest = static_cast<int>(300 * LengthAllowance(edition));
  // Both ends are allowed: 40 and 300 characters pass, or 375 in French.
  if (length < 40 || length > longest) {
    faults.push_back(std::to_string(length) + " characters, outside 40 to " +
                     std::to_string(longest));
  }
  for (std::string& fault : TextStyleFaults(text, edition)) faults.push_back(std::move(fault));
  const int sentences = SentenceCount(text, edition);
  if (sentences > 3) faults.push_back(std::to_string(sentences) + " sentences, over 3");
  const int key = KeyNumber(row);
  if (key != 0) {
    // A keyed answer without digits asks for nothing here; "12 knots" requires a 12 somewhere in
    // the explanation.
    for (const std::string& number : MissingNumbers(row.Answer(key), text, edition)) {
      faults.push_back("does not state the keyed number " + number);
    }
  }
  return faults;
}

// Texts are compared by content across all the banks passed in, so a cell shared by two banks is
// counted once. The set holds views into the rows, which must stay in place during the call.
DistinctTexts MeasureDistinct(std::span<const std::span<const banks::QuestionRow>> banks) {
  std::unordered_set<std::string_view> seen;
  DistinctTexts d;
  for (const auto& rows : banks) {
    for (const banks::QuestionRow& row : rows) {
      for (int c = 0; c < banks::kRowWidth; ++c) {
        // insert reports true only the first time a text is seen, so its length is added once.
        if (seen.insert(row.Cell(c)).second) {
          ++d.count;
          d.characters += CodePointLength(row.Cell(c));
        }
      }
    }
  }
  return d;
}

}  // namespace bank_figures
