// teaching_file OUT
//
// Writes the teaching text of the three topic banks, every row's
// explanation and the notes on its answers 1 to 4, to the file OUT as JSON:
//
//   {"Met":[["explanation","note1","note2","note3","note4"], ...],
//    "Nav":[...], "Gen":[...]}
//
// one array per topic bank, one entry per row in row order, the key's note
// empty.  The web build leaves this text out of the module, so that the
// first question waits only for the cells, and sends it as a file of the
// site that the page fetches once the question is on screen.  Texts are
// written as they are stored: only the quotation mark, the backslash and
// control characters are escaped; every other character passes through as
// UTF-8.
//
// Exit status: 0 on success, 1 if the file cannot be written, 2 on a
// missing argument.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "banks/topic_rows.h"

namespace {

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendBank(std::string& out, std::string_view name, std::span<const banks::QuestionRow> rows) {
  AppendString(out, name);
  out += ":[";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) out += ',';
    out += '[';
    AppendString(out, rows[r].explanation);
    for (const std::string_view note : rows[r].notes) {
      out += ',';
      AppendString(out, note);
    }
    out += ']';
  }
  out += ']';
}

std::string TeachingJson() {
  std::string out = "{";
  AppendBank(out, "Met", banks::MetRows());
  out += ',';
  AppendBank(out, "Nav", banks::NavRows());
  out += ',';
  AppendBank(out, "Gen", banks::GenRows());
  out += "}\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: teaching_file OUT\n", stderr);
    return 2;
  }
  const std::string json = TeachingJson();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "teaching_file: cannot open %s\n", argv[1]);
    return 1;
  }
  const bool written = std::fwrite(json.data(), 1, json.size(), file) == json.size();
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "teaching_file: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
