#pragma once
// Finds the lines and the cell separators of a whole table text. It marks every comma, quote and
// line feed of the text in bit masks first (one bit per byte, 64 bytes per word), so splitting a
// line costs a few bit operations per 64 bytes instead of a branch per character. Same results as
// splitting each line with CsvCells::SplitRow; the reader uses it because tables are read at start.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace burrow {

class CsvScanner {
 public:
  // `text` must outlive the scanner; the views it hands out point into it.
  explicit CsvScanner(std::string_view text);

  // Number of lines, split at every line feed (an empty text is one empty line).
  size_t LineCount() const { return _lineCount; }
  bool HasNext() const { return !_done; }
  // 1-based number of the line returned last.
  int LineNumber() const { return _lineNumber; }

  // The next line as it is; false after the last one.
  bool NextLine(std::string_view& line);
  // The next line split at the commas outside double quotes (an even number of quotes follows
  // the comma to the line's end); quote characters stay in the cells. The cells stay valid until
  // the next call. False after the last line.
  bool NextRow(std::string_view& line, std::span<const std::string_view>& cells);

 private:
  size_t LineEnd(size_t from) const;

  std::string_view _text;
  std::vector<uint64_t> _commas;
  std::vector<uint64_t> _quotes;
  std::vector<uint64_t> _feeds;
  std::vector<std::string_view> _cells;  // grows to the widest line seen; never shrinks
  size_t _lineCount = 1;
  size_t _position = 0;
  bool _done = false;
  int _lineNumber = 0;
};

}  // namespace burrow
