#include "game/config/csv_cells.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace burrow {
namespace {

constexpr const char* kNotAnInteger = "Input is not a valid 32-bit integer.";
constexpr const char* kIntegerRange = "Value is outside the 32-bit integer range.";
constexpr const char* kNotANumber = "Input is not a valid number.";
constexpr const char* kFloatRange = "Value is outside the 32-bit float range.";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the float grammar [sign] digits [. digits] [e [sign] digits] with at least one mantissa
// digit; from_chars alone would also take "inf", "nan" and hexadecimal forms.
bool IsDecimalNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// For a well-formed decimal number that from_chars found out of range: whether it is too large
// rather than too small, from the power of ten of its first significant digit.
bool IsOverflow(std::string_view text) {
  size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  long integerDigits = 0;      // mantissa digits before the point
  long firstSignificant = -1;  // index of the first non-zero mantissa digit
  long index = 0;
  bool seenPoint = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      seenPoint = true;
      continue;
    }
    if (firstSignificant < 0 && text[i] != '0') firstSignificant = index;
    if (!seenPoint) ++integerDigits;
    ++index;
  }
  if (firstSignificant < 0) return false;
  long exponent = 0;
  if (i < text.size()) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000L);
    if (negative) exponent = -exponent;
  }
  return integerDigits - 1 - firstSignificant + exponent > 0;
}

}  // namespace

std::string_view CsvCells::Trim(std::string_view cell) {
  size_t begin = 0;
  size_t end = cell.size();
  while (begin < end && IsBlank(cell[begin])) ++begin;
  while (end > begin && IsBlank(cell[end - 1])) --end;
  return cell.substr(begin, end - begin);
}

bool CsvCells::ParseBool(std::string_view cell) {
  return Trim(cell) == "TRUE";
}

const char* CsvCells::ParseInt32(std::string_view cell, int32_t& out) {
  if (cell.empty()) {
    out = 0;
    return nullptr;
  }
  const std::string_view text = Trim(cell);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return kNotAnInteger;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return kNotAnInteger;
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
      // Keep scanning so a malformed tail still reads as a format error, as the parser would.
      for (++i; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return kNotAnInteger;
      }
      return kIntegerRange;
    }
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
    return kIntegerRange;
  }
  out = static_cast<int32_t>(value);
  return nullptr;
}

const char* CsvCells::ParseFloat(std::string_view cell, float& out) {
  if (cell.empty()) {
    out = 0.0f;
    return nullptr;
  }
  std::string_view text = Trim(cell);
  if (!IsDecimalNumber(text)) return kNotANumber;
  const bool negative = text[0] == '-';
  if (text[0] == '+') text.remove_prefix(1);  // from_chars takes '-' but not '+'
  float value = 0.0f;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (IsOverflow(text)) return kFloatRange;
    out = negative ? -0.0f : 0.0f;
    return nullptr;
  }
  if (ec != std::errc() || ptr != text.data() + text.size()) return kNotANumber;
  out = value;
  return nullptr;
}

void CsvCells::SplitHeader(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) break;
    cells.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.push_back(line.substr(start));
}

void CsvCells::SplitRow(std::string_view line, std::vector<std::string_view>& cells) {
  const char* const data = line.data();
  const size_t size = line.size();
  const void* firstQuote = size == 0 ? nullptr : std::memchr(data, '"', size);
  if (firstQuote == nullptr) {
    SplitHeader(line, cells);  // no quotes: every comma separates
    return;
  }
  // A comma separates when the quotes after it are even in number, i.e. when the quotes before it
  // have the same parity as the line's total.
  size_t quotesTotal = 0;
  for (size_t i = static_cast<const char*>(firstQuote) - data; i < size; ++i) quotesTotal += data[i] == '"';
  cells.clear();
  size_t quotesSeen = 0;
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == '"') {
      ++quotesSeen;
    } else if (c == ',' && ((quotesTotal - quotesSeen) & 1u) == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
}

bool CsvLineCursor::Next(std::string_view& line) {
  if (_done) return false;
  ++_lineNumber;
  const void* feed = _rest.empty() ? nullptr : std::memchr(_rest.data(), '\n', _rest.size());
  if (feed == nullptr) {
    line = _rest;
    _rest = {};
    _done = true;
    return true;
  }
  const size_t length = static_cast<const char*>(feed) - _rest.data();
  line = _rest.substr(0, length);
  _rest.remove_prefix(length + 1);
  return true;
}

}  // namespace burrow
