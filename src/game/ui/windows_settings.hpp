#pragma once
// The windows a level can open, by name. The lookup table is built on the first lookup; a name
// listed twice resolves to its later entry, so a level can override a shared default by appending.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/window_entry.hpp"

namespace burrow {

class WindowsSettings {
 public:
  WindowsSettings() = default;
  explicit WindowsSettings(std::vector<WindowEntry> windows) : _windows(std::move(windows)) {}

  const std::vector<WindowEntry>& Windows() const { return _windows; }
  // Replaces the list (and forgets the lookup table made from the old one).
  void SetWindows(std::vector<WindowEntry> windows);

  // The entry of that name, or null when none is listed.
  const WindowEntry* Find(std::string_view name) const;

 private:
  std::vector<WindowEntry> _windows;
  mutable std::map<std::string, size_t, std::less<>> _cache;
  mutable bool _cacheBuilt = false;
};

}  // namespace burrow
