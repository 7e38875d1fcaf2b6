/*
 * Matches cell text to enum members, with names compared letter by letter under ASCII-only case
 * folding and numbers read as signed decimals.
 */
#include "game/config/enum_utils.hpp"

#include <limits>

namespace burrow {

bool EnumUtils::EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::optional<int64_t> EnumUtils::ParseDecimal(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Rejects empty text and a lone sign, so the loop below sees at least one character.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Tested before the multiplication: a value of at most 2147483647 grows to at most
    // 21474836479, so int64_t cannot overflow.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;  // no enum is that large
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace burrow
