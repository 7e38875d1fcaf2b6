#pragma once
// The names of the 32 collision layers, as a project sets them up: "Default" (0), "TransparentFX"
// (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5) are built in; the game names the others
// ("Characters", ...) when it starts.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace burrow {

class LayerNames {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;

  LayerNames();

  // The layer with this exact name, or -1.
  int Find(std::string_view name) const;
  // The name of a layer; empty for an unnamed layer or an index outside 0..31.
  const std::string& Name(int layer) const;
  // Names a user layer (3 or 6..31); an empty name makes it unnamed again. Built-in layers keep their
  // names and a name belongs to one layer only: a refused change is logged as a warning and leaves
  // the names as they were. Returns whether the name is now set as asked.
  bool SetName(int layer, std::string_view name);
  // Bits of the named layers. A name no layer has adds nothing and is warned about once.
  uint32_t Mask(std::span<const std::string_view> names) const;

 private:
  static bool IsBuiltIn(int layer);

  std::array<std::string, kCount> _names;
  mutable std::vector<std::string> _warnedUnknown;
};

}  // namespace burrow
