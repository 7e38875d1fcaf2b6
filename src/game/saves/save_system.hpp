#pragma once
// The level's save system: every owner of saved state writes its record through it whenever its
// model changes, and reads it back when it initialises. Records are JSON (see save_record.hpp)
// stored in an IStorage under a key:
//   single-record form: "<saveKey>_<id>" ("quests_q_01"; an empty id gives "Account_"),
//   array form: "<saveKey>", the array wrapped as {"items":[...]}.
// After DeleteAll() the system is disabled for the rest of the run: saves do nothing and loads give
// nothing, so the running level cannot write its state back.
//
// Failures never reach the caller: a write that fails is logged with its key (the caller keeps its
// state, and the next save of that key writes again); a stored text that cannot be read as the
// record (bytes after the JSON value included) is logged with its key, treated as no saved state,
// and kept as "<key>.corrupt" so the fresh record written next does not destroy it. An empty stored
// text is no saved state too, but as no writer leaves one it is a warning and kept the same way.
// Main thread only.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/base_system.hpp"
#include "game/saves/i_storage.hpp"
#include "game/saves/save_cheats.hpp"
#include "game/saves/save_failure_log.hpp"
#include "game/saves/save_record.hpp"

namespace burrow {

class SaveSystem final : public BaseSystem {
 public:
  static constexpr std::string_view CORRUPT_SUFFIX = ".corrupt";

  // Owns `storage`. With `logsEnabled`, every save and load logs one line with the text and key.
  SaveSystem(std::unique_ptr<IStorage> storage, bool logsEnabled);

  bool IsEnabled() const { return !_deleted; }

  // Single-record form: stores `data` under "<saveKey>_<id>"; logs "Saved! <text>, to <key>".
  template <SaveRecord T>
  void Serialize(std::string_view saveKey, std::string_view id, const T& data) {
    if (_deleted) return;
    Store(RecordKey(saveKey, id), SaveRecordCodec::Encode(data), "Saved! ");
  }

  // Array form: stores {"items":[...]} under `saveKey`; logs "Saving! <text>, to <key>".
  template <SaveRecord T>
  void Serialize(std::string_view saveKey, const std::vector<T>& data) {
    if (_deleted) return;
    Store(std::string(saveKey), SaveRecordCodec::EncodeArray(data), "Saving! ");
  }

  // Single-record form: the record under "<saveKey>_<id>", or nothing when none was saved, the
  // text is empty or unreadable, or the system is disabled. Logs "Loading! <text>, from <key>".
  template <SaveRecord T>
  std::optional<T> Deserialize(std::string_view saveKey, std::string_view id) {
    if (_deleted) return std::nullopt;
    const std::string key = RecordKey(saveKey, id);
    const std::optional<std::string> text = Load(key);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<T> record = SaveRecordCodec::Decode<T>(*text, error);
    if (!record) KeepCorrupt(key, *text, error);
    return record;
  }

  // Array form: the array held in "items" under `saveKey`, or nothing (as above).
  template <SaveRecord T>
  std::optional<std::vector<T>> Deserialize(std::string_view saveKey) {
    if (_deleted) return std::nullopt;
    const std::string key(saveKey);
    const std::optional<std::string> text = Load(key);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<std::vector<T>> records = SaveRecordCodec::DecodeArray<T>(*text, error);
    if (!records) KeepCorrupt(key, *text, error);
    return records;
  }

  // Disables the system for the rest of the run, then deletes everything in the storage.
  void DeleteAll();

  // The "Save Cheats" group: "Clear Save" calls DeleteAll().
  SaveCheatGroup PrepareCheats();

 private:
  const std::string& RecordKey(std::string_view saveKey, std::string_view id);
  void Store(const std::string& key, const std::string& text, std::string_view logPrefix);
  // The stored text, or nothing when absent, empty or unreadable (logged).
  std::optional<std::string> Load(const std::string& key);
  // Where a copy of a stored text went: its key, or (key empty) the write error, or neither when
  // every copy name holds another text.
  struct Aside {
    std::string key;
    std::string error;
  };
  // Copies `text` to "<key>.corrupt" (".corrupt.2" and on when those hold other texts); a copy
  // that already holds the same text is reused.
  Aside KeepAside(const std::string& key, const std::string& text);
  void KeepCorrupt(const std::string& key, const std::string& text, const std::string& reason);
  // An empty stored text: no saved state, but worth a warning and a copy.
  void KeepEmpty(const std::string& key);
  void Protect(const std::string& key);

  std::unique_ptr<IStorage> _storage;
  bool _logsEnabled = false;
  bool _deleted = false;
  std::string _keyBuilder;
  // Failures of storages that write at once (WriteBehindStorage logs its own).
  SaveFailureLog _failureLog;
  // Keys whose stored text could neither be read nor kept aside: never overwritten in this run.
  std::set<std::string, std::less<>> _protectedKeys;
};

}  // namespace burrow
