/*
 * Keeps all preferences in memory as one JSON object and rewrites the whole file through
 * PersistentData after each change. Open resets that object and loads the file into it; getters
 * read only memory, while setters and deletions go through Changed, which marks the object dirty
 * and saves. The dirty flag is cleared only by a successful write, so after a failure the next
 * change or Save() writes everything still pending.
 */
#include "engine/storage/preferences.hpp"

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <system_error>

#include "engine/log/debug.hpp"
#include "engine/storage/persistent_data.hpp"

namespace burrow {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

const Json* Find(const Json& values, std::string_view key) {
  // The key is copied into a string for the lookup. Using find rather than operator[] means that
  // reading never adds a key.
  const auto it = values.find(std::string(key));
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

Preferences::Preferences(const fs::path& file) {
  Open(file);
}

Preferences& Preferences::Shared() {
  static std::unique_ptr<Preferences> shared;
  // Asked for on each call, which is how a later SetRoot is noticed.
  const fs::path file = PersistentData::Root() / FILE_NAME;
  if (!shared) {
    shared = std::make_unique<Preferences>(file);
  } else if (shared->_file != file) {
    // Must come before Open, which discards the values in memory: this is the last chance for
    // changes whose earlier write failed to reach the old file.
    shared->Save();
    shared->Open(file);
  }
  return *shared;
}

void Preferences::Open(const fs::path& file) {
  _file = PersistentData::Resolve(file);
  // Reset before loading, so each early return in Load leaves an empty object. The clear flag
  // means that opening a missing file does not create one.
  _values = Json::object();
  _dirty = false;
  Load();
}

void Preferences::Load() {
  try {
    const TextReadResult read = PersistentData::ReadText(_file);
    if (read.notFound) return;
    if (!read) {
      // A file that exists but cannot be read is also moved away, because the next change would
      // otherwise overwrite it.
      KeepCorruptFileAside(read.error);
      return;
    }
    Json parsed = Json::parse(*read.value, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (parsed.is_discarded()) {
      KeepCorruptFileAside("it is not valid JSON");
      return;
    }
    // Valid JSON such as "[1, 2]" parses, but has no keys to look up.
    if (!parsed.is_object()) {
      KeepCorruptFileAside("it does not hold a JSON object");
      return;
    }
    _values = std::move(parsed);
  } catch (const std::exception& e) {
    _values = Json::object();
    KeepCorruptFileAside(e.what());
  }
}

void Preferences::KeepCorruptFileAside(std::string_view reason) {
  fs::path aside = _file;
  aside += CORRUPT_SUFFIX;
  std::error_code ec;
  // Clears an earlier ".corrupt" entry, even a folder, that could block the rename; only the
  // latest bad file is kept. The rename then overwrites ec, so it alone decides which message is
  // logged.
  fs::remove_all(aside, ec);
  fs::rename(_file, aside, ec);
  if (ec) {
    Debug::LogErrorF(
        "Preferences file {0} is unreadable ({1}) and could not be kept aside as {2}: {3}; "
        "starting with empty preferences",
        _file.string(), reason, aside.string(), ec.message());
    return;
  }
  Debug::LogErrorF(
      "Preferences file {0} is unreadable ({1}); kept aside as {2}, starting with empty preferences",
      _file.string(), reason, aside.string());
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const Json* value = Find(_values, key);
  if (!value || !value->is_number_integer()) return defaultValue;
  // The parser stores non-negative numbers as unsigned, while SetInt stores signed ones, so both
  // forms occur. Checking each in 64 bits avoids a wrapped result: 3000000000 exceeds 2147483647
  // and gives the default.
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(number) : defaultValue;
  }
  const auto number = value->get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const Json* value = Find(_values, key);
  // A whole number written as 3 is an integer and gives the default; SetFloat's values are saved
  // as 3.0 and so stay floats after reloading.
  if (!value || !value->is_number_float()) return defaultValue;
  const auto number = static_cast<float>(value->get<double>());
  // A double too large for a float, such as 1e300, turns infinite in the conversion and gives the
  // default.
  return std::isfinite(number) ? number : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const Json* value = Find(_values, key);
  if (!value || !value->is_string()) return std::string(defaultValue);
  return value->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
  _values[std::string(key)] = value;
  Changed();
}

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarningF("Preferences: refusing to store {0} under \"{1}\"", value, key);
    // Returns before touching the object, so the key keeps its previous value and nothing is
    // written.
    return;
  }
  _values[std::string(key)] = static_cast<double>(value);
  Changed();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = std::string(value);
  Changed();
}

bool Preferences::HasKey(std::string_view key) const {
  return Find(_values, key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
  // Erasing a missing key changes nothing, so the file is not rewritten.
  if (_values.erase(std::string(key)) == 0) return;
  Changed();
}

void Preferences::DeleteAll() {
  _values = Json::object();
  Changed();
}

void Preferences::Changed() {
  _dirty = true;
  // The result is dropped here: Save logs a failure itself, the new value still counts in memory,
  // and the flag stays set for a retry.
  Save();
}

bool Preferences::Save() {
  if (!_dirty) return true;
  try {
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing.
    std::string text = _values.dump(2, ' ', false, Json::error_handler_t::replace);
    text.push_back('\n');
    const StorageResult written = PersistentData::WriteText(_file, text);
    if (!written) {
      Debug::LogErrorF("Preferences: could not save {0}: {1}", _file.string(), written.error);
      return false;
    }
  } catch (const std::exception& e) {
    Debug::LogErrorF("Preferences: could not save {0}: {1}", _file.string(), e.what());
    return false;
  }
  // Reached only after a successful write; both failure paths return earlier with the flag still
  // set.
  _dirty = false;
  return true;
}

}  // namespace burrow
