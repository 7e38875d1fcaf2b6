/*
 * Exercises CSV reading from whole tables down to single characters. The table tests register a
 * text as an asset, deserialize it and compare the rows, the captured log and, where one is
 * passed, the report. The scanner, row splitter and number parser tests mostly run random input
 * against slow references: a regular expression, a plain search for line feeds, and
 * std::from_chars. The generators have fixed seeds, so a failing input comes back on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "engine/log/log_capture.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_scanner.hpp"
#include "game/config/csv_serializer.hpp"
#include "test_rows.hpp"

namespace burrow {
namespace {

using test::TestResourceRow;

constexpr const char* ADDRESS = "config/test_resources.csv";

// A read ends in one of three ways, and the tests tell them apart: rows, an empty optional with an
// error logged, or a ConfigError thrown when a number does not parse.
class CsvSerializerTest : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT, so no text stays registered under the address for the next
  // test.
  ~CsvSerializerTest() override { TextAssets::Unregister(ADDRESS); }

  std::optional<std::vector<TestResourceRow>> Read(const std::string& text, CsvReport* report = nullptr) {
    TextAssets::Register(ADDRESS, text);
    return CsvSerializer::Deserialize<TestResourceRow>(ADDRESS, report);
  }

  // The import error's message, or empty when reading did not throw.
  std::string ImportError(const std::string& text) {
    try {
      Read(text);
    } catch (const ConfigError& error) {
      return error.what();
    }
    return {};
  }

  // Collects messages over the whole test, not per read, so a test that compares the complete list
  // after several reads must call Clear in between.
  LogCapture log;
};

TEST_F(CsvSerializerTest, HeaderNamesColumnsInAnyOrderWithBlanksAroundThem) {
  // Columns are matched by trimmed header name, not by position. A carriage return counts as a
  // blank, so the second row's first cell reads as Gold.
  const auto rows = Read("name, maxAmount ,id\nScrap,12,scrap\n Gold \r,  7 ,gold\r");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].Id(), "scrap");
  EXPECT_EQ((*rows)[0].MaxAmount(), 12);
  EXPECT_EQ((*rows)[0].Name(), "Scrap");
  EXPECT_EQ((*rows)[1].Id(), "gold");
  EXPECT_EQ((*rows)[1].MaxAmount(), 7);
  EXPECT_EQ((*rows)[1].Name(), "Gold");
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(CsvSerializerTest, BlankHeaderCellSkipsTheColumnButRowsStillNeedTheCell) {
  const auto rows = Read("id,,maxAmount\na,ignored,3");
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0].MaxAmount(), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

  // Two cells stand against three header cells, the blank one included. Dropping blank headers
  // before counting would make both counts 2 and let this row pass.
  EXPECT_FALSE(Read("id,,maxAmount\na,3").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "headers 3 != rows 2. Rows a;3"));
}

TEST_F(CsvSerializerTest, CellCountMismatchFailsTheWholeTable) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      // A final line feed leaves an empty last line of one cell.
      {"id,maxAmount\na,1\n", 3, "headers 2 != rows 1. Rows "},
      {"id,maxAmount\na,1,2\nb,2", 2, "headers 2 != rows 3. Rows a;1;2"},
      // An odd number of quotes: no comma before the last quote separates.
      {"id,name,maxAmount\na,b,\"c", 2, "headers 3 != rows 1. Rows a,b,\"c"},
      // Carriage returns stay in the joined cells.
      {"id,maxAmount\r\na\r\n", 2, "headers 2 != rows 1. Rows a\r"},
  };
  for (const Case& c : cases) {
    log.Clear();
    CsvReport report;
    EXPECT_FALSE(Read(c.text, &report).has_value()) << c.text;
    // The log places the documented text at its file and line.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{fmt::format("{}:{}: error: {}", ADDRESS, c.line, c.message)})
        << c.text;
    ASSERT_FALSE(report.problems.empty()) << c.text;
    EXPECT_EQ(report.problems.front().message, c.message) << c.text;
    EXPECT_EQ(report.problems.front().line, c.line) << c.text;
  }
}

TEST_F(CsvSerializerTest, QuotedCommaStaysInsideTheCellWithItsQuotes) {
  const auto rows = Read("id,name,maxAmount\na,\"x,y\",3");
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0].Name(), "\"x,y\"");
  EXPECT_EQ((*rows)[0].MaxAmount(), 3);
}

TEST_F(CsvSerializerTest, CellConversions) {
  // Holds the expected value of four fields, so a cell that lands in the wrong one fails too. Only
  // the trimmed text TRUE gives true, and an empty flag or number cell sets false or 0 instead of
  // keeping the default.
  struct Case {
    const char* column;
    const char* cell;
    int32_t maxAmount;
    float weight;
    bool isCargo;
    const char* name;
  };
  // Every row reads one cell into the named column; the others keep the row's defaults (-7 / true).
  const Case cases[] = {
      {"isCargo", "TRUE", -7, -7.0f, true, ""},
      {"isCargo", " TRUE\r", -7, -7.0f, true, ""},
      {"isCargo", "true", -7, -7.0f, false, ""},
      {"isCargo", "1", -7, -7.0f, false, ""},
      {"isCargo", "", -7, -7.0f, false, ""},
      {"maxAmount", "", 0, -7.0f, true, ""},
      {"maxAmount", "+5", 5, -7.0f, true, ""},
      {"maxAmount", " -12 ", -12, -7.0f, true, ""},
      {"maxAmount", "42\r", 42, -7.0f, true, ""},
      {"maxAmount", "2147483647", 2147483647, -7.0f, true, ""},
      {"maxAmount", "-2147483648", INT32_MIN, -7.0f, true, ""},
      {"maxAmount", "007", 7, -7.0f, true, ""},
      {"weight", "", -7, 0.0f, true, ""},
      {"weight", "1.5", -7, 1.5f, true, ""},
      {"weight", " -0.25 ", -7, -0.25f, true, ""},
      {"weight", "+3", -7, 3.0f, true, ""},
      {"weight", "2.5E-1", -7, 0.25f, true, ""},
      {"weight", "1e3", -7, 1000.0f, true, ""},
      {"weight", ".5", -7, 0.5f, true, ""},
      {"weight", "5.", -7, 5.0f, true, ""},
      {"weight", "1e-50", -7, 0.0f, true, ""},
      {"weight", "0.1", -7, 0.1f, true, ""},
      {"name", "  Big Rock \r", -7, -7.0f, true, "Big Rock"},
  };
  for (const Case& c : cases) {
    const auto rows = Read(std::string("id,") + c.column + "\nrow," + c.cell);
    ASSERT_TRUE(rows.has_value()) << c.column << " <" << c.cell << ">";
    const TestResourceRow& row = (*rows)[0];
    EXPECT_EQ(row.MaxAmount(), c.maxAmount) << c.column << " <" << c.cell << ">";
    // Compared exactly: 0.1 must round to the same float as the literal, and 1e-50, too small for
    // a float, must become 0 and not a range error.
    EXPECT_EQ(row.Weight(), c.weight) << c.column << " <" << c.cell << ">";
    EXPECT_EQ(row.IsCargo(), c.isCargo) << c.column << " <" << c.cell << ">";
    EXPECT_EQ(row.Name(), c.name) << c.column << " <" << c.cell << ">";
  }
}

TEST_F(CsvSerializerTest, NumberThatDoesNotParseRaisesTheImportError) {
  struct Case {
    const char* column;
    const char* cell;
    const char* reason;
  };
  // Range errors are kept apart from format errors: 2147483648 is well formed but one above the
  // largest int32_t, while 1.5 is refused, not truncated.
  const Case cases[] = {
      {"maxAmount", "1.5", "Input is not a valid 32-bit integer."},
      {"maxAmount", " ", "Input is not a valid 32-bit integer."},  // only blanks is not empty
      {"maxAmount", "\r", "Input is not a valid 32-bit integer."},
      {"maxAmount", "-", "Input is not a valid 32-bit integer."},
      {"maxAmount", "1 2", "Input is not a valid 32-bit integer."},
      {"maxAmount", "0x10", "Input is not a valid 32-bit integer."},
      {"maxAmount", "2147483648", "Value is outside the 32-bit integer range."},
      {"maxAmount", "-99999999999999999999", "Value is outside the 32-bit integer range."},
      {"weight", " ", "Input is not a valid number."},
      {"weight", "abc", "Input is not a valid number."},
      {"weight", "1,5", "Input is not a valid number."},  // quoted below, so one cell
      {"weight", "inf", "Input is not a valid number."},
      {"weight", "nan", "Input is not a valid number."},
      {"weight", "1e", "Input is not a valid number."},
      {"weight", ".", "Input is not a valid number."},
      {"weight", "0x1p3", "Input is not a valid number."},
      {"weight", "1e39", "Value is outside the 32-bit float range."},
      {"weight", "-123456789e300", "Value is outside the 32-bit float range."},
  };
  for (const Case& c : cases) {
    // Without quotes the comma would make three cells under two headers, and the read would fail
    // on the cell count before any number was parsed.
    const std::string cell = std::string(c.cell) == "1,5" ? "\"1,5\"" : c.cell;
    const std::string column = std::string("_") + c.column;
    const std::string expected = "Import of \"config/test_resources.csv\" failed on row Id \"r1\" column \"" +
                                 column + "\" due to \"" + c.reason + "\"";
    // The id cell has blanks around it but appears trimmed in the message. If nothing is thrown,
    // ImportError returns an empty string, which cannot match.
    EXPECT_EQ(ImportError(std::string("id,") + c.column + "\n r1 ," + cell + "\nr2,1"), expected)
        << c.column << " <" << c.cell << ">";
  }
}

// The header puts maxAmount before id, so the row Id in the message is x, the first cell of the
// line, and not b from the id column.
TEST_F(CsvSerializerTest, ImportErrorNamesTheFirstCellAsRowIdAndStopsReading) {
  CsvReport report;
  try {
    Read("maxAmount,id\n1,a\nx,b\nalso bad,c", &report);
    FAIL() << "expected the import error";
  } catch (const ConfigError& error) {
    EXPECT_STREQ(
        error.what(),
        "Import of \"config/test_resources.csv\" failed on row Id \"x\" column \"_maxAmount\" due to "
        "\"Input is not a valid 32-bit integer.\"");
  }
  ASSERT_EQ(report.problems.size(), 1u);  // the third row was never read
  EXPECT_EQ(report.problems[0].line, 3);
  EXPECT_EQ(report.problems[0].column, 1);
  EXPECT_EQ(report.problems[0].address, ADDRESS);
}

// A text field with a default of its own is replaced by its cell, never added to.
TEST_F(CsvSerializerTest, TextCellReplacesTheFieldsDefault) {
  // A local row type, because a mapped text field with a non-empty default is needed. Columns
  // pairs header names with member pointers, taken inside the class since the fields are private.
  class NamedRow final : public IConfigTableEntry {
   public:
    static constexpr auto Columns() {
      return std::tuple{CsvColumn{"id", &NamedRow::_id}, CsvColumn{"name", &NamedRow::_name}};
    }
    const std::string& Id() const override { return _id; }
    const std::string& Name() const { return _name; }

   private:
    std::string _id;
    std::string _name = "unnamed";
  };
  // Read is tied to TestResourceRow, so the text is registered by hand. Row b's empty cell must
  // clear the default, and row c's 35 characters exceed the usual in-place buffer of std::string.
  TextAssets::Register(ADDRESS, "id,name\na,Rock\nb,\nc,a name longer than any short string");
  const auto rows = CsvSerializer::Deserialize<NamedRow>(ADDRESS);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].Name(), "Rock");
  EXPECT_EQ((*rows)[1].Name(), "");
  EXPECT_EQ((*rows)[2].Name(), "a name longer than any short string");
}

// Cells read as if from left to right: the leftmost bad number fails the table, whatever kind of
// field it has, after the warnings of the columns left of it and none of those right of it.
TEST_F(CsvSerializerTest, LeftmostBadNumberFailsAfterTheWarningsLeftOfIt) {
  CsvReport report;
  try {
    // Columns 2 and 5 have no field. Row a warns at both; row b warns at column 2 and fails at
    // column 3, so neither the bad number in column 4 nor the unknown column 5 is reported for it.
    Read("id,extra,weight,maxAmount,more\na,1,2.5,3,4\nb,1,bad,also bad,4", &report);
    FAIL() << "expected the import error";
  } catch (const ConfigError& error) {
    EXPECT_STREQ(error.what(),
                 "Import of \"config/test_resources.csv\" failed on row Id \"b\" column \"_weight\" due to "
                 "\"Input is not a valid number.\"");
  }
  std::vector<std::pair<int, int>> places;
  for (const CsvProblem& problem : report.problems) places.emplace_back(problem.line, problem.column);
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{2, 2}, {2, 5}, {3, 2}, {3, 3}}));
  EXPECT_EQ(report.problems.back().severity, CsvSeverity::Error);
}

TEST_F(CsvSerializerTest, ColumnsWithoutFieldsAreWarnedAboutOnEveryRow) {
  CsvReport report;
  // Four of the five columns cannot be filled: extra has no field, ID differs from id in case,
  // icon is not mapped, and precise is a double. Four warnings on each of two rows give the 8
  // problems expected below.
  const auto rows = Read("id,extra,ID,icon,precise\na,1,2,file.png,3.5\nb,1,2,other.png,4.5", &report);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  const std::string notFound =
      "GameConfig: field {} is not found at class TestResourceRow, filename "
      "config/test_resources.csv";
  // Formats in two steps: the inner call puts the field into notFound, the outer one adds the
  // place. fmt::runtime is needed because notFound is not a compile-time constant.
  const auto warning = [&](int line, int column, const char* field) {
    return fmt::format("{}:{}:{}: warning: {}", ADDRESS, line, column,
                       fmt::format(fmt::runtime(notFound), field));
  };
  const auto unknownType = [](int line) {
    return fmt::format(
        "{}:{}:5: warning: GameConfig: unknown data type double at _precise, filename "
        "config/test_resources.csv",
        ADDRESS, line);
  };
  const std::vector<std::string> expected = {
      warning(2, 2, "_extra"), warning(2, 3, "_ID"), warning(2, 4, "_icon"), unknownType(2),
      warning(3, 2, "_extra"), warning(3, 3, "_ID"), warning(3, 4, "_icon"), unknownType(3)};
  EXPECT_EQ(log.Messages(LogLevel::Warning), expected);
  // Not-serialised and unreadable fields keep their defaults.
  EXPECT_EQ((*rows)[0].Icon(), "default-icon");
  EXPECT_EQ((*rows)[1].Precise(), 2.5);
  ASSERT_EQ(report.problems.size(), 8u);
  EXPECT_EQ(report.problems[5].line, 3);
  EXPECT_EQ(report.problems[5].column, 3);
  EXPECT_EQ(report.problems[5].severity, CsvSeverity::Warning);
  EXPECT_EQ(report.rowLines, (std::vector<int>{2, 3}));
}

TEST_F(CsvSerializerTest, MissingTablesAndShortTexts) {
  // A table that cannot be found gives an empty optional, while a header without rows, further
  // down, gives an empty vector, so callers can tell the two apart.
  EXPECT_FALSE(CsvSerializer::Deserialize<TestResourceRow>("").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GameConfig dataset url can't be null or empty!"));
  EXPECT_FALSE(CsvSerializer::Deserialize<TestResourceRow>("config/nowhere.csv").has_value());
  EXPECT_EQ(log.Messages(LogLevel::Error).back(),
            "config/nowhere.csv: error: GameConfig dataset not found config/nowhere.csv");

  for (const char* text : {"", "id,maxAmount", "id,maxAmount\r"}) {
    const auto rows = Read(text);
    ASSERT_TRUE(rows.has_value()) << text;
    EXPECT_TRUE(rows->empty()) << text;
  }
  // Under a single column, the empty line after a final line feed is a row of its own (without id).
  const auto rows = Read("id\na\n");
  // The same ending fails a table of two columns on its cell count; here one empty cell matches
  // one header.
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].Id(), "");
}

TEST_F(CsvSerializerTest, ByteOrderMarkIsNotPartOfTheFirstColumn) {
  // The three bytes before id are the UTF-8 byte order mark. Kept, they would turn the first
  // header into a name without a field, giving a warning and an empty Id. A hex escape takes in
  // all hex digits that follow it, so the literal works only because i is not one.
  const auto rows = Read("\xEF\xBB\xBFid,maxAmount\na,4");
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0].Id(), "a");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

// The reference the row split must agree with: the documented regular expression, applied the
// way a regex split applies it (cells between matches).
std::vector<std::string> RegexSplit(const std::string& line) {
  // A comma separates when an even number of quotes follows it on the line: pairs are consumed,
  // then no further quote may come. In a,"x,y",3 the comma between x and y has one quote after it
  // and stays in the cell. Static, so the expression is compiled once for thousands of calls.
  static const std::regex separator(R"([,]{1}(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
  std::vector<std::string> cells;
  size_t start = 0;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), separator); it != std::sregex_iterator();
       ++it) {
    cells.push_back(line.substr(start, it->position() - start));
    start = it->position() + 1;
  }
  // The text after the last separator is a cell too, so n separators give n + 1 cells and an empty
  // line gives one empty cell.
  cells.push_back(line.substr(start));
  return cells;
}

TEST(CsvCellsTest, RowSplitMatchesTheQuoteAwareRegularExpression) {
  std::mt19937 random(1234);
  const char alphabet[] = {'a', ',', '"', ' ', '\r'};
  // Reused for every line, so SplitRow must replace the earlier cells, not add to them.
  std::vector<std::string_view> cells;
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    const int length = static_cast<int>(random() % 14);
    for (int j = 0; j < length; ++j) line.push_back(alphabet[random() % sizeof(alphabet)]);
    CsvCells::SplitRow(line, cells);
    const std::vector<std::string> actual(cells.begin(), cells.end());
    ASSERT_EQ(actual, RegexSplit(line)) << "line <" << line << ">";
  }
}

// The scanner marks the text in 64-byte blocks; lines of every length and position
// relative to the block edges must split exactly like the regular expression.
TEST(CsvScannerTest, SplitsEveryLineLikeTheRegularExpression) {
  std::mt19937 random(99);
  const char alphabet[] = {'a', 'a', 'a', ',', '"', '\n', '\r'};
  std::span<const std::string_view> cells;
  for (int i = 0; i < 400; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 300);
    for (int j = 0; j < length; ++j) text.push_back(alphabet[random() % sizeof(alphabet)]);
    std::vector<std::string> expectedLines;
    // Each piece is added before the check for a feed, so the text after the last feed counts as a
    // line even when it is empty.
    for (size_t start = 0;;) {
      const size_t feed = text.find('\n', start);
      expectedLines.push_back(
          text.substr(start, feed == std::string::npos ? std::string::npos : feed - start));
      if (feed == std::string::npos) break;
      start = feed + 1;
    }
    CsvScanner scanner(text);
    ASSERT_EQ(scanner.LineCount(), expectedLines.size());
    std::string_view line;
    for (size_t n = 0; n < expectedLines.size(); ++n) {
      ASSERT_TRUE(scanner.HasNext());
      ASSERT_TRUE(scanner.NextRow(line, cells));
      ASSERT_EQ(scanner.LineNumber(), static_cast<int>(n) + 1);
      ASSERT_EQ(line, expectedLines[n]);
      const std::vector<std::string> actual(cells.begin(), cells.end());
      // The reference sees one line at a time, so a quote left open on one line must not change
      // how the next one splits.
      ASSERT_EQ(actual, RegexSplit(expectedLines[n])) << "line <" << expectedLines[n] << ">";
    }
    EXPECT_FALSE(scanner.HasNext());
    EXPECT_FALSE(scanner.NextRow(line, cells));
  }
}

// Lines wider than a block and with more cells than the scanner holds at first, quoted or not,
// with an odd number of quotes or an even one.
TEST(CsvScannerTest, WideLinesSplitLikeTheRegularExpression) {
  std::mt19937 random(7);
  // Three of eight characters are commas and a feed comes about once in 300, so lines with over a
  // hundred commas are common.
  const char alphabet[] = {'a', 'b', ',', ',', ',', '"', '\r', ' '};
  std::span<const std::string_view> cells;
  for (int i = 0; i < 40; ++i) {
    std::string text;
    const int length = 100 + static_cast<int>(random() % 1500);
    for (int j = 0; j < length; ++j) {
      text.push_back(random() % 300 == 0 ? '\n' : alphabet[random() % sizeof(alphabet)]);
    }
    CsvScanner scanner(text);
    std::string_view line;
    // Line borders come from the scanner itself here; only the split into cells is checked against
    // the reference.
    while (scanner.NextRow(line, cells)) {
      const std::vector<std::string> actual(cells.begin(), cells.end());
      ASSERT_EQ(actual, RegexSplit(std::string(line))) << "line <" << line << ">";
    }
  }
}

// Counting runs in stretches of thousands of bytes; texts far longer than one stretch, of every
// length around its edges, count every line feed.
TEST(CsvScannerTest, LongTextsCountEveryLine) {
  std::mt19937 random(3);
  for (const size_t length : {size_t{8159}, size_t{8160}, size_t{8161}, size_t{16320}, size_t{100003}}) {
    std::string text(length, 'a');
    for (char& c : text) c = random() % 5 == 0 ? '\n' : 'a';
    CsvScanner scanner(text);
    EXPECT_EQ(scanner.LineCount(), static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1)
        << length;
  }
  const std::string feeds(70000, '\n');  // every byte: counters must not wrap
  // The count must be 70001, which a counter of 16 bits or fewer could not hold.
  EXPECT_EQ(CsvScanner(feeds).LineCount(), feeds.size() + 1);
}

TEST(CsvScannerTest, LinesSplitAtEveryLineFeedOnly) {
  const auto lines = [](std::string_view text) {
    std::vector<std::string> out;
    CsvScanner scanner(text);
    std::string_view line;
    while (scanner.NextLine(line)) out.emplace_back(line);
    return out;
  };
  // Only the line feed ends a line. A carriage return stays in the line text, whether it stands
  // before a feed or alone.
  EXPECT_EQ(lines(""), (std::vector<std::string>{""}));
  EXPECT_EQ(lines("a\r\nb\n"), (std::vector<std::string>{"a\r", "b", ""}));
  EXPECT_EQ(lines("\n\n"), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(lines("a\rb"), (std::vector<std::string>{"a\rb"}));
}

// Short decimals take a shortcut; it must give exactly the float a full parse gives.
TEST(CsvCellsTest, ShortDecimalsReadAsTheNearestFloat) {
  std::mt19937 random(5);
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(random() % 11);
    // At most 9999999, which is below 2 to the 24th power and so exact in a float; any rounding
    // comes from the decimals.
    const uint32_t digits = random() % 10000000;
    std::string text = std::to_string(digits);
    // Zeros are added in front until a digit is left of the point. Digits 42 with 3 decimals
    // become 0042, and the point at index 1 gives 0.042.
    if (decimals > 0) {
      if (text.size() <= static_cast<size_t>(decimals))
        text.insert(0, static_cast<size_t>(decimals) + 1 - text.size(), '0');
      text.insert(text.size() - static_cast<size_t>(decimals), ".");
    }
    // Only a minus is added, because std::from_chars does not accept a leading plus.
    if (random() % 2 == 0) text.insert(0, "-");
    float expected = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    float actual = 1.0f;
    ASSERT_EQ(CsvCells::ParseFloat(text, actual), nullptr) << text;
    ASSERT_EQ(actual, expected) << text;
  }
}

TEST(CsvCellsTest, BlanksAreExactlySpaceTabLineFeedVerticalTabFormFeedAndCarriageReturn) {
  const std::string blanks = " \t\n\v\f\r";
  // Where char is signed, codes from 128 up become negative and must still be reported as not
  // blank.
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    EXPECT_EQ(CsvCells::IsBlank(c), blanks.find(c) != std::string::npos) << code;
  }
  EXPECT_EQ(CsvCells::Trim("\v\f a b\t\r\n"), "a b");
}

// Integers of every length, signed, padded and broken, read exactly as a full parse reads them:
// the value, or the format error, or the range error.
TEST(CsvCellsTest, IntegersOfEveryLengthReadLikeAFullParse) {
  std::mt19937 random(11);
  // The slash and the colon stand directly before 0 and after 9 in ASCII, so they expose a digit
  // check that is off by one.
  const char others[] = {'.', ' ', 'x', '/', ':'};  // signs only where a sign may stand
  for (int i = 0; i < 200000; ++i) {
    const int digits = static_cast<int>(random() % 12);
    std::string number;
    for (int j = 0; j < digits; ++j) number.push_back(static_cast<char>('0' + random() % 10));
    if (digits > 0 && random() % 8 == 0) number[random() % number.size()] = others[random() % sizeof(others)];
    const int sign = static_cast<int>(random() % 3);
    const std::string signText = sign == 0 ? "" : sign == 1 ? "-" : "+";
    const std::string cell =
        (random() % 4 == 0 ? " " : "") + signText + number + (random() % 4 == 0 ? "\r" : "");

    // The reference: blanks around the cell are dropped, a truly empty cell is 0.
    const size_t first = cell.find_first_not_of(" \r");
    const std::string text =
        first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(" \r") + 1 - first);
    const bool negative = !text.empty() && text[0] == '-';
    // The sign is removed first, since std::from_chars would refuse a plus. What remains must be
    // digits, so a lone sign is a format error.
    const std::string digitsText =
        !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
    const char* expectedError = nullptr;
    int64_t expected = 0;
    // Tests the raw cell, not the trimmed text: an empty cell expects 0, while a single space
    // trims to nothing and expects the format error.
    if (!cell.empty()) {
      const bool allDigits =
          !digitsText.empty() && digitsText.find_first_not_of("0123456789") == std::string::npos;
      if (!allDigits) {
        expectedError = "Input is not a valid 32-bit integer.";
      } else {
        std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), expected);
        // Eleven digits fit int64_t, so the range check after negation is exact: -2147483648
        // passes and 2147483648 does not.
        if (negative) expected = -expected;
        if (expected > INT32_MAX || expected < INT32_MIN)
          expectedError = "Value is outside the 32-bit integer range.";
      }
    }
    // Starts at 77 so that an empty cell passes only if the parser writes the 0.
    int32_t actual = 77;
    const char* actualError = CsvCells::ParseInt32(cell, actual);
    if (expectedError == nullptr) {
      ASSERT_EQ(actualError, nullptr) << "<" << cell << ">";
      ASSERT_EQ(actual, expected) << "<" << cell << ">";
    } else {
      ASSERT_NE(actualError, nullptr) << "<" << cell << ">";
      ASSERT_STREQ(actualError, expectedError) << "<" << cell << ">";
    }
  }
}

// Short decimals in every shape (point first, last or missing, leading zeros, signs) and their
// near misses read as a full parse reads them.
TEST(CsvCellsTest, ShortDecimalsOfEveryShapeReadLikeAFullParse) {
  std::mt19937 random(13);
  const char others[] = {'.', 'e', 'x', ' '};
  for (int i = 0; i < 200000; ++i) {
    const int length = 1 + static_cast<int>(random() % 9);
    std::string number;
    for (int j = 0; j < length; ++j) number.push_back(static_cast<char>('0' + random() % 10));
    if (random() % 4 != 0) number[random() % number.size()] = '.';
    if (random() % 10 == 0) number[random() % number.size()] = others[random() % sizeof(others)];
    const int sign = static_cast<int>(random() % 3);
    const std::string cell = (sign == 0 ? "" : sign == 1 ? "-" : "+") + number;

    // The grammar the reader documents: blanks around the cell dropped, one sign, then digits with
    // at most one point, at least one digit.
    const size_t first = cell.find_first_not_of(' ');
    number = first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
    const bool negative = !number.empty() && number[0] == '-';
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) number.erase(0, 1);
    const size_t points = static_cast<size_t>(std::count(number.begin(), number.end(), '.'));
    // The size must exceed the number of points, so a lone point or an empty text, having no
    // digit, is invalid.
    const bool valid =
        number.find_first_not_of("0123456789.") == std::string::npos && points <= 1 && number.size() > points;
    float actual = 5.0f;
    const char* error = CsvCells::ParseFloat(cell, actual);
    // A text with an e may be a valid exponent form that this simple grammar rejects, such as
    // 12e3, so it is not expected to fail.
    if (!valid && number.find('e') == std::string::npos) {
      ASSERT_STREQ(error, "Input is not a valid number.") << "<" << cell << ">";
      continue;
    }
    if (!valid) continue;  // exponents are covered by the conversion cases
    float expected = 0.0f;
    std::from_chars(number.data(), number.data() + number.size(), expected);
    // The sign was cut off before the reference parse. Negating afterwards restores it for zero
    // too, so -0 expects negative zero.
    if (negative) expected = -expected;
    ASSERT_EQ(error, nullptr) << "<" << cell << ">";
    ASSERT_EQ(actual, expected) << "<" << cell << ">";
    // Negative and positive zero compare equal, so the sign needs a check of its own.
    ASSERT_EQ(std::signbit(actual), std::signbit(expected)) << "<" << cell << ">";
  }
}

}  // namespace
}  // namespace burrow
