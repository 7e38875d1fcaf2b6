/*
 * Runs each cheat of a small level and checks its effect on the system that owns it. Two UIs are
 * used: the scripted one, to check the questions asked and to choose the answers, and the cheat
 * system itself, as when a cell in the cheat window is tapped. The window's view model is checked
 * against the same entry list, so cell indices follow the order of that list. A last test covers
 * the switch that decides whether cheats are shown in debug and release builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "cheat_level.hpp"
#include "engine/log/log_capture.hpp"
#include "game/cheats/cheat_switch.hpp"
#include "game/cheats/cheat_window_view_model.hpp"

namespace burrow {
namespace {

// "# title" for a heading, "name: tooltip" for a cheat.
std::vector<std::string> Describe(const std::vector<ICheatListEntry>& entries) {
  std::vector<std::string> rows;
  for (const ICheatListEntry& entry : entries) {
    if (const auto* title = std::get_if<CheatTitle>(&entry)) {
      rows.push_back("# " + title->Title);
    } else {
      // std::get throws if the entry is neither a title nor a cheat, so a new kind of entry would
      // fail here rather than be listed wrongly.
      const auto& cheat = std::get<CheatEntry>(entry);
      rows.push_back(cheat.Name + ": " + cheat.Tooltip);
    }
  }
  return rows;
}

class CheatSystemTest : public ::testing::Test {
 protected:
  test::CheatLevel level;
  test::ScriptedCheatUi ui;
  LogCapture log;
};

// The order comes from CheatLevel's Start call. Systems without cheats, such as navigation and
// attributes, leave no heading, and the resource group has one row for each configured resource.
TEST_F(CheatSystemTest, CollectsEveryGroupInTheSystemsRegistrationOrder) {
  EXPECT_EQ(Describe(level.Cheats().CheatEntries()),
            (std::vector<std::string>{
                "# Save Cheats",
                "Clear Save: Clears your save file, be careful though!",
                "# ResourceCheats",
                "Gain Scrap: Grants a user specified amount of Scrap.",
                "Gain Goo: Grants a user specified amount of Goo.",
                "# ProgressCheats",
                "Gain XP: Grants a user specified amount of XP.",
                "Reset Level: Resets user level and xp to 0.",
                "# ItemCheats",
                "Gain Item: Grants the user a specified amount of a specific item.",
                "# UpgradeCheats",
                "Set Upgrade: Sets a specific upgrade to the selected entry.",
                "# HeroCheats",
                "Set Health: Sets the heroes current health to the specified value.",
            }));
}

TEST_F(CheatSystemTest, WindowViewModelHasOneCellPerRowAndOnlyCheatsAreActionable) {
  CheatWindowViewModel window(level.Cheats());
  EXPECT_EQ(window.Title(), "Cheats");
  // Headings take up indices too: 0 is "Save Cheats", 1 "Clear Save", 2 "ResourceCheats", 3 "Gain
  // Scrap" and 4 "Gain Goo".
  const auto& cells = window.CheatViewModels();
  ASSERT_EQ(cells.size(), level.Cheats().CheatEntries().size());
  EXPECT_EQ(cells[0]->Title(), "Save Cheats");
  EXPECT_FALSE(cells[0]->IsActionable());
  EXPECT_EQ(cells[4]->Title(), "Gain Goo");
  EXPECT_EQ(cells[4]->Tooltip(), "Grants a user specified amount of Goo.");
  EXPECT_TRUE(cells[4]->IsActionable());
  // A heading's command is there and does nothing.
  cells[0]->CheatCommand().Execute();
  // Running a cheat logs this line, as the next test shows, so its absence means the heading ran
  // nothing.
  EXPECT_FALSE(log.Contains(LogLevel::Info, "CheatSystem: ran cheat"));
}

// The tap path: the cell's command runs the cheat with the cheat system as its UI, whose text entry
// submits the starting value at once.
TEST_F(CheatSystemTest, TappingGainScrapGrantsTenThousandScrapToTheVaultAtOnce) {
  CheatWindowViewModel window(level.Cheats());
  window.CheatViewModels()[3]->CheatCommand().Execute();
  EXPECT_EQ(level.Get<ResourcesSystem>().GetVaultResources("Scrap"), 10000);
  EXPECT_EQ(level.Get<ResourcesSystem>().GetVaultResources("Goo"), 0);
  // The cheat system's own text entry logs this error and still submits the starting value, which
  // is where the 10000 comes from.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TODO - Implement a number input view"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "CheatSystem: ran cheat \"Gain Scrap\""));
}

TEST_F(CheatSystemTest, SetHealthThroughTheCheatSystemKillsTheHeroAndRespawnsIt) {
  // The cheat system is passed as the UI, so the health set is the cheat's starting value, and
  // that alone is enough to bring about a respawn.
  level.Cheats().RunCheat(level.Cheats(), level.Cheat("Set Health"));
  EXPECT_NE(std::find(level.events.begin(), level.events.end(), "respawn"), level.events.end());
}

// `textAnswer` is unset, so the UI submits the starting value 1000, and the same number must
// arrive as XP.
TEST_F(CheatSystemTest, GainXpAsksForANumberAndGrantsIt) {
  level.Cheats().RunCheat(ui, level.Cheat("Gain XP"));
  EXPECT_EQ(ui.asked, (std::vector<std::string>{"text Amount = 1000 [^0-9]"}));
  EXPECT_EQ(level.Get<ProgressSystem>().ProgressModel().XpAmount(), 1000);
}

// The scripted UI does not apply the digit limit, so "12a" reaches the cheat. It must be refused
// as a whole; granting the leading 12 would fail the check for 0.
TEST_F(CheatSystemTest, AnAmountThatIsNotANumberIsReportedAndGrantsNothing) {
  ui.textAnswer = "12a";
  level.Cheats().RunCheat(ui, level.Cheat("Gain Scrap"));
  EXPECT_EQ(level.Get<ResourcesSystem>().GetVaultResources("Scrap"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Gain Scrap\" text \"12a\" is not a whole number"));
}

// The same cheat runs twice: declined, it leaves the 300 XP in place; confirmed, it brings them to
// 0. The questions are compared after the first run because `asked` keeps growing.
TEST_F(CheatSystemTest, ResetLevelOnlyResetsOnConfirmation) {
  level.Get<ProgressSystem>().Receive(300);
  level.Cheats().RunCheat(ui, level.Cheat("Reset Level"));
  EXPECT_EQ(ui.asked,
            (std::vector<std::string>{
                "confirm Are you sure? / This will reset your account level and xp to 0. / Yup! / Cancel"}));
  EXPECT_EQ(level.Get<ProgressSystem>().ProgressModel().XpAmount(), 300);
  ui.confirm = true;
  level.Cheats().RunCheat(ui, level.Cheat("Reset Level"));
  EXPECT_EQ(level.Get<ProgressSystem>().ProgressModel().XpAmount(), 0);
}

// Two questions are chained: the list's answer picks the item, then the text entry gives the
// amount. The options arrive as bait, key_red although the config lists key_red first.
TEST_F(CheatSystemTest, GainItemOffersSortedItemNamesThenGrantsTheAmount) {
  ui.choice = [](const std::vector<std::string>&) { return std::string("key_red"); };
  ui.textAnswer = "3";
  level.Cheats().RunCheat(ui, level.Cheat("Gain Item"));
  EXPECT_EQ(ui.lastOptions, (std::vector<std::string>{"bait", "key_red"}));
  EXPECT_EQ(ui.asked, (std::vector<std::string>{"list Select Item sorted", "text Select Amount = 1 [^0-9]"}));
  EXPECT_EQ(level.Get<ItemSystem>().PlayerInventory().GetAmount("key_red"), 3);
  EXPECT_EQ(level.Get<ItemSystem>().PlayerInventory().GetAmount("bait"), 0);
}

TEST_F(CheatSystemTest, SetUpgradeMarksEachUpgradesCurrentLevelAndSetsTheChosenOne) {
  // Moves hero_damage off its first level, so the CURRENT mark has to follow each upgrade's own
  // level: 1 here, and still 0 for hero_health.
  level.Get<UpgradesSystem>().GetUpgradeByType("hero_damage")->SetLevel(1);
  // The answer repeats an offered option word for word, without the CURRENT suffix, because level
  // 2 is not the current one.
  ui.choice = [](const std::vector<std::string>&) { return std::string("hero_damage Lv 2 - hero_damage"); };
  level.Cheats().RunCheat(ui, level.Cheat("Set Upgrade"));
  EXPECT_EQ(ui.lastOptions, (std::vector<std::string>{
                                "hero_damage Lv 0 - hero_damage",
                                "hero_damage Lv 1 - hero_damage - CURRENT",
                                "hero_damage Lv 2 - hero_damage",
                                "hero_health Lv 0 - hero_health - CURRENT",
                                "hero_health Lv 1 - hero_health",
                            }));
  EXPECT_EQ(level.Get<UpgradesSystem>().GetUpgradeByType("hero_damage")->Level(), 2);
  EXPECT_EQ(level.Get<UpgradesSystem>().GetUpgradeByType("hero_health")->Level(), 0);
}

// `ui.confirm` is false here, so the cheat takes effect without waiting for a confirmation.
TEST_F(CheatSystemTest, ClearSaveDisablesTheSaveSystem) {
  level.Cheats().RunCheat(ui, level.Cheat("Clear Save"));
  EXPECT_FALSE(level.Get<SaveSystem>().IsEnabled());
}

// A release build reaches the cheats only when the run asked for them; a debug build always does.
TEST(CheatSwitchTest, ShowShopInADebugBuildOrWhenTheRunAsksForCheats) {
#ifdef NDEBUG
  constexpr bool kDebugBuild = false;
#else
  constexpr bool kDebugBuild = true;
#endif
  CheatSwitch::SetRequested(true);
  EXPECT_TRUE(CheatSwitch::ShowShop());
  // The request is static state shared by the whole test run, so the test ends with it switched
  // off. Without a request the answer depends on NDEBUG alone.
  CheatSwitch::SetRequested(false);
  EXPECT_EQ(CheatSwitch::ShowShop(), kDebugBuild);
}

}  // namespace
}  // namespace burrow
