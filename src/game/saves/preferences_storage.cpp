/*
 * Changing values and writing the file are separate steps here, so each change is followed by
 * Save, and a failed write comes back as a failure naming the file.
 */
#include "game/saves/preferences_storage.hpp"

#include <fmt/format.h>

namespace burrow {

StorageResult PreferencesStorage::SaveFile(std::string_view key, std::string_view content) {
  _preferences.SetString(key, content);
  if (!_preferences.Save()) {
    return StorageResult::Failure(
        fmt::format("cannot write the preferences file {}", _preferences.File().string()));
  }
  return StorageResult::Success();
}

TextReadResult PreferencesStorage::LoadFile(std::string_view key) {
  // HasKey tells a missing key apart from a stored empty text.
  if (!_preferences.HasKey(key)) return TextReadResult::NotFound();
  return TextReadResult::Success(_preferences.GetString(key));
}

StorageResult PreferencesStorage::DeleteAll() {
  _preferences.DeleteAll();
  if (!_preferences.Save()) {
    return StorageResult::Failure(
        fmt::format("cannot write the preferences file {}", _preferences.File().string()));
  }
  return StorageResult::Success();
}

}  // namespace burrow
