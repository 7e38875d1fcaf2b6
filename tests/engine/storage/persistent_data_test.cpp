#include "engine/storage/persistent_data.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log_capture.hpp"
#include "support/temp_dir.hpp"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace burrow {
namespace {
namespace fs = std::filesystem;

// Every test works in its own data folder and leaves the default behind.
class PersistentDataTest : public ::testing::Test {
 protected:
  PersistentDataTest() { PersistentData::SetRoot(_dir.Path() / "data"); }
  ~PersistentDataTest() override { PersistentData::SetRoot({}); }

  const fs::path& Base() const { return _dir.Path(); }
  fs::path Data() const { return _dir.Path() / "data"; }

  // Everything in a folder as the file system sees it, temporary files included.
  static std::vector<std::string> RawNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  test::TempDir _dir;
};

TEST_F(PersistentDataTest, RootIsCreatedOnFirstUse) {
  EXPECT_FALSE(fs::exists(Data()));
  EXPECT_EQ(PersistentData::Root(), Data());
  EXPECT_TRUE(fs::is_directory(Data()));
}

TEST_F(PersistentDataTest, TextRoundTripsThroughRelativeAndAbsolutePaths) {
  const std::string record = "{\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950e\",\"name\":\"Kl\xC3\xB6tze\"}";
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/Account_", record));  // parent folder made on the way
  EXPECT_TRUE(fs::is_regular_file(Data() / "LevelSaves" / "Account_"));
  EXPECT_EQ(PersistentData::ReadText(Data() / "LevelSaves" / "Account_").value, record);

  // Bytes are kept exactly: line endings, NULs, no trailing newline added.
  const std::string odd("a\r\nb\0c\n", 7);
  ASSERT_TRUE(PersistentData::WriteText("odd.txt", odd));
  EXPECT_EQ(PersistentData::ReadText("odd.txt").value, odd);

  // A shorter text replaces the whole file.
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/Account_", "{}"));
  EXPECT_EQ(PersistentData::ReadText("LevelSaves/Account_").value, "{}");
  ASSERT_TRUE(PersistentData::WriteText("empty", ""));
  EXPECT_EQ(PersistentData::ReadText("empty").value, "");
}

TEST_F(PersistentDataTest, ReadsTellMissingFromBroken) {
  const auto missing = PersistentData::ReadText("LevelSaves/none");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(missing.notFound);
  EXPECT_TRUE(missing.error.empty());

  ASSERT_TRUE(PersistentData::CreateFolder("a_folder"));
  const auto folder = PersistentData::ReadText("a_folder");
  EXPECT_FALSE(folder);
  EXPECT_FALSE(folder.notFound);
  EXPECT_NE(folder.error.find((Data() / "a_folder").string()), std::string::npos) << folder.error;
}

TEST_F(PersistentDataTest, FoldersAreCreatedListedAndDeletedRecursively) {
  ASSERT_TRUE(PersistentData::CreateFolder("LevelSaves/Level01"));
  ASSERT_TRUE(PersistentData::CreateFolder("LevelSaves/Level01"));  // again: fine
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/quests_q_02", "2"));
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/Account_", "1"));
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/Level01/progress_", "3"));

  EXPECT_TRUE(PersistentData::Exists("LevelSaves"));
  EXPECT_TRUE(PersistentData::FolderExists("LevelSaves"));
  EXPECT_FALSE(PersistentData::FileExists("LevelSaves"));
  EXPECT_TRUE(PersistentData::FileExists("LevelSaves/Account_"));
  EXPECT_FALSE(PersistentData::FolderExists("LevelSaves/Account_"));

  const auto listed = PersistentData::List("LevelSaves");
  ASSERT_TRUE(listed);
  EXPECT_EQ(*listed.value, (std::vector<std::string>{"Account_", "Level01", "quests_q_02"}));
  EXPECT_TRUE(PersistentData::List("nowhere").notFound);
  EXPECT_FALSE(PersistentData::List("LevelSaves/Account_"));

  ASSERT_TRUE(PersistentData::DeleteFile("LevelSaves/Account_"));
  EXPECT_FALSE(PersistentData::Exists("LevelSaves/Account_"));
  EXPECT_TRUE(PersistentData::DeleteFile("LevelSaves/Account_"));  // already gone: fine
  EXPECT_FALSE(PersistentData::DeleteFile("LevelSaves/Level01"));  // a folder is not a file
  EXPECT_TRUE(PersistentData::FolderExists("LevelSaves/Level01"));

  EXPECT_FALSE(PersistentData::DeleteFolder("LevelSaves/quests_q_02"));  // a file is not a folder
  ASSERT_TRUE(PersistentData::DeleteFolder("LevelSaves"));
  EXPECT_FALSE(PersistentData::Exists("LevelSaves"));
  EXPECT_TRUE(PersistentData::DeleteFolder("LevelSaves"));  // already gone: fine
  EXPECT_TRUE(fs::is_directory(Data()));
}

TEST_F(PersistentDataTest, DeletingRefusesEmptyAndRootPaths) {
  ASSERT_TRUE(PersistentData::WriteText("keep", "x"));
  EXPECT_FALSE(PersistentData::DeleteFolder(""));
  EXPECT_FALSE(PersistentData::DeleteFolder("/"));
  EXPECT_TRUE(PersistentData::FileExists("keep"));
}

TEST_F(PersistentDataTest, SuccessfulWritesLeaveNoTemporaryFiles) {
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(PersistentData::WriteText("LevelSaves/progress_", std::to_string(i)));
  }
  // A name as long as file systems allow still gets a temporary file of its own.
  const std::string longName(250, 'k');
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/" + longName, "long"));
  EXPECT_EQ(PersistentData::ReadText("LevelSaves/" + longName).value, "long");
  EXPECT_EQ(RawNames(Data() / "LevelSaves"), (std::vector<std::string>{longName, "progress_"}));
  EXPECT_EQ(PersistentData::ReadText("LevelSaves/progress_").value, "19");
}

#if defined(__unix__) || defined(__APPLE__)
TEST_F(PersistentDataTest, WritesNeverTouchTheOldFileInPlace) {
  // A hard link shares the old file's data: if the write truncated and rewrote the target in place
  // (where a crash would leave half a record), the link would see the new text too.
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/progress_", "{\"level\":3}"));
  fs::create_hard_link(Data() / "LevelSaves" / "progress_", Base() / "old_progress");
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/progress_", "{\"level\":4}"));
  EXPECT_EQ(PersistentData::ReadText(Base() / "old_progress").value, "{\"level\":3}");
  EXPECT_EQ(PersistentData::ReadText("LevelSaves/progress_").value, "{\"level\":4}");
}
#endif

TEST_F(PersistentDataTest, AFailedReplaceKeepsWhatWasThereAndCleansUp) {
  // The target is a folder holding a record: the temporary file is written, the rename fails.
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/Account_/inner", "old"));
  const auto result = PersistentData::WriteText("LevelSaves/Account_", "new");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("Account_"), std::string::npos) << result.error;
  EXPECT_EQ(PersistentData::ReadText("LevelSaves/Account_/inner").value, "old");
  EXPECT_EQ(RawNames(Data() / "LevelSaves"), (std::vector<std::string>{"Account_"}));

  // A file where a folder should be: nothing to create, nothing written, nothing thrown.
  ASSERT_TRUE(PersistentData::WriteText("blocker", "file"));
  const auto blocked = PersistentData::WriteText("blocker/record", "x");
  EXPECT_FALSE(blocked);
  EXPECT_FALSE(blocked.error.empty());
  EXPECT_EQ(PersistentData::ReadText("blocker").value, "file");
  EXPECT_FALSE(PersistentData::CreateFolder("blocker"));
}

TEST_F(PersistentDataTest, LeftoverTemporaryFilesAreNotListed) {
  ASSERT_TRUE(PersistentData::WriteText("LevelSaves/quests_q_01", "{}"));
  // What a crash between writing and renaming leaves behind.
  std::ofstream(Data() / "LevelSaves" / ".quests_q_01.burrow-tmp-123-0") << "{\"half";
  EXPECT_EQ(*PersistentData::List("LevelSaves").value, (std::vector<std::string>{"quests_q_01"}));
  EXPECT_EQ(PersistentData::ReadText("LevelSaves/quests_q_01").value, "{}");
}

#if defined(__unix__) || defined(__APPLE__)
// The id of a process that has ended (a child that exited at once).
long EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return static_cast<long>(child);
}

// What killed writes leave behind, next to files that must survive a sweep.
TEST_F(PersistentDataTest, SweepRemovesOnlyTemporaryFilesNoWriterOwns) {
  const fs::path folder = Data() / "LevelSaves";
  fs::create_directories(folder / "other_scene");
  const long ended = EndedProcessId();
  const long self = static_cast<long>(::getpid());
  const long alive = static_cast<long>(::getppid());
  struct Case {
    std::string name;
    bool old;
    bool removed;
  };
  const std::vector<Case> cases = {
      {fmt::format(".quests_q_01.burrow-tmp-{}-0", ended), false, true},  // its writer was killed
      {fmt::format(".Account_.burrow-tmp-{}-7", self), false, true},      // this process, not writing it
      {fmt::format(".progress_.burrow-tmp-{}-3", alive), false, false},   // its writer may still rename it
      {fmt::format(".progress_.burrow-tmp-{}-4", alive), true, true},     // that old, the id was reused
      {".vault.burrow-tmp-12345678901-0", true, true},                    // no such id: age decides
      {".vault.burrow-tmp-12345678901-1", false, false},
      {"quests_q_01", true, false},                                 // records
      {fmt::format("quests.burrow-tmp-{}-0", ended), true, false},  // not of the writer's naming
      {fmt::format(".quests.burrow-tmp-{}", ended), true, false},
      {fmt::format(".quests.burrow-tmp-{}-x", ended), true, false},
      {".hidden", true, false},
  };
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const Case& c : cases) {
    std::ofstream(folder / c.name) << "{\"half";
    if (c.old) fs::last_write_time(folder / c.name, hourAgo);
  }
  // A folder of another scene's saves is not a temporary file, whatever its name.
  const std::string folderName = fmt::format(".x.burrow-tmp-{}-0", ended);
  fs::create_directories(folder / folderName);
  std::ofstream(folder / "other_scene" / fmt::format(".a.burrow-tmp-{}-0", ended)) << "x";

  const PersistentData::TemporarySweep sweep = PersistentData::RemoveStaleTemporaries("LevelSaves");
  EXPECT_EQ(sweep.removed, 4u);
  EXPECT_EQ(sweep.failed, 0u) << sweep.error;
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder / folderName));
  EXPECT_EQ(RawNames(folder / "other_scene").size(), 1u);

  EXPECT_EQ(PersistentData::RemoveStaleTemporaries("LevelSaves").removed, 0u);
  EXPECT_EQ(PersistentData::RemoveStaleTemporaries("missing").removed, 0u);
  EXPECT_EQ(PersistentData::RemoveStaleTemporaries("missing").failed, 0u);
}
#endif

TEST_F(PersistentDataTest, ChildPathKeepsDataNamesInsideTheirFolder) {
  const fs::path folder = Data() / "LevelSaves";
  EXPECT_EQ(PersistentData::ChildPath(folder, "quests_q_01"), folder / "quests_q_01");
  EXPECT_EQ(PersistentData::ChildPath(folder, "Account_"), folder / "Account_");
  const std::vector<std::string> bad = {"",    ".",    "..",          "../x",
                                        "a/b", "a\\b", "/etc/passwd", std::string("a\0b", 3)};
  for (const auto& name : bad) {
    EXPECT_FALSE(PersistentData::ChildPath(folder, name).has_value()) << name;
  }
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (_old) {
      ::setenv(_name, _old->c_str(), 1);
    } else {
      ::unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

#if defined(__linux__)
TEST_F(PersistentDataTest, DefaultRootFollowsTheXdgRules) {
  PersistentData::SetRoot({});
  {
    ScopedEnv xdg("XDG_DATA_HOME", (Base() / "xdg").c_str());
    EXPECT_EQ(PersistentData::DefaultRoot(), Base() / "xdg" / "burrow");
    EXPECT_EQ(PersistentData::Root(), Base() / "xdg" / "burrow");
    EXPECT_TRUE(fs::is_directory(Base() / "xdg" / "burrow"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    ScopedEnv home("HOME", (Base() / "home").c_str());
    EXPECT_EQ(PersistentData::DefaultRoot(), Base() / "home" / ".local" / "share" / "burrow");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", (Base() / "home2").c_str());
    EXPECT_EQ(PersistentData::DefaultRoot(), Base() / "home2" / ".local" / "share" / "burrow");
  }
}
#endif

TEST_F(PersistentDataTest, AnUncreatableRootIsLoggedNotThrown) {
  std::ofstream(Base() / "file_in_the_way") << "x";
  PersistentData::SetRoot(Base() / "file_in_the_way" / "data");
  LogCapture log;
  const fs::path root = PersistentData::Root();
  EXPECT_EQ(root, Base() / "file_in_the_way" / "data");
  EXPECT_TRUE(log.Contains(LogLevel::Error, root.string()));
  EXPECT_FALSE(PersistentData::WriteText("record", "x"));
}

}  // namespace
}  // namespace burrow
