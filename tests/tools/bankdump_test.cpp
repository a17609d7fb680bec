// Runs the built bankdump command and reads its CSV back with a strict
// RFC 4180 parser: header, one record per bank row, every field equal to its
// bank cell byte for byte, CRLF line ends; and the usage error for a bad name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banks/question_bank.h"
#include "banks/topic_rows.h"
#include "tests/tools/run_command.h"

#ifndef BANKDUMP_PATH
#error "BANKDUMP_PATH must name the bankdump executable"
#endif

namespace {

using run_command::RunResult;

RunResult RunBankdump(const std::vector<std::string>& args) {
  return run_command::Run(BANKDUMP_PATH, args);
}

// ---- A strict RFC 4180 reader ---------------------------------------------

struct CsvField {
  std::string text;
  bool quoted = false;
};
using CsvRecord = std::vector<CsvField>;

struct CsvParse {
  std::vector<CsvRecord> records;
  std::string error;  // empty when the whole input is well formed
};

// Records end with CRLF, the last one included.  A field is either quoted
// (inner quotation marks doubled; may hold commas, CR and LF) or unquoted
// (no quotation mark, CR or LF).  Anything else is an error with its offset.
CsvParse ParseCsv(std::string_view in) {
  CsvParse parse;
  std::size_t i = 0;
  auto fail = [&](const std::string& what) {
    parse.error = what + " at byte " + std::to_string(i);
    return parse;
  };
  while (i < in.size()) {
    CsvRecord record;
    while (true) {
      CsvField field;
      if (i < in.size() && in[i] == '"') {
        field.quoted = true;
        ++i;
        while (true) {
          if (i >= in.size()) return fail("unterminated quoted field");
          if (in[i] == '"') {
            if (i + 1 < in.size() && in[i + 1] == '"') {
              field.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          field.text += in[i++];
        }
      } else {
        while (i < in.size() && in[i] != ',' && in[i] != '\r' && in[i] != '\n') {
          if (in[i] == '"') return fail("quotation mark in unquoted field");
          field.text += in[i++];
        }
      }
      record.push_back(std::move(field));
      if (i < in.size() && in[i] == ',') {
        ++i;
        continue;
      }
      if (in.substr(i, 2) == "\r\n") {
        i += 2;
        break;
      }
      if (i >= in.size()) return fail("last record without CRLF");
      return fail("field not followed by a comma or CRLF");
    }
    parse.records.push_back(std::move(record));
  }
  return parse;
}

TEST(CsvReader, ReadsQuotedAndUnquotedFieldsAndRejectsMalformedInput) {
  const CsvParse good = ParseCsv("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\" x \",,\"\"\r\n");
  ASSERT_EQ(good.error, "");
  ASSERT_EQ(good.records.size(), 2u);
  ASSERT_EQ(good.records[0].size(), 3u);
  EXPECT_EQ(good.records[0][0].text, "a");
  EXPECT_FALSE(good.records[0][0].quoted);
  EXPECT_EQ(good.records[0][1].text, "b,c");
  EXPECT_EQ(good.records[0][2].text, "say \"hi\"");
  ASSERT_EQ(good.records[1].size(), 3u);
  EXPECT_EQ(good.records[1][0].text, " x ");
  EXPECT_EQ(good.records[1][1].text, "");
  EXPECT_TRUE(good.records[1][2].quoted);

  for (std::string_view bad :
       {"a,b\n", "a,b\r\nc", "a\"b\r\n", "\"a\"b\r\n", "\"open\r\n", "a\rb\r\n"}) {
    EXPECT_NE(ParseCsv(bad).error, "") << "accepted: " << testing::PrintToString(std::string(bad));
  }
}

// ---- The dump of each bank ------------------------------------------------

struct Banks {
  banks::QuestionBank met = banks::BuildBank("Met", banks::MetRows());
  banks::QuestionBank nav = banks::BuildBank("Nav", banks::NavRows());
  banks::QuestionBank gen = banks::BuildBank("Gen", banks::GenRows());
  banks::QuestionBank all = Combined();

  banks::QuestionBank Combined() const {
    const banks::QuestionBank* const parts[] = {&met, &nav, &gen};
    return banks::BuildCombinedBank("All", parts);
  }
  const banks::QuestionBank& Named(std::string_view name) const {
    if (name == "Met") return met;
    if (name == "Nav") return nav;
    if (name == "Gen") return gen;
    return all;
  }
};

const char* const kHeader[] = {"question", "answer1",     "answer2", "answer3", "answer4", "key",
                               "flag",     "explanation", "note1",   "note2",   "note3",   "note4"};

struct DumpCase {
  const char* bank;
  int rows;
  bool explain;  // run with --explain: five more fields, the explanation and four notes
};

void PrintTo(const DumpCase& c, std::ostream* out) {
  *out << (c.explain ? "--explain " : "") << c.bank;
}

class BankdumpCsv : public testing::TestWithParam<DumpCase> {};

TEST_P(BankdumpCsv, HoldsTheHeaderAndEveryFieldExactlyWithCrlfEnds) {
  const DumpCase& param = GetParam();
  const std::size_t width = param.explain ? 12 : 7;
  const RunResult run =
      param.explain ? RunBankdump({"--explain", param.bank}) : RunBankdump({param.bank});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  // Every line ends with CRLF: no LF without its CR, one CRLF per record.
  std::size_t crlf = 0;
  for (std::size_t i = 0; i < run.out.size(); ++i) {
    if (run.out[i] == '\n') {
      ASSERT_TRUE(i > 0 && run.out[i - 1] == '\r') << "LF without CR at byte " << i;
      ++crlf;
    }
  }
  EXPECT_EQ(crlf, static_cast<std::size_t>(param.rows) + 1);
  EXPECT_TRUE(run.out.ends_with("\r\n"));

  const CsvParse csv = ParseCsv(run.out);
  ASSERT_EQ(csv.error, "");
  ASSERT_EQ(csv.records.size(), static_cast<std::size_t>(param.rows) + 1);
  ASSERT_EQ(csv.records[0].size(), width);
  for (std::size_t c = 0; c < width; ++c) EXPECT_EQ(csv.records[0][c].text, kHeader[c]);

  const Banks banks;
  const banks::QuestionBank& bank = banks.Named(param.bank);
  ASSERT_EQ(bank.RowCount(), param.rows);
  for (int r = 0; r < param.rows; ++r) {
    const CsvRecord& record = csv.records[static_cast<std::size_t>(r) + 1];
    ASSERT_EQ(record.size(), width) << param.bank << " row " << r;
    for (std::size_t c = 0; c < width; ++c) {
      const CsvField& field = record[c];
      const std::string_view text = c < 7    ? bank.Get(r, static_cast<int32_t>(c))
                                    : c == 7 ? bank.Explanation(r)
                                             : bank.Note(r, static_cast<int>(c) - 7);
      EXPECT_EQ(field.text, text) << param.bank << " row " << r << ", field " << c;
      // Every field is quoted, so a spreadsheet never misreads a comma,
      // a quotation mark or a leading or trailing space.
      EXPECT_TRUE(field.quoted) << param.bank << " row " << r << ", field " << c;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachBank, BankdumpCsv,
                         testing::Values(DumpCase{"Met", 115, false}, DumpCase{"Nav", 107, false},
                                         DumpCase{"Gen", 179, false}, DumpCase{"All", 401, false},
                                         DumpCase{"Met", 115, true}, DumpCase{"Nav", 107, true},
                                         DumpCase{"Gen", 179, true}, DumpCase{"All", 401, true}),
                         [](const testing::TestParamInfo<DumpCase>& info) {
                           return std::string(info.param.explain ? "Explain" : "") +
                                  info.param.bank;
                         });

// The combined dump's explanation and notes of row r are those of the topic
// row it repeats, read from the topic tables themselves rather than from a
// bank.
TEST(BankdumpExplain, CombinedRowsCarryTheirTopicRowsExplanationAndNotes) {
  const RunResult run = RunBankdump({"--explain", "All"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const CsvParse csv = ParseCsv(run.out);
  ASSERT_EQ(csv.error, "");
  ASSERT_EQ(csv.records.size(), 402u);
  std::size_t all_row = 0;
  for (const auto& topic : {banks::MetRows(), banks::NavRows(), banks::GenRows()}) {
    for (const banks::QuestionRow& row : topic) {
      const CsvRecord& record = csv.records[all_row + 1];
      ASSERT_EQ(record.size(), 12u);
      EXPECT_EQ(record[7].text, row.explanation) << "All row " << all_row;
      for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(record[8 + n].text, row.notes[n]) << "All row " << all_row << ", note " << n + 1;
      }
      ++all_row;
    }
  }
}

// Answer 2 of Gen row 75 and answer 3 of Gen row 85 end with one space; in
// the combined dump they are rows 297 and 307 and keep that space.
TEST(BankdumpTrailingSpaces, SurviveInTheCombinedDump) {
  const RunResult run = RunBankdump({"All"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const CsvParse csv = ParseCsv(run.out);
  ASSERT_EQ(csv.error, "");
  ASSERT_EQ(csv.records.size(), 402u);

  const Banks banks;
  struct Case {
    int all_row;
    int gen_row;
    int column;
  };
  for (const Case& c : {Case{297, 75, 2}, Case{307, 85, 3}}) {
    const std::string_view cell = banks.gen.Get(c.gen_row, c.column);
    const CsvField& field =
        csv.records[static_cast<std::size_t>(c.all_row) + 1][static_cast<std::size_t>(c.column)];
    EXPECT_EQ(field.text, cell) << "All row " << c.all_row;
    EXPECT_TRUE(field.text.ends_with(" ") && !field.text.ends_with("  "))
        << "All row " << c.all_row << ", answer " << c.column
        << " should end with exactly one space, is \"" << field.text << "\"";
    EXPECT_TRUE(field.quoted) << "All row " << c.all_row;
  }
}

// ---- Usage errors ---------------------------------------------------------

TEST(BankdumpUsage, BadOrMissingBankNameExitsTwoWithOneLineOnStderr) {
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"Foo"},
                                                       {"met"},
                                                       {"ALL"},
                                                       {""},
                                                       {"Met "},
                                                       {"Met", "Nav"},
                                                       {"--explain"},
                                                       {"--explain", "Foo"},
                                                       {"Met", "--explain"},
                                                       {"--explain", "Met", "Nav"},
                                                       {"--Explain", "Met"},
                                                       {"-e", "Met"}};
  for (const std::vector<std::string>& args : cases) {
    const RunResult run = RunBankdump(args);
    const std::string shown = testing::PrintToString(args);
    EXPECT_EQ(run.exit_status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_FALSE(run.err.empty()) << shown;
    EXPECT_TRUE(run.err.ends_with("\n")) << shown;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown;
    EXPECT_NE(run.err.find("Met|Nav|Gen|All"), std::string::npos) << shown;
  }
}

}  // namespace
