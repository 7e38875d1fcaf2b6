/*
 * Checks where TextAssets finds its text: registered entries first, then files under a root
 * folder, with an optional separate folder standing in for config/. Roots and registrations are
 * static state shared by the whole process, so each test builds its files in a temporary folder,
 * points the root there and undoes its changes before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/text_assets.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

TEST(TextAssetsTest, RegisteredTextWinsOverFilesAndRootIsNotEscaped) {
  test::TempDir dir;
  // Saved so that later tests do not read from this temporary folder. The checks are EXPECT and
  // not ASSERT, since a failed ASSERT would return before the root is put back.
  const auto previousRoot = TextAssets::Root();
  TextAssets::SetRoot(dir.Path() / "assets");
  std::filesystem::create_directories(dir.Path() / "assets" / "config");
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(dir.Path() / "assets" / "config" / "a.csv") << "id\nx\n";
  std::ofstream(dir.Path() / "secret.txt") << "outside";

  EXPECT_EQ(TextAssets::Load("config/a.csv"), "id\nx\n");
  TextAssets::Register("config/a.csv", "id\ny\n");
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "id\ny\n");
  TextAssets::Unregister("config/a.csv");
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "id\nx\n");

  EXPECT_FALSE(TextAssets::Load("config/missing.csv").has_value());
  // The file does exist one level above the root, so an empty result means the path was refused,
  // not that nothing was there.
  EXPECT_FALSE(TextAssets::Load("../secret.txt").has_value());
  EXPECT_FALSE(TextAssets::Load((dir.Path() / "secret.txt").string()).has_value());
  TextAssets::SetRoot(previousRoot);
}

// A designer's folder of edited tables stands in for config/ only; levels still come from the root,
// the override cannot be climbed out of, and clearing it reads the shipped tables again.
TEST(TextAssetsTest, ConfigRootReplacesOnlyTheTablesFolder) {
  test::TempDir dir;
  const auto previousRoot = TextAssets::Root();
  const auto assets = dir.Path() / "assets";
  const auto edited = dir.Path() / "edited";
  std::filesystem::create_directories(assets / "config");
  std::filesystem::create_directories(assets / "levels");
  std::filesystem::create_directories(edited);
  std::ofstream(assets / "config" / "a.csv") << "shipped";
  std::ofstream(assets / "config" / "only_shipped.csv") << "only shipped";
  std::ofstream(assets / "levels" / "l.json") << "level";
  std::ofstream(edited / "a.csv") << "edited";
  std::ofstream(dir.Path() / "secret.txt") << "outside";
  TextAssets::SetRoot(assets);
  // With no override set, the tables folder follows the root.
  EXPECT_EQ(TextAssets::ConfigRoot(), assets / "config");

  TextAssets::SetConfigRoot(edited);
  EXPECT_EQ(TextAssets::ConfigRoot(), edited);
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "edited");
  EXPECT_FALSE(TextAssets::Load("config/only_shipped.csv").has_value()) << "the folder replaces, not merges";
  EXPECT_EQ(TextAssets::Load("levels/l.json"), "level");
  // Measured from the edited folder, one step up lands on the existing secret.txt. The next path
  // reaches the same file when measured from assets/config, so both ways out are tried.
  EXPECT_FALSE(TextAssets::Load("config/../secret.txt").has_value());
  EXPECT_FALSE(TextAssets::Load("config/../../secret.txt").has_value());
  TextAssets::Register("config/a.csv", "registered");
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "registered");
  TextAssets::Unregister("config/a.csv");

  // An empty path removes the override. Leaving it set would redirect config/ for later tests as
  // well.
  TextAssets::SetConfigRoot({});
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "shipped");
  TextAssets::SetRoot(previousRoot);
}

}  // namespace
}  // namespace burrow
