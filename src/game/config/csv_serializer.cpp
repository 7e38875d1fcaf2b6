/*
 * Does the untemplated work behind CsvSerializer::Deserialize: it fetches the table text and words
 * what goes wrong while rows are read. Load failures, wrong cell counts and notes pass through
 * Report, which logs and records according to the caller's CsvReport. ThrowImportError records by
 * itself and leaves by exception, while the two message builders return text that the column
 * binding keeps for later warnings.
 */
#include "game/config/csv_serializer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_problem_text.hpp"

namespace burrow::csv_detail {

// The text is returned by value and the caller must keep it alive while reading, since the header
// and row cells are views into it.
std::optional<std::string> LoadTableText(std::string_view address, CsvReport* report) {
  if (address.empty()) {
    Report(report, CsvSeverity::Error, address, 0, 0, "GameConfig dataset url can't be null or empty!");
    return std::nullopt;
  }
  std::optional<std::string> text = TextAssets::Load(address);
  if (!text) {
    Report(report, CsvSeverity::Error, address, 0, 0, "GameConfig dataset not found " + std::string(address));
    return std::nullopt;
  }
  return text;
}

// The view still points into the caller's buffer; Deserialize relies on that when it subtracts the
// text's start from a line's end to find what follows the line.
std::string_view WithoutByteOrderMark(std::string_view text) {
  // Spreadsheet tools like to start UTF-8 files with a byte order mark; it is not part of the
  // first column's name. Skipped rather than erased, which would move the whole text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

void Report(CsvReport* report, CsvSeverity severity, std::string_view address, int line, int column,
            std::string message) {
  CsvProblem problem{severity, std::string(address), line, column, std::move(message)};
  if (report == nullptr || report->logged) {
    // Notes are logged as warnings: a designer should see them, but they fail nothing.
    const std::string text = CsvProblemText(problem);
    if (severity == CsvSeverity::Error) {
      Debug::LogError(text);
    } else {
      Debug::LogWarning(text);
    }
  }
  // Moving comes last because it empties `problem`, which the logged text above is built from.
  if (report != nullptr) report->problems.push_back(std::move(problem));
}

// Column 0 marks the whole line. With three header cells, the line "a,b" gives "headers 3 != rows
// 2. Rows a;b".
void ReportCellCount(CsvReport* report, std::string_view address, size_t headerCount,
                     std::span<const std::string_view> cells, int line) {
  Report(report, CsvSeverity::Error, address, line, 0,
         fmt::format("headers {0} != rows {1}. Rows {2}", headerCount, cells.size(), fmt::join(cells, ";")));
}

void NoteEmptyLine(CsvReport* report, std::string_view address, std::string_view line, std::string_view rest,
                   int lineNumber) {
  if (!CsvCells::Trim(line).empty()) return;
  // Most editors end a file with a line feed, which leaves an empty last line: by far the most
  // common way a table that looks right fails.
  const char* hint = "remove the empty line";
  if (CsvCells::Trim(rest).empty()) {
    hint = rest.empty() ? "remove the empty line at the end" : "remove the empty lines at the end";
  }
  Report(report, CsvSeverity::Note, address, lineNumber, 0, hint);
}

void NoteBoolCell(CsvReport* report, std::string_view address, std::string_view cell, int line, int column) {
  const std::string_view value = CsvCells::Trim(cell);
  if (value.empty() || value == "TRUE" || value == "FALSE") return;
  // What a spreadsheet or another game's tables might use for true.
  static constexpr std::string_view TRUE_LOOKING[] = {"true", "yes", "y", "on", "1", "t", "x"};
  for (const std::string_view word : TRUE_LOOKING) {
    // Exact TRUE has already returned, so "True" matches here and is told about upper case,
    // whereas "no" falls through to the general note.
    if (EqualsIgnoringCase(value, word)) {
      Report(report, CsvSeverity::Note, address, line, column,
             fmt::format("boolean cell \"{0}\" reads as false: only TRUE (upper case) is true", value));
      return;
    }
  }
  Report(report, CsvSeverity::Note, address, line, column,
         fmt::format("boolean cell \"{0}\" reads as false: write FALSE, or TRUE for true", value));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Folds ASCII letters alone, independent of locale: "MaxAmount" equals "maxAmount", but accented
  // letters must match byte for byte.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void NoteMissingColumn(CsvReport* report, std::string_view address, std::string_view column,
                       std::string_view rowType, std::string_view sameButCase) {
  std::string message = fmt::format(
      "the header has no column {0}, which {1} reads: every row keeps its default", column, rowType);
  if (!sameButCase.empty()) {
    message += fmt::format(" (the header has {0}; column names are case-sensitive)", sameButCase);
  }
  Report(report, CsvSeverity::Note, address, 1, 0, std::move(message));
}

void ThrowImportError(CsvReport* report, std::string_view address, std::string_view rowId,
                      std::string_view field, const char* parserMessage, int line, int column) {
  std::string message = fmt::format("Import of \"{}\" failed on row Id \"{}\" column \"{}\" due to \"{}\"",
                                    address, rowId, field, parserMessage);
  if (report != nullptr) {
    // Bypasses Report so that nothing is logged here, and copies the message because the exception
    // still needs it.
    report->problems.push_back(CsvProblem{CsvSeverity::Error, std::string(address), line, column, message});
  }
  throw ConfigError(message);
}

// `field` carries the leading underscore, so an unknown header cell "foo" is reported as "_foo".
// Built once per header column, then repeated for each row.
std::string FieldNotFoundMessage(std::string_view field, std::string_view rowType, std::string_view address) {
  return fmt::format("GameConfig: field {0} is not found at class {1}, filename {2}", field, rowType,
                     address);
}

std::string UnknownTypeMessage(std::string_view typeName, std::string_view field, std::string_view address) {
  return fmt::format("GameConfig: unknown data type {} at {}, filename {}", typeName, field, address);
}

}  // namespace burrow::csv_detail
