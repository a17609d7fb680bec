#pragma once
// CSV as bankdump writes it and as spreadsheet programs save it back: RFC
// 4180 fields, quoted or not, with quotation marks doubled inside quotes.
// The reader takes what common spreadsheet programs write: UTF-8 with or
// without a byte-order mark, CRLF or LF line ends, any field quoted or not,
// and empty lines at the end.  It refuses what is not a CSV text at all.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace csv {

// Appends `text` as one field, always quoted, each quotation mark doubled,
// so that every byte (leading, trailing and double spaces too) survives.
void AppendField(std::string& out, std::string_view text);

using Record = std::vector<std::string>;

// Why a file is not CSV text, in one line for the person who saved it.
struct NotCsv {
  std::string reason;
};

// The records of `bytes`, in order, each field unquoted.  A byte-order mark
// is dropped; trailing records whose fields are all empty (the empty lines
// a spreadsheet may leave at the end) are dropped too.
std::variant<std::vector<Record>, NotCsv> Parse(std::string_view bytes);

}  // namespace csv
