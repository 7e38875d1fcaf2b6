/*
 * Exercises the key-value store mostly through its file. A test changes values in one instance,
 * then opens a second on the same path or parses the JSON, so that what reached the disk is
 * checked and not just what is in memory. The fixture gives each test a temporary folder and makes
 * it the data root, which the shared instance follows. Loading happens in the constructor, so a
 * log capture has to exist before the instance whose load errors it should see.
 */
#include "engine/storage/preferences.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() { PersistentData::SetRoot(_dir.Path()); }
  // Runs before _dir is destroyed, so the root stops pointing at the folder before the folder's
  // owner goes away.
  ~PreferencesTest() override { PersistentData::SetRoot({}); }

  fs::path File() const { return _dir.Path() / "preferences.json"; }
  fs::path CorruptFile() const { return _dir.Path() / "preferences.json.corrupt"; }

  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the text is on disk on return.
  void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
  std::string ReadFile(const fs::path& path) const {
    return PersistentData::ReadText(path).value.value_or("<none>");
  }

 private:
  test::TempDir _dir;
};

TEST_F(PreferencesTest, ValuesPersistAcrossInstancesWithoutAnExplicitSave) {
  {
    Preferences prefs(File());
    EXPECT_FALSE(prefs.HasKey("tqv_tutorial_ui"));
    EXPECT_EQ(prefs.GetInt("tqv_tutorial_ui", 1), 1);
    prefs.SetInt("tqv_tutorial_ui", 0);
    prefs.SetFloat("music_volume", 0.35f);
    prefs.SetString("player_name", "Gr\xC3\xBCn");
    // The lowest 32-bit int, written as a subtraction because 2147483648 itself does not fit an
    // int.
    prefs.SetInt("big", -2147483647 - 1);
  }
  Preferences reopened(File());
  EXPECT_TRUE(reopened.HasKey("tqv_tutorial_ui"));
  EXPECT_EQ(reopened.GetInt("tqv_tutorial_ui", 1), 0);
  EXPECT_FLOAT_EQ(reopened.GetFloat("music_volume"), 0.35f);
  EXPECT_EQ(reopened.GetString("player_name"), "Gr\xC3\xBCn");
  EXPECT_EQ(reopened.GetInt("big"), -2147483647 - 1);

  // The file is one plain JSON object.
  const auto json = nlohmann::ordered_json::parse(ReadFile(File()));
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json["tqv_tutorial_ui"], 0);
}

TEST_F(PreferencesTest, ReadingAsAnotherTypeGivesTheDefault) {
  Preferences prefs(File());
  prefs.SetInt("count", 3);
  prefs.SetFloat("ratio", 1.0f);
  prefs.SetString("name", "7");
  // The stored type decides, not whether the value would convert: 3 fits a float and "7" would
  // parse as an int, yet both give the default.
  EXPECT_EQ(prefs.GetFloat("count", -1), -1);
  EXPECT_EQ(prefs.GetString("count", "none"), "none");
  EXPECT_EQ(prefs.GetInt("ratio", -1), -1);
  EXPECT_EQ(prefs.GetInt("name", -1), -1);
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");

  // Float 1.0 stays a float after a reload.
  Preferences reopened(File());
  // The first instance is still alive here, so the setters must have written the file already, not
  // the destructor.
  EXPECT_EQ(reopened.GetFloat("ratio", -1), 1.0f);
  EXPECT_EQ(reopened.GetInt("ratio", -1), -1);
}

TEST_F(PreferencesTest, DeletionsPersist) {
  {
    Preferences prefs(File());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("c", 3);
    prefs.DeleteKey("b");
    prefs.DeleteKey("never_there");
  }
  {
    Preferences prefs(File());
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetInt("c"), 3);
    prefs.DeleteAll();
  }
  Preferences prefs(File());
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, CorruptFilesAreLoggedKeptAsideAndTreatedAsEmpty) {
  const std::vector<std::string> corrupt = {
      "{\"tqv_tutorial_ui\": 0",  // cut short
      "",                         // empty
      "[1, 2]",                   // not an object
      "\"text\"",
      "{\"a\": 1} trailing",
      "{\"a\": \"\xff\xfe\"}",  // not UTF-8
  };
  for (const auto& text : corrupt) {
    WriteFile(text);
    // Drops the copy from the previous round, so the one found below must come from this text.
    fs::remove(CorruptFile());
    LogCapture log;
    Preferences prefs(File());
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string())) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
    EXPECT_FALSE(prefs.HasKey("tqv_tutorial_ui")) << text;
    // The text with trailing characters begins with a valid object holding "a"; nothing may be
    // salvaged from it.
    EXPECT_FALSE(prefs.HasKey("a")) << text;
    EXPECT_EQ(ReadFile(CorruptFile()), text);
    EXPECT_FALSE(fs::exists(File())) << text;

    // The next change writes a good file; the corrupt one stays for inspection.
    prefs.SetInt("tqv_tutorial_ui", 0);
    EXPECT_EQ(Preferences(File()).GetInt("tqv_tutorial_ui", 1), 0);
    EXPECT_EQ(ReadFile(CorruptFile()), text);
  }
}

TEST_F(PreferencesTest, UnknownEntriesAreKeptAndOutOfRangeNumbersGiveTheDefault) {
  WriteFile(R"({"flag": true, "list": [1, 2], "huge": 99999999999, "tiny": -99999999999,
                "wide": 1e300, "unsigned": 4294967295, "ok": 5})");
  {
    LogCapture log;
    Preferences prefs(File());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(prefs.HasKey("flag"));
    // A bool is not read as 1, and 99999999999 is above the int limit of 2147483647.
    EXPECT_EQ(prefs.GetInt("flag", -1), -1);
    EXPECT_EQ(prefs.GetInt("huge", -1), -1);
    EXPECT_EQ(prefs.GetInt("tiny", -1), -1);
    EXPECT_EQ(prefs.GetInt("unsigned", -1), -1);
    // 1e300 is a valid double but far beyond the float maximum of about 3.4e38.
    EXPECT_EQ(prefs.GetFloat("wide", -1), -1);
    EXPECT_EQ(prefs.GetInt("ok"), 5);
    // Forces a write, so the entries no getter can read must go back out beside the new value.
    prefs.SetInt("ok", 6);
  }
  const auto json = nlohmann::ordered_json::parse(ReadFile(File()));
  EXPECT_EQ(json["flag"], true);
  EXPECT_EQ(json["list"], nlohmann::ordered_json({1, 2}));
  EXPECT_EQ(json["ok"], 6);
}

TEST_F(PreferencesTest, ValuesJsonCannotHoldNeverBreakTheFile) {
  Preferences prefs(File());
  LogCapture log;
  // JSON has no notation for NaN or infinity, so each is refused with a warning and no key is
  // stored.
  prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
  EXPECT_FALSE(prefs.HasKey("nan"));
  EXPECT_FALSE(prefs.HasKey("inf"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

  // Split in two because a hex escape would take the following b as another digit.
  prefs.SetString("bad_utf8",
                  "a\xff"
                  "b");
  // By default nlohmann's dump throws on invalid UTF-8, so one bad string could otherwise block
  // every later write.
  prefs.SetInt("after", 1);
  Preferences reopened(File());
  EXPECT_EQ(reopened.GetInt("after"), 1);
  EXPECT_TRUE(reopened.HasKey("bad_utf8"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndRetriedBySave) {
  // A folder sits where the file should go, so writes fail until it is removed.
  fs::create_directories(File() / "inner");
  LogCapture log;
  Preferences prefs(File());  // unreadable: kept aside, which also clears the way
  // Forgets what opening logged, so the error found below belongs to the failed write.
  log.Clear();
  fs::create_directories(File() / "inner");
  prefs.SetInt("tqv_tutorial_ui", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(prefs.GetInt("tqv_tutorial_ui", 1), 0);  // still held in memory

  fs::remove_all(File());
  // Nothing was set since the failure, so the earlier change must still count as unsaved.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(File()).GetInt("tqv_tutorial_ui", 1), 0);
}

TEST_F(PreferencesTest, SharedFollowsTheDataFolder) {
  Preferences& shared = Preferences::Shared();
  EXPECT_EQ(shared.File(), File());
  shared.SetInt("tqv_tutorial_ui", 0);

  test::TempDir other;
  PersistentData::SetRoot(other.Path());
  Preferences& moved = Preferences::Shared();
  // The same object switches files, so a reference taken earlier now reads and writes in the new
  // folder.
  EXPECT_EQ(&moved, &shared);
  EXPECT_EQ(moved.File(), other.Path() / "preferences.json");
  EXPECT_FALSE(moved.HasKey("tqv_tutorial_ui"));

  // Going back must load the first folder's value again, and it also moves the root off the other
  // folder before that is destroyed.
  PersistentData::SetRoot(File().parent_path());
  EXPECT_EQ(Preferences::Shared().GetInt("tqv_tutorial_ui", 1), 0);
}

}  // namespace
}  // namespace burrow
