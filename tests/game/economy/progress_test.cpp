/*
 * Checks how experience turns into levels, rewards, saves and level locks. Receive adds to a
 * running total and climbs one level at a time through the table; each level reached pays its
 * reward into the ResourcesSystem vault, and the experience and model signals follow when the
 * climb is over. The fixture logs these signals and the Goo balance into one list, so the tests
 * can check their order across both systems. Only the total matters on loading: the level is
 * worked out from it again and no reward is paid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "saved_level.hpp"

namespace burrow {
namespace {

using Entries = std::vector<InventoryEntry>;

// Reward rows are grouped by id, so r4 pays both Goo and Scrap. The levels refer to these ids.
ProgressConfig Progress(std::vector<ProgressLevelEntry> levels) {
  return ProgressConfig(ConfigTable(std::move(levels)),
                        InventoryEntryConfigAdapter(
                            MultiConfigTable(std::vector<InventoryConfigEntry>{{"r2", "Goo", 20},
                                                                               {"r3", "Goo", 30},
                                                                               {"r4", "Goo", 40},
                                                                               {"r4", "Scrap", 5},
                                                                               {"double", "Goo", 99}})));
}

// Levels 0 to 4 needing 0, 0, 100, 250 and 500 experience in total.
ProgressConfig FiveLevels() {
  // Levels 0 and 1 both need 0, so a player without experience is at level 1. The third column
  // names the reward for reaching a level and the fourth the cost list behind DoubleRewardsCosts.
  return Progress({{"0", 0}, {"1", 0}, {"2", 100, "r2", "double"}, {"3", 250, "r3"}, {"4", 500, "r4"}});
}

class RecordingAnalytics final : public ILevelUpAnalytics {
 public:
  void LogLevelUp(int32_t newLevel) override { levels.push_back(newLevel); }
  std::vector<int32_t> levels;
};

class ProgressSystemTest : public ::testing::Test {
 protected:
  ProgressSystemTest() { ProgressAnalyticsHooks::SetSink(&analytics); }
  ~ProgressSystemTest() override {
    // The level must stop while analytics and events still exist. They are declared after level
    // and so are destroyed before it, which would leave a running level with a sink and callbacks
    // that point at dead members.
    level.Stop();
    ProgressAnalyticsHooks::SetSink(nullptr);
  }

  // Observers are attached after the start, so nothing that happens during loading enters events.
  // They also come after the system's own level observer, which is why a reward is logged before
  // its level. Goo starts at 0, so its balance is the sum of the rewards.
  ProgressSystem& Start(ProgressConfig config = FiveLevels()) {
    level.Start(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
                    {"Scrap", true, 0, 1000, "Unload"}, {"Goo", false, 0, -1}})),
                std::make_unique<ProgressSystem>(std::move(config)));
    ProgressSystem& progress = level.Get<ProgressSystem>();
    IProgressModel& model = progress.ProgressModel();
    model.CurrentLevel().Observe(Callback<void(const int32_t&)>::Bind(
        this, [this](const int32_t& value) { events.push_back("level " + std::to_string(value)); }));
    model.XpGainedSignal().Observe(Callback<void(const int32_t&)>::Bind(
        this, [this](const int32_t& xp) { events.push_back("xp " + std::to_string(xp)); }));
    model.Observe(Callback<void(const IProgressModel&)>::Bind(this, [this](const IProgressModel& m) {
      events.push_back("model " + std::to_string(m.XpAmount()));
    }));
    // Only Goo is observed, so a Scrap reward leaves no entry in events.
    Vault().Observe("Goo", IBasicInventoryModel::OnAmountChanged::Bind(
                               this, [this](const std::string&, const int32_t& amount) {
                                 events.push_back("goo " + std::to_string(amount));
                               }));
    return progress;
  }
  IBasicInventoryModel& Vault() { return level.Get<ResourcesSystem>().VaultResources(); }

  test::SavedLevel level;
  RecordingAnalytics analytics;
  std::vector<std::string> events;
};

TEST_F(ProgressSystemTest, ExperienceRaisesTheLevelAndPaysEachLevelInOrder) {
  ProgressSystem& progress = Start();
  IProgressModel& model = progress.ProgressModel();
  EXPECT_EQ(model.CurrentLevel().Value(), 1);
  EXPECT_EQ(model.XpAmount(), 0);
  EXPECT_FALSE(level.File("progress_").has_value());

  progress.Receive(120);  // the system hears each level first and pays it
  // A total of 120 passes the 100 for level 2 but not the 250 for level 3, so there is one
  // payment, of 20.
  EXPECT_EQ(events, (std::vector<std::string>{"goo 20", "level 2", "xp 120", "model 120"}));
  EXPECT_EQ(level.File("progress_"), R"({"currentLevel":2,"xpAmount":120})");
  EXPECT_EQ(model.CurrentLevelXp(), 100);
  EXPECT_EQ(model.NextLevelXp(), 250);
  EXPECT_EQ(model.DoubleRewardsCosts(), (Entries{{"Goo", 99}}));

  events.clear();
  progress.Receive(400);
  // 120 + 400 = 520 passes both 250 and 500. Each level pays before the next is reached: Goo goes
  // 20 + 30 = 50, then 50 + 40 = 90. The experience and model events come once, after the whole
  // climb.
  EXPECT_EQ(events,
            (std::vector<std::string>{"goo 50", "level 3", "goo 90", "level 4", "xp 400", "model 520"}));
  EXPECT_EQ(level.Get<ResourcesSystem>().GetVaultResources("Scrap"), 5);
  EXPECT_EQ(model.CurrentLevelRewards(), (Entries{{"Goo", 40}, {"Scrap", 5}}));
  EXPECT_EQ(analytics.levels, (std::vector<int32_t>{2, 4}));  // one report per gain

  // Beyond the last row the total keeps growing while the level stays at 4, and both level bounds
  // give that row's 500.
  progress.Receive(10'000);
  EXPECT_EQ(model.CurrentLevel().Value(), 4);
  EXPECT_EQ(model.XpAmount(), 10'520);
  EXPECT_EQ(model.NextLevelXp(), 500);
  EXPECT_EQ(model.CurrentLevelXp(), 500);
}

// There is no level event, since the level doesn't change, but a gain of 0 still fires the other
// two signals.
TEST_F(ProgressSystemTest, GainingNothingStillNotifies) {
  ProgressSystem& progress = Start();
  progress.Receive(0);
  EXPECT_EQ(events, (std::vector<std::string>{"xp 0", "model 0"}));
  EXPECT_EQ(progress.ProgressModel().CurrentLevel().Value(), 1);
}

// A saved text with the level and experience expected after loading it.
struct LoadCase {
  const char* saved;
  int32_t level;
  int32_t xp;
};

TEST_F(ProgressSystemTest, TheLevelIsDerivedFromTheSavedExperienceAndLoadingPaysNothing) {
  // The saved level is ignored: 260 lies between 250 and 500 and gives level 3, and 99 gives level
  // 1 although the save says 4. A missing experience field counts as 0.
  const LoadCase cases[] = {
      {R"({"currentLevel":1,"xpAmount":260})", 3, 260},
      {R"({"currentLevel":4,"xpAmount":99})", 1, 99},
      {R"({"xpAmount":100})", 2, 100},
      {R"({"currentLevel":3})", 1, 0},
  };
  for (const LoadCase& c : cases) {
    // The save is read during the start, so it has to be written first.
    level.Write("progress_", c.saved);
    ProgressSystem& progress = Start();
    EXPECT_EQ(progress.ProgressModel().CurrentLevel().Value(), c.level) << c.saved;
    EXPECT_EQ(progress.ProgressModel().XpAmount(), c.xp) << c.saved;
    EXPECT_EQ(Vault().GetAmount("Goo"), 0) << c.saved;
    level.Stop();
  }
}

// Here level 1 needs 10, and the saved 5 don't reach it, so the level is 0 even though the save
// names 1.
TEST_F(ProgressSystemTest, ASaveBelowLevelOneLoadsAtLevelZero) {
  level.Write("progress_", R"({"currentLevel":1,"xpAmount":5})");
  ProgressSystem& progress = Start(Progress({{"0", 0}, {"1", 10}, {"2", 100, "r2"}}));
  EXPECT_EQ(progress.ProgressModel().CurrentLevel().Value(), 0);
}

TEST_F(ProgressSystemTest, ResetGoesBackToLevelOneAndRewritesTheSaveWithoutPaying) {
  ProgressSystem& progress = Start();
  progress.Receive(300);
  const int32_t goo = Vault().GetAmount("Goo");
  events.clear();
  progress.ResetProgress();
  // A reset fires the level and model signals but no experience signal, and moving down to level 1
  // pays nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"level 1", "model 0"}));
  EXPECT_EQ(Vault().GetAmount("Goo"), goo);
  EXPECT_EQ(level.File("progress_"), R"({"currentLevel":1,"xpAmount":0})");
  progress.Receive(120);  // climbing again pays again
  // The 300 before the reset paid 20 + 30 = 50. Level 2 is reached anew and pays its 20 again, for
  // 70 in all.
  EXPECT_EQ(Vault().GetAmount("Goo"), goo + 20);
}

// 1000 would be enough for level 4, but levels are looked up one by one. With no row for 3 the
// climb logs an error and ends at 2.
TEST_F(ProgressSystemTest, AGapInTheLevelsStopsTheClimbThere) {
  LogCapture log;
  ProgressSystem& progress = Start(Progress({{"0", 0}, {"1", 0}, {"2", 100, "r2"}, {"4", 500, "r4"}}));
  progress.Receive(1000);
  EXPECT_EQ(progress.ProgressModel().CurrentLevel().Value(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no progress row for level 3"));
}

TEST_F(ProgressSystemTest, LevelLocksOpenWhenTheLevelIsReached) {
  ProgressSystem& progress = Start();
  IPlayerLevelLockModel& lock = progress.GetModel(3);
  IPlayerLevelLockModel& open = progress.GetModel(1);
  EXPECT_FALSE(lock.IsUnlocked().Value());
  EXPECT_TRUE(open.IsUnlocked().Value());
  int lockChanges = 0;
  lock.Observe(Callback<void(const IPlayerLevelLockModel&)>::Bind(
      this, [&lockChanges](const IPlayerLevelLockModel&) { ++lockChanges; }));

  progress.Receive(120);  // level 2
  EXPECT_FALSE(lock.IsUnlocked().Value());
  EXPECT_EQ(lockChanges, 0);
  // 120 + 130 = 250 is exactly what level 3 needs, so reaching the threshold is enough. The lock
  // notifies when its own state flips, not on the earlier rise to level 2.
  progress.Receive(130);  // level 3
  EXPECT_TRUE(lock.IsUnlocked().Value());
  EXPECT_EQ(lockChanges, 1);

  // Setup can close an open lock again: the player is at level 3 and 4 is now required.
  lock.Setup(4);
  EXPECT_EQ(lock.LevelRequired().Value(), 4);
  EXPECT_FALSE(lock.IsUnlocked().Value());
}

}  // namespace
}  // namespace burrow
