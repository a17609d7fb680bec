// bankdump [--explain] Met|Nav|Gen|All
//
// Writes one question bank to standard output as CSV (RFC 4180): UTF-8,
// CRLF line ends, a header row, then one line per row in row order.  Every
// field is quoted, with inner quotation marks doubled, so texts come out
// exactly as stored, leading, trailing and double spaces included.  "All" is
// the combined bank, built from the three topic banks in order.  With
// --explain each line gains five fields: the row's explanation, then the
// notes on answers 1 to 4 (the key's note empty).
//
// Exit status: 0 on success, 1 if writing fails, 2 on a missing or unknown
// bank name (one usage line on standard error, nothing on standard output).

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "banks/question_bank.h"
#include "banks/topic_rows.h"

namespace {

constexpr std::string_view kHeader = "question,answer1,answer2,answer3,answer4,key,flag";
constexpr std::string_view kExplanationHeader = ",explanation,note1,note2,note3,note4";

std::optional<banks::QuestionBank> BankNamed(std::string_view name) {
  if (name == "Met") return banks::BuildBank("Met", banks::MetRows());
  if (name == "Nav") return banks::BuildBank("Nav", banks::NavRows());
  if (name == "Gen") return banks::BuildBank("Gen", banks::GenRows());
  if (name == "All") {
    const banks::QuestionBank met = banks::BuildBank("Met", banks::MetRows());
    const banks::QuestionBank nav = banks::BuildBank("Nav", banks::NavRows());
    const banks::QuestionBank gen = banks::BuildBank("Gen", banks::GenRows());
    const banks::QuestionBank* const parts[] = {&met, &nav, &gen};
    return banks::BuildCombinedBank("All", parts);
  }
  return std::nullopt;
}

// One CSV field: always quoted, each quotation mark doubled.
void AppendField(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string Csv(const banks::QuestionBank& bank, bool explain) {
  std::string out(kHeader);
  if (explain) out += kExplanationHeader;
  out += "\r\n";
  for (int32_t r = 0; r < bank.RowCount(); ++r) {
    for (int32_t c = 0; c < bank.ColumnCount(); ++c) {
      if (c > 0) out += ',';
      AppendField(out, bank.Get(r, c));
    }
    if (explain) {
      out += ',';
      AppendField(out, bank.Explanation(r));
      for (int answer = 1; answer <= 4; ++answer) {
        out += ',';
        AppendField(out, bank.Note(r, answer));
      }
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<banks::QuestionBank> bank;
  const bool explain = argc == 3 && std::string_view(argv[1]) == "--explain";
  if (argc == 2 || explain) bank = BankNamed(argv[argc - 1]);
  if (!bank) {
    std::fputs("usage: bankdump [--explain] Met|Nav|Gen|All\n", stderr);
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
