/*
 * Registers one check entry per economy table; for resources, stats and progress, a check across
 * tables runs after the table's own. The checks across tables read CSV files again as grids of
 * trimmed text, gather the ids of one table and report cells elsewhere that name an id outside
 * that set. They append to the CsvReport they are given and carry on, while the row checks throw
 * ConfigError instead. No state is kept between entries, so each check across tables reads the
 * grids it needs itself.
 */
#include "game/economy/economy_config_checks.hpp"

#include <charconv>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/text_assets.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/formula_compiler.hpp"
#include "game/economy/inventory_config_entry.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/economy/progress_level_entry.hpp"
#include "game/economy/resource_entry_config.hpp"
#include "game/economy/stat_config_entry.hpp"
#include "game/economy/upgrade_config_entry.hpp"

namespace burrow {
namespace {

// A table read as plain cells, for checks across tables: its header, and every row that has as
// many cells as the header, with its line. The table's own entry reports everything else.
struct CsvGrid {
  std::string address;  // as the check report names it
  // An index into the header is also an index into the cells of each stored row.
  std::vector<std::string> header;
  struct Row {
    int line = 0;
    std::vector<std::string> cells;
  };
  std::vector<Row> rows;

  // 0-based index of a column, or nothing.
  std::optional<size_t> Column(std::string_view name) const {
    // The match is exact, including case, and the first of two equal headings wins.
    for (size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return i;
    }
    return std::nullopt;
  }
};

// The table at `address`, resolved as the check resolves addresses (the address below the root,
// else the file name in the root itself); nothing when it does not exist.
std::optional<CsvGrid> ReadGrid(std::string_view address) {
  CsvGrid grid;
  std::optional<std::string> text = TextAssets::Load(address);
  grid.address = address;
  if (!text) {
    // The fallback turns "config/farms.csv" into "farms.csv". The grid's address changes with it,
    // so problems name the file that was read.
    grid.address = std::filesystem::path(address).filename().string();
    // An address that is empty or ends in a slash has no file name to fall back to.
    if (grid.address.empty()) return std::nullopt;
    text = TextAssets::Load(grid.address);
  }
  if (!text) return std::nullopt;
  // A byte order mark left in place would become part of the first heading, and looking up "id"
  // there would miss. The views made from here on point into `text`, so the grid stores copies.
  const std::string_view body = csv_detail::WithoutByteOrderMark(*text);
  // Lines split at every line feed, as the reader splits them.
  std::vector<std::string_view> lines;
  // The piece after the last line feed is pushed even when it is empty: "a\nb\n" gives "a", "b"
  // and "". An empty file therefore still has one line, which the call to front() below relies on.
  for (size_t start = 0;;) {
    const size_t end = body.find('\n', start);
    lines.push_back(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::vector<std::string_view> cells;
  CsvCells::SplitHeader(lines.front(), cells);
  for (const std::string_view cell : cells) grid.header.emplace_back(CsvCells::Trim(cell));
  for (size_t i = 1; i < lines.size(); ++i) {
    CsvCells::SplitRow(lines[i], cells);
    // Dropping rows of another width is what lets the checks index cells with a header column
    // without testing bounds.
    if (cells.size() != grid.header.size()) continue;
    CsvGrid::Row& row = grid.rows.emplace_back();
    row.line = static_cast<int>(i) + 1;
    for (const std::string_view cell : cells) row.cells.emplace_back(CsvCells::Trim(cell));
  }
  return grid;
}

// Collects the distinct non-empty ids, from the first column when no heading is "id". A table that
// does not exist gives an empty set, against which each non-empty reference counts as unknown. The
// transparent comparator allows lookups by string_view or literal without building a string.
std::set<std::string, std::less<>> IdsOf(const std::optional<CsvGrid>& grid) {
  std::set<std::string, std::less<>> ids;
  if (!grid || grid->header.empty()) return ids;
  const size_t column = grid->Column("id").value_or(0);
  for (const CsvGrid::Row& row : grid->rows) {
    if (!row.cells[column].empty()) ids.insert(row.cells[column]);
  }
  return ids;
}

// Line and column count from 1, and 0 stands for no particular place. Callers holding a 0-based
// column index add 1, so index 2 is reported as column 3.
void Problem(CsvReport& report, CsvSeverity severity, const std::string& address, int line, int column,
             std::string message) {
  report.problems.push_back(CsvProblem{severity, address, line, column, std::move(message)});
}

// Reports every non-empty cell of `columnName` that is not one of `ids`.
void CheckReferences(CsvReport& report, const std::optional<CsvGrid>& grid, std::string_view columnName,
                     const std::set<std::string, std::less<>>& ids, std::string_view what,
                     std::string_view table) {
  // A missing table or column ends the check without a problem, since tables of other subsystems
  // may not exist yet.
  if (!grid) return;
  const std::optional<size_t> column = grid->Column(columnName);
  if (!column) return;
  for (const CsvGrid::Row& row : grid->rows) {
    const std::string& value = row.cells[*column];
    if (value.empty() || ids.contains(value)) continue;
    Problem(report, CsvSeverity::Error, grid->address, row.line, static_cast<int>(*column) + 1,
            fmt::format("{0} names {1} \"{2}\", which the {3} table does not have", columnName, what, value,
                        table));
  }
}

// The length test excludes a heading that is just "Stat". "HealthStat" passes, "healthstat" does
// not.
bool EndsWithStat(std::string_view column) {
  return column.size() > 4 && column.ends_with("Stat");
}

// What each row's formula of the stats table reads (see FormulaCompiler::Inspect), by row.
std::vector<FormulaCompiler::Inspection> InspectFormulas(const CsvGrid& stats, size_t formulaColumn) {
  // The views point into the cells of `stats`, which must stay unchanged during the call. One text
  // is pushed per row, so result i belongs to row i. Naming base_value as the fixed name keeps it
  // out of the variables, so it is not taken for an attribute that upgrades have to set.
  std::vector<std::string_view> formulas;
  formulas.reserve(stats.rows.size());
  for (const CsvGrid::Row& row : stats.rows) formulas.emplace_back(row.cells[formulaColumn]);
  return FormulaCompiler::Inspect(formulas, "base_value");
}

// A check of the registry's standard kind (read, rows checked, table built), taken out of a
// scratch registry so that it can run together with checks across tables in one entry.
template <typename Add>
ConfigCheckFunction StandardCheck(const std::string& address, Add add) {
  // `add` must register an entry, because front() needs one. The check is returned by value and so
  // outlives the scratch registry.
  ConfigCheckRegistry scratch;
  add(scratch, address);
  return scratch.Entries().front().check;
}

// A check across tables, given the addresses of every economy table.
using AcrossCheck = void (*)(const EconomyConfigAddresses& addresses, std::string_view address,
                             CsvReport& report);

// The addresses are captured by copy because the check runs after the registering call has
// returned, when a defaulted argument no longer exists.
ConfigCheckFunction Across(const EconomyConfigAddresses& addresses, AcrossCheck check) {
  return
      [addresses, check](std::string_view address, CsvReport& report) { check(addresses, address, report); };
}

// Both parts get the same address and report. The second runs whatever the first has appended, so
// one pass can show problems of both kinds, the table's own first.
ConfigCheckFunction Combine(ConfigCheckFunction table, ConfigCheckFunction across) {
  return [table = std::move(table), across = std::move(across)](std::string_view address, CsvReport& report) {
    table(address, report);
    across(address, report);
  };
}

// Checks references from the side of the table they point to: the ids are collected once and then
// compared with the other tables. Problems carry the address of the table holding the bad cell,
// not of the resources table.
void CheckResourcesAcross(const EconomyConfigAddresses& addresses, std::string_view address,
                          CsvReport& report) {
  const std::optional<CsvGrid> resources = ReadGrid(address);
  if (!resources) return;
  const auto ids = IdsOf(resources);
  // A missing row has no place in the file, hence line and column 0.
  for (const char* required : {"Scrap", "Goo"}) {
    if (!ids.contains(required)) {
      Problem(report, CsvSeverity::Error, resources->address, 0, 0,
              fmt::format("the resources table has no row \"{0}\", which the vault display shows", required));
    }
  }
  CheckReferences(report, ReadGrid(addresses.upgrades), "costResourceType", ids, "resource", "resources");
  CheckReferences(report, ReadGrid(addresses.rewards), "type", ids, "resource", "resources");
  CheckReferences(report, ReadGrid(addresses.resourceDrops), "resourceType", ids, "resource", "resources");
  CheckReferences(report, ReadGrid(addresses.farms), "resourceType", ids, "resource", "resources");

  // Resource items pay the resource their parameters name.
  const std::optional<CsvGrid> items = ReadGrid(addresses.items);
  if (!items) return;
  const auto type = items->Column("type");
  const auto parameters = items->Column("parameters");
  if (!type || !parameters) return;
  for (const CsvGrid::Row& row : items->rows) {
    // A name that does not parse gives no value, which differs from Resource, so the row is
    // skipped. The row check of the items entry reports such names.
    if (EnumUtils::TryParseEnum<ItemType>(row.cells[*type]) != ItemType::Resource) continue;
    // The temporary entry exists to parse the cell with the same GetParameters that the items row
    // check uses.
    const ItemConfigEntry item("", row.cells[*type], false, row.cells[*parameters]);
    const auto values = item.GetParameters();
    // The tests go from the outside in: an object, then the key, then a string value. The
    // conversion below therefore only meets text.
    if (!values || !values->contains("resourceType") || !(*values)["resourceType"].is_string()) continue;
    const std::string resource = (*values)["resourceType"].get<std::string>();
    // An empty name is reported here, unlike an empty cell in CheckReferences, because the id set
    // holds no empty string.
    if (ids.contains(resource)) continue;
    Problem(
        report, CsvSeverity::Error, items->address, row.line, static_cast<int>(*parameters) + 1,
        fmt::format("parameters name resource \"{0}\", which the resources table does not have", resource));
  }
}

// Warns once per attribute an upgrade sets that no formula reads (`read`).
void WarnUnreadAttributes(CsvReport& report, const CsvGrid& upgrades,
                          const std::set<std::string, std::less<>>& read) {
  const auto type = upgrades.Column("type");
  const auto upgradeId = upgrades.Column("upgradeId");
  if (!type || !upgradeId) return;
  std::set<std::string, std::less<>> reported;
  for (const CsvGrid::Row& row : upgrades.rows) {
    const std::string& attribute = row.cells[*type];
    if (read.contains(attribute) || !reported.insert(attribute).second) continue;
    Problem(report, CsvSeverity::Warning, upgrades.address, row.line, static_cast<int>(*type) + 1,
            fmt::format("upgrade {0} sets attribute {1}, which no stat formula reads", row.cells[*upgradeId],
                        attribute.empty() ? "(empty)" : attribute));
  }
}

// Works in three steps: compile the formulas and note what they read, compare that with the
// attributes upgrades set, then look up the stat ids named by the heroes, harpoons and farms
// tables. The middle step depends on the first having filled `read` and `reads`.
void CheckStatsAcross(const EconomyConfigAddresses& addresses, std::string_view address, CsvReport& report) {
  const std::optional<CsvGrid> stats = ReadGrid(address);
  if (!stats) return;
  const auto ids = IdsOf(stats);
  for (const char* fixed : {"WormVaultUnlock", "UndergroundLevel"}) {
    if (!ids.contains(fixed)) {
      Problem(report, CsvSeverity::Error, stats->address, 0, 0,
              fmt::format("the stats table has no row \"{0}\", which the game asks for by name", fixed));
    }
  }

  // Formulas compile; remember what they read.
  std::set<std::string, std::less<>> read;
  // Keeps the row beside each name so that a warning can point at the formula, while `read` only
  // answers whether a name is read at all. The row pointers stay valid because the grid is const.
  std::vector<std::pair<const CsvGrid::Row*, std::string>> reads;
  const std::optional<size_t> idColumn = stats->Column("id");
  const std::optional<size_t> formulaColumn = stats->Column("statFormula");
  if (idColumn && formulaColumn) {
    std::vector<FormulaCompiler::Inspection> inspections = InspectFormulas(*stats, *formulaColumn);
    for (size_t i = 0; i < stats->rows.size(); ++i) {
      const CsvGrid::Row& row = stats->rows[i];
      // A formula that fails adds no names, so an attribute that only it mentions counts as unread
      // further down.
      if (const std::optional<std::string>& error = inspections[i].error) {
        Problem(report, CsvSeverity::Error, stats->address, row.line, static_cast<int>(*formulaColumn) + 1,
                fmt::format("stat {0}: formula \"{1}\" does not compile: {2}", row.cells[*idColumn],
                            row.cells[*formulaColumn], *error));
        continue;
      }
      for (std::string& name : inspections[i].variables) {
        // The copy into the set has to come before the move on the next line, which leaves the
        // name unspecified.
        read.insert(name);
        reads.emplace_back(&row, std::move(name));
      }
    }
  }

  // Attributes: what formulas read against what upgrades set, both ways. Checked here rather than
  // with the upgrades table so the formulas are compiled once: muParser is slow to parse, and the
  // level start runs this check too.
  const std::optional<CsvGrid> upgrades = ReadGrid(addresses.upgrades);
  std::set<std::string, std::less<>> set;
  // Without an upgrades table neither direction is compared. With a table that lacks the type
  // column the set stays empty, and each attribute read is warned about.
  if (upgrades) {
    if (const auto type = upgrades->Column("type")) {
      for (const CsvGrid::Row& row : upgrades->rows) set.insert(row.cells[*type]);
    }
    // `reads` has elements only if both columns were found, so dereferencing the two column
    // indexes inside this loop is valid.
    for (const auto& [row, name] : reads) {
      if (set.contains(name)) continue;
      Problem(report, CsvSeverity::Warning, stats->address, row->line, static_cast<int>(*formulaColumn) + 1,
              fmt::format("stat {0} reads attribute {1}, which no upgrade sets (it reads 0)",
                          row->cells[*idColumn], name));
    }
    WarnUnreadAttributes(report, *upgrades, read);
  }

  // Stat ids named by the tables of their consumers.
  for (const std::string* table : {&addresses.heroes, &addresses.harpoons, &addresses.farms}) {
    const std::optional<CsvGrid> consumer = ReadGrid(*table);
    if (!consumer) continue;
    for (const std::string& column : consumer->header) {
      if (EndsWithStat(column)) CheckReferences(report, consumer, column, ids, "stat", "stats");
    }
  }
}

// Accepts a cell only if the whole of it is a number from 0 up to the int32_t maximum. "12" gives
// 12; "", "3a", "+3", "-1" and a number too large give nothing. Leading zeros are accepted, so
// "007" is level 7.
std::optional<int32_t> LevelNumber(std::string_view id) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (error != std::errc() || end != id.data() + id.size() || value < 0) return std::nullopt;
  return value;
}

void CheckProgressAcross(const EconomyConfigAddresses& addresses, std::string_view address,
                         CsvReport& report) {
  const std::optional<CsvGrid> progress = ReadGrid(address);
  if (!progress) return;
  const auto idColumn = progress->Column("id");
  if (!idColumn) return;
  std::map<int32_t, int> lineOfLevel;
  for (const CsvGrid::Row& row : progress->rows) {
    const std::optional<int32_t> level = LevelNumber(row.cells[*idColumn]);
    if (!level) {
      Problem(report, CsvSeverity::Error, progress->address, row.line, static_cast<int>(*idColumn) + 1,
              fmt::format("level id \"{0}\" is not a level number", row.cells[*idColumn]));
      continue;
    }
    // emplace keeps the first line of a repeated level. The repeat shows up as a gap instead: ids
    // 0, 1, 1 are three rows, so level 2 is reported missing.
    lineOfLevel.emplace(*level, row.line);
  }
  const auto count = static_cast<int32_t>(progress->rows.size());
  for (int32_t level = 0; level < count; ++level) {
    if (lineOfLevel.contains(level)) continue;
    // Pointed at the row the climb would jump to: that is where the missing row belongs.
    const auto after = lineOfLevel.upper_bound(level);
    // With no higher level present there is no row to point at, so line and column are both 0.
    const int line = after == lineOfLevel.end() ? 0 : after->second;
    Problem(report, CsvSeverity::Error, progress->address, line,
            line > 0 ? static_cast<int>(*idColumn) + 1 : 0,
            fmt::format("the progress table has {0} rows but no row for level {1}", count, level));
  }

  const auto bundles = IdsOf(ReadGrid(addresses.rewards));
  if (const auto rewards = progress->Column("rewardsId")) {
    for (const CsvGrid::Row& row : progress->rows) {
      const std::string& bundle = row.cells[*rewards];
      // An empty cell means the level names no bundle, which is allowed.
      if (bundle.empty() || bundles.contains(bundle)) continue;
      Problem(report, CsvSeverity::Warning, progress->address, row.line, static_cast<int>(*rewards) + 1,
              fmt::format(
                  "level {0} pays bundle \"{1}\", which the rewards table does not have (it pays nothing)",
                  row.cells[*idColumn], bundle));
    }
  }
}

// A row check: the enumeration cell names a member (an empty cell reads as the default member).
template <NamedEnum E>
void CheckEnumCell(const std::string& value, std::string_view column) {
  if (value.empty() || EnumUtils::TryParseEnum<E>(value)) return;
  // Throws because a row check is handed only the row, with no report to append to.
  throw ConfigError(fmt::format("column {0}: \"{1}\" names no {2} member", column, value, TypeNameOf<E>()));
}

}  // namespace

// The items, upgrades and rewards entries have no part across tables: the entries of the tables
// they refer to check their references.
void AddEconomyConfigChecks(ConfigCheckRegistry& registry, const EconomyConfigAddresses& addresses) {
  registry.Add(addresses.resources, Combine(StandardCheck(addresses.resources,
                                                          [](ConfigCheckRegistry& r, const std::string& a) {
                                                            r.AddConfigTable<ResourceEntryConfig>(
                                                                a, [](const ResourceEntryConfig& row) {
                                                                  CheckEnumCell<ResourceLoadingType>(
                                                                      row.LoadingTypeName(), "loadingType");
                                                                });
                                                          }),
                                            Across(addresses, CheckResourcesAcross)));

  registry.Add(
      addresses.items, StandardCheck(addresses.items, [](ConfigCheckRegistry& r, const std::string& a) {
        r.AddConfigTable<ItemConfigEntry>(a, [](const ItemConfigEntry& row) {
          CheckEnumCell<ItemType>(row.TypeName(), "type");
          // Blank parameters are allowed; only a cell with some text must parse.
          if (!CsvCells::Trim(row.ParametersText()).empty() && !row.GetParameters()) {
            throw ConfigError(fmt::format("column parameters of item {0} is not a JSON object", row.Id()));
          }
        });
      }));

  registry.Add(addresses.stats, Combine(StandardCheck(addresses.stats,
                                                      [](ConfigCheckRegistry& r, const std::string& a) {
                                                        r.AddConfigTable<StatConfigEntry>(a);
                                                      }),
                                        Across(addresses, CheckStatsAcross)));

  // The costResourceType column is checked by the resources entry, and the attributes in the type
  // column by the stats entry.
  registry.Add(addresses.upgrades,
               StandardCheck(addresses.upgrades, [](ConfigCheckRegistry& r, const std::string& a) {
                 r.AddIndexedConfigTable<UpgradeConfigEntry>(a);
               }));

  registry.Add(addresses.progress, Combine(StandardCheck(addresses.progress,
                                                         [](ConfigCheckRegistry& r, const std::string& a) {
                                                           r.AddConfigTable<ProgressLevelEntry>(a);
                                                         }),
                                           Across(addresses, CheckProgressAcross)));

  // The resources entry checks the type column, and the progress entry looks up its bundles among
  // this table's ids.
  registry.Add(addresses.rewards,
               StandardCheck(addresses.rewards, [](ConfigCheckRegistry& r, const std::string& a) {
                 r.AddMultiConfigTable<InventoryConfigEntry>(a);
               }));
}

}  // namespace burrow
