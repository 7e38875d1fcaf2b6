#pragma once
// The pieces of a CSV table: lines, cells and the four cell conversions of configuration rows.
// All functions work on views into the table text and never allocate per cell.

#include <cstdint>
#include <string_view>
#include <vector>

namespace burrow {

class CsvCells {
 public:
  // Removes blanks around a cell: space, tab, line feed, vertical tab, form feed and carriage
  // return (Windows line ends leave a carriage return on the last cell of each line).
  static std::string_view Trim(std::string_view cell);

  // True exactly when the trimmed cell is "TRUE"; anything else, empty included, is false.
  static bool ParseBool(std::string_view cell);

  // Parses a 32-bit integer: blanks around it and one leading sign allowed; a truly empty cell is
  // 0, a cell of blanks only is an error. Returns nullptr on success, else the parser's message.
  static const char* ParseInt32(std::string_view cell, int32_t& out);

  // Parses a 32-bit float with "." as decimal point, optional sign and exponent, blanks around it;
  // a truly empty cell is 0. Values too small for a float read 0; too large is an error.
  // Returns nullptr on success, else the parser's message.
  static const char* ParseFloat(std::string_view cell, float& out);

  // Splits a header line at every comma (headers know no quoting). Cells are not trimmed.
  static void SplitHeader(std::string_view line, std::vector<std::string_view>& cells);

  // Splits a row line at the commas outside double quotes: a comma separates when an even number
  // of quote characters follows it up to the end of the line. Quote characters stay in the cells.
  // Linear in the line's length.
  static void SplitRow(std::string_view line, std::vector<std::string_view>& cells);
};

// Walks a text line by line, splitting at every line feed and nothing else: a text ending with a
// line feed has an empty last line, and carriage returns stay at the line ends.
class CsvLineCursor {
 public:
  explicit CsvLineCursor(std::string_view text) : _rest(text) {}

  // The next line, or false after the last one.
  bool Next(std::string_view& line);
  bool HasNext() const { return !_done; }
  // 1-based number of the line returned last.
  int LineNumber() const { return _lineNumber; }

 private:
  std::string_view _rest;
  bool _done = false;
  int _lineNumber = 0;
};

}  // namespace burrow
