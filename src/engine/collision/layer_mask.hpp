#pragma once
// Layer lookups by name for game code: LayerMask::NameToLayer("Characters"),
// LayerMask::GetMask("Default", "Characters"). They read the layer names of the running game's
// physics (Physics of Engine::Current()), or the built-in names when there is none yet.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace burrow {

class LayerMask {
 public:
  // The layer index with this name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer, empty when it has none.
  static std::string LayerToName(int layer);
  // One bit per named layer; unknown names add nothing (and are warned about once).
  template <typename... Names>
  static uint32_t GetMask(const Names&... names) {
    const std::array<std::string_view, sizeof...(Names)> list{std::string_view(names)...};
    return GetMaskOf(list);
  }
  static uint32_t GetMaskOf(std::span<const std::string_view> names);
};

}  // namespace burrow
