#include "game/config/csv_cells.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace burrow {
namespace {

constexpr const char* NOT_AN_INTEGER = "Input is not a valid 32-bit integer.";
constexpr const char* INTEGER_RANGE = "Value is outside the 32-bit integer range.";
constexpr const char* NOT_A_NUMBER = "Input is not a valid number.";
constexpr const char* FLOAT_RANGE = "Value is outside the 32-bit float range.";

// Exact floats, so dividing an exact mantissa by one of them rounds correctly.
constexpr float POWERS_OF_TEN[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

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

// The common table number ("12", "-0.25", "1.5") without from_chars: at most 7 significant
// digits and 10 decimals, no exponent. Mantissa and power of ten are then exact floats, so one
// IEEE division rounds correctly, giving the same float as a full parse.
bool FastFloat(std::string_view text, float& out) {
  const char* at = text.data();
  const char* const end = at + text.size();
  bool negative = false;
  if (at != end && (*at == '-' || *at == '+')) negative = *at++ == '-';
  uint64_t mantissa = 0;
  const char* const integerStart = at;
  while (at != end && IsDigit(*at)) mantissa = mantissa * 10 + static_cast<uint64_t>(*at++ - '0');
  const size_t integerDigits = static_cast<size_t>(at - integerStart);
  size_t decimals = 0;
  if (at != end && *at == '.') {
    const char* const fractionStart = ++at;
    while (at != end && IsDigit(*at)) mantissa = mantissa * 10 + static_cast<uint64_t>(*at++ - '0');
    decimals = static_cast<size_t>(at - fractionStart);
  }
  // 19 digits cannot overflow the mantissa; "", "." and "-" have no digit and go to the full parser.
  const size_t digits = integerDigits + decimals;
  if (at != end || digits == 0 || digits > 19 || decimals > 10 || mantissa > (uint64_t{1} << 24))
    return false;
  const float value = static_cast<float>(mantissa) / POWERS_OF_TEN[decimals];
  out = negative ? -value : value;
  return true;
}

}  // namespace

const char* CsvCells::ParseInt32Long(std::string_view cell, int32_t& out) {
  if (cell.empty()) {
    out = 0;
    return nullptr;
  }
  const std::string_view text = Trim(cell);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return NOT_AN_INTEGER;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return NOT_AN_INTEGER;
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
      // Keep scanning so a malformed tail still reads as a format error, as the parser would.
      for (++i; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return NOT_AN_INTEGER;
      }
      return INTEGER_RANGE;
    }
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
    return INTEGER_RANGE;
  }
  out = static_cast<int32_t>(value);
  return nullptr;
}

const char* CsvCells::ParseFloatLong(std::string_view cell, float& out) {
  if (cell.empty()) {
    out = 0.0f;
    return nullptr;
  }
  std::string_view text = Trim(cell);
  if (FastFloat(text, out)) return nullptr;
  if (!IsDecimalNumber(text)) return NOT_A_NUMBER;
  const bool negative = text[0] == '-';
  if (text[0] == '+') text.remove_prefix(1);  // from_chars takes '-' but not '+'
  float value = 0.0f;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (IsOverflow(text)) return FLOAT_RANGE;
    out = negative ? -0.0f : 0.0f;
    return nullptr;
  }
  if (ec != std::errc() || ptr != text.data() + text.size()) return NOT_A_NUMBER;
  out = value;
  return nullptr;
}

void CsvCells::SplitHeader(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0;
  for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
    cells.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.push_back(line.substr(start));
}

void CsvCells::SplitRow(std::string_view line, std::vector<std::string_view>& cells) {
  // A comma separates when the quotes after it are even in number.
  size_t quotesAfter = 0;
  for (const char c : line) quotesAfter += c == '"';
  cells.clear();
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
}

}  // namespace burrow
