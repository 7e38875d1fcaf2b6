/*
 * Checks that icon addresses in the resources and items tables name a sprite the game knows. The
 * fixture writes both tables to a temporary directory and keeps the known sprites in a set, and
 * Check registers the icon checks on top of the economy ones with a lookup into that set. Other
 * tables are absent, so the tests search the printout for icon messages instead of expecting a
 * clean result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/economy/economy_config_checks.hpp"
#include "game/economy/icon_config_checks.hpp"
#include "support/config_check_text.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::Printed;

// Tables whose icons are one good, one unknown and one left empty (the default picture on purpose).
class IconConfigChecksTest : public ::testing::Test {
 protected:
  // The directory has to exist before the first Write, which does not create it and would not
  // report a failure.
  IconConfigChecksTest() {
    std::filesystem::create_directories(dir.Path() / "config");
    Write("resources.csv",
          "id,maxAmount,isCargo,loadingType,iconAddress\n"
          "Scrap,100,TRUE,Unload,Icons/Scrap\nGoo,-1,FALSE,Default,Icons/Gooo");
    Write("items.csv",
          "id,type,iconAddress,parameters\n"
          "rusty_key,Key,Icons/Items/RustyKey,\nmystery,Generic,,\ncrystal,Generic,Icons/Items/Cristal,");
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir.Path() / "config" / name, std::ios::binary) << text;
  }
  std::string At(const std::string& file) const { return (dir.Path() / "config" / file).string(); }
  std::string Check() {
    ConfigCheckRegistry registry;
    AddEconomyConfigChecks(registry);
    // The lookup reads the fixture's set while the check runs, so sprites that a test inserts
    // before calling Check count as known.
    AddIconConfigChecks(registry, [this](std::string_view address) { return sprites.contains(address); });
    result = RunConfigCheck(registry, dir.Path());
    return Printed(result);
  }

  test::TempDir dir;
  // The transparent comparator lets contains take a string_view without building a string first.
  std::set<std::string, std::less<>> sprites = {"Icons/Scrap", "Icons/Items/RustyKey"};
  ConfigCheckResult result;
};

TEST_F(IconConfigChecksTest, AnUnknownIconIsOneErrorNamingTheTableRowAndColumn) {
  const std::string out = Check();
  EXPECT_NE(out.find(At("resources.csv") +
                     ":3:5: error: iconAddress of \"Goo\" names sprite \"Icons/Gooo\", which the game has no "
                     "picture for (the default picture shows)\n"),
            std::string::npos)
      << out;
  EXPECT_NE(
      out.find(At("items.csv") +
               ":4:3: error: iconAddress of \"crystal\" names sprite \"Icons/Items/Cristal\", which the "
               "game has no picture for (the default picture shows)\n"),
      std::string::npos)
      << out;
  EXPECT_EQ(out.find("Icons/Scrap"), std::string::npos) << "a registered icon is fine\n" << out;
  EXPECT_EQ(out.find("mystery"), std::string::npos) << "an empty icon asks for the default\n" << out;
  EXPECT_EQ(out.find("iconAddress of \"rusty_key\""), std::string::npos) << out;
  // Checked in the tables' own entries: each table is still counted once.
  EXPECT_EQ(result.tablesChecked, 6u) << out;
}

TEST_F(IconConfigChecksTest, KnownIconsPassAndAnUnreadableTableIsLeftToItsOwnCheck) {
  // Makes the addresses known instead of correcting the tables, which leaves no icon message from
  // either table. A message after the rewrite below could then come just from the refused row.
  sprites.insert("Icons/Gooo");
  sprites.insert("Icons/Items/Cristal");
  const std::string good = Check();
  EXPECT_EQ(good.find("iconAddress of"), std::string::npos) << good;

  // A row the reader refuses: the table's own check says so, the icons are not guessed at.
  Write("items.csv", "id,type,iconAddress,parameters\nbroken,Generic,\"Icons/Nope,");
  const std::string out = Check();
  EXPECT_EQ(out.find("iconAddress of"), std::string::npos) << out;
  // The refusal has to show up, or the missing icon message would prove nothing.
  EXPECT_NE(out.find(At("items.csv") + ":2: error: headers 4 != rows 2"), std::string::npos) << out;
}

}  // namespace
}  // namespace burrow
