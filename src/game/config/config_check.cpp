/*
 * Runs the registered table checks one after another against a single root folder and merges what
 * they find into one result, which is then printed with an exit status or logged. For the length
 * of a run the shared TextAssets root points at that folder, so checks and the reader load by
 * address alone. Each table gets its own report, and a ConfigError ends only that table's check.
 */
#include "game/config/config_check.hpp"

#include <ostream>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_problem_text.hpp"
#include "game/config/csv_serializer.hpp"

namespace burrow {
namespace {

// Puts the text resource root back however the check ends.
class RootScope {
 public:
  // The old root is saved in the initializer, before the body replaces it.
  explicit RootScope(const std::filesystem::path& root) : _previous(TextAssets::Root()) {
    TextAssets::SetRoot(root);
  }
  ~RootScope() { TextAssets::SetRoot(_previous); }
  RootScope(const RootScope&) = delete;
  RootScope& operator=(const RootScope&) = delete;

 private:
  std::filesystem::path _previous;
};

bool IsFile(const std::filesystem::path& path) {
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The game's address when the folder is an assets root, else the table's file name when the
// folder is the config folder itself.
std::string ResolveAddress(const std::filesystem::path& root, const std::string& address) {
  // With "config/resources.csv" and the config folder as root, root/config/resources.csv is
  // missing but root/resources.csv exists, so "resources.csv" is returned. An address found in
  // neither place comes back unchanged, so problems still name it.
  if (address.empty() || IsFile(root / address)) return address;
  const std::string fileName = std::filesystem::path(address).filename().string();
  if (!fileName.empty() && IsFile(root / fileName)) return fileName;
  return address;
}

}  // namespace

namespace config_check_detail {

void RecordError(CsvReport& report, std::string_view address, const ConfigError& error, int fallbackLine) {
  // The reader already recorded its own import error with the exact cell.
  for (const CsvProblem& problem : report.problems) {
    // Only the text is compared, so rows failing with the same message share one entry, at the
    // first row's line.
    if (problem.severity == CsvSeverity::Error && problem.message == error.what()) return;
  }
  report.problems.push_back(
      CsvProblem{CsvSeverity::Error, std::string(address), fallbackLine, 0, error.what()});
}

void RecordMissingId(CsvReport& report, std::string_view address, std::string_view rowType, int line) {
  // A warning, because ConfigTable skips such a row and still builds.
  report.problems.push_back(CsvProblem{CsvSeverity::Warning, std::string(address), line, 0,
                                       fmt::format("ConfigTable of {0}, entry id is null", rowType)});
}

}  // namespace config_check_detail

ConfigCheckRegistry& ConfigCheckRegistry::Add(std::string address, ConfigCheckFunction check) {
  _entries.push_back(ConfigCheckEntry{std::move(address), std::move(check)});
  return *this;
}

ConfigCheckRegistry& ConfigCheckRegistry::Extend(std::string_view address, ConfigCheckFunction check) {
  for (ConfigCheckEntry& entry : _entries) {
    if (entry.address != address) continue;
    // The old check moves into the closure before the closure is assigned over it. If it throws,
    // the added check does not run.
    entry.check = [first = std::move(entry.check), then = std::move(check)](std::string_view resolved,
                                                                            CsvReport& report) {
      if (first) first(resolved, report);
      then(resolved, report);
    };
    return *this;
  }
  return Add(std::string(address), std::move(check));
}

ConfigCheckResult RunConfigCheck(const ConfigCheckRegistry& registry,
                                 const std::optional<std::filesystem::path>& folder,
                                 const ConfigCheckOptions& options) {
  ConfigCheckResult result;
  result.root = folder.value_or(TextAssets::Root());
  const RootScope scope(result.root);
  for (const ConfigCheckEntry& entry : registry.Entries()) {
    const std::string address = ResolveAddress(result.root, entry.address);
    // A fresh report keeps one table's errors and row lines from counting towards the next.
    CsvReport report;
    report.logged = options.logReader;
    report.hints = options.hints;
    try {
      if (entry.check) entry.check(address, report);
    } catch (const ConfigError& error) {
      config_check_detail::RecordError(report, address, error, 0);
    }
    ++result.tablesChecked;
    if (report.HasErrors()) ++result.tablesFailed;
    for (CsvProblem& problem : report.problems) result.problems.push_back(std::move(problem));
  }
  return result;
}

int PrintConfigCheck(const ConfigCheckResult& result, std::ostream& out) {
  for (const CsvProblem& problem : result.problems) {
    fmt::print(out, "{}\n", CsvProblemText(problem, result.root));
  }
  fmt::print(out, "{} tables checked, {} failed\n", result.tablesChecked, result.tablesFailed);
  // Warnings and notes alone still give 0.
  return result.Ok() ? 0 : 1;
}

size_t LogConfigCheckErrors(const ConfigCheckRegistry& registry) {
  const ConfigCheckResult result =
      RunConfigCheck(registry, std::nullopt, ConfigCheckOptions{.hints = false, .logReader = false});
  size_t logged = 0;
  for (const CsvProblem& problem : result.problems) {
    if (problem.severity != CsvSeverity::Error) continue;
    Debug::LogError(CsvProblemText(problem));
    ++logged;
  }
  return logged;
}

int HeaderColumnOf(std::string_view address, std::string_view column) {
  const std::optional<std::string> text = TextAssets::Load(address);
  if (!text) return 0;
  // A byte order mark left in place would become part of the first column's name and spoil the
  // match.
  std::string_view header = csv_detail::WithoutByteOrderMark(*text);
  // Without a line feed, find gives npos and the whole text is the header.
  header = header.substr(0, header.find('\n'));
  std::vector<std::string_view> cells;
  CsvCells::SplitHeader(header, cells);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Trimming drops the carriage return of Windows line ends: in "id,type,cost\r", "cost" matches
    // at index 2 and gives 3.
    if (CsvCells::Trim(cells[i]) == column) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace burrow
