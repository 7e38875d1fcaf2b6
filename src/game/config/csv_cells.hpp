#pragma once
// The pieces of a CSV table row: its cells and the four cell conversions of configuration rows.
// All functions work on views into the table text and never allocate per cell.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/config/csv_number.hpp"

namespace burrow {

class CsvCells {
 public:
  // Removes blanks around a cell: space, tab, line feed, vertical tab, form feed and carriage
  // return (Windows line ends leave a carriage return on the last cell of each line).
  static std::string_view Trim(std::string_view cell) {
    size_t begin = 0;
    size_t end = cell.size();
    while (begin < end && IsBlank(cell[begin])) ++begin;
    while (end > begin && IsBlank(cell[end - 1])) --end;
    return cell.substr(begin, end - begin);
  }
  static bool IsBlank(char c) {
    // Bits 9..13 and 32: one comparison rejects the usual cell start, a printable character.
    const auto code = static_cast<unsigned char>(c);
    return code <= ' ' && ((uint64_t{0x100003E00} >> code) & 1u) != 0;
  }

  // True exactly when the trimmed cell is "TRUE"; anything else, empty included, is false.
  static bool ParseBool(std::string_view cell) { return Trim(cell) == "TRUE"; }

  // Parses a 32-bit integer: blanks around it and one leading sign allowed; a truly empty cell is
  // 0, a cell of blanks only is an error. Returns nullptr on success, else the parser's message.
  static const char* ParseInt32(std::string_view cell, int32_t& out) {
    return csv_number::ReadShortInt32(Trim(cell), out) ? nullptr : ParseInt32Long(cell, out);
  }

  // Parses a 32-bit float with "." as decimal point, optional sign and exponent, blanks around it;
  // a truly empty cell is 0. Values too small for a float read 0; too large is an error.
  // Returns nullptr on success, else the parser's message.
  static const char* ParseFloat(std::string_view cell, float& out) {
    return csv_number::ReadShortFloat(Trim(cell), out) ? nullptr : ParseFloatLong(cell, out);
  }

  // Splits a header line at every comma (headers know no quoting). Cells are not trimmed.
  static void SplitHeader(std::string_view line, std::vector<std::string_view>& cells);

  // Splits a row line at the commas outside double quotes: a comma separates when an even number
  // of quote characters follows it up to the end of the line. Quote characters stay in the cells.
  // Linear in the line's length; the reader itself splits with CsvScanner, which agrees with this.
  static void SplitRow(std::string_view line, std::vector<std::string_view>& cells);

 private:
  // Every cell the short readers of csv_number.hpp do not take, errors included.
  static const char* ParseInt32Long(std::string_view cell, int32_t& out);
  static const char* ParseFloatLong(std::string_view cell, float& out);
};

}  // namespace burrow
