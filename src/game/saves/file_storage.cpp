/*
 * Maps each key to one file in a single folder and leaves the reading, writing and deleting to
 * PersistentData, whose results are returned unchanged. The constructor resolves the folder,
 * creates it and then sweeps it. Saving and loading both build the path through FileName, so a
 * record is found again under the same escaped name.
 */
#include "game/saves/file_storage.hpp"

#include <fmt/format.h>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

// The percent sign is escaped too, so a key that already looks escaped cannot share a file with
// another: "a/b" becomes "a%2Fb", but "a%2Fb" becomes "a%252Fb". A dot counts only in first place,
// so "a.b" stays.
bool NeedsEscape(unsigned char c, bool first) {
  return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '%' || (first && c == '.');
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path path) : _path(PersistentData::Resolve(path)) {
  if (const StorageResult created = PersistentData::CreateFolder(_path); !created) {
    Debug::LogErrorF("FileStorage: cannot create the save folder: {0}", created.error);
    return;
  }
  const PersistentData::TemporarySweep sweep = PersistentData::RemoveStaleTemporaries(_path);
  if (sweep.failed > 0) {
    Debug::LogWarningF(
        "FileStorage: removed {0} temporary files left by interrupted saves in {1}; {2} could not be "
        "removed: {3}",
        sweep.removed, _path.string(), sweep.failed, sweep.error);
  } else if (sweep.removed > 0) {
    Debug::LogF("FileStorage: removed {0} temporary files left by interrupted saves in {1}", sweep.removed,
                _path.string());
  }
}

std::filesystem::path FileStorage::GetSavePath() {
  return PersistentData::Root() / SAVE_FOLDER;
}

std::filesystem::path FileStorage::GetUniqueSavePath(std::string_view sceneName, bool useUniqueSaveFile) {
  if (!useUniqueSaveFile) return GetSavePath();
  return GetSavePath() / FileName(sceneName);
}

std::string FileStorage::FileName(std::string_view key) {
  std::string name;
  name.reserve(key.size());
  for (size_t i = 0; i < key.size(); ++i) {
    // Unsigned, because a negative char would compare below 0x20 and UTF-8 bytes would be escaped.
    const auto c = static_cast<unsigned char>(key[i]);
    if (NeedsEscape(c, i == 0)) {
      name += fmt::format("%{:02X}", c);
    } else {
      name.push_back(static_cast<char>(c));
    }
  }
  if (name.empty()) name.push_back('%');  // no key is empty; still never the folder itself
  return name;
}

StorageResult FileStorage::SaveFile(std::string_view key, std::string_view content) {
  return PersistentData::WriteText(_path / FileName(key), content);
}

TextReadResult FileStorage::LoadFile(std::string_view key) {
  return PersistentData::ReadText(_path / FileName(key));
}

StorageResult FileStorage::DeleteAll() {
  return PersistentData::DeleteFolder(_path);
}

}  // namespace burrow
