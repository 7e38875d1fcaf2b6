#pragma once
// Reads a configuration table (a CSV text resource) into a list of typed rows. The first line is
// the header: its trimmed cells name the columns ("_" + name is the field that receives them), a
// blank header cell marks a column that is skipped. Every further line is one row; cells are
// split at commas outside double quotes and converted by the field's type (see CsvCells).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/config/config_error.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_column.hpp"
#include "game/config/csv_report.hpp"
#include "game/config/csv_scanner.hpp"
#include "game/config/type_name.hpp"

namespace burrow {

namespace csv_detail {

// The table's text, or nothing after logging why ("GameConfig dataset url can't be null or
// empty!", "GameConfig dataset not found <address>"). A leading UTF-8 byte order mark is dropped.
std::optional<std::string> LoadTableText(std::string_view address, CsvReport* report);

// Every message of the reader goes through here: logged, and recorded when a report is given.
void Report(CsvReport* report, CsvSeverity severity, std::string_view address, int line, int column,
            std::string message);

void ReportCellCount(CsvReport* report, std::string_view address, size_t headerCount,
                     std::span<const std::string_view> cells, int line);

[[noreturn]] void ThrowImportError(CsvReport* report, std::string_view address, std::string_view rowId,
                                   std::string_view field, const char* parserMessage, int line, int column);

std::string FieldNotFoundMessage(std::string_view field, std::string_view rowType, std::string_view address);
std::string UnknownTypeMessage(std::string_view typeName, std::string_view field, std::string_view address);

// How one header column reaches a row of T.
template <typename T>
struct Binding {
  enum class Kind : uint8_t { Skip, Warn, Text, Bool, Int, Float };
  Kind kind = Kind::Skip;
  std::string field;    // "_" + column name
  std::string warning;  // Warn: the message repeated for every row
  std::string T::*text = nullptr;
  bool T::*flag = nullptr;
  int32_t T::*integer = nullptr;
  float T::*real = nullptr;
};

template <typename T, typename Row, typename Member>
bool BindColumn(Binding<T>& binding, std::string_view name, const CsvColumn<Row, Member>& column,
                std::string_view address) {
  if (column.serialization == CsvSerialization::NotSerialized || column.name != name) return false;
  using Kind = typename Binding<T>::Kind;
  Member T::*member = column.member;  // a field of a base class of the row is a field of the row
  if constexpr (std::is_same_v<Member, std::string>) {
    binding.kind = Kind::Text;
    binding.text = member;
  } else if constexpr (std::is_same_v<Member, bool>) {
    binding.kind = Kind::Bool;
    binding.flag = member;
  } else if constexpr (std::is_same_v<Member, int32_t>) {
    binding.kind = Kind::Int;
    binding.integer = member;
  } else if constexpr (std::is_same_v<Member, float>) {
    binding.kind = Kind::Float;
    binding.real = member;
  } else {
    binding.kind = Kind::Warn;
    binding.warning = UnknownTypeMessage(TypeNameOf<Member>(), binding.field, address);
  }
  return true;
}

template <typename T>
std::vector<Binding<T>> Bind(const std::vector<std::string_view>& header, std::string_view address,
                             std::string_view rowType) {
  std::vector<Binding<T>> bindings(header.size());
  const auto columns = T::Columns();
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = CsvCells::Trim(header[i]);
    if (name.empty()) continue;
    Binding<T>& binding = bindings[i];
    binding.field = "_" + std::string(name);
    const bool found = std::apply(
        [&](const auto&... column) { return (BindColumn(binding, name, column, address) || ...); }, columns);
    if (!found) {
      binding.kind = Binding<T>::Kind::Warn;
      binding.warning = FieldNotFoundMessage(binding.field, rowType, address);
    }
  }
  return bindings;
}

}  // namespace csv_detail

class CsvSerializer {
 public:
  // The rows of T read from the text resource at `address`, in file order, or nothing when the
  // address is empty, the resource is missing, or a line's cell count differs from the header's
  // (each logged as an error; every line counts, including the empty one after a final line feed).
  // A column without a field, or a field of a type the reader cannot fill, is warned about on
  // every row and reading goes on.
  // Throws ConfigError (the import error, also logged when `report` is given) when a number cell
  // does not parse: "Import of "<address>" failed on row Id "<id>" column "_<column>" due to
  // "<parser message>"".
  // `report`, optional: receives every problem with its line and column, and each row's line.
  template <CsvRow T>
  static std::optional<std::vector<T>> Deserialize(std::string_view address, CsvReport* report = nullptr);
};

template <CsvRow T>
std::optional<std::vector<T>> CsvSerializer::Deserialize(std::string_view address, CsvReport* report) {
  using Kind = typename csv_detail::Binding<T>::Kind;
  const std::optional<std::string> text = csv_detail::LoadTableText(address, report);
  if (!text) return std::nullopt;

  CsvScanner lines(*text);
  std::string_view line;
  lines.NextLine(line);
  std::vector<std::string_view> header;
  CsvCells::SplitHeader(line, header);
  const std::string rowType = TypeNameOf<T>();
  const std::vector<csv_detail::Binding<T>> bindings = csv_detail::Bind<T>(header, address, rowType);

  std::vector<T> rows;
  if (!lines.HasNext()) return rows;
  rows.reserve(lines.LineCount() - 1);
  std::span<const std::string_view> cells;
  while (lines.NextRow(line, cells)) {
    const int lineNumber = lines.LineNumber();
    if (cells.size() != header.size()) {
      csv_detail::ReportCellCount(report, address, header.size(), cells, lineNumber);
      return std::nullopt;
    }
    T& row = rows.emplace_back();  // the type's defaults for the columns the table lacks
    for (size_t i = 0; i < cells.size(); ++i) {
      const csv_detail::Binding<T>& binding = bindings[i];
      const std::string_view cell = cells[i];
      const char* failure = nullptr;
      switch (binding.kind) {
        case Kind::Skip:
          break;
        case Kind::Warn:
          csv_detail::Report(report, CsvSeverity::Warning, address, lineNumber, static_cast<int>(i) + 1,
                             binding.warning);
          break;
        case Kind::Text:
          row.*binding.text = CsvCells::Trim(cell);
          break;
        case Kind::Bool:
          row.*binding.flag = CsvCells::ParseBool(cell);
          break;
        case Kind::Int:
          failure = CsvCells::ParseInt32(cell, row.*binding.integer);
          break;
        case Kind::Float:
          failure = CsvCells::ParseFloat(cell, row.*binding.real);
          break;
      }
      if (failure != nullptr) {
        csv_detail::ThrowImportError(report, address, CsvCells::Trim(cells[0]), binding.field, failure,
                                     lineNumber, static_cast<int>(i) + 1);
      }
    }
    if (report != nullptr) report->rowLines.push_back(lineNumber);
  }
  return rows;
}

}  // namespace burrow
