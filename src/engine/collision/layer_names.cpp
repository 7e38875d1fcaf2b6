/*
 * Keeps layer names in a fixed table indexed by layer number, with an empty string marking an
 * unnamed slot. SetName and Mask both resolve names through Find, so they share its exact matching
 * and its refusal of empty names.
 */
#include "engine/collision/layer_names.hpp"

#include <algorithm>

#include "engine/log/debug.hpp"

namespace burrow {

LayerNames::LayerNames() {
  _names[0] = "Default";
  _names[1] = "TransparentFX";
  _names[2] = "Ignore Raycast";
  _names[4] = "Water";
  _names[5] = "UI";
}

bool LayerNames::IsBuiltIn(int layer) {
  return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

int LayerNames::Find(std::string_view name) const {
  // Unnamed slots hold empty strings; without this, an empty name would match layer 3 in a fresh
  // table.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (_names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& LayerNames::Name(int layer) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string kNone;
  if (layer < 0 || layer >= kCount) return kNone;
  return _names[static_cast<size_t>(layer)];
}

bool LayerNames::SetName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount) {
    Debug::LogWarningF("Layer {0} does not exist; layers are numbered 0 to 31.", layer);
    return false;
  }
  // Tested before the built-in check, so setting layer 4 to "Water" again succeeds silently.
  if (_names[static_cast<size_t>(layer)] == name) return true;
  if (IsBuiltIn(layer)) {
    Debug::LogWarningF("Layer {0} is the built-in layer '{1}' and keeps its name.", layer,
                       _names[static_cast<size_t>(layer)]);
    return false;
  }
  // Find gives -1 for an empty name, so clearing several layers never counts as a duplicate.
  const int existing = Find(name);
  if (existing >= 0) {
    Debug::LogWarningF("Layer name '{0}' is already used by layer {1}.", name, existing);
    return false;
  }
  _names[static_cast<size_t>(layer)] = std::string(name);
  return true;
}

uint32_t LayerNames::Mask(std::span<const std::string_view> names) const {
  uint32_t mask = 0;
  for (const std::string_view name : names) {
    const int layer = Find(name);
    if (layer >= 0) {
      // "Default" and "Water" give 1 | 16 = 17; the unsigned 1 keeps layer 31 valid.
      mask |= 1u << layer;
      continue;
    }
    if (std::find(_warnedUnknown.begin(), _warnedUnknown.end(), name) == _warnedUnknown.end()) {
      _warnedUnknown.emplace_back(name);
      Debug::LogWarningF("Layer '{0}' is not defined; it adds nothing to the mask.", name);
    }
  }
  return mask;
}

}  // namespace burrow
