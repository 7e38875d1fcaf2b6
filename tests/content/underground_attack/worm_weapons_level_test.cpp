// The worm weapons test level played with no input: the hero starts on a mount point and rides the
// worm parked over an open hole (level 2, upgrade 1, 3 s) with eight crawlers wandering around it.
// The worm dives with its timer shown, strikes after 3 s, the crawlers it catches die in the
// explosion (or to the tentacle before it), it pops back out and the main harpoon kills the
// crawlers that come back. The level's barbed hooks let a hit finish a crawler before the pull
// drags it into the worm's ram, which would otherwise take every such kill.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/economy/progress_system.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/harpoons/harpoon_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/underground_attack/underground_attack_hole_controller.hpp"
#include "game/underground_attack/underground_attack_system.hpp"
#include "game/worm/worm_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 1200;

TEST(WormWeaponsLevelTest, WithNoInputTheWormDivesStrikesAtThreeSecondsAndPopsBackWithKills) {
  TempDir dir;
  LogCapture log;
  PersistentData::SetRoot(dir.Path());
  Random::Default().Seed(Random::DEFAULT_SEED);
  {
    Engine engine;
    const LevelSceneResult result = LoadLevel(engine, "levels/worm_weapons_test.json");
    ASSERT_TRUE(result.loaded);
    for (const auto& problem : result.problems) ADD_FAILURE() << problem;
    engine.Tick(kFrame);
    auto* manager = engine.scene().FindObjectOfType<PlayerManager>();
    auto* worm = engine.scene().FindObjectOfType<WormController>();
    auto* hole = engine.scene().FindObjectOfType<UndergroundAttackHoleController>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(worm, nullptr);
    ASSERT_NE(hole, nullptr);
    Context& context = *LevelContext::GetContext();
    auto& tallies = *context.GetInstanceByType<UndergroundAttackSystem>();
    auto& enemies = *context.GetInstanceByType<EnemySystem>();
    const auto& launchers = context.GetInstanceByType<HarpoonSystem>()->Tallies();
    const auto tally = [&](std::string_view rowId) -> const HarpoonTally* {
      for (const HarpoonTally& each : launchers)
        if (each.rowId == rowId) return &each;
      return nullptr;
    };

    int mountedAt = -1, diveAt = -1, attackAt = -1, popBackAt = -1;
    bool timerShown = false;
    int killsAtPopBack = 0, caughtAtPopBack = 0, frozenAfterPopBack = 0;
    int64_t tentacleKillsAtPopBack = 0, harpoonKillsAtPopBack = 0;
    for (int frame = 1; frame < kFrames; ++frame) {
      engine.Tick(kFrame);
      const WormState state = worm->CurrentState().Value();
      if (mountedAt < 0 && manager->IsMounted()) mountedAt = frame;
      if (diveAt < 0 && state == WormState::Underground) diveAt = frame;
      if (diveAt >= 0 && attackAt < 0 && hole->TimerView() != nullptr) timerShown = true;
      if (diveAt >= 0 && attackAt < 0 && state == WormState::Attacking) attackAt = frame;
      if (attackAt >= 0 && popBackAt < 0 && state != WormState::Attacking) {
        popBackAt = frame;
        killsAtPopBack = tallies.Kills();
        caughtAtPopBack = tallies.Caught();
        if (const HarpoonTally* tentacle = tally("Tentacle")) tentacleKillsAtPopBack = tentacle->kills;
        if (const HarpoonTally* harpoon = tally("Harpoon")) harpoonKillsAtPopBack = harpoon->kills;
        for (EnemyController* enemy : enemies.AllEnemies())
          frozenAfterPopBack += enemy->IsDisconnected() ? 1 : 0;
      }
    }
    EXPECT_GE(mountedAt, 0);
    ASSERT_GE(diveAt, 0) << "the worm never dived";
    EXPECT_TRUE(timerShown);
    ASSERT_GE(attackAt, 0) << "the worm never struck";
    EXPECT_NEAR((attackAt - diveAt) * kFrame, 3.0f, 2.0f * kFrame);
    ASSERT_GE(popBackAt, 0) << "the worm never popped back";
    EXPECT_GE(caughtAtPopBack, 1);
    // A crawler has 30 health against 65: every one caught dies in the explosion.
    EXPECT_GE(killsAtPopBack, 1);
    // While the worm attacks only the pit and the tentacle hurt: between them every capture is dead.
    EXPECT_GE(killsAtPopBack + tentacleKillsAtPopBack, caughtAtPopBack);
    const HarpoonTally* harpoon = tally("Harpoon");
    ASSERT_NE(harpoon, nullptr);
    EXPECT_GE(harpoon->kills - harpoonKillsAtPopBack, 1)
        << "the main harpoon killed nothing after the pop-back";
    EXPECT_EQ(frozenAfterPopBack, 0);
    EXPECT_GT(context.GetInstanceByType<ProgressSystem>()->ProgressModel().XpAmount(), 50);
    engine.Quit();
  }
  PersistentData::SetRoot({});
  bool tallied = false;
  for (const std::string& line : log.Messages(LogLevel::Info)) {
    int attacks = 0, caught = 0, kills = 0;
    if (std::sscanf(line.c_str(), "UndergroundAttackSystem: %d attacks, %d caught, %d kills", &attacks,
                    &caught, &kills) == 3) {
      tallied = attacks >= 1 && caught >= 1 && kills >= 1;
    }
  }
  EXPECT_TRUE(tallied) << "no tally line with attacks, caught and kills";
}

}  // namespace
}  // namespace burrow::test
