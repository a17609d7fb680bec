// The spreadsheet reader: what common spreadsheet programs write reads back
// to the same fields, and what is not CSV text is refused with its reason.

#include "tools/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<csv::Record>;

// One input and the records it must give; name is printed when the case fails, since all the cases
// share one test body.
struct Readable {
  const char* name;
  std::string text;
  Records records;
};

TEST(CsvParse, ReadsWhatSpreadsheetProgramsSave) {
  // The case of empty lines at the end parses first to {a,b}, {""}, {"",""} and {""}; Parse then
  // drops the last three because every field in them is empty.
  const Readable cases[] = {
      {"quoted, with a comma and a doubled quote",
       "\"a,b\",\"say \"\"29.92\"\"\"\r\n",
       {{"a,b", "say \"29.92\""}}},
      {"unquoted, LF ends, no end on the last line", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"empty fields kept, spaces kept", " x ,,\"\"\r\n", {{" x ", "", ""}}},
      {"a byte-order mark dropped", "\xEF\xBB\xBFkey,flag\r\n", {{"key", "flag"}}},
      {"empty lines at the end dropped", "a,b\r\n\r\n,\r\n\n", {{"a", "b"}}},
      {"a line break inside quotes is the field's", "\"one\ntwo\",x\n", {{"one\ntwo", "x"}}},
      {"a quote inside an unquoted field stands as it is", "29.92\" Hg,x\n", {{"29.92\" Hg", "x"}}},
      {"UTF-8 passes through", "\"15°C’s\",«\u00A0a\u00A0»\n", {{"15°C’s", "«\u00A0a\u00A0»"}}},
  };
  for (const Readable& c : cases) {
    const auto parsed = csv::Parse(c.text);
    // ASSERT leaves the test here, because std::get<Records> below would throw on a refusal.
    ASSERT_TRUE(std::holds_alternative<Records>(parsed))
        << c.name << ": " << std::get<csv::NotCsv>(parsed).reason;
    EXPECT_EQ(std::get<Records>(parsed), c.records) << c.name;
  }
}

TEST(CsvParse, RefusesWhatIsNotCsvTextWithOneReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"a,b\r\n\"open field\r\nc,d\r\n", "ends inside a quoted field that opens on line 2"},
      {"\"closed\"x,b\r\n", "line 1: text after the closing \""},
      {std::string("a\0b\r\n", 5), "binary data"},
      {"a,\xFF\xFE\r\n", "not a CSV text file in UTF-8"},
      {"a,\xC3\r\n", "not a CSV text file in UTF-8"},          // a sequence cut short
      {"a,\xED\xA0\x80\r\n", "not a CSV text file in UTF-8"},  // a surrogate
  };
  for (const auto& [text, reason] : cases) {
    const auto parsed = csv::Parse(text);
    // PrintToString escapes the bytes, so a NUL or invalid UTF-8 stays legible in the failure
    // message.
    ASSERT_TRUE(std::holds_alternative<csv::NotCsv>(parsed)) << testing::PrintToString(text);
    EXPECT_NE(std::get<csv::NotCsv>(parsed).reason.find(reason), std::string::npos)
        << std::get<csv::NotCsv>(parsed).reason;
  }
}

TEST(CsvAppendField, QuotesEveryFieldAndDoublesItsQuotes) {
  std::string out;
  // Two inner quotes are doubled and an outer pair added, so 9 characters become 13; the trailing
  // space must survive.
  csv::AppendField(out, "a \"b\", c ");
  EXPECT_EQ(out, "\"a \"\"b\"\", c \"");
}

}  // namespace
