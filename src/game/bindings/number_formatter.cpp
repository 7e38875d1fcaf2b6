#include "game/bindings/number_formatter.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "game/bindings/number_culture.hpp"

namespace burrow {
namespace {

struct Unit {
  double value;
  std::string_view suffix;
};

// Descending: the first one an amount reaches is its unit.
constexpr std::array<Unit, 6> UNITS{{
    {1e18, "Qi"},
    {1e15, "Qa"},
    {1e12, "T"},
    {1e9, "B"},
    {1e6, "M"},
    {1e3, "k"},
}};

// Amounts below this (9.995 in single precision) get two decimals; from it up they round to 10 or
// more, where one decimal is enough.
constexpr double TWO_DECIMALS_BELOW = 9.994999885559082;

// Digits of the largest double (309) with a separator of up to four bytes every three, a sign,
// decimals and a suffix.
constexpr size_t BUFFER_SIZE = 1024;

// Every integer below this is exact in a double and fits a signed 64-bit integer.
constexpr double EXACT_INTEGERS = 9007199254740992.0;  // 2^53

class Writer {
 public:
  void Append(std::string_view text) {
    for (char c : text) _buffer[_size++] = c;
  }
  std::string_view View() const { return {_buffer.data(), _size}; }

  // `value` rounded to at most `decimals` (1 or 2) decimals, trailing zeros and a bare separator
  // dropped.
  void AppendDecimal(double value, int decimals, std::string_view decimalSeparator) {
    const int64_t scale = decimals == 2 ? 100 : 10;
    const double scaled = std::round(value * static_cast<double>(scale));
    if (!(std::fabs(scaled) < EXACT_INTEGERS)) {
      AppendDecimalSlow(value, decimals, decimalSeparator);
      return;
    }
    // Integer arithmetic on the scaled amount is exact here and several times faster than a
    // fixed-precision conversion of the double.
    const auto n = static_cast<int64_t>(scaled);
    const uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
    if (n < 0) _buffer[_size++] = '-';
    AppendUnsigned(magnitude / static_cast<uint64_t>(scale));
    uint64_t fraction = magnitude % static_cast<uint64_t>(scale);
    if (fraction == 0) return;
    Append(decimalSeparator);
    if (decimals == 2) {
      _buffer[_size++] = static_cast<char>('0' + fraction / 10);
      fraction %= 10;
      if (fraction == 0) return;
    }
    _buffer[_size++] = static_cast<char>('0' + fraction);
  }

  // `value` rounded half away from zero, with `groupSeparator` between groups of three digits.
  void AppendGrouped(double value, std::string_view groupSeparator) {
    const double rounded = std::round(value);
    char digits[BUFFER_SIZE / 2];
    std::to_chars_result result;
    if (std::fabs(rounded) < EXACT_INTEGERS) {
      result = std::to_chars(digits, digits + sizeof(digits), static_cast<int64_t>(rounded));
    } else {
      result = std::to_chars(digits, digits + sizeof(digits), rounded, std::chars_format::fixed, 0);
    }
    std::string_view text(digits, static_cast<size_t>(result.ptr - digits));
    if (text.front() == '-') {
      _buffer[_size++] = '-';
      text.remove_prefix(1);
    }
    for (size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && (text.size() - i) % 3 == 0) Append(groupSeparator);
      _buffer[_size++] = text[i];
    }
  }

 private:
  // Beyond the 64-bit range: the exact decimal expansion of the double.
  void AppendDecimalSlow(double value, int decimals, std::string_view decimalSeparator) {
    char digits[BUFFER_SIZE / 2];
    const auto result =
        std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed, decimals);
    std::string_view text(digits, static_cast<size_t>(result.ptr - digits));
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
    for (char c : text) {
      if (c == '.') {
        Append(decimalSeparator);
      } else {
        _buffer[_size++] = c;
      }
    }
  }
  void AppendUnsigned(uint64_t value) {
    const auto result = std::to_chars(_buffer.data() + _size, _buffer.data() + _buffer.size(), value);
    _size = static_cast<size_t>(result.ptr - _buffer.data());
  }

  std::array<char, BUFFER_SIZE> _buffer;
  size_t _size = 0;
};

void Write(Writer& writer, double amount, NameOfNumber shortenFromThisNumber, bool truncated, bool isDouble) {
  if (std::isnan(amount)) {
    writer.Append("0");
    return;
  }
  if (std::isinf(amount)) {
    writer.Append(amount > 0.0 ? "\u221e" : "-\u221e");
    return;
  }
  const NumberCulture& culture = NumberCulture::Current();
  const Unit* unit = nullptr;
  const auto shortenFrom = static_cast<double>(static_cast<uint64_t>(shortenFromThisNumber));
  if (shortenFromThisNumber != NameOfNumber::NONE && amount >= shortenFrom) {
    for (const Unit& candidate : UNITS) {
      if (amount >= candidate.value) {
        unit = &candidate;
        break;
      }
    }
  }
  double value = unit != nullptr ? amount / unit->value : amount;
  if (truncated) {
    const double scale = value < 10.0 ? 100.0 : 10.0;
    value = std::trunc(value * scale) / scale;
  }
  if (isDouble || unit != nullptr) {
    writer.AppendDecimal(value, value < TWO_DECIMALS_BELOW ? 2 : 1, culture.DecimalSeparator());
  } else {
    writer.AppendGrouped(value, culture.GroupSeparator());
  }
  if (unit != nullptr) writer.Append(unit->suffix);
}

}  // namespace

std::string NumberFormatter::FormatNumber(double amount, NameOfNumber shortenFromThisNumber, bool truncated,
                                          bool isDouble) {
  std::string text;
  FormatNumber(text, amount, shortenFromThisNumber, truncated, isDouble);
  return text;
}

void NumberFormatter::FormatNumber(std::string& out, double amount, NameOfNumber shortenFromThisNumber,
                                   bool truncated, bool isDouble) {
  Writer writer;
  Write(writer, amount, shortenFromThisNumber, truncated, isDouble);
  out.assign(writer.View());
}

}  // namespace burrow
