// Runs bankload as an instructor would, on a copy of the bank tables: the
// round trip from bankdump changes no byte, an edit lands on its own row's
// line and nowhere else, and a broken spreadsheet is refused with one line
// per fault and no file touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "banks/edition.h"
#include "tests/tools/run_command.h"
#include "tools/csv.h"
#include "tools/row_files.h"

#ifndef BANKLOAD_PATH
#error "BANKLOAD_PATH must name the bankload executable"
#endif
#ifndef BANKDUMP_PATH
#error "BANKDUMP_PATH must name the bankdump executable"
#endif
#ifndef PPL_BANKS_DIR
#error "PPL_BANKS_DIR must name the folder of the bank tables"
#endif

namespace {

namespace fs = std::filesystem;
using run_command::ReadFile;

using Records = std::vector<csv::Record>;

// Binary mode keeps every LF and CRLF as given on each platform, and truncation drops any earlier
// content. The text is written by its size, not up to a NUL, so the Binary case below arrives with
// its zero bytes.
void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Every file of the tables, by its path below the folder, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  // Two snapshots compare equal only if they hold the same relative paths with the same bytes, so
  // an added, removed or altered file shows up. Directories are not recorded themselves.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), dir).string()] = ReadFile(entry.path().string());
    }
  }
  return files;
}

// A scratch copy of the bank tables, removed with the test.
class TablesCopy : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test names keep tests from sharing a folder. A parameterised test has slashes
    // in both names, so the path can be several levels deep and needs create_directories.
    dir_ = fs::path(testing::TempDir()) /
           (std::string("bankload_") + info->test_suite_name() + "_" + info->name());
    // Clears what an interrupted run may have left; without it the copy would fail on files that
    // already exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(PPL_BANKS_DIR, dir_, fs::copy_options::recursive);
    // Taken from the copy before the tool runs, as the state that later snapshots are compared
    // with.
    before_ = Snapshot(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs bankload with the copied folder first, then the test's own arguments, then the path of a
  // file holding csv_text. The order matters, since args ends with the bank name and the CSV path
  // must follow it.
  run_command::RunResult Load(const std::vector<std::string>& args, std::string_view csv_text) {
    // The CSV lies beside the scratch folder, not inside it, so that it can never appear in a
    // snapshot of the tables.
    const fs::path csv_path = dir_.string() + ".csv";
    WriteFile(csv_path, csv_text);
    std::vector<std::string> all = {"--banks", dir_.string()};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(csv_path.string());
    run_command::RunResult run = run_command::Run(BANKLOAD_PATH, all);
    fs::remove(csv_path);
    return run;
  }

  fs::path dir_;
  std::map<std::string, std::string> before_;
};

// The spreadsheet of a bank as bankdump --explain writes it.
std::string Dump(const std::vector<std::string>& args) {
  const run_command::RunResult run = run_command::Run(BANKDUMP_PATH, args);
  // EXPECT, not ASSERT, because the ASSERT macros return without a value and cannot be used in a
  // function that returns a string.
  EXPECT_EQ(run.exit_status, 0) << run.err;
  return run.out;
}

Records Parsed(std::string_view text) {
  auto parsed = csv::Parse(text);
  EXPECT_TRUE(std::holds_alternative<Records>(parsed));
  // On a parse failure the caller gets no records. The tests that index into the result first
  // assert its size, so they stop there instead of reading past the end.
  return std::holds_alternative<Records>(parsed) ? std::get<Records>(parsed) : Records{};
}

// `records` as a spreadsheet program saves them: fields quoted only where
// they must be, LF line ends, a byte-order mark and a trailing empty line.
std::string SavedBySpreadsheet(const Records& records) {
  std::string out = "\xEF\xBB\xBF";
  for (const csv::Record& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) out += ',';
      const std::string& field = record[i];
      // Only a comma, a quotation mark, CR or LF forces quoting. A field that merely begins or
      // ends with a space goes out bare, so the loader has to keep that space without the help of
      // quotes.
      if (field.find_first_of(",\"\r\n") != std::string::npos) {
        csv::AppendField(out, field);
      } else {
        out += field;
      }
    }
    out += '\n';
  }
  // The last record already ended with its own LF; this second one makes the empty line.
  return out + "\n";
}

// The counterpart of SavedBySpreadsheet: every field goes through AppendField, records end with
// CRLF, and there is no byte-order mark or empty last line.
std::string Written(const Records& records) {
  std::string out;
  for (const csv::Record& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) out += ',';
      csv::AppendField(out, record[i]);
    }
    out += "\r\n";
  }
  return out;
}

// ---- The round trip ---------------------------------------------------------

struct Table {
  banks::Edition edition;
  banks::Topic topic;
};

// Called when the suite is instantiated, so a table that is left out here gets no test at all,
// rather than a skipped one.
std::vector<Table> TablesOfBothEditions() {
  std::vector<Table> tables;
  for (banks::Edition edition : banks::kEditions) {
    for (banks::Topic topic : banks::kTopics) {
      // A French edition's table that is still the English one is loaded as English.
      if (banks::InEditionLanguage(edition, topic)) tables.push_back({edition, topic});
    }
  }
  return tables;
}

// English passes no option, so those runs also check that both tools take English as their
// default.
std::vector<std::string> EditionArgs(banks::Edition edition) {
  if (edition == banks::Edition::kEnglish) return {};
  return {"--edition", std::string(banks::EditionCode(edition))};
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the one TablesCopy has.
class RoundTrip : public TablesCopy, public testing::WithParamInterface<Table> {};

TEST_P(RoundTrip, DumpThenLoadChangesNoByteHoweverTheSpreadsheetSavedIt) {
  const Table table = GetParam();
  const std::string bank(banks::TopicBankName(table.topic));
  std::vector<std::string> dump_args = EditionArgs(table.edition);
  // The option has to stand before the bank name: bankdump treats "Met --explain" as a usage
  // error.
  dump_args.insert(dump_args.end(), {"--explain", bank});
  const std::string dumped = Dump(dump_args);
  std::vector<std::string> load_args = EditionArgs(table.edition);
  load_args.push_back(bank);

  // Both forms are loaded into the same copy, one after the other. That works because neither load
  // may change it.
  for (const std::string& saved : {dumped, SavedBySpreadsheet(Parsed(dumped))}) {
    const run_command::RunResult run = Load(load_args, saved);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The snapshot cannot tell an untouched file from one rewritten with the same bytes, so the
    // tool's own report is checked too.
    EXPECT_NE(run.out.find("no file was written"), std::string::npos) << run.out;
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the whole
    // tables.
    EXPECT_TRUE(Snapshot(dir_) == before_) << bank << ": a file of the tables changed";
  }
}

INSTANTIATE_TEST_SUITE_P(EachTable, RoundTrip, testing::ValuesIn(TablesOfBothEditions()),
                         [](const testing::TestParamInfo<Table>& info) {
                           // The edition code comes first so that the same topic in two editions
                           // gets two distinct test names.
                           return std::string(banks::EditionCode(info.param.edition)) +
                                  std::string(banks::TopicBankName(info.param.topic));
                         });

// ---- An edit ------------------------------------------------------------------

class Edit : public TablesCopy {};

TEST_F(Edit, LandsOnItsRowsLineInItsRowFileAndNowhereElse) {
  Records records = Parsed(Dump({"--explain", "Gen"}));
  // One header and 179 rows, so bank row r is records[r + 1].
  ASSERT_EQ(records.size(), 180u);
  csv::Record& row = records[131];  // Gen row 130
  const int key = std::stoi(row[5]);
  // Picks a wrong answer, because the loader refuses a note on the key. Note n is field 7 + n:
  // with key 1 the edit goes to note 2 in field 9, otherwise to note 1 in field 8.
  const int wrong = key == 1 ? 2 : 1;
  row[0] = "Which part of a wing carries most of the bending load in flight?";
  // Lengthens a wrong answer too: answer 4, or answer 3 when 4 is the key. The key and its answer
  // stay as they were.
  row[static_cast<std::size_t>(key == 4 ? 3 : 4)] += " (as in most light aircraft)";
  row[static_cast<std::size_t>(7 + wrong)] =
      "That part shapes the airflow but carries little of the bending load.";
  const run_command::RunResult run = Load({"Gen"}, SavedBySpreadsheet(records));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  // The report counts bank rows from 0, so records[131] is named as row 130. The text sought stops
  // at "answer" because the number after it depends on the key.
  EXPECT_NE(run.out.find("Gen row 130: question, answer"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("content_tests"), std::string::npos) << run.out;

  const std::map<std::string, std::string> after = Snapshot(dir_);
  for (const auto& [path, bytes] : before_) {
    if (path == "gen_rows_120_178.inc") continue;
    // at() throws if the file is gone, so a deleted table fails the test as well.
    EXPECT_EQ(after.at(path), bytes) << path << " changed";
  }
  row_files::RowTexts texts;
  std::copy(row.begin(), row.end(), texts.begin());
  const std::string& old_file = before_.at("gen_rows_120_178.inc");
  const std::string& new_file = after.at("gen_rows_120_178.inc");
  std::vector<std::string> old_lines, new_lines;
  for (auto [text, lines] : {std::pair{&old_file, &old_lines}, std::pair{&new_file, &new_lines}}) {
    std::size_t at = 0;
    // Collects each line without its LF; the next search starts just after it.
    for (std::size_t end; (end = text->find('\n', at)) != std::string::npos; at = end + 1) {
      lines->push_back(text->substr(at, end - at));
    }
  }
  // Must stop the test on a mismatch, since the loop below uses one index for both vectors.
  ASSERT_EQ(old_lines.size(), new_lines.size());
  for (std::size_t i = 0; i < old_lines.size(); ++i) {
    // The row number in the leading comment finds the edited line. It must be exactly what RowLine
    // makes of the twelve edited fields, and all other lines must be unchanged.
    if (old_lines[i].starts_with("/* 130 */")) {
      EXPECT_EQ(new_lines[i], row_files::RowLine(130, texts));
    } else {
      EXPECT_EQ(new_lines[i], old_lines[i]) << "line " << i + 1 << " changed";
    }
  }
}

// ---- Broken spreadsheets --------------------------------------------------------

struct Broken {
  const char* name;
  // Takes the records by value, so each case spoils its own copy.
  std::function<std::string(Records)> spoil;  // from the Met dump's records to the file's text
  std::vector<std::string> messages;          // each on a line of its own
};

std::string Raw(const Records& records) { return Written(records); }

const Broken kBroken[] = {
    {"MissingColumn",
     [](Records r) {
       // The header loses its last column as well, so both the header and the rows are reported.
       for (csv::Record& record : r) record.pop_back();
       return Raw(r);
     },
     {"Met header: the first line must name the columns", "Met row 0: 11 fields, not 12"}},
    {"KeyOfFive",
     [](Records r) {
       r[51][5] = "5";
       return Raw(r);
     },
     {"Met row 50, key: \"5\" is not one of \"1\" to \"4\""}},
    {"RowOfSixFields",
     [](Records r) {
       // Keeps the question, the answers and the key, and drops everything from the flag on.
       r[8].resize(6);
       return Raw(r);
     },
     {"Met row 7: 6 fields, not 12"}},
    {"NoteOnTheKey",
     [](Records r) {
       r[4][7 + 3] = "The key of this row should have no note at all.";  // Met row 3, key "3"
       return Raw(r);
     },
     {"Met row 3, note3: the key has a note"}},
    {"UnclosedQuote",
     [](Records r) { return Raw(r) + "\"an instructor's row, cut off inside its first field\r\n"; },
     {"ends inside a quoted field that opens on line 117"}},
    {"RowTooMany",
     [](Records r) {
       // Met rows run from 0 to 114, so the added one is row 115, the first beyond the bank.
       r.push_back(r.back());
       r.back()[0] += " (again)";
       return Raw(r);
     },
     {"Met: the file holds 116 rows, the bank 115", "Met row 115: a row beyond"}},
    {"SampleRowAltered",
     [](Records r) {
       r[79][4] = "none of the above.";  // Met row 78
       return Raw(r);
     },
     {"Met row 78, answer4: this is a sample row"}},
    {"SingleSpaceAndLongNoteAtOnce",
     [](Records r) {
       std::string& explanation = r[11][7];  // Met row 10
       // Needs an explanation with a two-space sentence break; without one, find gives npos and
       // replace throws.
       explanation.replace(explanation.find(".  "), 3, ". ");
       const int key = std::stoi(r[21][5]);  // Met row 20
       // One character over the limit of 200, and on a wrong answer so that the length is the only
       // fault in this note. With the fault in row 10, it shows that checking goes on after the
       // first fault.
       r[21][static_cast<std::size_t>(7 + (key == 1 ? 2 : 1))] = std::string(201, 'x');
       return Raw(r);
     },
     {"Met row 10, explanation: a sentence break with one space", "characters, outside 15 to 200"}},
    {"Binary",
     [](Records) { return std::string("PK\x03\x04\0\0binary", 12); },
     {"not a CSV text file"}},
};

// Googletest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

class BrokenSpreadsheet : public TablesCopy, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenSpreadsheet, IsRefusedWithEachFaultOnALineAndNoFileTouched) {
  const Records records = Parsed(Dump({"--explain", "Met"}));
  ASSERT_EQ(records.size(), 116u);
  const run_command::RunResult run = Load({"Met"}, GetParam().spoil(records));
  // Status 1 means the spreadsheet was refused; a bad command line gives 2, as the usage test
  // below expects.
  EXPECT_EQ(run.exit_status, 1);
  for (const std::string& message : GetParam().messages) {
    // Each message is sought as a part of stderr, so further faults reported beside it do not fail
    // the case.
    EXPECT_NE(run.err.find(message), std::string::npos) << "missing \"" << message << "\" in:\n"
                                                        << run.err;
  }
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Snapshot(dir_) == before_) << "a file of the tables changed";
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenSpreadsheet, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) {
                           return info.param.name;
                         });

// A French table is checked by the French rules: its own characters and
// typography, its longer limits.  A note of 201 characters, over the English
// limit, is a French one's right; an ordinary space before a colon and an
// ASCII apostrophe are faults.  (Only the faults put in are looked for, so
// that the test says the same whatever else the table holds.)
class FrenchSpreadsheet : public TablesCopy {};

TEST_F(FrenchSpreadsheet, IsCheckedByTheFrenchRules) {
  if (!banks::InEditionLanguage(banks::Edition::kFrench, banks::Topic::kMet)) {
    GTEST_SKIP() << "the French edition carries the English Met table";
  }
  Records records = Parsed(Dump({"--edition", "fr", "--explain", "Met"}));
  ASSERT_EQ(records.size(), 116u);
  const int key = std::stoi(records[21][5]);  // Met row 20
  const int long_note = key == 1 ? 2 : 1;
  records[21][static_cast<std::size_t>(7 + long_note)] = std::string(201, 'x');

  std::string& question = records[3][0];  // Met row 2, which asks with a colon
  // In UTF-8 the no-break space takes two bytes, so the replacement below swaps exactly those two
  // and leaves the colon in place.
  const std::size_t colon = question.rfind("\u00A0:");
  ASSERT_NE(colon, std::string::npos) << question;
  question.replace(colon, 2, " ");  // the no-break space before the colon
  const int key_2 = std::stoi(records[3][5]);
  // Again a wrong answer's note, so that the apostrophes are at fault and not a note on the key.
  records[3][static_cast<std::size_t>(7 + (key_2 == 1 ? 2 : 1))] =
      "Ce taux n'est pas celui de l'atmosphère standard.";

  const run_command::RunResult run = Load({"--edition", "fr", "Met"}, Written(records));
  EXPECT_EQ(run.exit_status, 1);
  for (const char* message :
       {"Met row 2, question: an ordinary space before \":\"", "an ASCII apostrophe (write ’)"}) {
    EXPECT_NE(run.err.find(message), std::string::npos) << "missing \"" << message << "\" in:\n"
                                                        << run.err;
  }
  // The start of the message that a length fault on this note would give, for instance "Met row
  // 20, note1: 201". Its absence shows that 201 characters were accepted.
  const std::string long_note_fault = "Met row 20, note" + std::to_string(long_note) + ": 201";
  EXPECT_EQ(run.err.find(long_note_fault), std::string::npos) << run.err;
  EXPECT_TRUE(Snapshot(dir_) == before_) << "a file of the tables changed";
}

TEST(BankloadUsage, AUsageErrorExitsTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"Met"}, {"All", "x.csv"}, {"met", "x.csv"}, {"--edition", "de", "Met", "x.csv"}}) {
    // Run directly, not through Load, which would add a folder and a CSV path and so hide the
    // missing arguments.
    const run_command::RunResult run = run_command::Run(BANKLOAD_PATH, args);
    EXPECT_EQ(run.exit_status, 2) << testing::PrintToString(args);
    EXPECT_NE(run.err.find("usage: bankload"), std::string::npos);
  }
}

}  // namespace
