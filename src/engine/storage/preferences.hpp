#pragma once
// Key-value preferences (the first-run hint's flag and other small per-device settings), kept as one
// JSON object in a file of the persistent-data folder. Each key holds an integer, a float or a text;
// reading a key as another type than it was stored with gives the caller's default.
//
// Every change is written to the file at once (atomically), because a phone may kill the game
// without a quit callback; Save() only retries a write that failed. A file that cannot be read as a
// JSON object is logged, kept aside as "<name>.corrupt" and the preferences start empty. Nothing here
// throws. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace burrow {

class Preferences {
 public:
  static constexpr std::string_view FILE_NAME = "preferences.json";
  static constexpr std::string_view CORRUPT_SUFFIX = ".corrupt";

  // Loads the preferences kept in `file` (absolute, or relative to the persistent-data folder); a
  // missing file means no preferences yet.
  explicit Preferences(const std::filesystem::path& file);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The game's preferences: FILE_NAME in the current persistent-data folder. The instance stays the
  // same object for the whole run; when the data folder changes it switches to the new folder's file.
  static Preferences& Shared();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  // Non-finite values cannot be stored in JSON: they are refused with a warning.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the preferences if a previous write failed. True when the file holds every change.
  bool Save();

  const std::filesystem::path& File() const { return _file; }

 private:
  void Open(const std::filesystem::path& file);
  void Load();
  void KeepCorruptFileAside(std::string_view reason);
  void Changed();

  std::filesystem::path _file;
  nlohmann::ordered_json _values = nlohmann::ordered_json::object();
  bool _dirty = false;
};

}  // namespace burrow
