#pragma once
// Run-time identifiers (the account id, scheduled callback ids, scene object ids): random version-4
// GUIDs written in the 36-character lower-case hyphenated form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"
// (y one of 8, 9, a, b). They are drawn from a Random, so a seeded run makes the same ids.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/random/random.hpp"

namespace burrow {

class Guid {
 public:
  static constexpr std::size_t TEXT_LENGTH = 36;

  // The nil GUID (all zero).
  Guid() = default;
  explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

  // A new random version-4 GUID drawn from `random` (the default instance unless given).
  static Guid NewGuid(Random& random = Random::Default());
  // NewGuid(random) as text: the form every id of the game is stored in.
  static std::string NewGuidText(Random& random = Random::Default());

  // Reads the 8-4-4-4-12 hyphenated hex form, exactly 36 characters, hex digits in either case;
  // anything else (braces, blanks, missing hyphens) gives nothing.
  static std::optional<Guid> Parse(std::string_view text);
  // Whether Parse would accept the text.
  static bool IsValid(std::string_view text) { return Parse(text).has_value(); }
  // Whether the text is already in the game's form: valid and lower case.
  static bool IsCanonical(std::string_view text);

  // The 36-character lower-case hyphenated text.
  std::string ToString() const;
  // The version nibble (4 for random GUIDs).
  int Version() const { return _bytes[6] >> 4; }
  bool IsNil() const;
  const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

  friend bool operator==(const Guid& a, const Guid& b) = default;

 private:
  std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace burrow
