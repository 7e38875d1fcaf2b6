/*
 * Checks the notes the CSV reader adds to point out likely slips: empty lines, odd boolean cells
 * and columns missing from the header. The fixture's Notes registers a text, reads it with a
 * report and returns the notes as short strings, leaving the rows in a member for further checks.
 * Empty-line notes come with every failed read, while the others appear only when hints are asked
 * for. The last test covers how a problem's place is turned into text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/text_assets.hpp"
#include "engine/log/log_capture.hpp"
#include "game/config/config_loader.hpp"
#include "game/config/csv_problem_text.hpp"
#include "game/config/csv_serializer.hpp"
#include "test_rows.hpp"

namespace burrow {
namespace {

using test::TestResourceRow;

constexpr const char* ADDRESS = "config/notes.csv";

// Reads a table as the check does (with notes) and keeps the notes as "<line>:<column>: <text>".
class CsvNotesTest : public ::testing::Test {
 protected:
  // Takes the text away even when a test stops early, so the next test does not find it at the
  // shared address.
  ~CsvNotesTest() override { TextAssets::Unregister(ADDRESS); }

  // Keeps only problems of severity Note; a width error may be in the report as well and is not
  // looked at here. `rows` is overwritten by each call and is empty when the read failed. A column
  // of 0 means that the note concerns a whole line.
  std::vector<std::string> Notes(const std::string& text, bool hints = true) {
    TextAssets::Register(ADDRESS, text);
    CsvReport report;
    report.hints = hints;
    rows = CsvSerializer::Deserialize<TestResourceRow>(ADDRESS, &report);
    std::vector<std::string> notes;
    for (const CsvProblem& problem : report.problems) {
      if (problem.severity == CsvSeverity::Note) {
        notes.push_back(fmt::format("{}:{}: {}", problem.line, problem.column, problem.message));
      }
    }
    return notes;
  }

  std::optional<std::vector<TestResourceRow>> rows;
  LogCapture log;
};

// Every column of TestResourceRow the reader fills, so only the cells under test draw notes.
constexpr const char* FULL_HEADER = "id,maxAmount,name,isCargo,weight,dropType\n";

// An empty `notes` list means that the text must draw no note.
struct EmptyLineCase {
  const char* name;
  const char* text;
  std::vector<std::string> notes;
};

class EmptyLineNotesTest : public CsvNotesTest, public ::testing::WithParamInterface<EmptyLineCase> {};

TEST_P(EmptyLineNotesTest, AWidthErrorOnAnEmptyLineSaysToRemoveIt) {
  const EmptyLineCase& c = GetParam();
  // Notes about empty lines come with the failure itself, also where other notes are not asked for.
  for (const bool hints : {true, false}) {
    EXPECT_EQ(Notes(std::string(FULL_HEADER) + c.text, hints), c.notes) << "hints " << hints;
  }
}

// Two empty lines at the end share one note, placed at the first of them and worded in the plural.
// A line of spaces and a carriage return counts as empty, and one between rows gets the text
// without "at the end". "a,1,A" is too short for the six columns, but it is not empty, so no
// advice to remove it is given.
INSTANTIATE_TEST_SUITE_P(
    Lines, EmptyLineNotesTest,
    ::testing::Values(
        EmptyLineCase{"FinalLineFeed", "a,1,A,TRUE,1,Item\n", {"3:0: remove the empty line at the end"}},
        EmptyLineCase{
            "WindowsFinalLineFeed", "a,1,A,TRUE,1,Item\r\n", {"3:0: remove the empty line at the end"}},
        EmptyLineCase{
            "TwoFinalLineFeeds", "a,1,A,TRUE,1,Item\n\n", {"3:0: remove the empty lines at the end"}},
        EmptyLineCase{"BlankLastLine", "a,1,A,TRUE,1,Item\n  \r", {"3:0: remove the empty line at the end"}},
        EmptyLineCase{
            "EmptyLineBetweenRows", "a,1,A,TRUE,1,Item\n\nb,2,B,TRUE,1,Item", {"3:0: remove the empty line"}},
        EmptyLineCase{"ShortRowIsNoEmptyLine", "a,1,A\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The loader logs the width error as an Error and its note as a Warning. The header also lacks
// several columns, but both lists are compared whole, so hints about those must not be logged at
// load.
TEST_F(CsvNotesTest, TheLevelStartLogsTheWidthErrorAndTheNoteAtTheFileAndLine) {
  TextAssets::Register(ADDRESS, "id,maxAmount\na,1\n");
  EXPECT_FALSE(ConfigLoader::LoadConfigTable<TestResourceRow>(ADDRESS).has_value());
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{"config/notes.csv:3: error: headers 2 != rows 1. Rows "});
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            std::vector<std::string>{"config/notes.csv:3: note: remove the empty line at the end"});
}

// `value` is what the reader makes of the cell, and `note` the text after the place "2:4: ".
struct BoolCase {
  const char* name;
  const char* cell;
  bool value;
  const char* note;  // empty: none
};

class BoolCellNotesTest : public CsvNotesTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(BoolCellNotesTest, CellsOtherThanTrueAndFalseReadFalseWithANote) {
  const BoolCase& c = GetParam();
  const std::string text = std::string(FULL_HEADER) + "a,1,A," + c.cell + ",1,Item";
  const std::vector<std::string> notes = Notes(text);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0].IsCargo(), c.value);  // the reader's rule stays: only TRUE is true
  if (std::string(c.note).empty()) {
    // front() runs only when the expectation fails, that is, when there is a note to show.
    EXPECT_TRUE(notes.empty()) << notes.front();
  } else {
    EXPECT_EQ(notes, std::vector<std::string>{std::string("2:4: ") + c.note});
  }
  // This call reads the text again and replaces `rows`, so it comes after the check of the value.
  EXPECT_TRUE(Notes(text, false).empty());  // only the check asks for them
}

// Spaces and a carriage return around a cell are dropped, so " TRUE\r" is true and " 1 " is quoted
// as "1". Words that look like yes are told that only TRUE counts; words that look like no are
// told to write FALSE. An empty cell reads as false without a note.
INSTANTIATE_TEST_SUITE_P(
    Cells, BoolCellNotesTest,
    ::testing::Values(
        BoolCase{"UpperTrue", "TRUE", true, ""}, BoolCase{"PaddedTrue", " TRUE\r", true, ""},
        BoolCase{"UpperFalse", "FALSE", false, ""}, BoolCase{"Empty", "", false, ""},
        BoolCase{"LowerTrue", "true", false,
                 "boolean cell \"true\" reads as false: only TRUE (upper case) is true"},
        BoolCase{"TitleTrue", "True", false,
                 "boolean cell \"True\" reads as false: only TRUE (upper case) is true"},
        BoolCase{"Yes", "yes", false, "boolean cell \"yes\" reads as false: only TRUE (upper case) is true"},
        BoolCase{"One", " 1 ", false, "boolean cell \"1\" reads as false: only TRUE (upper case) is true"},
        BoolCase{"Y", "Y", false, "boolean cell \"Y\" reads as false: only TRUE (upper case) is true"},
        BoolCase{"On", "on", false, "boolean cell \"on\" reads as false: only TRUE (upper case) is true"},
        BoolCase{"LowerFalse", "false", false,
                 "boolean cell \"false\" reads as false: write FALSE, or TRUE for true"},
        BoolCase{"No", "no", false, "boolean cell \"no\" reads as false: write FALSE, or TRUE for true"},
        BoolCase{"Zero", "0", false, "boolean cell \"0\" reads as false: write FALSE, or TRUE for true"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CsvNotesTest, ColumnsTheHeaderLacksAreNotedOnceOnTheHeaderLine) {
  // maxAmount is written in the wrong case, isCargo and weight are left out; precise (a type the
  // reader cannot fill) and icon (not read) draw no note.
  const std::vector<std::string> notes = Notes("id,maxamount,name,dropType\na,1,A,Item\nb,2,B,Item");
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                "1:0: the header has no column maxAmount, which TestResourceRow reads: every row keeps "
                "its default (the header has maxamount; column names are case-sensitive)",
                "1:0: the header has no column isCargo, which TestResourceRow reads: every row keeps its "
                "default",
                "1:0: the header has no column weight, which TestResourceRow reads: every row keeps its "
                "default"}));
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[1].MaxAmount(), -7);  // the defaults are kept, as the note says
  // A missing column keeps the row's default, true here, whereas an empty cell under an existing
  // isCargo column reads as false.
  EXPECT_TRUE((*rows)[1].IsCargo());
}

TEST(CsvProblemTextTest, PlacesTheMessageAsTheCheckPrintsIt) {
  struct Case {
    CsvProblem problem;
    const char* root;
    const char* text;
  };
  const Case cases[] = {
      {{CsvSeverity::Error, "config/stats.csv", 3, 2, "m"}, "", "config/stats.csv:3:2: error: m"},
      {{CsvSeverity::Error, "config/stats.csv", 3, 2, "m"}, "/data", "/data/config/stats.csv:3:2: error: m"},
      {{CsvSeverity::Warning, "config/stats.csv", 3, 0, "m"}, "", "config/stats.csv:3: warning: m"},
      {{CsvSeverity::Note, "config/stats.csv", 0, 4, "m"}, "", "config/stats.csv: note: m"},
      {{CsvSeverity::Error, "", 0, 0, "m"}, "/data", "/data: error: m"},
      {{CsvSeverity::Error, "", 0, 0, "m"}, "", "error: m"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvProblemText(c.problem, c.root), c.text);
}

}  // namespace
}  // namespace burrow
