#pragma once
// Loading tables at level start. Each call reads one table and builds it; any failure (empty
// address, missing resource, a line of the wrong width, a number that does not parse, a duplicate
// id) is logged with the table's file and line and gives nothing, so the level start can stop at
// the first table that fails:
//
//   auto resources = ConfigLoader::LoadConfigTable<ResourceEntryConfig>(provider.ResourcesUrl());
//   if (!resources) return nullptr;  // no context is published
//
// Logged lines read as `burrow check` prints them (CsvProblemText), without the assets folder:
// "config/resources.csv:4:2: error: Import of ...".

#include <optional>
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

class ConfigLoader {
 public:
  // The rows of a table, or nothing after logging the failure (the import error included).
  template <CsvRow T>
  static std::optional<std::vector<T>> LoadRows(std::string_view address) {
    CsvReport report;
    return LoadRows<T>(address, report);
  }

  template <CsvRow T>
  static std::optional<ConfigTable<T>> LoadConfigTable(std::string_view address) {
    return Build<ConfigTable<T>, T>(address);
  }

  template <CsvRow T>
  static std::optional<IndexedConfigTable<T>> LoadIndexedConfigTable(std::string_view address) {
    return Build<IndexedConfigTable<T>, T>(address);
  }

  template <CsvRow T>
  static std::optional<MultiConfigTable<T>> LoadMultiConfigTable(std::string_view address) {
    return Build<MultiConfigTable<T>, T>(address);
  }

 private:
  // `report` keeps the line of every row, so a failure found later (a duplicate id) is placed too.
  template <CsvRow T>
  static std::optional<std::vector<T>> LoadRows(std::string_view address, CsvReport& report) {
    try {
      return CsvSerializer::Deserialize<T>(address, &report);
    } catch (const ConfigError& error) {
      LogError(report, address, error);
      return std::nullopt;
    }
  }

  template <typename Table, typename T>
  static std::optional<Table> Build(std::string_view address) {
    CsvReport report;
    std::optional<std::vector<T>> rows = LoadRows<T>(address, report);
    if (!rows) return std::nullopt;
    try {
      return std::optional<Table>(std::in_place, std::move(*rows));
    } catch (const ConfigError& error) {
      LogError(report, address, error);
      return std::nullopt;
    }
  }

  // Logs a thrown error at the cell the reader recorded for it, else at the line of the row it
  // names, else at the table.
  static void LogError(const CsvReport& report, std::string_view address, const ConfigError& error);
};

}  // namespace burrow
