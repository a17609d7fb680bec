#include "tools/csv.h"

#include <algorithm>
#include <optional>

namespace csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Length of the valid UTF-8 sequence that starts at `text[at]`, or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned char min_second = 0x80, max_second = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) min_second = 0xA0;  // overlong
    if (lead == 0xED) max_second = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) min_second = 0x90;  // overlong
    if (lead == 0xF4) max_second = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    const unsigned char low = k == 1 ? min_second : 0x80;
    const unsigned char high = k == 1 ? max_second : 0xBF;
    if (next < low || next > high) return 0;
  }
  return length;
}

// The line (from 1) that byte `at` stands on.
int LineOf(std::string_view text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// A text file holds no NUL and is valid UTF-8; anything else is binary or
// in another encoding, which a field-by-field report would only garble.
std::optional<NotCsv> NotText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '\0') {
      return NotCsv{"not a CSV text file: it holds binary data (a NUL byte on line " +
                    std::to_string(LineOf(text, at)) + ")"};
    }
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      return NotCsv{"not a CSV text file in UTF-8: an invalid byte on line " +
                    std::to_string(LineOf(text, at)) + " (save it as CSV UTF-8)"};
    }
    at += length;
  }
  return std::nullopt;
}

bool AllEmpty(const Record& record) {
  return std::all_of(record.begin(), record.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

void AppendField(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::variant<std::vector<Record>, NotCsv> Parse(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (std::optional<NotCsv> not_text = NotText(bytes)) return *not_text;

  std::vector<Record> records;
  Record record;
  std::string field;
  std::size_t at = 0;
  const auto end_field = [&] { record.push_back(std::move(field)), field.clear(); };
  const auto end_record = [&] {
    end_field(), records.push_back(std::move(record)), record.clear();
  };
  // After a field: a comma, a line end (LF or CRLF) or the end of the file.
  // Returns false when something else follows.
  const auto after_field = [&]() -> bool {
    if (at == bytes.size()) return end_record(), true;
    if (bytes[at] == ',') return ++at, end_field(), true;
    if (bytes[at] == '\n') return ++at, end_record(), true;
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
      return at += 2, end_record(), true;
    }
    return false;
  };

  while (at < bytes.size()) {
    if (bytes[at] == '"') {
      const std::size_t opened = at++;
      for (;;) {
        if (at == bytes.size()) {
          return NotCsv{"the file ends inside a quoted field that opens on line " +
                        std::to_string(LineOf(bytes, opened)) + ": a closing \" is missing"};
        }
        if (bytes[at] == '"') {
          if (at + 1 < bytes.size() && bytes[at + 1] == '"') {
            field += '"', at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += bytes[at++];
      }
      if (!after_field()) {
        return NotCsv{"line " + std::to_string(LineOf(bytes, at)) +
                      ": text after the closing \" of a quoted field"};
      }
      continue;
    }
    // An unquoted field runs to the next comma or line end; a quotation mark
    // inside it is taken as it stands, as spreadsheet programs read it.
    while (at < bytes.size() && bytes[at] != ',' && bytes[at] != '\n' &&
           !(bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')) {
      field += bytes[at++];
    }
    after_field();
  }
  // A file whose last line has no line end still ends its last record.
  if (!record.empty() || !field.empty()) end_record();
  while (!records.empty() && AllEmpty(records.back())) records.pop_back();
  return records;
}

}  // namespace csv
