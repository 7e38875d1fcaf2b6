#pragma once
// Where save records are kept: one text per key. Operations report failures instead of throwing,
// so a full disk or an unreadable file never ends the game; the save system logs them by key.

#include <string_view>

#include "engine/storage/persistent_data.hpp"
#include "engine/storage/storage_result.hpp"

namespace burrow {

class IStorage {
 public:
  virtual ~IStorage() = default;

  // Stores `content` under `key`, replacing what was there. On failure the previous text, if any,
  // is still there.
  virtual StorageResult SaveFile(std::string_view key, std::string_view content) = 0;
  // The text under `key`; notFound when nothing was stored; an error when something is stored but
  // cannot be read (it must then not be overwritten blindly).
  virtual TextReadResult LoadFile(std::string_view key) = 0;
  // Deletes everything stored.
  virtual StorageResult DeleteAll() = 0;

 protected:
  IStorage() = default;
  IStorage(const IStorage&) = default;
  IStorage& operator=(const IStorage&) = default;
};

}  // namespace burrow
