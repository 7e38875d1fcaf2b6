/*
 * Turns a ConfigError caught while loading into one logged line, reusing the reader's own problem
 * when its message is identical.
 */
#include "game/config/config_loader.hpp"

#include "engine/log/debug.hpp"
#include "game/config/csv_problem_text.hpp"

namespace burrow {

void ConfigLoader::LogError(const CsvReport& report, std::string_view address, const ConfigError& error) {
  for (const CsvProblem& problem : report.problems) {
    if (problem.severity == CsvSeverity::Error && problem.message == error.what()) {
      Debug::LogError(CsvProblemText(problem));
      return;
    }
  }
  int line = 0;
  // A row index beyond the recorded lines leaves 0, so the message names just the table.
  if (error.RowIndex() && *error.RowIndex() < report.rowLines.size()) {
    line = report.rowLines[*error.RowIndex()];
  }
  Debug::LogError(
      CsvProblemText(CsvProblem{CsvSeverity::Error, std::string(address), line, 0, error.what()}));
}

}  // namespace burrow
