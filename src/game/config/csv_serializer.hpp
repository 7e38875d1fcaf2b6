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
#include <utility>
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
// empty!", "GameConfig dataset not found <address>").
std::optional<std::string> LoadTableText(std::string_view address, CsvReport* report);

// The text after a leading UTF-8 byte order mark, if any.
std::string_view WithoutByteOrderMark(std::string_view text);

// Every message of the reader goes through here: logged, and recorded when a report is given.
void Report(CsvReport* report, CsvSeverity severity, std::string_view address, int line, int column,
            std::string message);

void ReportCellCount(CsvReport* report, std::string_view address, size_t headerCount,
                     std::span<const std::string_view> cells, int line);

// Notes (see CsvSeverity::Note). After a line of the wrong width: whether it is an empty line, and
// whether only empty lines follow it (`rest`: the text after the line).
void NoteEmptyLine(CsvReport* report, std::string_view address, std::string_view line, std::string_view rest,
                   int lineNumber);
// A boolean cell other than TRUE, FALSE or empty: it reads false, which "true" or "yes" did not mean.
void NoteBoolCell(CsvReport* report, std::string_view address, std::string_view cell, int line, int column);
// A column the row type reads that the header lacks; `sameButCase` names a header column that
// differs from it only in case, if any.
void NoteMissingColumn(CsvReport* report, std::string_view address, std::string_view column,
                       std::string_view rowType, std::string_view sameButCase);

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

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Notes every column of T the reader could fill that no header cell names.
template <typename T>
void NoteMissingColumns(CsvReport* report, const std::vector<std::string_view>& header,
                        std::string_view address, std::string_view rowType) {
  const auto noteIfMissing = [&](const auto& column) {
    using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(column.member))>;
    constexpr bool readable = std::is_same_v<Member, std::string> || std::is_same_v<Member, bool> ||
                              std::is_same_v<Member, int32_t> || std::is_same_v<Member, float>;
    if (!readable || column.serialization == CsvSerialization::NotSerialized) return;
    std::string_view sameButCase;
    for (const std::string_view cell : header) {
      const std::string_view name = CsvCells::Trim(cell);
      if (name == column.name) return;
      if (sameButCase.empty() && EqualsIgnoringCase(name, column.name)) sameButCase = name;
    }
    NoteMissingColumn(report, address, column.name, rowType, sameButCase);
  };
  std::apply([&](const auto&... column) { (noteIfMissing(column), ...); }, T::Columns());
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

// One header column bound to a field of the row.
template <typename T, typename Member>
struct BoundColumn {
  size_t index = 0;
  Member T::*member = nullptr;
};

// The bound columns grouped by kind, each group in header order: a row converts each kind in a
// loop of its own instead of branching on the kind of every cell.
template <typename T>
struct RowPlan {
  std::vector<BoundColumn<T, std::string>> texts;
  std::vector<BoundColumn<T, bool>> flags;
  std::vector<BoundColumn<T, int32_t>> integers;
  std::vector<BoundColumn<T, float>> reals;
  std::vector<size_t> warnings;  // columns warned about on every row
};

template <typename T>
RowPlan<T> Plan(const std::vector<Binding<T>>& bindings) {
  using Kind = typename Binding<T>::Kind;
  RowPlan<T> plan;
  for (size_t i = 0; i < bindings.size(); ++i) {
    const Binding<T>& binding = bindings[i];
    switch (binding.kind) {
      case Kind::Skip:
        break;
      case Kind::Warn:
        plan.warnings.push_back(i);
        break;
      case Kind::Text:
        plan.texts.push_back({i, binding.text});
        break;
      case Kind::Bool:
        plan.flags.push_back({i, binding.flag});
        break;
      case Kind::Int:
        plan.integers.push_back({i, binding.integer});
        break;
      case Kind::Float:
        plan.reals.push_back({i, binding.real});
        break;
    }
  }
  return plan;
}

}  // namespace csv_detail

class CsvSerializer {
 public:
  // The rows of T read from the text resource at `address`, in file order, or nothing when the
  // address is empty, the resource is missing, or a line's cell count differs from the header's
  // (each logged as an error; every line counts, including the empty one after a final line feed).
  // A column without a field, or a field of a type the reader cannot fill, is warned about on
  // every row and reading goes on.
  // Throws ConfigError when a number cell does not parse, the import error: "Import of "<address>"
  // failed on row Id "<id>" column "_<column>" due to "<parser message>"" (recorded when `report`
  // is given; the catcher logs it).
  // `report`, optional: receives every problem with its line and column, and each row's line; it
  // also says whether to log and whether to add notes (see CsvReport). Every logged message is
  // placed as CsvProblemText places it: "config/stats.csv:12: error: headers 2 != rows 1. Rows ".
  template <CsvRow T>
  static std::optional<std::vector<T>> Deserialize(std::string_view address, CsvReport* report = nullptr);
};

template <CsvRow T>
std::optional<std::vector<T>> CsvSerializer::Deserialize(std::string_view address, CsvReport* report) {
  const std::optional<std::string> text = csv_detail::LoadTableText(address, report);
  if (!text) return std::nullopt;

  CsvScanner lines(csv_detail::WithoutByteOrderMark(*text));
  std::string_view line;
  lines.NextLine(line);
  std::vector<std::string_view> header;
  CsvCells::SplitHeader(line, header);
  const std::string rowType = TypeNameOf<T>();
  const std::vector<csv_detail::Binding<T>> bindings = csv_detail::Bind<T>(header, address, rowType);
  const csv_detail::RowPlan<T> plan = csv_detail::Plan(bindings);
  const bool hints = report != nullptr && report->hints;
  if (hints) csv_detail::NoteMissingColumns<T>(report, header, address, rowType);

  std::vector<T> rows;
  if (!lines.HasNext()) return rows;
  rows.reserve(lines.LineCount() - 1);
  std::span<const std::string_view> cells;
  while (lines.NextRow(line, cells)) {
    const int lineNumber = lines.LineNumber();
    if (cells.size() != header.size()) {
      csv_detail::ReportCellCount(report, address, header.size(), cells, lineNumber);
      const size_t restStart = static_cast<size_t>(line.data() + line.size() - text->data());
      csv_detail::NoteEmptyLine(report, address, line, std::string_view(*text).substr(restStart), lineNumber);
      return std::nullopt;
    }
    T& row = rows.emplace_back();  // the type's defaults for the columns the table lacks
    const std::string_view* const cell = cells.data();
    for (const auto& column : plan.texts) {
      // Fields mostly start empty, and appending to an empty string skips the general replace.
      std::string& field = row.*column.member;
      const std::string_view value = CsvCells::Trim(cell[column.index]);
      if (field.empty()) {
        field.append(value.data(), value.size());
      } else {
        field.assign(value.data(), value.size());
      }
    }
    for (const auto& column : plan.flags) {
      row.*column.member = CsvCells::ParseBool(cell[column.index]);
      if (hints) {
        csv_detail::NoteBoolCell(report, address, cell[column.index], lineNumber,
                                 static_cast<int>(column.index) + 1);
      }
    }
    // Cells are read as if from left to right: the leftmost number that does not parse fails the
    // table, after the warnings of the columns left of it. Converting the rest of the row first
    // changes nothing, since a failed table gives no rows.
    size_t failedAt = SIZE_MAX;
    const char* failure = nullptr;
    const auto keepLeftmost = [&](size_t index, const char* error) {
      if (error != nullptr && index < failedAt) {
        failedAt = index;
        failure = error;
      }
    };
    for (const auto& column : plan.integers) {
      keepLeftmost(column.index, CsvCells::ParseInt32(cell[column.index], row.*column.member));
    }
    for (const auto& column : plan.reals) {
      keepLeftmost(column.index, CsvCells::ParseFloat(cell[column.index], row.*column.member));
    }
    if (failure != nullptr || !plan.warnings.empty()) {
      for (const size_t index : plan.warnings) {
        if (index > failedAt) break;
        csv_detail::Report(report, CsvSeverity::Warning, address, lineNumber, static_cast<int>(index) + 1,
                           bindings[index].warning);
      }
      if (failure != nullptr) {
        csv_detail::ThrowImportError(report, address, CsvCells::Trim(cell[0]), bindings[failedAt].field,
                                     failure, lineNumber, static_cast<int>(failedAt) + 1);
      }
    }
    if (report != nullptr) report->rowLines.push_back(lineNumber);
  }
  return rows;
}

}  // namespace burrow
