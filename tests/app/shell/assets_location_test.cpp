/*
 * Checks where the program finds its data: a folder the caller names comes first, then one beside
 * the program, then the path given as the build's. AssetsLocation::Resolve takes all three as
 * arguments, so the tests build real candidate folders in a temporary directory and compare the
 * chosen root or the error. The checks of the configuration folder and of the program's own folder
 * follow.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/assets_location.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace burrow {
namespace {

class AssetsLocationTest : public ::testing::Test {
 protected:
  // Makes an assets folder (with config/ and levels/) at `folder`.
  static std::filesystem::path MakeAssets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "config");
    std::filesystem::create_directories(folder / "levels");
    return folder;
  }

  test::TempDir dir;
  // Has to stay below dir: members are initialised in the order they are declared, and this one
  // creates its folders inside dir.
  const std::filesystem::path built = MakeAssets(dir.Path() / "checkout" / "assets");
};

TEST_F(AssetsLocationTest, FolderBesideTheProgramWinsOverTheBuildPath) {
  // A copied build folder: the program with assets/ next to it.
  const auto copied = dir.Path() / "copy";
  MakeAssets(copied / "assets");
  // Both candidates exist here, so the result shows their order and not just which one is there.
  EXPECT_EQ(AssetsLocation::Resolve(std::nullopt, copied, built).root, copied / "assets");

  // An install prefix: bin/burrow and share/burrow/assets.
  const auto prefix = dir.Path() / "prefix";
  // The program's folder is prefix/bin, so these assets are reached through its parent.
  std::filesystem::create_directories(prefix / "bin");
  MakeAssets(prefix / "share" / "burrow" / "assets");
  EXPECT_EQ(AssetsLocation::Resolve(std::nullopt, prefix / "bin", built).root,
            prefix / "share" / "burrow" / "assets");

  // Nothing beside it (the build tree), or an assets/ that is no assets folder: the checkout's.
  const auto plain = dir.Path() / "plain";
  // A folder merely called assets is passed over when it has neither config/ nor levels/.
  std::filesystem::create_directories(plain / "assets" / "unrelated");
  EXPECT_EQ(AssetsLocation::Resolve(std::nullopt, plain, built).root, built);
  EXPECT_EQ(AssetsLocation::Resolve(std::nullopt, {}, built).root, built);
}

TEST_F(AssetsLocationTest, NamedFolderWinsAndMustBeAnAssetsFolder) {
  const auto copied = dir.Path() / "copy";
  MakeAssets(copied / "assets");
  const auto mine = dir.Path() / "mine";
  std::filesystem::create_directories(mine / "levels");  // levels only is enough
  EXPECT_EQ(AssetsLocation::Resolve(mine.string(), copied, built).root, mine);

  std::ofstream(dir.Path() / "file") << "x";
  std::filesystem::create_directories(dir.Path() / "empty");
  struct Case {
    std::filesystem::path folder;
    std::string error;
  };
  const std::vector<Case> cases = {
      {dir.Path() / "missing", "does not exist"},
      {dir.Path() / "file", "is not a folder"},
      {dir.Path() / "empty", "holds neither config/ nor levels/"},
  };
  for (const Case& c : cases) {
    // The copied and built folders are both usable, yet a bad named folder gives an empty root and
    // an error instead of falling back to them.
    const AssetsChoice choice = AssetsLocation::Resolve(c.folder.string(), copied, built);
    EXPECT_TRUE(choice.root.empty()) << c.folder;
    EXPECT_NE(choice.error.find(c.error), std::string::npos) << choice.error;
    EXPECT_NE(choice.error.find(c.folder.string()), std::string::npos) << choice.error;
  }
}

TEST_F(AssetsLocationTest, ConfigFolderMustHoldTables) {
  const auto tables = dir.Path() / "tables";
  std::filesystem::create_directories(tables);
  std::ofstream(tables / "notes.txt") << "x";
  // No value means the folder passed; value_or then searches an empty text, so a missing error
  // fails the check instead of throwing.
  EXPECT_NE(AssetsLocation::CheckConfigFolder(tables).value_or("").find("holds no .csv table"),
            std::string::npos);
  std::ofstream(tables / "resources.csv") << "id\n";
  // One .csv file is enough, even with only a header line and with notes.txt still beside it.
  EXPECT_FALSE(AssetsLocation::CheckConfigFolder(tables));
  EXPECT_NE(AssetsLocation::CheckConfigFolder(dir.Path() / "none").value_or("").find("does not exist"),
            std::string::npos);
  EXPECT_NE(AssetsLocation::CheckConfigFolder(tables / "resources.csv").value_or("").find("is not a folder"),
            std::string::npos);
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
TEST(AssetsLocationProgramTest, ProgramFolderHoldsThisTest) {
  const std::filesystem::path folder = AssetsLocation::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // Looks for the test's executable by file name, so renaming that program means changing this
  // too.
  EXPECT_TRUE(std::filesystem::exists(folder / "test_app_shell"));
}

}  // namespace
}  // namespace burrow
#endif
