#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/text_assets.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

TEST(TextAssetsTest, RegisteredTextWinsOverFilesAndRootIsNotEscaped) {
  test::TempDir dir;
  const auto previousRoot = TextAssets::Root();
  TextAssets::SetRoot(dir.Path() / "assets");
  std::filesystem::create_directories(dir.Path() / "assets" / "config");
  std::ofstream(dir.Path() / "assets" / "config" / "a.csv") << "id\nx\n";
  std::ofstream(dir.Path() / "secret.txt") << "outside";

  EXPECT_EQ(TextAssets::Load("config/a.csv"), "id\nx\n");
  TextAssets::Register("config/a.csv", "id\ny\n");
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "id\ny\n");
  TextAssets::Unregister("config/a.csv");
  EXPECT_EQ(TextAssets::Load("config/a.csv"), "id\nx\n");

  EXPECT_FALSE(TextAssets::Load("config/missing.csv").has_value());
  EXPECT_FALSE(TextAssets::Load("../secret.txt").has_value());
  EXPECT_FALSE(TextAssets::Load((dir.Path() / "secret.txt").string()).has_value());
  TextAssets::SetRoot(previousRoot);
}

}  // namespace
}  // namespace burrow
