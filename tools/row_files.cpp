/*
 * Turns rows into source lines and puts them into the text of existing row files. FindRowFiles
 * lists a bank's files and checks from their names that they cover its rows; Rewritten then takes
 * one such file with its text and swaps in the lines that RowLine builds from texts such as
 * TextsOf gives. Only the folder listing touches the disk: reading and writing the file text is
 * left to the caller.
 */
#include "tools/row_files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace row_files {
namespace {

// Line breaks pass through unescaped, so a text has to be one line for its row to stay on one.
void AppendLiteral(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

// The row number of a row line ("/*  50 */ {..."), or nullopt for any other
// line.
std::optional<int> RowNumberOf(std::string_view line) {
  if (!line.starts_with("/*")) return std::nullopt;
  const std::size_t close = line.find("*/");
  if (close == std::string_view::npos || !line.substr(close).starts_with("*/ {")) {
    return std::nullopt;
  }
  std::string_view number = line.substr(2, close - 2);
  while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
  while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
  int row = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), row);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return row;
}

// "met_rows_058_114.inc" -> {58, 114} for prefix "met".
std::optional<std::pair<int, int>> RangeInName(std::string_view name, std::string_view prefix) {
  const std::string head = std::string(prefix) + "_rows_";
  if (!name.starts_with(head) || !name.ends_with(".inc")) return std::nullopt;
  name.remove_prefix(head.size());
  name.remove_suffix(4);
  const std::size_t sep = name.find('_');
  if (sep == std::string_view::npos) return std::nullopt;
  int first = 0, last = 0;
  // "058_114" splits into "058" and "114"; from_chars reads base ten, so the leading zero does not
  // change the value 58.
  const std::string_view a = name.substr(0, sep), b = name.substr(sep + 1);
  if (std::from_chars(a.data(), a.data() + a.size(), first).ptr != a.data() + a.size() ||
      std::from_chars(b.data(), b.data() + b.size(), last).ptr != b.data() + b.size()) {
    return std::nullopt;
  }
  return std::pair{first, last};
}

}  // namespace

RowTexts TextsOf(const banks::QuestionRow& row) {
  RowTexts texts;
  for (int c = 0; c < banks::kRowWidth; ++c) texts[static_cast<std::size_t>(c)] = row.Cell(c);
  texts[7] = row.explanation;
  for (std::size_t n = 0; n < 4; ++n) texts[8 + n] = row.notes[n];
  return texts;
}

std::string RowLine(int row, const RowTexts& texts) {
  char number[16];
  // Pads to three places so that the rows line up; RowNumberOf trims the padding when it reads the
  // line back. The buffer has room for seven digits.
  std::snprintf(number, sizeof number, "/* %3d */ {", row);
  std::string line = number;
  for (std::size_t i = 0; i < 8; ++i) {
    AppendLiteral(line, texts[i]);
    line += ", ";
  }
  line += '{';
  for (std::size_t n = 0; n < 4; ++n) {
    if (n > 0) line += ", ";
    AppendLiteral(line, texts[8 + n]);
  }
  line += "}},";
  return line;
}

std::optional<std::vector<RowFile>> FindRowFiles(const std::string& dir, std::string_view prefix,
                                                 int rows, std::string& error) {
  std::vector<RowFile> files;
  std::error_code failure;
  // If the folder cannot be opened, the iterator starts at its end and the loop does not run, so
  // the failure is reported after it.
  for (const auto& entry : std::filesystem::directory_iterator(dir, failure)) {
    const std::string name = entry.path().filename().string();
    if (const auto range = RangeInName(name, prefix)) {
      files.push_back({entry.path().string(), range->first, range->second});
    }
  }
  if (failure) {
    error = "cannot read the folder " + dir + ": " + failure.message();
    return std::nullopt;
  }
  // A directory lists its entries in no set order, and the check below needs ascending first rows.
  std::sort(files.begin(), files.end(),
            [](const RowFile& a, const RowFile& b) { return a.first < b.first; });
  int next = 0;
  for (const RowFile& file : files) {
    // Files for rows 0 to 57 and 58 to 114 move next from 0 to 58 to 115. A gap, an overlap or a
    // repeated range makes first differ from next.
    if (file.first != next || file.last < file.first) {
      error = "the row files of " + std::string(prefix) + " in " + dir +
              " do not follow on from row " + std::to_string(next) + " (" + file.path + ")";
      return std::nullopt;
    }
    next = file.last + 1;
  }
  if (next != rows) {
    error = "the row files of " + std::string(prefix) + " in " + dir + " hold rows 0 to " +
            std::to_string(next - 1) + ", not 0 to " + std::to_string(rows - 1);
    return std::nullopt;
  }
  return files;
}

std::optional<std::string> Rewritten(std::string_view file_text, const RowFile& file,
                                     const std::vector<RowTexts>& rows, std::string& error) {
  std::string out;
  out.reserve(file_text.size());
  int expected = file.first;
  std::size_t at = 0;
  while (at < file_text.size()) {
    std::size_t end = file_text.find('\n', at);
    const bool has_end = end != std::string_view::npos;
    if (!has_end) end = file_text.size();
    const std::string_view line = file_text.substr(at, end - at);
    if (const std::optional<int> row = RowNumberOf(line)) {
      // The second test catches a row that follows on in order but lies past the range in the
      // file's name.
      if (*row != expected || expected > file.last) {
        error = file.path + ": found row " + std::to_string(*row) + " where row " +
                std::to_string(expected) + " was expected";
        return std::nullopt;
      }
      // The index is the row number in the bank, not the place in this file, so rows must reach at
      // least to file.last.
      out += RowLine(*row, rows[static_cast<std::size_t>(*row)]);
      ++expected;
    } else {
      out += line;
    }
    if (has_end) out += '\n';
    at = end + (has_end ? 1 : 0);
  }
  // Catches a file that ends early: for rows 58 to 114, expected must have reached 115.
  if (expected != file.last + 1) {
    error = file.path + ": holds rows up to " + std::to_string(expected - 1) + ", not up to " +
            std::to_string(file.last);
    return std::nullopt;
  }
  return out;
}

}  // namespace row_files
