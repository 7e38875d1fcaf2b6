/*
 * Turns records into stored text under string keys and back, and makes sure a text that could not
 * be decoded is not silently overwritten. Saves go from the Serialize templates through Store to
 * the storage; loads come back through Load, and the templates decode the result. A text that
 * fails to decode goes to KeepCorrupt, an empty one to KeepEmpty, and both rely on KeepAside for
 * the copy. When an unreadable text has no copy, its key joins the protected set, which Store
 * checks before each write.
 */
#include "game/saves/save_system.hpp"

#include <fmt/format.h>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

// How many numbered ".corrupt" copies one key may collect before it is simply left alone.
constexpr int MAX_CORRUPT_COPIES = 9;

}  // namespace

SaveSystem::SaveSystem(std::unique_ptr<IStorage> storage, bool logsEnabled)
    : _storage(std::move(storage)), _logsEnabled(logsEnabled) {}

// The returned reference points at the shared _keyBuilder, so the next call changes it. Store uses
// it up at once, while Deserialize takes its own copy because it needs the key again after
// loading.
const std::string& SaveSystem::RecordKey(std::string_view saveKey, std::string_view id) {
  _keyBuilder.assign(saveKey).append("_").append(id);
  return _keyBuilder;
}

void SaveSystem::Store(const std::string& key, const std::string& text, std::string_view logPrefix) {
  if (_storage == nullptr) return;
  if (_protectedKeys.contains(key)) return;  // logged when the key was protected
  const StorageResult written = _storage->SaveFile(key, text);
  // Runs after each attempted write, before the result is looked at, so overdue reports also come
  // out when this write succeeds.
  _failureLog.ReportDue();
  if (!written) {
    _failureLog.Failed(key, written.error);
    return;
  }
  _failureLog.Saved(key);
  if (_logsEnabled) Debug::Log(fmt::format("{}{}, to {}", logPrefix, text, key));
}

std::optional<std::string> SaveSystem::Load(const std::string& key) {
  if (_storage == nullptr) return std::nullopt;
  TextReadResult read = _storage->LoadFile(key);
  // Logged before the checks below, so an absent or failed read shows up with an empty text. The
  // lvalue value_or copies, which leaves read.value intact for the final move.
  if (_logsEnabled) Debug::Log(fmt::format("Loading! {}, from {}", read.value.value_or(std::string()), key));
  // A missing record is the normal first start, so it must leave here before the branch that logs
  // an error and protects the key.
  if (read.notFound) return std::nullopt;
  if (!read.value) {
    Debug::LogErrorF("SaveSystem: the saved record {0} cannot be read: {1}. Starting from defaults.", key,
                     read.error);
    // The read gave no text to copy aside, so blocking later writes is the only way to keep what
    // is stored.
    Protect(key);
    return std::nullopt;
  }
  if (read.value->empty()) {
    KeepEmpty(key);
    return std::nullopt;
  }
  return std::move(read.value);
}

SaveSystem::Aside SaveSystem::KeepAside(const std::string& key, const std::string& text) {
  // Find a free copy name; an identical copy kept on an earlier start is reused.
  for (int copy = 1; copy <= MAX_CORRUPT_COPIES; ++copy) {
    // For key "quests" the first pass tries "quests.corrupt", the second "quests.corrupt.2", and
    // the last "quests.corrupt.9".
    std::string aside = key + std::string(CORRUPT_SUFFIX);
    if (copy > 1) aside += fmt::format(".{}", copy);
    const TextReadResult existing = _storage->LoadFile(aside);
    if (existing.value && *existing.value == text) return Aside{std::move(aside), {}};
    // A name that holds another text, or that exists but cannot be read, is skipped rather than
    // overwritten. Only a name reported as not found is written to.
    if (!existing.notFound) continue;
    if (const StorageResult kept = _storage->SaveFile(aside, text); !kept) return Aside{{}, kept.error};
    return Aside{std::move(aside), {}};
  }
  return Aside{};
}

void SaveSystem::KeepCorrupt(const std::string& key, const std::string& text, const std::string& reason) {
  const Aside aside = KeepAside(key, text);
  // With a copy in place the key stays unprotected, so the owner's next save may replace the
  // unreadable text.
  if (!aside.key.empty()) {
    Debug::LogErrorF(
        "SaveSystem: the saved record {0} is unreadable ({1}); starting from defaults, it is kept as {2}.",
        key, reason, aside.key);
    return;
  }
  if (!aside.error.empty()) {
    Debug::LogErrorF("SaveSystem: the saved record {0} is unreadable ({1}) and cannot be kept aside: {2}.",
                     key, reason, aside.error);
  } else {
    Debug::LogErrorF("SaveSystem: the saved record {0} is unreadable ({1}) and all its copies are taken.",
                     key, reason);
  }
  Protect(key);
}

void SaveSystem::KeepEmpty(const std::string& key) {
  // An empty file holds nothing to lose, so unlike an unreadable one it is never protected: the
  // owner's fresh record may replace it even when no copy could be kept.
  const Aside aside = KeepAside(key, std::string());
  if (!aside.key.empty()) {
    Debug::LogWarningF(
        "SaveSystem: the saved record {0} is empty; starting from defaults, it is kept as {1}.", key,
        aside.key);
  } else if (!aside.error.empty()) {
    Debug::LogWarningF(
        "SaveSystem: the saved record {0} is empty; starting from defaults, it cannot be kept aside: {1}.",
        key, aside.error);
  } else {
    Debug::LogWarningF(
        "SaveSystem: the saved record {0} is empty; starting from defaults, all its copies are taken.", key);
  }
}

void SaveSystem::Protect(const std::string& key) {
  // The insert reports false for a key already in the set, so the message appears once per key.
  if (!_protectedKeys.insert(key).second) return;
  Debug::LogErrorF("SaveSystem: {0} is left as it is and not saved again in this run, so it is not lost.",
                   key);
}

void SaveSystem::DeleteAll() {
  // Set before the storage is touched, so saves and loads stay off even when there is no storage
  // or the deletion fails.
  _deleted = true;
  if (_storage == nullptr) return;
  if (const StorageResult deleted = _storage->DeleteAll(); !deleted) {
    Debug::LogErrorF("SaveSystem: could not delete the saves: {0}", deleted.error);
  }
}

SaveCheatGroup SaveSystem::PrepareCheats() {
  SaveCheatGroup group{"Save Cheats", {}};
  // The action captures this, so the group must not be used after the save system is destroyed.
  group.entries.push_back(
      SaveCheatEntry{"Clear Save", "Clears your save file, be careful though!", [this] { DeleteAll(); }});
  return group;
}

}  // namespace burrow
