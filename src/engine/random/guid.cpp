/*
 * Builds GUIDs from four 32-bit draws and converts them to and from hyphenated hex text. Parse is
 * the single judge of validity, and IsCanonical adds only the letter-case check.
 */
#include "engine/random/guid.hpp"

namespace burrow {
namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

bool IsHyphenPosition(std::size_t index) {
  return index == 8 || index == 13 || index == 18 || index == 23;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid(Random& random) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t word = 0; word < 4; ++word) {
    const std::uint32_t value = random.NextUInt32();
    // Lowest byte first whatever the host's byte order: 0x11223344 is stored as 44 33 22 11, so a
    // seed gives the same id everywhere.
    for (std::size_t b = 0; b < 4; ++b) bytes[word * 4 + b] = static_cast<std::uint8_t>(value >> (8 * b));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(bytes);
}

std::string Guid::NewGuidText(Random& random) {
  return NewGuid(random).ToString();
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() != TEXT_LENGTH) return std::nullopt;
  std::array<std::uint8_t, 16> bytes{};
  std::size_t nibble = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHyphenPosition(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int value = HexValue(text[i]);
    if (value < 0) return std::nullopt;
    // nibble counts hex digits only, so hyphens do not shift the bytes. The high half comes first:
    // "4b" gives 0x40, then 0x4B.
    bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? value << 4 : value));
    ++nibble;
  }
  return Guid(bytes);
}

bool Guid::IsCanonical(std::string_view text) {
  // Once this passes, only hex digits and hyphens remain, so looking for A to F is enough.
  if (!IsValid(text)) return false;
  for (const char c : text) {
    if (c >= 'A' && c <= 'F') return false;
  }
  return true;
}

std::string Guid::ToString() const {
  std::string text;
  text.reserve(TEXT_LENGTH);
  for (std::size_t i = 0; i < _bytes.size(); ++i) {
    // Byte indices, not text positions: byte 4 follows eight digits, which puts the first hyphen
    // at position 8, as IsHyphenPosition expects.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(HEX_DIGITS[_bytes[i] >> 4]);
    text.push_back(HEX_DIGITS[_bytes[i] & 0x0F]);
  }
  return text;
}

bool Guid::IsNil() const {
  for (const auto b : _bytes) {
    if (b != 0) return false;
  }
  return true;
}

}  // namespace burrow
