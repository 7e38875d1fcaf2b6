#pragma once
// One table problem as one line, "<file>:<line>:<column>: error|warning|note: <message>", the way
// compilers point at source. `burrow check` prints these lines and the level start logs the same
// ones, so a designer reads one story wherever the problem shows up.

#include <filesystem>
#include <string>

#include "game/config/csv_report.hpp"

namespace burrow {

// The file is `root` joined with the problem's address (the address alone when `root` is empty;
// `root` alone when the problem has no address). Line and column are left out where unknown.
std::string CsvProblemText(const CsvProblem& problem, const std::filesystem::path& root = {});

}  // namespace burrow
