#pragma once
// Finds the lines and the cell separators of a whole table text. It marks the commas, quotes and
// line feeds of each 64-byte block in bit masks (one bit per byte), so splitting a line costs a
// few bit operations per 64 bytes instead of a branch per character. Blocks are marked as the
// lines reach them, one pass over the text, and nothing is kept for blocks already passed: a
// large table costs no memory beyond its text. Same results as splitting each line with
// CsvCells::SplitRow; the reader uses it because tables are read at start.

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
  struct Marks {
    uint64_t commas = 0;
    uint64_t quotes = 0;
    uint64_t feeds = 0;
  };

  // The masks of block `block` (which must hold text); the last one marked is kept, since a line
  // usually ends in the block where the next one starts.
  const Marks& MarksOf(size_t block);
  // Splits [from, to) once more knowing its quotes are odd in number; such lines are malformed
  // and rare, so they pay for a second pass rather than slowing down every line. Returns the end
  // of its cells.
  std::string_view* SplitOddQuotedLine(size_t from, size_t to);
  // Room for at least 64 more cells after `out`; returns `out` in the (possibly moved) buffer.
  std::string_view* CellRoom(std::string_view* out);

  std::string_view _text;
  std::vector<std::string_view> _cells;  // grows to the widest line seen; never shrinks
  std::string_view* _cellsEnd = nullptr;
  Marks _marks;
  size_t _markedBlock = SIZE_MAX;
  size_t _lineCount = 1;
  size_t _position = 0;
  bool _done = false;
  bool _wideCompares = false;  // the processor marks a block with two 32-byte compares per mask
  int _lineNumber = 0;
};

}  // namespace burrow
