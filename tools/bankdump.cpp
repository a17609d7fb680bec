// bankdump [--edition en|fr] [--explain] Met|Nav|Gen|All
//
// Writes one question bank of one edition (English unless --edition fr) to standard output as CSV
// (RFC 4180): UTF-8, CRLF line ends, a header row, then one line per row in row order.  Every field
// is quoted, with inner quotation marks doubled, so texts come out exactly as stored, leading,
// trailing and double spaces included.  "All" is the combined bank, built from the three topic
// banks in order.  With
// --explain each line gains five fields: the row's explanation, then the
// notes on answers 1 to 4 (the key's note empty).
//
// Exit status: 0 on success, 1 if writing fails, 2 on a missing or unknown
// bank name (one usage line on standard error, nothing on standard output).

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "banks/edition.h"
#include "banks/question_bank.h"
#include "tools/csv.h"

namespace {

constexpr std::string_view kHeader = "question,answer1,answer2,answer3,answer4,key,flag";
constexpr std::string_view kExplanationHeader = ",explanation,note1,note2,note3,note4";

std::optional<banks::QuestionBank> BankNamed(banks::Edition edition, std::string_view name) {
  for (banks::Topic topic : banks::kTopics) {
    const std::string bank(banks::TopicBankName(topic));
    if (name == bank) return banks::BuildBank(bank, banks::TopicRows(edition, topic));
  }
  if (name == "All") {
    const banks::QuestionBank met =
        banks::BuildBank("Met", banks::TopicRows(edition, banks::Topic::kMet));
    const banks::QuestionBank nav =
        banks::BuildBank("Nav", banks::TopicRows(edition, banks::Topic::kNav));
    const banks::QuestionBank gen =
        banks::BuildBank("Gen", banks::TopicRows(edition, banks::Topic::kGen));
    const banks::QuestionBank* const parts[] = {&met, &nav, &gen};
    return banks::BuildCombinedBank("All", parts);
  }
  return std::nullopt;
}

std::string Csv(const banks::QuestionBank& bank, bool explain) {
  std::string out(kHeader);
  if (explain) out += kExplanationHeader;
  out += "\r\n";
  for (int32_t r = 0; r < bank.RowCount(); ++r) {
    for (int32_t c = 0; c < bank.ColumnCount(); ++c) {
      if (c > 0) out += ',';
      csv::AppendField(out, bank.Get(r, c));
    }
    if (explain) {
      out += ',';
      csv::AppendField(out, bank.Explanation(r));
      for (int answer = 1; answer <= 4; ++answer) {
        out += ',';
        csv::AppendField(out, bank.Note(r, answer));
      }
    }
    out += "\r\n";
  }
  return out;
}

// The bank that the arguments name, in their order: [--edition en|fr]
// [--explain] BANK; nullopt on a usage error.
std::optional<banks::QuestionBank> BankOfArgs(int argc, char** argv, bool& explain) {
  banks::Edition edition = banks::Edition::kEnglish;
  int at = 1;
  if (at + 1 < argc && std::string_view(argv[at]) == "--edition") {
    const std::optional<banks::Edition> chosen = banks::EditionFromCode(argv[at + 1]);
    if (!chosen) return std::nullopt;
    edition = *chosen;
    at += 2;
  }
  explain = at < argc && std::string_view(argv[at]) == "--explain";
  if (explain) ++at;
  if (at + 1 != argc) return std::nullopt;
  return BankNamed(edition, argv[at]);
}

}  // namespace

int main(int argc, char** argv) {
  bool explain = false;
  const std::optional<banks::QuestionBank> bank = BankOfArgs(argc, argv, explain);
  if (!bank) {
    std::fputs("usage: bankdump [--edition en|fr] [--explain] Met|Nav|Gen|All\n", stderr);
    return 2;
  }
  // Built whole first, then written in one go: CRLF and every byte pass
  // through unchanged (no text-mode translation on POSIX).
  const std::string csv = Csv(*bank, explain);
  if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
    std::fputs("bankdump: cannot write standard output\n", stderr);
    return 1;
  }
  return 0;
}
