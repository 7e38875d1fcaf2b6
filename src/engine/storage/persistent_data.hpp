#pragma once
// The persistent-data folder: where save records, preferences and analytics logs live, and the file
// operations the game needs on it. Writes replace files atomically (a temporary file in the same
// folder is written, flushed to disk and renamed over the target), so a crash or a kill by the
// operating system never leaves a half-written save record: the file holds either the old or the new
// text. Nothing here throws; failures come back as results with a message.
//
// Paths: an absolute path is used as given; a relative path is taken below Root().
// Main thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/storage_result.hpp"

namespace burrow {

using TextReadResult = StorageValue<std::string>;
using FolderListResult = StorageValue<std::vector<std::string>>;

class PersistentData {
 public:
  // Reads larger than this are refused: no save record comes near it, and a stray huge file must not
  // exhaust a phone's memory.
  static constexpr std::uintmax_t MAX_READ_BYTES = 64u * 1024u * 1024u;

  // Chooses the data folder explicitly (the command line's --data-dir, a test's temporary folder).
  // An empty path returns to the platform default.
  static void SetRoot(const std::filesystem::path& folder);

  // The data folder: the one set, else DefaultRoot(). Created (with missing parents) on first use;
  // a folder that cannot be created is logged as an error and still returned, so later writes report
  // their own failures.
  static std::filesystem::path Root();

  // The platform's user data folder for the game, not created: $XDG_DATA_HOME/burrow (when set and
  // absolute) or ~/.local/share/burrow on Linux; ~/Library/Application Support/burrow on macOS;
  // %APPDATA%\burrow on Windows; ./burrow-data when no home folder is known.
  static std::filesystem::path DefaultRoot();

  // The path of `name` directly inside `folder`, or nothing when `name` is not a plain file name
  // (empty, ".", "..", containing a path separator or a NUL). Use it for names that come from data
  // (record ids from tables), so they can never reach outside their folder.
  static std::optional<std::filesystem::path> ChildPath(const std::filesystem::path& folder,
                                                        std::string_view name);

  // The whole file as text (bytes as stored). A missing file is NotFound; a folder, an unreadable or
  // an oversized file is a failure.
  static TextReadResult ReadText(const std::filesystem::path& path);

  // Replaces the file with `text` atomically, creating missing parent folders. On failure the
  // previous file, if any, is untouched and no temporary file is left behind.
  static StorageResult WriteText(const std::filesystem::path& path, std::string_view text);

  // Creates the folder and any missing parents; an existing folder is success.
  static StorageResult CreateFolder(const std::filesystem::path& path);
  // Deletes the folder with everything in it; a missing folder is success. Refuses an empty path,
  // a filesystem root and a path that is not a folder.
  static StorageResult DeleteFolder(const std::filesystem::path& path);
  // Deletes one file; a missing file is success. Refuses a folder.
  static StorageResult DeleteFile(const std::filesystem::path& path);

  static bool Exists(const std::filesystem::path& path);
  static bool FileExists(const std::filesystem::path& path);
  static bool FolderExists(const std::filesystem::path& path);

  // The names of the files and folders directly inside a folder, sorted; temporary files of writes
  // in progress (or cut short by a crash) are left out. A missing folder is NotFound.
  static FolderListResult List(const std::filesystem::path& folder);

  // The absolute path a path argument stands for (see Paths above).
  static std::filesystem::path Resolve(const std::filesystem::path& path);

  // Whether a file name is one of WriteText's temporary files.
  static bool IsTemporaryName(std::string_view fileName);

  // How old a temporary file must be to count as abandoned even when a process with its writer's
  // id is running: ids are reused, and no write takes minutes.
  static constexpr std::chrono::seconds ABANDONED_TEMPORARY_AGE = std::chrono::minutes(10);

  struct TemporarySweep {
    std::size_t removed = 0;
    std::size_t failed = 0;
    std::string error;  // the first removal that failed
  };
  // Removes WriteText's temporary files directly inside `folder` that no write owns any more: the
  // process named in the file is gone, or is this one and is not writing that file, or the file is
  // older than `abandonedAfter`. A write killed between writing and renaming leaves such a file,
  // and nothing else ever removes it. Other files and sub-folders are left alone; a missing folder
  // has nothing to remove.
  static TemporarySweep RemoveStaleTemporaries(const std::filesystem::path& folder,
                                               std::chrono::seconds abandonedAfter = ABANDONED_TEMPORARY_AGE);
};

}  // namespace burrow
