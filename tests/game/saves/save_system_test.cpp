/*
 * Exercises SaveSystem on real files in a temporary folder, then the two storages it can sit on,
 * FileStorage and PreferencesStorage. A save builds a key from a group and an id, encodes the
 * record and hands the text to the storage; a load goes the other way and yields an empty optional
 * when there is nothing usable. Much of the file is about damage: broken text is copied aside
 * before a new save may replace it, and a record that cannot be read at all blocks later saves of
 * its key. The fixture sets the process-wide PersistentData root and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/storage/preferences.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/preferences_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"
#include "test_records.hpp"

namespace burrow {
namespace {

using test::InventoryEntrySaveData;
using test::QuestSaveData;

// Binary mode keeps the bytes as they are. A missing file also gives an empty string, so a test
// that expects empty content has to check separately that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text
// can be read back on the next line. The folder has to exist already.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own data folder and a log capture. Systems made by MakeSystem share that
// folder, so a second one stands for the next run of the game.
class SaveSystemTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so dir already has its path.
  SaveSystemTest() { PersistentData::SetRoot(dir.Path() / "data"); }
  // The root is process-wide; left as it is, it would still point at this test's folder in later
  // tests.
  ~SaveSystemTest() override { PersistentData::SetRoot({}); }

  std::filesystem::path SaveFolder() const { return dir.Path() / "data" / "LevelSaves"; }
  SaveSystem MakeSystem(bool logs = false) {
    return SaveSystem(std::make_unique<FileStorage>(FileStorage::GetSavePath()), logs);
  }

  test::TempDir dir;
  // Starts before the test body, so it also sees what opening a storage logs.
  LogCapture log;
};

TEST_F(SaveSystemTest, RecordsRoundTripThroughFilesNamedAfterTheirKeys) {
  SaveSystem saves = MakeSystem();
  const QuestSaveData quest{"q_01", 2, false, 1.5f};
  // The group and the id are joined with an underscore: "quests" and "q_01" become the file
  // quests_q_01.
  saves.Serialize("quests", "q_01", quest);
  EXPECT_EQ(ReadFile(SaveFolder() / "quests_q_01"),
            R"({"id":"q_01","progress":2,"isCompleted":false,"timer":1.5})");
  EXPECT_EQ(saves.Deserialize<QuestSaveData>("quests", "q_01"), quest);

  // An empty id still leaves the underscore, so the file is Account_ and not Account.
  saves.Serialize("Account", "", InventoryEntrySaveData{"x", 1});
  EXPECT_TRUE(std::filesystem::is_regular_file(SaveFolder() / "Account_"));

  const std::vector<InventoryEntrySaveData> items{{"Sword", 1}, {"Key", 2}};
  // The list overload takes no id and uses its key as the file name unchanged.
  saves.Serialize("player_items", items);
  EXPECT_EQ(ReadFile(SaveFolder() / "player_items"),
            R"({"items":[{"type":"Sword","amount":1},{"type":"Key","amount":2}]})");
  EXPECT_EQ(saves.Deserialize<InventoryEntrySaveData>("player_items"), items);

  // A later save replaces the record; a fresh system on the same folder reads it.
  saves.Serialize("quests", "q_01", QuestSaveData{"q_01", 3, true, 0.0f});
  SaveSystem again = MakeSystem();
  EXPECT_EQ(again.Deserialize<QuestSaveData>("quests", "q_01"), (QuestSaveData{"q_01", 3, true, 0.0f}));

  // A record that was never saved is a normal first start: the load gives nothing and, as the last
  // check shows, logs nothing.
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("quests", "never").has_value());
  EXPECT_FALSE(saves.Deserialize<InventoryEntrySaveData>("vault_resources").has_value());
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SaveSystemTest, DeleteAllDisablesTheSystemForTheRestOfTheRun) {
  SaveSystem saves = MakeSystem();
  saves.Serialize("quests", "q_01", QuestSaveData{"q_01", 2, false, 0.0f});
  // Removes the folder itself, not only the files in it, and switches this system off.
  saves.DeleteAll();
  EXPECT_FALSE(saves.IsEnabled());
  EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
  // Both save overloads must respect the switch; otherwise objects that save on their way out
  // would bring the deleted progress back.
  saves.Serialize("quests", "q_01", QuestSaveData{"q_01", 9, false, 0.0f});
  saves.Serialize("player_items", std::vector<InventoryEntrySaveData>{{"a", 1}});
  EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("quests", "q_01").has_value());

  // The next run starts from defaults and saves again.
  SaveSystem next = MakeSystem();
  // The switch lives in the SaveSystem object and not on disk, so a new system is enabled again.
  EXPECT_TRUE(next.IsEnabled());
  EXPECT_FALSE(next.Deserialize<QuestSaveData>("quests", "q_01").has_value());
}

TEST_F(SaveSystemTest, ClearSaveCheatDeletesEverything) {
  SaveSystem saves = MakeSystem();
  saves.Serialize("gates", "north", InventoryEntrySaveData{"open", 1});
  SaveCheatGroup cheats = saves.PrepareCheats();
  EXPECT_EQ(cheats.title, "Save Cheats");
  ASSERT_EQ(cheats.entries.size(), 1u);
  EXPECT_EQ(cheats.entries[0].name, "Clear Save");
  EXPECT_EQ(cheats.entries[0].tooltip, "Clears your save file, be careful though!");
  // The callback works on the system that prepared it: afterwards that same object is disabled and
  // its files are gone.
  cheats.entries[0].callback();
  EXPECT_FALSE(saves.IsEnabled());
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "gates_north"));
}

TEST_F(SaveSystemTest, LoggingOnLogsOneLinePerSaveAndLoad) {
  // With logging on, the text and the key of each operation go to the log at Info level.
  SaveSystem saves = MakeSystem(/*logs=*/true);
  saves.Serialize("quests", "q_01", QuestSaveData{"q_01", 1, false, 0.0f});
  saves.Serialize("player_resources", std::vector<InventoryEntrySaveData>{{"Scrap", 5}});
  saves.Deserialize<QuestSaveData>("quests", "q_01");
  saves.Deserialize<InventoryEntrySaveData>("player_resources");
  saves.Deserialize<QuestSaveData>("quests", "missing");
  // The wording is part of the check: a single record logs "Saved!", a list "Saving!". A load of a
  // missing record is logged too, with nothing where the text would be.
  EXPECT_EQ(log.Messages(LogLevel::Info),
            (std::vector<std::string>{
                R"(Saved! {"id":"q_01","progress":1,"isCompleted":false,"timer":0.0}, to quests_q_01)",
                R"(Saving! {"items":[{"type":"Scrap","amount":5}]}, to player_resources)",
                R"(Loading! {"id":"q_01","progress":1,"isCompleted":false,"timer":0.0}, from quests_q_01)",
                R"(Loading! {"items":[{"type":"Scrap","amount":5}]}, from player_resources)",
                "Loading! , from quests_missing",
            }));
  // Counts the entries of all levels, so neither the missing record nor anything else added a
  // warning or an error.
  EXPECT_EQ(log.Entries().size(), 5u);
}

TEST_F(SaveSystemTest, UnreadableRecordIsKeptAsideAndNotOverwritten) {
  SaveSystem saves = MakeSystem();
  std::filesystem::create_directories(SaveFolder());
  // Valid JSON with a wrong member type counts as unreadable just like broken syntax.
  WriteFile(SaveFolder() / "quests_q_01", R"({"id":"q_01","progress":"many"})");
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("quests", "q_01").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "quests_q_01"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "member \"progress\" is not an integer"));
  // The copy holds the original text byte for byte, so the player's data can still be looked at or
  // repaired by hand.
  EXPECT_EQ(ReadFile(SaveFolder() / "quests_q_01.corrupt"), R"({"id":"q_01","progress":"many"})");

  // The owner starts from defaults and saves; the broken text stays in its copy.
  saves.Serialize("quests", "q_01", QuestSaveData{"q_01", 0, false, 0.0f});
  EXPECT_EQ(saves.Deserialize<QuestSaveData>("quests", "q_01"), (QuestSaveData{"q_01", 0, false, 0.0f}));
  EXPECT_EQ(ReadFile(SaveFolder() / "quests_q_01.corrupt"), R"({"id":"q_01","progress":"many"})");

  // Another broken text later gets its own copy; the same one again is not copied twice.
  WriteFile(SaveFolder() / "quests_q_01", "{not json");
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("quests", "q_01").has_value());
  // The second load meets the same broken text, finds it already kept and makes no further copy.
  // Without that, each start of the game would add a file.
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("quests", "q_01").has_value());
  // The first copy has the plain suffix and the next different text gets number 2, so an older
  // copy is not overwritten.
  EXPECT_EQ(ReadFile(SaveFolder() / "quests_q_01.corrupt.2"), "{not json");
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "quests_q_01.corrupt.3"));

  // Lists follow the same path as single records, down to the name of the copy.
  WriteFile(SaveFolder() / "player_items", R"({"items":[{"type":7}]})");
  EXPECT_FALSE(saves.Deserialize<InventoryEntrySaveData>("player_items").has_value());
  EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "player_items.corrupt"));
}

TEST_F(SaveSystemTest, RecordWithBytesAfterItsJsonIsUnreadableAndKeptAside) {
  using namespace std::string_literals;
  SaveSystem saves = MakeSystem();
  std::filesystem::create_directories(SaveFolder());
  // The s suffix keeps the NUL, so the file gets 18 bytes: ten of JSON, the NUL and seven of
  // garbage.
  const std::string damaged = "{\"id\":\"a\"}\0garbage"s;
  WriteFile(SaveFolder() / "Account_", damaged);
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("Account", "").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the saved record Account_ is unreadable"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bytes after its JSON value"));
  // Compares the full 18 bytes, so a copy cut off at the NUL would fail.
  EXPECT_EQ(ReadFile(SaveFolder() / "Account_.corrupt"), damaged);

  // Once the damaged text is in its copy, the key is free to be saved again.
  saves.Serialize("Account", "", QuestSaveData{"b", 0, false, 0.0f});
  EXPECT_EQ(saves.Deserialize<QuestSaveData>("Account", "")->id, "b");
  EXPECT_EQ(ReadFile(SaveFolder() / "Account_.corrupt"), damaged);
}

// An empty record is no saved state, but something cut it short: it is named in the log and kept,
// so the fresh record written next (a new account id) does not hide what happened.
TEST_F(SaveSystemTest, EmptyRecordIsNoSavedStateWithAWarningAndKeptAside) {
  SaveSystem saves = MakeSystem();
  std::filesystem::create_directories(SaveFolder());
  // Both a single record and a list, since each has its own load overload.
  WriteFile(SaveFolder() / "Account_", "");
  WriteFile(SaveFolder() / "player_items", "");
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("Account", "").has_value());
  EXPECT_FALSE(saves.Deserialize<InventoryEntrySaveData>("player_items").has_value());
  const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
  // Stops the test here on a mismatch, because the next lines index into the vector.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Account_"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("player_items"), std::string::npos) << warnings[1];
  // An empty record is reported as a warning only, unlike broken text, which is an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // This is the proof that the empty copy exists; comparing its content with "" further down would
  // also pass for a missing file.
  EXPECT_TRUE(std::filesystem::is_regular_file(SaveFolder() / "Account_.corrupt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(SaveFolder() / "player_items.corrupt"));

  saves.Serialize("Account", "", QuestSaveData{"fresh", 0, false, 0.0f});
  EXPECT_EQ(saves.Deserialize<QuestSaveData>("Account", "")->id, "fresh");
  EXPECT_EQ(ReadFile(SaveFolder() / "Account_.corrupt"), "");

  // Emptied again on a later start: the empty copy already kept is enough.
  WriteFile(SaveFolder() / "Account_", "");
  EXPECT_FALSE(saves.Deserialize<QuestSaveData>("Account", "").has_value());
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Account_.corrupt.2"));
}

TEST_F(SaveSystemTest, FailedWriteIsLoggedAndTheNextSaveOfTheKeyWritesAgain) {
  SaveSystem saves = MakeSystem();
  // A folder where the record's file should be makes the write fail, as a full disk would.
  std::filesystem::create_directories(SaveFolder() / "gates_north" / "blocker");
  // Each of the 50 saves has to try the write, since the recovery message below counts them, yet
  // only the first one logs an error.
  for (int i = 0; i < 50; ++i) saves.Serialize("gates", "north", InventoryEntrySaveData{"open", 1});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveSystem: could not save gates_north"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // not one line per save
  // The failed writes must leave what stands at the target path alone.
  EXPECT_TRUE(std::filesystem::is_directory(SaveFolder() / "gates_north"));

  // With the obstacle gone, the next save goes through without a new system being made: a failed
  // write does not block its key.
  std::filesystem::remove_all(SaveFolder() / "gates_north");
  saves.Serialize("gates", "north", InventoryEntrySaveData{"open", 2});
  EXPECT_EQ(saves.Deserialize<InventoryEntrySaveData>("gates", "north"), (InventoryEntrySaveData{"open", 2}));
  // The recovery is logged once with the number of lost writes, which closes the earlier error for
  // whoever reads the log.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "SaveSystem: gates_north is saved again after 50 failed writes."));
}

TEST_F(SaveSystemTest, RecordThatCannotBeReadAtAllIsNeverOverwritten) {
  SaveSystem saves = MakeSystem();
  // A folder under the record's name makes the read itself fail. That differs from broken text:
  // there is no content that could be copied aside.
  std::filesystem::create_directories(SaveFolder() / "farms_mill" / "inside");
  // The failed load marks the key, and the save below is then dropped. Overwriting could destroy a
  // record that is intact but out of reach for the moment.
  EXPECT_FALSE(saves.Deserialize<InventoryEntrySaveData>("farms", "mill").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveSystem: the saved record farms_mill cannot be read"));
  std::filesystem::remove_all(SaveFolder() / "farms_mill" / "inside");  // even once it would work
  saves.Serialize("farms", "mill", InventoryEntrySaveData{"wheat", 1});
  // Still the folder and not a file, so the save wrote nothing.
  EXPECT_TRUE(std::filesystem::is_directory(SaveFolder() / "farms_mill"));
}

TEST(FileStorageTest, KeysNeverLeaveTheSaveFolder) {
  test::TempDir dir;
  // Neither "a" nor "b" exists yet; the constructor creates the whole path.
  FileStorage storage(dir.Path() / "a" / "b");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "a" / "b"));
  struct Case {
    const char* key;
    const char* file;
  };
  // Separators and other special characters become % and two hex digits, as in / to %2F. Of the
  // dots only a leading one is escaped, so ".." turns into "%2E." and no longer names the parent
  // folder. The percent sign is escaped as well, which keeps the key a%5Cb apart from the key a\b.
  const Case cases[] = {
      {"quests_q_01", "quests_q_01"},
      {"Account_", "Account_"},
      {"quests_../../x", "quests_..%2F..%2Fx"},
      {"..", "%2E."},
      {".hidden", "%2Ehidden"},
      {"a\\b:c%d", "a%5Cb%3Ac%25d"},
      {"tab\tname", "tab%09name"},
      {"Main Gate", "Main Gate"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileStorage::FileName(c.key), c.file);
    // Each key is stored as its own content, so two keys landing in one file would show up in the
    // comparisons below.
    ASSERT_TRUE(storage.SaveFile(c.key, c.key)) << c.key;
    EXPECT_EQ(ReadFile(dir.Path() / "a" / "b" / c.file), c.key);
    EXPECT_EQ(storage.LoadFile(c.key).value, c.key);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x"));
  // A missing file is flagged as not found, which lets callers tell it from a failed read.
  EXPECT_TRUE(storage.LoadFile("absent").notFound);
  // Deletes the storage's own folder but leaves its parent, as the next two checks show.
  EXPECT_TRUE(storage.DeleteAll());
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a" / "b"));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "a"));
}

TEST(FileStorageTest, OpeningTheSaveFolderRemovesTemporaryFilesOfWritesThatWereCutShort) {
  test::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "LevelSaves";
  std::filesystem::create_directories(folder);
  WriteFile(folder / "Account_", R"({"id":"a"})");
  // Left by a write of this process that can no longer be going on: the storage is not open yet.
  const long self = static_cast<long>(::getpid());
  // The name holds the record's file name, the process id and a counter. The leading dot sets it
  // apart from records, whose own leading dots are escaped.
  for (int n = 0; n < 3; ++n) WriteFile(folder / fmt::format(".Account_.burrow-tmp-{}-{}", self, n), "{\"id");
  LogCapture log;
  {
    // The cleanup happens in the constructor, before any write of this storage could have a
    // temporary file in use.
    FileStorage storage(folder);
    EXPECT_EQ(storage.LoadFile("Account_").value, R"({"id":"a"})");
  }
  EXPECT_EQ(log.Messages(LogLevel::Info),
            (std::vector<std::string>{"FileStorage: removed 3 temporary files left by interrupted saves in " +
                                      folder.string()}));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // The finished record is the only file left.
  EXPECT_EQ(names, (std::vector<std::string>{"Account_"}));

  // Nothing to remove: nothing said.
  log.Clear();
  FileStorage again(folder);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(FileStorageTest, SavePathsLieBelowThePersistentDataFolder) {
  test::TempDir dir;
  PersistentData::SetRoot(dir.Path());
  EXPECT_EQ(FileStorage::GetSavePath(), dir.Path() / "LevelSaves");
  // Without the flag the name is ignored and the shared folder is returned; with it the name
  // becomes a subfolder, escaped like a key, so "../evil" stays below LevelSaves.
  EXPECT_EQ(FileStorage::GetUniqueSavePath("Level_01", false), dir.Path() / "LevelSaves");
  EXPECT_EQ(FileStorage::GetUniqueSavePath("Level_01", true), dir.Path() / "LevelSaves" / "Level_01");
  EXPECT_EQ(FileStorage::GetUniqueSavePath("../evil", true), dir.Path() / "LevelSaves" / "%2E.%2Fevil");
  PersistentData::SetRoot({});
}

TEST(PreferencesStorageTest, RecordsRoundTripThroughThePreferencesFile) {
  test::TempDir dir;
  const std::filesystem::path file = dir.Path() / "prefs.json";
  {
    Preferences preferences(file);
    // Declared after the preferences it uses, so it is destroyed before them.
    SaveSystem saves(std::make_unique<PreferencesStorage>(preferences), false);
    saves.Serialize("quests", "q_01", QuestSaveData{"q_01", 4, true, 0.5f});
    EXPECT_FALSE(saves.Deserialize<QuestSaveData>("quests", "q_02").has_value());
  }
  // A new object on the same file, so the text found here must have reached the disk.
  Preferences reopened(file);
  EXPECT_EQ(reopened.GetString("quests_q_01"),
            R"({"id":"q_01","progress":4,"isCompleted":true,"timer":0.5})");
  PreferencesStorage storage(reopened);
  EXPECT_TRUE(storage.DeleteAll());
  EXPECT_TRUE(storage.LoadFile("quests_q_01").notFound);
  // Read from the file once more while the other object is still alive: the deletion was written
  // out and did not only change memory.
  Preferences emptied(file);
  EXPECT_FALSE(emptied.HasKey("quests_q_01"));
}

}  // namespace
}  // namespace burrow
