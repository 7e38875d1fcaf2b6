#pragma once
// Save records as files: one UTF-8 file per key, named after the key (no extension), in one save
// folder. Files are replaced atomically (a temporary file in the same folder, then a rename), so a
// crash or a full disk mid-write leaves the previous record intact.

#include <filesystem>
#include <string>
#include <string_view>

#include "game/saves/i_storage.hpp"

namespace burrow {

class FileStorage final : public IStorage {
 public:
  static constexpr std::string_view SAVE_FOLDER = "LevelSaves";

  // Uses `path` as the save folder (absolute, or below the persistent-data folder) and creates it
  // with any missing parents; a folder that cannot be created is logged, and saves report it.
  // Temporary files that interrupted saves left in the folder are removed, with one log line
  // giving their count when there were any.
  explicit FileStorage(std::filesystem::path path);

  // The level's save folder: the persistent-data folder joined with "LevelSaves".
  static std::filesystem::path GetSavePath();
  // With `useUniqueSaveFile`, the folder of the scene below the save folder, so each scene keeps
  // its own saves; otherwise the plain save folder. The scene name comes from level data, so it is
  // turned into a plain folder name (see FileName) and can never point elsewhere.
  static std::filesystem::path GetUniqueSavePath(std::string_view sceneName, bool useUniqueSaveFile);

  // The file name a key is stored under: the key itself, except that characters a file name
  // cannot hold safely ('/', '\', ':', '%', control characters, a leading '.') are written as %XX.
  // Record ids come from configuration tables, so a key is never trusted as a path.
  static std::string FileName(std::string_view key);

  StorageResult SaveFile(std::string_view key, std::string_view content) override;
  TextReadResult LoadFile(std::string_view key) override;
  // Deletes the save folder with everything in it.
  StorageResult DeleteAll() override;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace burrow
