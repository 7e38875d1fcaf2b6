#include "game/config/csv_serializer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"

namespace burrow::csv_detail {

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

std::string_view WithoutByteOrderMark(std::string_view text) {
  // Spreadsheet tools like to start UTF-8 files with a byte order mark; it is not part of the
  // first column's name. Skipped rather than erased, which would move the whole text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

void Report(CsvReport* report, CsvSeverity severity, std::string_view address, int line, int column,
            std::string message) {
  if (severity == CsvSeverity::Error) {
    Debug::LogError(message);
  } else {
    Debug::LogWarning(message);
  }
  if (report != nullptr) {
    report->problems.push_back(CsvProblem{severity, std::string(address), line, column, std::move(message)});
  }
}

void ReportCellCount(CsvReport* report, std::string_view address, size_t headerCount,
                     std::span<const std::string_view> cells, int line) {
  Report(report, CsvSeverity::Error, address, line, 0,
         fmt::format("headers {0} != rows {1}. Rows {2}", headerCount, cells.size(), fmt::join(cells, ";")));
}

void ThrowImportError(CsvReport* report, std::string_view address, std::string_view rowId,
                      std::string_view field, const char* parserMessage, int line, int column) {
  std::string message = fmt::format("Import of \"{}\" failed on row Id \"{}\" column \"{}\" due to \"{}\"",
                                    address, rowId, field, parserMessage);
  if (report != nullptr) {
    report->problems.push_back(CsvProblem{CsvSeverity::Error, std::string(address), line, column, message});
  }
  throw ConfigError(message);
}

std::string FieldNotFoundMessage(std::string_view field, std::string_view rowType, std::string_view address) {
  return fmt::format("GameConfig: field {0} is not found at class {1}, filename {2}", field, rowType,
                     address);
}

std::string UnknownTypeMessage(std::string_view typeName, std::string_view field, std::string_view address) {
  return fmt::format("GameConfig: unknown data type {} at {}, filename {}", typeName, field, address);
}

}  // namespace burrow::csv_detail
