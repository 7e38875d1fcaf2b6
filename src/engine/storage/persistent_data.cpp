/*
 * Turns each path argument into an absolute one through Resolve, then does the file work with
 * error-code calls and hands back a result carrying a message. The data root sits in one
 * process-wide state without a lock, so the root must not change while another thread resolves a
 * relative path. A write goes to a uniquely named temporary file beside its target, is registered
 * as in flight, and is then renamed into place. The sweep reads the writer's process id back out
 * of such names and combines it with the in-flight set and the file's age to decide what may be
 * removed.
 */
#include "engine/storage/persistent_data.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/debug.hpp"

#if defined(__unix__) || defined(__APPLE__)
// Selects descriptor-based writing with fsync and real process ids. Without it the stream version
// of WriteNewFile is built and the id in temporary names is 0.
#define BURROW_POSIX_FILES 1
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace burrow {
namespace fs = std::filesystem;

namespace {

// Shared by the code that names temporaries, the parser and the filter in List. After a change,
// files left by earlier runs would show up in listings and no longer be swept.
constexpr std::string_view TEMP_MARK = ".burrow-tmp-";
// Keeps temporary names short enough for any file system even when the target's name is long.
constexpr std::size_t TEMP_NAME_PREFIX_MAX = 64;
// Part of every platform's default path, so changing it makes existing saves under the old name
// invisible.
constexpr std::string_view GAME_FOLDER = "burrow";

struct RootState {
  // Empty means that no folder was chosen and DefaultRoot() decides.
  fs::path explicitRoot;
  fs::path ensured;  // the root last created (or found) successfully
};

// Built on the first call, so it also works for code that runs during static initialisation.
RootState& GetRootState() {
  static RootState state;
  return state;
}

std::string Describe(const std::error_code& ec) {
  // An unset code would otherwise print a success text inside a failure message.
  return ec ? ec.message() : std::string("unknown error");
}

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// An unset variable and an empty one both come back as an empty string, so callers test only for
// empty.
std::string GetEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

fs::path HomeFolder() {
  if (auto home = GetEnv("HOME"); !home.empty()) return home;
#if defined(BURROW_POSIX_FILES)
  // Used when HOME is missing, as it can be for a process started without a login environment. The
  // entry lives in storage owned by the C library, so its folder is copied into the returned path
  // at once.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] != '\0') {
    return entry->pw_dir;
  }
#endif
  return {};
}

long ThisProcessId() {
#if defined(BURROW_POSIX_FILES)
  return static_cast<long>(::getpid());
#else
  return 0;
#endif
}

fs::path TemporaryPathFor(const fs::path& target) {
  // The counter separates writes within one process and the id separates processes. It is atomic
  // so that two threads saving the same target still get different names.
  static std::atomic<unsigned> counter{0};
  std::string prefix = target.filename().string().substr(0, TEMP_NAME_PREFIX_MAX);
  // The file must share the target's folder: a rename is atomic only within one file system. As an
  // example, process 4321's eighth write, to save.json, uses ".save.json.burrow-tmp-4321-7".
  return target.parent_path() /
         fmt::format(".{}{}{}-{}", prefix, TEMP_MARK, ThisProcessId(), counter.fetch_add(1));
}

bool AllDigits(std::string_view text) {
  // Empty text is refused explicitly, because all_of is true for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id in a name TemporaryPathFor made (".<prefix>.burrow-tmp-<pid>-<n>"), or
// nothing when the name is not exactly of that form.
std::optional<long> TemporaryWriter(std::string_view name) {
  if (name.empty() || name.front() != '.') return std::nullopt;
  // Searches from the end because the target's own name may contain the mark:
  // ".a.burrow-tmp-1-2.burrow-tmp-77-3" belongs to process 77. A mark at position 0 is refused,
  // since the leading dot would then be the mark's own.
  const std::size_t mark = name.rfind(TEMP_MARK);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view tail = name.substr(mark + TEMP_MARK.size());
  // Splits at the first dash, so "4321-7" gives "4321" and "7". A second dash stays in the counter
  // part and fails the digit check.
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view pid = tail.substr(0, dash);
  if (!AllDigits(pid) || !AllDigits(tail.substr(dash + 1))) return std::nullopt;
  if (pid.size() > 9) return 0;  // no process id is that long: only age can tell
  long value = 0;
  // Nine digits give at most 999999999, which fits even a 32-bit long, so this sum cannot
  // overflow.
  for (char c : pid) value = value * 10 + (c - '0');
  return value;
}

// Whether another process with this id may still be writing. Unknown ids (0 from systems without
// process ids) count as alive, so only age removes their files.
bool OtherProcessMayBeAlive(long pid) {
#if defined(BURROW_POSIX_FILES)
  if (pid <= 0) return true;
  // Signal 0 delivers nothing and only checks that the process exists. Ids of 0 or below are
  // turned away first, because kill would treat them as process groups.
  if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
  return errno != ESRCH;  // EPERM: it exists and belongs to someone else
#else
  (void)pid;
  return true;
#endif
}

// The temporary files this process is writing now (writes can run on several threads), so a sweep
// never takes a file from under a write of its own process.
class WritesInFlight {
 public:
  static WritesInFlight& Instance() {
    static WritesInFlight instance;
    return instance;
  }
  void Add(const std::string& path) {
    // Each member takes the lock for its whole body, since a sweep may look up a path while
    // another thread registers one.
    const std::lock_guard lock(_mutex);
    _paths.insert(path);
  }
  void Remove(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _paths.erase(path);
  }
  bool Contains(const std::string& path) {
    const std::lock_guard lock(_mutex);
    return _paths.contains(path);
  }

 private:
  std::mutex _mutex;
  std::set<std::string> _paths;
};

// Registers a temporary path for as long as the object lives, so the entry is removed on every way
// out of WriteText, including an exception.
class InFlightWrite {
 public:
  explicit InFlightWrite(const fs::path& temp) : _path(temp.string()) {
    WritesInFlight::Instance().Add(_path);
  }
  ~InFlightWrite() { WritesInFlight::Instance().Remove(_path); }
  // A copy's destructor would unregister the path while the original write was still running.
  InFlightWrite(const InFlightWrite&) = delete;
  InFlightWrite& operator=(const InFlightWrite&) = delete;

 private:
  std::string _path;
};

#if defined(BURROW_POSIX_FILES)

// Writes all of text to a new file at temp and flushes it to the disk.
StorageResult WriteNewFile(const fs::path& temp, std::string_view text) {
  // O_EXCL makes the call fail if the name already exists, so two writers can never share one
  // file. The new file gets its own mode; permissions of the file it later replaces are not
  // carried over.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return StorageResult::Failure(fmt::format("cannot create {}: {}", temp.string(), ErrnoText(errno)));
  const char* data = text.data();
  std::size_t left = text.size();
  // write may accept fewer bytes than asked. With 10000 bytes to go and 4096 accepted, data moves
  // on by 4096 and 5904 remain. An interrupted call is repeated with the position unchanged. Empty
  // text skips the loop and yields an empty file.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may overwrite errno.
      const int error = errno;
      ::close(fd);
      return StorageResult::Failure(fmt::format("cannot write {}: {}", temp.string(), ErrnoText(error)));
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // Must come before the rename. Otherwise the new name could reach the disk ahead of the
  // contents, and a power loss would leave an empty or partial file under the target's name.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return StorageResult::Failure(fmt::format("cannot flush {}: {}", temp.string(), ErrnoText(error)));
  }
  // Some file systems report a delayed write error only on close, so a failure here also stops the
  // rename.
  if (::close(fd) != 0) {
    return StorageResult::Failure(fmt::format("cannot close {}: {}", temp.string(), ErrnoText(errno)));
  }
  return StorageResult::Success();
}

// Makes the rename itself durable; a failure here loses nothing that was not already at risk.
void FlushFolder(const fs::path& folder) {
  // A target without a folder part has an empty parent, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

#else

StorageResult WriteNewFile(const fs::path& temp, std::string_view text) {
  // Binary mode stops Windows from turning line feeds into pairs, so ReadText returns the same
  // bytes.
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) return StorageResult::Failure(fmt::format("cannot create {}", temp.string()));
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Pushes buffered bytes out so that an error shows in the stream state now, before the caller
  // renames the file.
  out.flush();
  if (!out) return StorageResult::Failure(fmt::format("cannot write {}", temp.string()));
  out.close();
  if (!out) return StorageResult::Failure(fmt::format("cannot close {}", temp.string()));
  return StorageResult::Success();
}

void FlushFolder(const fs::path&) {}

#endif

}  // namespace

void PersistentData::SetRoot(const fs::path& folder) {
  auto& state = GetRootState();
  std::error_code ec;
  // Fixes a relative folder to the working directory of this moment, so a later change of
  // directory does not move the data. An empty folder stays empty, which is what selects the
  // default.
  fs::path absolute = folder.empty() ? fs::path() : fs::absolute(folder, ec);
  state.explicitRoot = ec ? folder : absolute;
  // Makes the next Root() create and check the folder again, even if the same one was set.
  state.ensured.clear();
}

fs::path PersistentData::DefaultRoot() {
#if defined(_WIN32)
  if (auto appData = GetEnv("APPDATA"); !appData.empty()) return fs::path(appData) / GAME_FOLDER;
#elif defined(__APPLE__)
  if (auto home = HomeFolder(); !home.empty()) return home / "Library" / "Application Support" / GAME_FOLDER;
#else
  // XDG base directories: a relative XDG_DATA_HOME is invalid and must be ignored.
  if (fs::path xdg = GetEnv("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / GAME_FOLDER;
  if (auto home = HomeFolder(); !home.empty()) return home / ".local" / "share" / GAME_FOLDER;
#endif
  std::error_code ec;
  // Last resort when no home is known. If even the working directory cannot be read, a relative
  // "./burrow-data" remains.
  const fs::path current = fs::current_path(ec);
  return (ec ? fs::path(".") : current) / "burrow-data";
}

fs::path PersistentData::Root() {
  auto& state = GetRootState();
  // The default is worked out anew on each call, so a changed environment variable takes effect
  // without SetRoot.
  fs::path root = state.explicitRoot.empty() ? DefaultRoot() : state.explicitRoot;
  // Skips the disk once a root has been found good. A folder deleted later in the run is not
  // recreated here; WriteText creates missing parents itself.
  if (state.ensured == root) return root;
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec || !fs::is_directory(root, ec)) {
    Debug::LogErrorF("PersistentData: cannot create the data folder {0}: {1}", root.string(), Describe(ec));
    return root;
  }
  // Recorded only on success, so a root that failed is tried, and logged, again on the next call.
  state.ensured = root;
  return root;
}

std::optional<fs::path> PersistentData::ChildPath(const fs::path& folder, std::string_view name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  // The length 3 is needed because the NUL would otherwise end the set early. Both slashes are
  // refused on every platform, so "a\b" is rejected on Linux too.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return std::nullopt;
  return folder / fs::path(std::string(name));
}

fs::path PersistentData::Resolve(const fs::path& path) {
  if (path.is_absolute()) return path;
  // Root() may create the data folder, so even a query such as Exists with a relative path can do
  // so.
  return Root() / path;
}

bool PersistentData::IsTemporaryName(std::string_view fileName) {
  // Looser than TemporaryWriter, as no digits are checked: ".a.burrow-tmp-x" is hidden from List,
  // yet the sweep leaves it alone.
  return !fileName.empty() && fileName.front() == '.' && fileName.find(TEMP_MARK) != std::string_view::npos;
}

TextReadResult PersistentData::ReadText(const fs::path& path) {
  // Expected file errors arrive through error codes. The catch turns what can still throw, such as
  // a failed allocation or a path conversion, into a result.
  try {
    const fs::path target = Resolve(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    // Tested before ec, because a missing file may set ec as well and must not be reported as a
    // failure.
    if (status.type() == fs::file_type::not_found) return TextReadResult::NotFound();
    if (ec) return TextReadResult::Failure(fmt::format("cannot read {}: {}", target.string(), Describe(ec)));
    if (fs::is_directory(status))
      return TextReadResult::Failure(fmt::format("cannot read {}: it is a folder", target.string()));
    const std::uintmax_t size = fs::file_size(target, ec);
    // Exactly 67108864 bytes still pass; one more is refused. A size that cannot be determined
    // does not stop the read.
    if (!ec && size > MAX_READ_BYTES) {
      return TextReadResult::Failure(
          fmt::format("cannot read {}: {} bytes is too large", target.string(), size));
    }
    std::ifstream in(target, std::ios::binary);
    if (!in) return TextReadResult::Failure(fmt::format("cannot open {}", target.string()));
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return TextReadResult::Failure(fmt::format("cannot read {}", target.string()));
    return TextReadResult::Success(std::move(text));
  } catch (const std::exception& e) {
    return TextReadResult::Failure(fmt::format("cannot read {}: {}", path.string(), e.what()));
  }
}

StorageResult PersistentData::WriteText(const fs::path& path, std::string_view text) {
  try {
    const fs::path target = Resolve(path);
    // A path such as "saves/" ends in a separator and has no name to write to.
    if (!target.has_filename())
      return StorageResult::Failure(fmt::format("cannot write {}: no file name", target.string()));
    std::error_code ec;
    if (const fs::path parent = target.parent_path(); !parent.empty()) {
      fs::create_directories(parent, ec);
      if (ec)
        return StorageResult::Failure(fmt::format("cannot write {}: {}", target.string(), Describe(ec)));
    }
    const fs::path temp = TemporaryPathFor(target);
    // Registered before the file exists and released only after the rename or the clean-up, so a
    // sweep on another thread never sees an unregistered file of this write.
    const InFlightWrite inFlight(temp);
    if (auto written = WriteNewFile(temp, text); !written) {
      fs::remove(temp, ec);
      return written;
    }
    // Swaps the name in one step: readers find the old contents or the new ones. A symbolic link
    // at the target is itself replaced, not followed.
    fs::rename(temp, target, ec);
    if (ec) {
      // Taken before the clean-up, so the message gives the cause of the failed rename.
      const std::string reason = Describe(ec);
      std::error_code ignored;
      fs::remove(temp, ignored);
      return StorageResult::Failure(fmt::format("cannot replace {}: {}", target.string(), reason));
    }
    // Runs after the rename, since it is the folder's changed entry that has to reach the disk.
    // Its outcome is not reported, as the new contents are already in place.
    FlushFolder(target.parent_path());
    return StorageResult::Success();
  } catch (const std::exception& e) {
    return StorageResult::Failure(fmt::format("cannot write {}: {}", path.string(), e.what()));
  }
}

StorageResult PersistentData::CreateFolder(const fs::path& path) {
  try {
    const fs::path target = Resolve(path);
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec)
      return StorageResult::Failure(
          fmt::format("cannot create folder {}: {}", target.string(), Describe(ec)));
    if (!fs::is_directory(target, ec)) {
      return StorageResult::Failure(
          fmt::format("cannot create folder {}: a file is in the way", target.string()));
    }
    return StorageResult::Success();
  } catch (const std::exception& e) {
    return StorageResult::Failure(fmt::format("cannot create folder {}: {}", path.string(), e.what()));
  }
}

StorageResult PersistentData::DeleteFolder(const fs::path& path) {
  try {
    // Checked before Resolve, which would turn an empty path into the data folder itself and
    // delete all saves.
    if (path.empty()) return StorageResult::Failure("cannot delete a folder: no path given");
    // Normalising folds ".." away, so "/saves/.." becomes "/" and is caught by the root check
    // below.
    const fs::path target = Resolve(path).lexically_normal();
    if (target == target.root_path() || !target.has_relative_path()) {
      return StorageResult::Failure(
          fmt::format("refusing to delete {}: it is a filesystem root", target.string()));
    }
    std::error_code ec;
    // Does not follow links, so a link to a folder counts as "not a folder" and its destination is
    // kept.
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found) return StorageResult::Success();
    if (!fs::is_directory(status)) {
      return StorageResult::Failure(
          fmt::format("cannot delete folder {}: it is not a folder", target.string()));
    }
    // Not atomic: after a failure part of the contents may already be gone.
    fs::remove_all(target, ec);
    if (ec)
      return StorageResult::Failure(
          fmt::format("cannot delete folder {}: {}", target.string(), Describe(ec)));
    return StorageResult::Success();
  } catch (const std::exception& e) {
    return StorageResult::Failure(fmt::format("cannot delete folder {}: {}", path.string(), e.what()));
  }
}

StorageResult PersistentData::DeleteFile(const fs::path& path) {
  try {
    const fs::path target = Resolve(path);
    std::error_code ec;
    // Looks at the entry itself, so a link is deleted rather than its destination, even when it is
    // broken or points to a folder.
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found) return StorageResult::Success();
    if (fs::is_directory(status)) {
      return StorageResult::Failure(fmt::format("cannot delete file {}: it is a folder", target.string()));
    }
    fs::remove(target, ec);
    if (ec)
      return StorageResult::Failure(fmt::format("cannot delete file {}: {}", target.string(), Describe(ec)));
    return StorageResult::Success();
  } catch (const std::exception& e) {
    return StorageResult::Failure(fmt::format("cannot delete file {}: {}", path.string(), e.what()));
  }
}

bool PersistentData::Exists(const fs::path& path) {
  std::error_code ec;
  // A path that cannot be examined counts as absent, here and in the two queries below.
  return fs::exists(Resolve(path), ec);
}

bool PersistentData::FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(Resolve(path), ec);
}

bool PersistentData::FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(Resolve(path), ec);
}

FolderListResult PersistentData::List(const fs::path& folder) {
  try {
    const fs::path target = Resolve(folder);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (status.type() == fs::file_type::not_found) return FolderListResult::NotFound();
    if (!fs::is_directory(status)) {
      return FolderListResult::Failure(fmt::format("cannot list {}: it is not a folder", target.string()));
    }
    std::vector<std::string> names;
    fs::directory_iterator it(target, ec);
    const fs::directory_iterator end;
    // ec holds the constructor's error first and each step's error afterwards. A failed step ends
    // the loop, and the check after it drops the partial list.
    for (; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      if (!IsTemporaryName(name)) names.push_back(std::move(name));
    }
    if (ec)
      return FolderListResult::Failure(fmt::format("cannot list {}: {}", target.string(), Describe(ec)));
    // Directory order is unspecified, so sorting makes results repeatable. It compares characters,
    // which puts "save10" before "save2".
    std::sort(names.begin(), names.end());
    return FolderListResult::Success(std::move(names));
  } catch (const std::exception& e) {
    return FolderListResult::Failure(fmt::format("cannot list {}: {}", folder.string(), e.what()));
  }
}

PersistentData::TemporarySweep PersistentData::RemoveStaleTemporaries(const fs::path& folder,
                                                                      std::chrono::seconds abandonedAfter) {
  TemporarySweep sweep;
  // Counts each failure but keeps only the first message.
  const auto fail = [&](std::string message) {
    ++sweep.failed;
    if (sweep.error.empty()) sweep.error = std::move(message);
  };
  try {
    const fs::path target = Resolve(folder);
    std::error_code ec;
    if (!fs::is_directory(target, ec)) return sweep;
    const long self = ThisProcessId();
    const auto now = fs::file_time_type::clock::now();
    fs::directory_iterator it(target, ec);
    const fs::directory_iterator end;
    for (; !ec && it != end; it.increment(ec)) {
      const fs::path& path = it->path();
      const std::optional<long> writer = TemporaryWriter(path.filename().string());
      if (!writer) continue;
      // Separate from ec, so trouble with one entry does not end the loop over the rest.
      std::error_code entryError;
      if (!fs::is_regular_file(fs::symlink_status(path, entryError))) continue;
      const auto written = fs::last_write_time(path, entryError);
      // With the default of 600 seconds, a file from a live process is kept at 120 seconds and
      // removed at 601. An unreadable time never counts as old.
      const bool abandoned = !entryError && now - written >= abandonedAfter;
      // This process's id says nothing about whether a write is still running, so its own files
      // are looked up in the in-flight set, by exact path text. For other ids a vanished process
      // is enough, whatever the age.
      const bool ownerless = *writer == self ? !WritesInFlight::Instance().Contains(path.string())
                                             : !OtherProcessMayBeAlive(*writer);
      if (!abandoned && !ownerless) continue;
      // False without an error means the file had already gone, perhaps renamed or swept
      // elsewhere; that counts as neither removed nor failed.
      if (fs::remove(path, entryError)) {
        ++sweep.removed;
      } else if (entryError) {
        fail(fmt::format("cannot remove {}: {}", path.string(), Describe(entryError)));
      }
    }
    if (ec) fail(fmt::format("cannot list {}: {}", target.string(), Describe(ec)));
  } catch (const std::exception& e) {
    fail(fmt::format("cannot clean {}: {}", folder.string(), e.what()));
  }
  return sweep;
}

}  // namespace burrow
