#pragma once
// Save records kept as texts in the device's key-value preferences (a backend for builds without a
// save folder; the level uses FileStorage). Every save is flushed to disk at once.

#include <string_view>

#include "engine/storage/preferences.hpp"
#include "game/saves/i_storage.hpp"

namespace burrow {

class PreferencesStorage final : public IStorage {
 public:
  // Keeps records in `preferences`, which must outlive the storage (the game's shared ones by
  // default).
  explicit PreferencesStorage(Preferences& preferences = Preferences::Shared()) : _preferences(preferences) {}

  StorageResult SaveFile(std::string_view key, std::string_view content) override;
  // The stored text; notFound when the key holds none.
  TextReadResult LoadFile(std::string_view key) override;
  // Erases all preferences, not only save records, and flushes.
  StorageResult DeleteAll() override;

 private:
  Preferences& _preferences;
};

}  // namespace burrow
