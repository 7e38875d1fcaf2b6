#pragma once
// The common short numbers of configuration cells ("12", "-0.25", "1.5"), read without loops so
// the varying lengths of a table's numbers cost no mispredicted loop exits, and inline so the
// reader pays no call per cell. Each returns false for anything else; CsvCells then takes the
// cell the long way, which gives the same value for what these accept.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace burrow::csv_number {

inline uint32_t FromLittleEndian(uint32_t bytes) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap32(bytes);
  return bytes;
}

// The n (1..8) bytes at `at`, first byte lowest, zero above. Reads only those bytes (two
// overlapping loads), so a cell at the very end of a text is safe.
inline uint64_t LoadUpTo8(const char* at, size_t n) {
  if (n >= 4) {
    uint32_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, at, 4);
    std::memcpy(&high, at + n - 4, 4);
    return FromLittleEndian(low) | (uint64_t{FromLittleEndian(high)} << (8 * (n - 4)));
  }
  return uint64_t{static_cast<uint8_t>(at[0])} |
         (uint64_t{static_cast<uint8_t>(at[n / 2])} << (8 * (n / 2))) |
         (uint64_t{static_cast<uint8_t>(at[n - 1])} << (8 * (n - 1)));
}

// Whether each of the 8 bytes is an ASCII digit.
inline bool AllDigits(uint64_t bytes) {
  return (((bytes + 0x4646464646464646u) | (bytes - 0x3030303030303030u)) & 0x8080808080808080u) == 0;
}

// The value of n (1..8) digit bytes, first byte lowest (the most significant digit). False when
// a byte is not a digit.
inline bool ReadDigits(uint64_t bytes, size_t n, uint32_t& value) {
  const unsigned shift = static_cast<unsigned>(8 * (8 - n));
  // Move the digits up and fill the freed low bytes with '0': leading zeros keep the value.
  bytes = shift == 0 ? bytes : (bytes << shift) | (0x3030303030303030u >> (64 - shift));
  if (!AllDigits(bytes)) return false;
  bytes -= 0x3030303030303030u;
  bytes = bytes * 10 + (bytes >> 8);  // pairs of digits
  bytes = (((bytes & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
           (((bytes >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
          32;
  value = static_cast<uint32_t>(bytes);
  return true;
}

// A trimmed integer of one optional sign and 1..8 digits (never outside the 32-bit range).
inline bool ReadShortInt32(std::string_view text, int32_t& out) {
  const char* at = text.data();
  size_t n = text.size();
  const bool negative = n != 0 && *at == '-';
  if (n != 0 && (*at == '-' || *at == '+')) ++at, --n;
  uint32_t magnitude = 0;
  if (n == 0 || n > 8 || !ReadDigits(LoadUpTo8(at, n), n, magnitude)) return false;
  out = negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
  return true;
}

// A trimmed decimal of one optional sign, then at most 8 bytes of digits (at least one) and at
// most one point, whose digits make at most 2^24. Such a mantissa m and its d <= 7 decimals give
// the correctly rounded float m / 10^d as float(double(m) * 10^-d): the product is within 2^-52
// of the quotient, and no float rounding boundary lies that close to m / 10^d (checked for every
// m and d), so the reader gets the very float a full parse gives.
inline bool ReadShortFloat(std::string_view text, float& out) {
  static constexpr double INVERSE_POWERS_OF_TEN[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
  const char* at = text.data();
  size_t n = text.size();
  const bool negative = n != 0 && *at == '-';
  if (n != 0 && (*at == '-' || *at == '+')) ++at, --n;
  if (n == 0 || n > 8) return false;
  uint64_t bytes = LoadUpTo8(at, n);
  // The lowest '.' byte becomes the lowest zero byte of `points`, found without a loop.
  const uint64_t points = bytes ^ 0x2E2E2E2E2E2E2E2Eu;
  const uint64_t zeros = (points - 0x0101010101010101u) & ~points & 0x8080808080808080u;
  size_t digits = n;
  size_t decimals = 0;
  if (zeros != 0) {
    const size_t point = static_cast<size_t>(std::countr_zero(zeros)) / 8;
    const uint64_t below = point == 0 ? 0 : bytes & (~uint64_t{0} >> (64 - 8 * point));
    const uint64_t above = point == 7 ? 0 : (bytes >> (8 * (point + 1))) << (8 * point);
    bytes = below | above;  // the digits without the point
    digits = n - 1;
    decimals = n - 1 - point;
    if (digits == 0) return false;
  }
  // A second point, an exponent or any other byte fails here and goes the long way.
  uint32_t mantissa = 0;
  if (!ReadDigits(bytes, digits, mantissa) || mantissa > (uint32_t{1} << 24)) return false;
  const float value = static_cast<float>(static_cast<double>(mantissa) * INVERSE_POWERS_OF_TEN[decimals]);
  out = negative ? -value : value;
  return true;
}

}  // namespace burrow::csv_number
