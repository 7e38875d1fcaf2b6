#pragma once
// Counters, prices and rewards as the player reads them: 999, 1.5k, 12.3k, 2.5M, up to Qi
// (quintillions). Separators come from NumberCulture::Current().

#include <cstdint>
#include <string>

namespace burrow {

// The units a number is shortened to; each one's value is the amount it stands for.
enum class NameOfNumber : uint64_t {
  NONE = 0,
  k_KILO = 1000ull,
  M_MILLION = 1000000ull,
  B_BILLION = 1000000000ull,
  T_TRILLION = 1000000000000ull,
  QA_QUADRILLION = 1000000000000000ull,
  QI_QUINTILLION = 1000000000000000000ull,
};

class NumberFormatter {
 public:
  // `amount` from `shortenFromThisNumber` up is divided by the largest unit it reaches and written
  // with that unit's suffix (k, M, B, T, Qa, Qi); NONE never shortens. `truncated` cuts the divided
  // amount down to two decimals below 10 and to one above (never rounding up). Shortened amounts,
  // and every amount when `isDouble` is set, are written with at most two decimals below 9.995 and
  // at most one above, trailing zeros dropped; other amounts as rounded integers with group
  // separators. NaN reads "0"; infinities read "∞" and "-∞".
  static std::string FormatNumber(double amount, NameOfNumber shortenFromThisNumber = NameOfNumber::k_KILO,
                                  bool truncated = false, bool isDouble = false);
  // The same into `out` (replacing its text), reusing its capacity: no allocation once it is large
  // enough, which is what per-frame counters use.
  static void FormatNumber(std::string& out, double amount, NameOfNumber shortenFromThisNumber,
                           bool truncated, bool isDouble);
};

}  // namespace burrow
