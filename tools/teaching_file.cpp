// teaching_file [--edition en|fr] OUT
//
// Writes the teaching text of one edition's three topic tables (English
// unless --edition fr), every row's explanation and the notes on its
// answers 1 to 4, to the file OUT as JSON:
//
//   {"Met":[["explanation","note1","note2","note3","note4"], ...],
//    "Nav":[...], "Gen":[...],
//    "languages":{"Met":"fr","Nav":"en","Gen":"en"},
//    "cells":"0123456789abcdef"}
//
// one array per topic bank, one entry per row in row order, the key's note
// empty; "languages" gives the language each table is written in (the
// French edition carries an English table until its own is written), for
// the site's build, which marks such a topic in the menu and leaves the
// entry out of the file that it serves; "cells" is the fingerprint of the
// tables' cells, which the module computes from its own, so that the page
// takes only the teaching text of the very tables it shows.
//
// The web build leaves this text out of the module, so that the first
// question waits only for the cells, and sends it as a file of the site
// that the page fetches once the question is on screen.  Texts are written
// as they are stored: only the quotation mark, the backslash and control
// characters are escaped; every other character passes through as UTF-8.
//
// Exit status: 0 on success, 1 if the file cannot be written, 2 on a
// missing argument or an unknown edition.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "banks/cells_digest.h"
#include "banks/edition.h"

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

std::string TeachingJson(banks::Edition edition) {
  std::string out = "{";
  for (const banks::Topic topic : banks::kTopics) {
    AppendBank(out, banks::TopicBankName(topic), banks::TopicRows(edition, topic));
    out += ',';
  }
  AppendString(out, "languages");
  out += ":{";
  for (const banks::Topic topic : banks::kTopics) {
    if (topic != banks::kTopics[0]) out += ',';
    AppendString(out, banks::TopicBankName(topic));
    out += ':';
    const bool own = banks::InEditionLanguage(edition, topic);
    AppendString(out, banks::EditionCode(own ? edition : banks::Edition::kEnglish));
  }
  out += "},";
  uint64_t digest = banks::kDigestSeed;
  for (const banks::Topic topic : banks::kTopics) {
    digest = banks::DigestCells(digest, banks::TopicRows(edition, topic));
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  AppendString(out, "cells");
  out += ':';
  AppendString(out, hex);
  out += "}\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<banks::Edition> edition = banks::Edition::kEnglish;
  int at = 1;
  if (argc == 4 && std::string_view(argv[1]) == "--edition") {
    edition = banks::EditionFromCode(argv[2]);
    at = 3;
  }
  if (argc != at + 1 || !edition) {
    std::fputs("usage: teaching_file [--edition en|fr] OUT\n", stderr);
    return 2;
  }
  const char* path = argv[at];
  const std::string json = TeachingJson(*edition);
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "teaching_file: cannot open %s\n", path);
    return 1;
  }
  const bool written = std::fwrite(json.data(), 1, json.size(), file) == json.size();
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "teaching_file: cannot write %s\n", path);
    return 1;
  }
  return 0;
}
