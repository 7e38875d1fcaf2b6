#pragma once
// Enumerations in configuration tables are text cells, turned into members by name. An enum
// takes part by declaring its name table beside it, found by argument-dependent lookup:
//
//   enum class DamageSource { None = 0, Hero = 1, Harpoon = 2 };
//   constexpr auto EnumNames(DamageSource) {
//     return std::array{EnumName{"None", DamageSource::None}, EnumName{"Hero", DamageSource::Hero},
//                       EnumName{"Harpoon", DamageSource::Harpoon}};
//   }

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "game/config/config_error.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/type_name.hpp"

namespace burrow {

template <typename E>
struct EnumName {
  std::string_view name;
  E value;
};
template <typename E>
EnumName(const char*, E) -> EnumName<E>;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  {EnumNames(e)};
};

class EnumUtils {
 public:
  // The member whose name equals `value` ignoring case, or whose numeric value is the decimal
  // number `value` spells; blanks around `value` are ignored. Nothing when it names no member.
  template <NamedEnum E>
  static std::optional<E> TryParseEnum(std::string_view value);

  // As TryParseEnum, but a text that names no member throws ConfigError (raised to whoever reads
  // the row, so the level start stops on a mistyped enumeration).
  template <NamedEnum E>
  static E ParseEnum(std::string_view value);

  // The declared name of a member, or empty for a value outside the name table.
  template <NamedEnum E>
  static std::string_view ToName(E value);

 private:
  static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
  static std::optional<int64_t> ParseDecimal(std::string_view text);
};

template <NamedEnum E>
std::optional<E> EnumUtils::TryParseEnum(std::string_view value) {
  const std::string_view text = CsvCells::Trim(value);
  for (const auto& entry : EnumNames(E{})) {
    if (EqualsIgnoringCase(entry.name, text)) return entry.value;
  }
  if (const std::optional<int64_t> number = ParseDecimal(text)) {
    for (const auto& entry : EnumNames(E{})) {
      if (static_cast<int64_t>(entry.value) == *number) return entry.value;
    }
  }
  return std::nullopt;
}

template <NamedEnum E>
E EnumUtils::ParseEnum(std::string_view value) {
  if (const std::optional<E> parsed = TryParseEnum<E>(value)) return *parsed;
  throw ConfigError(fmt::format("Requested value '{}' is not a member of {}", value, TypeNameOf<E>()));
}

template <NamedEnum E>
std::string_view EnumUtils::ToName(E value) {
  for (const auto& entry : EnumNames(E{})) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace burrow
