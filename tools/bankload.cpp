// bankload [--edition en|fr] [--banks DIR] Met|Nav|Gen FILE.csv
//
// The way back from `bankdump --explain`: reads the spreadsheet of one bank,
// as an instructor saved it as CSV after editing it, checks every row, and
// rewrites that bank's row files (banks/<bank>_rows_*.inc, the French
// edition's in banks/fr/) in their own form, one question per line.  Nothing
// is written unless every row is sound: each fault is reported on a line of
// its own ("Met row 50, note2: ..."), all at once, and no file is touched.
//
// Exit status: 0 when the files are written or nothing differs, 1 on a fault
// (in the file or while writing), 2 on a usage error.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "banks/edition.h"
#include "banks/question_row.h"
#include "tools/csv.h"
#include "tools/row_check.h"
#include "tools/row_files.h"

#ifndef PPL_BANKS_DIR
#error "PPL_BANKS_DIR must name the folder of the bank tables"
#endif

namespace {

using row_files::RowTexts;

constexpr char kUsage[] = "usage: bankload [--edition en|fr] [--banks DIR] Met|Nav|Gen FILE.csv\n";

// The defaults for edition and banks_dir hold unless an option replaces them; ParseArgs sets topic
// and csv_path on every successful return, so their initial values never reach Load.
struct Options {
  banks::Edition edition = banks::Edition::kEnglish;
  std::string banks_dir = PPL_BANKS_DIR;
  banks::Topic topic = banks::Topic::kMet;
  std::string csv_path;
};

// Matches the exact, case-sensitive bank name, so "met" gives nullopt and ends as a usage error.
std::optional<banks::Topic> TopicNamed(std::string_view name) {
  for (banks::Topic topic : banks::kTopics) {
    if (banks::TopicBankName(topic) == name) return topic;
  }
  return std::nullopt;
}

// Options may stand before, between or after the two plain arguments, and a repeated option takes
// its last value. "Met a.csv --edition fr" leaves rest as {Met, a.csv}.
std::optional<Options> ParseArgs(int argc, char** argv) {
  Options options;
  std::vector<std::string_view> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The value is taken only if another argument follows; ++i then steps over it so that it is
    // not also counted as a plain argument.
    if ((arg == "--edition" || arg == "--banks") && i + 1 < argc) {
      const std::string_view value = argv[++i];
      if (arg == "--banks") {
        options.banks_dir = value;
        continue;
      }
      const std::optional<banks::Edition> edition = banks::EditionFromCode(value);
      if (!edition) return std::nullopt;
      options.edition = *edition;
    } else {
      rest.push_back(arg);
    }
  }
  // An unknown option lands in rest like any other word, so "--x Met a.csv" gives three entries
  // and is refused here.
  if (rest.size() != 2) return std::nullopt;
  const std::optional<banks::Topic> topic = TopicNamed(rest[0]);
  if (!topic) return std::nullopt;
  options.topic = *topic;
  options.csv_path = rest[1];
  return options;
}

// An empty file gives an empty string, not nullopt, so it goes on to Parse and is reported by
// Faults as empty.
std::optional<std::string> ReadWhole(const std::string& path) {
  // Binary mode keeps CR and LF as stored, which matters when Load compares a row file's old text
  // with its new text.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return text;
}

// Writes `text` beside `path` and renames it into place, so a file is either
// as it was or wholly new.
bool WriteWhole(const std::string& path, const std::string& text) {
  // The temporary file sits in the same folder, and so normally on the same file system, because a
  // rename cannot cross file systems.
  const std::string temporary = path + ".bankload-new";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing pushes buffered bytes out now, so that a full disk shows in the stream's state at
    // the next test.
    out.flush();
    if (!out) return false;
  }
  std::error_code failure;
  std::filesystem::rename(temporary, path, failure);
  if (failure) std::filesystem::remove(temporary, failure);
  return !failure;
}

// Positions follow the columns of bankdump --explain: 0 to 6 are the question, four answers, key
// and flag, 7 is the explanation, and 8 to 11 are the notes on answers 1 to 4.
banks::QuestionRow ViewOf(const RowTexts& t) {
  return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], {t[8], t[9], t[10], t[11]}};
}

// Makes the lower-case start of the row file names: for "Met", 'M' - 'A' + 'a' is 'm', giving
// "met". The name must begin with a capital from A to Z.
std::string Prefix(banks::Topic topic) {
  std::string prefix(banks::TopicBankName(topic));
  prefix[0] = static_cast<char>(prefix[0] - 'A' + 'a');
  return prefix;
}

// The faults of the spreadsheet as a whole and of each row, one line each.
std::vector<std::string> Faults(const Options& options, const std::vector<csv::Record>& records,
                                std::span<const banks::QuestionRow> table) {
  const std::string bank(banks::TopicBankName(options.topic));
  std::vector<std::string> faults;
  // Parse drops trailing empty records, so a file of blank lines also ends here. Returning now
  // keeps front() and size() - 1 below valid.
  if (records.empty()) return {bank + ": the file is empty"};
  const csv::Record& header = records.front();
  bool header_ok = header.size() == row_check::kColumns.size();
  // The sizes were compared first, so c is in range for both lists; the loop stops at the first
  // name that differs.
  for (std::size_t c = 0; header_ok && c < header.size(); ++c) {
    header_ok = header[c] == row_check::kColumns[c];
  }
  if (!header_ok) {
    std::string want;
    for (std::string_view name : row_check::kColumns)
      want += (want.empty() ? "" : ",") + std::string(name);
    faults.push_back(bank + " header: the first line must name the columns " + want +
                     " (as bankdump --explain writes them)");
  }
  // The header is not a row. Rows count from 0, so row r is records[r + 1].
  const std::size_t rows = records.size() - 1;
  if (rows != table.size()) {
    faults.push_back(bank + ": the file holds " + std::to_string(rows) + " rows, the bank " +
                     std::to_string(table.size()));
  }
  for (std::size_t r = 0; r < rows; ++r) {
    const std::string where = bank + " row " + std::to_string(r);
    const csv::Record& record = records[r + 1];
    // With a bank of 100 rows, an extra row 100 is reported against last row 99, in addition to
    // the count fault above. The test must come before table[r] is read.
    if (r >= table.size()) {
      faults.push_back(where + ": a row beyond the bank's last row " +
                       std::to_string(table.size() - 1));
      continue;
    }
    // This check guards the copy below, which would otherwise run past texts or leave some of it
    // empty. A blank line between rows is a record of one field and is caught here.
    if (record.size() != row_check::kColumns.size()) {
      faults.push_back(where + ": " + std::to_string(record.size()) + " fields, not " +
                       std::to_string(row_check::kColumns.size()));
      continue;
    }
    RowTexts texts;
    std::copy(record.begin(), record.end(), texts.begin());
    for (const std::string& fault : row_check::RowFaults(
             options.edition, options.topic, static_cast<int>(r), ViewOf(texts), table[r])) {
      faults.push_back(where + ", " + fault);
    }
  }
  return faults;
}

// "Met row 50: question, note2" for each row that differs from the tables.
std::vector<std::string> Changes(const Options& options, const std::vector<RowTexts>& rows,
                                 std::span<const banks::QuestionRow> table, int& cells) {
  std::vector<std::string> lines;
  cells = 0;
  // Needs as many rows as the table; Load calls this only after Faults has found the counts equal.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const RowTexts before = row_files::TextsOf(table[r]);
    std::string columns;
    for (std::size_t c = 0; c < before.size(); ++c) {
      // Texts are compared exactly, so a changed space counts as a changed field.
      if (before[c] == rows[r][c]) continue;
      ++cells;
      columns += (columns.empty() ? "" : ", ") + std::string(row_check::kColumns[c]);
    }
    if (!columns.empty()) {
      lines.push_back(std::string(banks::TopicBankName(options.topic)) + " row " +
                      std::to_string(r) + ": " + columns);
    }
  }
  return lines;
}

int Load(const Options& options) {
  const std::span<const banks::QuestionRow> table =
      banks::TopicRows(options.edition, options.topic);
  // An edition without its own table for this topic is turned away before the spreadsheet is even
  // read; English skips the question.
  if (options.edition != banks::Edition::kEnglish &&
      !banks::InEditionLanguage(options.edition, options.topic)) {
    std::fprintf(stderr, "bankload: the %s edition has no %s table of its own yet\n",
                 std::string(banks::EditionCode(options.edition)).c_str(),
                 std::string(banks::TopicBankName(options.topic)).c_str());
    return 1;
  }
  const std::optional<std::string> bytes = ReadWhole(options.csv_path);
  if (!bytes) {
    std::fprintf(stderr, "bankload: cannot read %s\n", options.csv_path.c_str());
    return 1;
  }
  auto parsed = csv::Parse(*bytes);
  if (const auto* not_csv = std::get_if<csv::NotCsv>(&parsed)) {
    std::fprintf(stderr, "bankload: %s: %s\n", options.csv_path.c_str(), not_csv->reason.c_str());
    return 1;
  }
  // A reference into parsed, which must therefore outlive it.
  const auto& records = std::get<std::vector<csv::Record>>(parsed);
  const std::vector<std::string> faults = Faults(options, records, table);
  if (!faults.empty()) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::fprintf(stderr, "bankload: %zu fault%s; no file was changed\n", faults.size(),
                 faults.size() == 1 ? "" : "s");
    return 1;
  }

  std::vector<RowTexts> rows;
  // Starts at 1 to skip the header, so rows[0] is bank row 0. The unchecked copy relies on Faults
  // having returned nothing, which means each record has the right number of fields.
  for (std::size_t r = 1; r < records.size(); ++r) {
    RowTexts texts;
    std::copy(records[r].begin(), records[r].end(), texts.begin());
    rows.push_back(std::move(texts));
  }
  const std::string dir =
      options.edition == banks::Edition::kEnglish ? options.banks_dir : options.banks_dir + "/fr";
  std::string error;
  const auto files =
      row_files::FindRowFiles(dir, Prefix(options.topic), static_cast<int>(table.size()), error);
  // Every new file is made before any is written, so a fault leaves all as they were.
  std::vector<std::pair<std::string, std::string>> writes;
  if (files) {
    for (const row_files::RowFile& file : *files) {
      const std::optional<std::string> old_text = ReadWhole(file.path);
      if (!old_text) {
        error = "cannot read " + file.path;
        break;
      }
      const std::optional<std::string> new_text =
          row_files::Rewritten(*old_text, file, rows, error);
      if (!new_text) break;
      // Only files whose text would change are queued, so the others are not touched.
      if (*new_text != *old_text) writes.emplace_back(file.path, *new_text);
    }
  }
  // The steps above hand their failures on through error, so a new failure path must set it too,
  // or the run would go on to write.
  if (!error.empty()) {
    std::fprintf(stderr, "bankload: %s; no file was changed\n", error.c_str());
    return 1;
  }

  int cells = 0;
  // Changes compares with the tables built into this program, while writes compares with the files
  // on disk. Loading the same spreadsheet twice without a rebuild can thus list rows again and
  // still write nothing.
  const std::vector<std::string> changes = Changes(options, rows, table, cells);
  for (const std::string& line : changes) std::printf("%s\n", line.c_str());
  if (writes.empty()) {
    std::printf("No row differs from the row files; no file was written.\n");
    return 0;
  }
  // Files are replaced one after another, each announced once WriteWhole reports success.
  for (const auto& [path, text] : writes) {
    if (!WriteWhole(path, text)) {
      std::fprintf(stderr, "bankload: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("Wrote %s\n", path.c_str());
  }
  std::printf(
      "%zu row%s changed (%d field%s).  Now rebuild and run the content tests, for what no single "
      "row can show (the bank's key counts, its surface cues):\n"
      "  cmake --build --preset native && build/native/tests/content_tests\n",
      changes.size(), changes.size() == 1 ? "" : "s", cells, cells == 1 ? "" : "s");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArgs(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The value from Load, 0 or 1, becomes the exit status; 2 is kept for usage errors.
  return Load(*options);
}
