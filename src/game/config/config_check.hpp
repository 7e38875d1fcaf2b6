#pragma once
// The configuration check: loads every table the game knows with the real reader and lists each
// problem with its table address, line and column. The `burrow check` command runs it; the list
// of known tables grows as row types arrive, each owner adding its tables to the registry:
//
//   ConfigCheckRegistry registry;
//   registry.AddConfigTable<ResourceEntryConfig>("config/resources.csv")
//       .AddIndexedConfigTable<UpgradeConfigEntry>("config/upgrades.csv",
//                                                  [](const UpgradeConfigEntry& row) { row.Type(); });
//   const ConfigCheckResult result = RunConfigCheck(registry, folder);
//   return PrintConfigCheck(result, std::cout);

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/config/config_error.hpp"
#include "game/config/config_table.hpp"
#include "game/config/csv_report.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/config/indexed_config_table.hpp"
#include "game/config/multi_config_table.hpp"

namespace burrow {

// Checks one table at `address`, recording problems in `report`; may throw ConfigError, which is
// recorded as an error of the table.
using ConfigCheckFunction = std::function<void(std::string_view address, CsvReport& report)>;

struct ConfigCheckEntry {
  std::string address;  // the address the game loads the table from ("config/resources.csv")
  ConfigCheckFunction check;
};

class ConfigCheckRegistry {
 public:
  // Per-row checks beyond the reader's (an enumeration column naming a member, ...): called for
  // every row; throwing ConfigError reports an error at the row's line.
  template <typename T>
  using RowCheck = std::function<void(const T& row)>;

  // A plain list of rows (read, no keyed table built).
  template <CsvRow T>
  ConfigCheckRegistry& AddRows(std::string address, RowCheck<T> rowCheck = {});
  // A table by id, an indexed table, a table with many rows per id: read, then built, so rows
  // without id (warning) and duplicate ids (error) are reported too.
  template <CsvRow T>
  ConfigCheckRegistry& AddConfigTable(std::string address, RowCheck<T> rowCheck = {});
  template <CsvRow T>
  ConfigCheckRegistry& AddIndexedConfigTable(std::string address, RowCheck<T> rowCheck = {});
  template <CsvRow T>
  ConfigCheckRegistry& AddMultiConfigTable(std::string address, RowCheck<T> rowCheck = {});

  // Any other check of a table, such as checks across tables.
  ConfigCheckRegistry& Add(std::string address, ConfigCheckFunction check);
  // A further check of a table that has an entry already: it runs after that entry's checks, on
  // the same report, so the table is still counted once. Without an entry it is added as one.
  ConfigCheckRegistry& Extend(std::string_view address, ConfigCheckFunction check);

  const std::vector<ConfigCheckEntry>& Entries() const { return _entries; }

 private:
  enum class TableKind { Rows, ById, Indexed, Multi };
  template <CsvRow T, TableKind Kind>
  ConfigCheckRegistry& AddTable(std::string address, RowCheck<T> rowCheck);

  std::vector<ConfigCheckEntry> _entries;
};

struct ConfigCheckResult {
  std::filesystem::path root;  // the folder addresses were resolved against
  std::vector<CsvProblem> problems;
  size_t tablesChecked = 0;
  size_t tablesFailed = 0;  // tables with at least one error

  bool Ok() const { return tablesFailed == 0; }
};

struct ConfigCheckOptions {
  // Notes where a designer most likely slipped (see CsvReport::hints).
  bool hints = true;
  // Whether the reader logs what it finds, as at level start. Off for a second look at tables the
  // caller has just loaded (and so logged) itself.
  bool logReader = true;
};

// Runs every check of the registry. `folder` is either the assets root (holding config/...) or
// the config folder itself (holding the table files); without it the game's assets root is used.
// The text resource root is restored afterwards. A caller printing the result with the reader
// logging may silence the console first.
ConfigCheckResult RunConfigCheck(const ConfigCheckRegistry& registry,
                                 const std::optional<std::filesystem::path>& folder = std::nullopt,
                                 const ConfigCheckOptions& options = {});

// Prints each problem as "<file>:<line>:<column>: error|warning|note: <message>" (CsvProblemText;
// line and column left out where they are not known), then a summary line. Returns the exit
// status: 0 when every table loaded, 1 otherwise.
int PrintConfigCheck(const ConfigCheckResult& result, std::ostream& out);

// The 1-based position of `column` in the header of the table at `address`, so a check can point at
// the cell it blames; 0 when the table cannot be read or has no such column.
int HeaderColumnOf(std::string_view address, std::string_view column);

// For the level start, once its tables are loaded: runs the checks on the game's assets root
// without the reader's logging and notes, and logs every error as an error, worded as
// PrintConfigCheck prints it but placed by the table's address ("config/stats.csv:3:2: error:
// ..."). Returns how many it logged. Nothing here stops the level: each system keeps its own safe
// default for what the check calls a failure.
size_t LogConfigCheckErrors(const ConfigCheckRegistry& registry);

namespace config_check_detail {
// Records the thrown error of a table at the line of the row it names, if any.
void RecordError(CsvReport& report, std::string_view address, const ConfigError& error, int fallbackLine);
void RecordMissingId(CsvReport& report, std::string_view address, std::string_view rowType, int line);
}  // namespace config_check_detail

template <CsvRow T>
ConfigCheckRegistry& ConfigCheckRegistry::AddRows(std::string address, RowCheck<T> rowCheck) {
  return AddTable<T, TableKind::Rows>(std::move(address), std::move(rowCheck));
}
template <CsvRow T>
ConfigCheckRegistry& ConfigCheckRegistry::AddConfigTable(std::string address, RowCheck<T> rowCheck) {
  return AddTable<T, TableKind::ById>(std::move(address), std::move(rowCheck));
}
template <CsvRow T>
ConfigCheckRegistry& ConfigCheckRegistry::AddIndexedConfigTable(std::string address, RowCheck<T> rowCheck) {
  return AddTable<T, TableKind::Indexed>(std::move(address), std::move(rowCheck));
}
template <CsvRow T>
ConfigCheckRegistry& ConfigCheckRegistry::AddMultiConfigTable(std::string address, RowCheck<T> rowCheck) {
  return AddTable<T, TableKind::Multi>(std::move(address), std::move(rowCheck));
}

template <CsvRow T, ConfigCheckRegistry::TableKind Kind>
ConfigCheckRegistry& ConfigCheckRegistry::AddTable(std::string address, RowCheck<T> rowCheck) {
  auto check = [rowCheck = std::move(rowCheck)](std::string_view tableAddress, CsvReport& report) {
    std::optional<std::vector<T>> rows = CsvSerializer::Deserialize<T>(tableAddress, &report);
    if (!rows) return;
    const auto lineOf = [&report](size_t row) {
      return row < report.rowLines.size() ? report.rowLines[row] : 0;
    };
    if (rowCheck) {
      for (size_t i = 0; i < rows->size(); ++i) {
        try {
          rowCheck((*rows)[i]);
        } catch (const ConfigError& error) {
          config_check_detail::RecordError(report, tableAddress, error, lineOf(i));
        }
      }
    }
    if constexpr (Kind == TableKind::ById || Kind == TableKind::Indexed) {
      for (size_t i = 0; i < rows->size(); ++i) {
        if (std::string_view((*rows)[i].Id()).empty()) {
          config_check_detail::RecordMissingId(report, tableAddress, TypeNameOf<T>(), lineOf(i));
        }
      }
      try {
        if constexpr (Kind == TableKind::ById) {
          ConfigTable<T> table(std::move(*rows));
        } else {
          IndexedConfigTable<T> table(std::move(*rows));
        }
      } catch (const ConfigError& error) {
        const int line = error.RowIndex() ? lineOf(*error.RowIndex()) : 0;
        config_check_detail::RecordError(report, tableAddress, error, line);
      }
    } else if constexpr (Kind == TableKind::Multi) {
      MultiConfigTable<T> table(std::move(*rows));
    }
  };
  return Add(std::move(address), std::move(check));
}

}  // namespace burrow
