#pragma once
// The separators on-screen numbers are written with. Until the game sets the player's culture,
// numbers use the invariant culture ("12,345.6"), never the machine's locale, so the same number
// reads the same on every device and in every test. Main thread only.

#include <cstddef>
#include <string_view>

namespace burrow {

class NumberCulture {
 public:
  // Room for one UTF-8 character (a narrow no-break space takes three bytes).
  static constexpr size_t MAX_SEPARATOR_BYTES = 4;

  // "," between groups of three digits, "." before decimals.
  static NumberCulture Invariant();

  // An empty group separator writes digits without grouping. A separator longer than
  // MAX_SEPARATOR_BYTES, or an empty decimal separator, is refused with a warning and the invariant
  // one is used instead.
  NumberCulture(std::string_view groupSeparator, std::string_view decimalSeparator);

  std::string_view GroupSeparator() const { return {_group, _groupSize}; }
  std::string_view DecimalSeparator() const { return {_decimal, _decimalSize}; }

  // The culture every formatter uses; invariant until set.
  static const NumberCulture& Current();
  static void SetCurrent(const NumberCulture& culture);

 private:
  char _group[MAX_SEPARATOR_BYTES] = {','};
  size_t _groupSize = 1;
  char _decimal[MAX_SEPARATOR_BYTES] = {'.'};
  size_t _decimalSize = 1;
};

}  // namespace burrow
