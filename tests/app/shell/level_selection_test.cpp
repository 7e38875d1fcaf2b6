/*
 * Checks how a level argument becomes a file and how that file becomes a level, using real files
 * in a temporary folder. Resolve turns a path or a shipped name into a path, or gives an error
 * instead; Read then loads a path and returns the level, the problems found in it and an error
 * when there is no level at all.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/level_selection.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace burrow {
namespace {

class LevelSelectionTest : public ::testing::Test {
 protected:
  // Creates assets and levels in one go. This has to come before Write, since an ofstream does not
  // create folders and would fail without a word.
  void SetUp() override { std::filesystem::create_directories(levels()); }
  std::filesystem::path root() const { return _dir.Path() / "assets"; }
  std::filesystem::path levels() const { return root() / "levels"; }
  void Write(const std::filesystem::path& path, const std::string& text) const {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight after.
    std::ofstream(path) << text;
  }

  test::TempDir _dir;
};

TEST_F(LevelSelectionTest, FindsPathsAndShippedNames) {
  Write(levels() / "flats.json", "{}");
  // A name without an extension also matches a file that has none, not just one ending in .json.
  Write(levels() / "raw", "{}");
  Write(_dir.Path() / "mine.json", "{}");
  EXPECT_EQ(LevelSelection::Resolve("flats", root()).path, levels() / "flats.json");
  EXPECT_EQ(LevelSelection::Resolve("flats.json", root()).path, levels() / "flats.json");
  EXPECT_EQ(LevelSelection::Resolve("raw", root()).path, levels() / "raw");
  const std::string mine = (_dir.Path() / "mine.json").string();
  EXPECT_EQ(LevelSelection::Resolve(mine, root()).path, std::filesystem::path(mine));
}

TEST_F(LevelSelectionTest, MissingFoldersAndClimbingNamesAreRefusedWithAReason) {
  // Counted from root(), both climbing names lead to this file once .json is added, so it exists
  // and still must not be found.
  Write(_dir.Path() / "outside.json", "{}");
  const std::vector<std::string> cases = {"nowhere", "levels/../../outside", "../outside", ".",
                                          "",        levels().string()};
  for (const std::string& argument : cases) {
    const LevelChoice choice = LevelSelection::Resolve(argument, root());
    EXPECT_FALSE(choice.path) << argument;
    EXPECT_FALSE(choice.error.empty()) << argument;
  }
  EXPECT_NE(LevelSelection::Resolve("nowhere", root()).error.find("nowhere"), std::string::npos);
  EXPECT_NE(LevelSelection::Resolve(levels().string(), root()).error.find("folder"), std::string::npos);
}

TEST_F(LevelSelectionTest, ReadKeepsGoodEntriesAndReportsBadOnes) {
  Write(levels() / "ok.json", R"({"name": "Flats", "surfaces": [
      {"name": "base", "area": "Platform", "height": 0, "outline": [[-10,-10],[10,-10],[10,10]]},
      {"name": "broken", "area": "Platform", "height": 0}],
      "walls": [], "objects": []})");
  // The entry without an outline is dropped and reported as a problem, while the error stays empty
  // because a level was still loaded.
  const LevelRead read = LevelSelection::Read(levels() / "ok.json");
  ASSERT_TRUE(read.level);
  EXPECT_EQ(read.level->surfaces.size(), 1u);
  EXPECT_FALSE(read.problems.empty());
  EXPECT_TRUE(read.error.empty());
}

TEST_F(LevelSelectionTest, UnreadableOrBrokenFilesGiveNoLevel) {
  Write(levels() / "bad.json", "{\"name\": ");
  LevelRead read = LevelSelection::Read(levels() / "bad.json");
  EXPECT_FALSE(read.level);
  EXPECT_NE(read.error.find("bad.json"), std::string::npos);
  EXPECT_FALSE(read.problems.empty()) << "the reader's own report says where";

  // This file was never written, so the failure comes from opening it rather than from parsing it.
  read = LevelSelection::Read(levels() / "gone.json");
  EXPECT_FALSE(read.level);
  EXPECT_NE(read.error.find("gone.json"), std::string::npos);
}

}  // namespace
}  // namespace burrow
#endif
