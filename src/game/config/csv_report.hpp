#pragma once
// Where a table's problems were found. The reader always logs its messages; when a caller also
// hands it a CsvReport (the config check tool does), every message is recorded here with the
// table address, line and column, so tools can point at the cell.

#include <string>
#include <vector>

namespace burrow {

// Note: not wrong by the table format's rules, but most likely not what the designer meant (a
// boolean cell "true", which reads false). Never fails a table.
enum class CsvSeverity { Warning = 0, Error = 1, Note = 2 };

struct CsvProblem {
  CsvSeverity severity = CsvSeverity::Error;
  std::string address;  // the table's text resource address
  int line = 0;         // 1-based line of the file (1 = header); 0 = the whole table
  int column = 0;       // 1-based cell of that line; 0 = the whole line
  std::string message;  // exactly the documented text, without the place
};

struct CsvReport {
  std::vector<CsvProblem> problems;
  // Line of every row returned by the reader, in row order, so later table checks (duplicate
  // ids) can point at the file.
  std::vector<int> rowLines;
  // Whether the reader also logs what it records. Off for a second look at tables the level start
  // has just loaded, which already logged all of it once.
  bool logged = true;
  // Whether the reader adds notes where a designer most likely slipped: boolean cells other than
  // TRUE and FALSE, columns of the row type that the header lacks. The check asks for them; the
  // level start does not, so a table read at every start costs nothing more.
  bool hints = false;

  bool HasErrors() const {
    for (const CsvProblem& problem : problems) {
      if (problem.severity == CsvSeverity::Error) return true;
    }
    return false;
  }
};

}  // namespace burrow
