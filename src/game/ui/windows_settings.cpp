/*
 * Resolves window names through a lazily built table of indices into the list.
 */
#include "game/ui/windows_settings.hpp"

namespace burrow {

void WindowsSettings::SetWindows(std::vector<WindowEntry> windows) {
  _windows = std::move(windows);
  _cache.clear();
  _cacheBuilt = false;
}

const WindowEntry* WindowsSettings::Find(std::string_view name) const {
  if (!_cacheBuilt) {
    // Later duplicates overwrite earlier ones: for names A, B, A, the name A maps to index 2.
    for (size_t i = 0; i < _windows.size(); ++i) _cache.insert_or_assign(_windows[i].Name(), i);
    _cacheBuilt = true;
  }
  auto it = _cache.find(name);
  // The pointer leads into _windows, so SetWindows invalidates it.
  return it != _cache.end() ? &_windows[it->second] : nullptr;
}

}  // namespace burrow
