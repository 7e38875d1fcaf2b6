/*
 * Renders a recorded table problem as a compiler-style line, building the place first and then
 * setting severity and message behind it.
 */
#include "game/config/csv_problem_text.hpp"

#include <fmt/format.h>

namespace burrow {
namespace {

const char* SeverityName(CsvSeverity severity) {
  switch (severity) {
    case CsvSeverity::Error:
      return "error";
    case CsvSeverity::Warning:
      return "warning";
    case CsvSeverity::Note:
      return "note";
  }
  return "error";
}

}  // namespace

std::string CsvProblemText(const CsvProblem& problem, const std::filesystem::path& root) {
  std::string location;
  if (problem.address.empty()) {
    location = root.string();
  } else {
    location = root.empty() ? problem.address : (root / problem.address).string();
  }
  if (problem.line > 0) location += fmt::format(":{}", problem.line);
  if (problem.line > 0 && problem.column > 0) location += fmt::format(":{}", problem.column);
  if (location.empty()) return fmt::format("{}: {}", SeverityName(problem.severity), problem.message);
  return fmt::format("{}: {}: {}", location, SeverityName(problem.severity), problem.message);
}

}  // namespace burrow
