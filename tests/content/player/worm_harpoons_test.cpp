// The worm's two launchers as the player manager switches them: the main one while the hero rides
// above ground, the tentacle one while the worm attacks from below, neither on foot; each takes its
// ring as it comes into use.
#include <gtest/gtest.h>

#include <vector>

#include "game/harpoons/harpoon_controller.hpp"
#include "player_level_fixture.hpp"

namespace burrow::test {
namespace {

// Finds the worm's launchers by object name, so the tests can compare the two in the same state.
class WormHarpoonsTest : public PlayerLevelTest {
 protected:
  HarpoonController& Launcher(const char* name) {
    std::vector<HarpoonController*> launchers;
    Worm().gameObject().GetComponentsInChildren<HarpoonController>(launchers, true);
    for (HarpoonController* launcher : launchers) {
      if (launcher->gameObject().name() == name) return *launcher;
    }
    // ADD_FAILURE does not stop the test, and a reference must still be returned, so the first
    // launcher stands in. That needs the worm to have at least one.
    ADD_FAILURE() << "no launcher " << name;
    return *launchers.front();
  }
  HarpoonController& Main() { return Launcher("MainHarpoon"); }
  HarpoonController& Tentacle() { return Launcher("TentacleHarpoon"); }
};

TEST_F(WormHarpoonsTest, EachLauncherWorksOnlyInItsOwnStateWhileTheHeroRides) {
  RunFor(0.1f);
  // Asserted rather than expected because the next lines go through the model.
  ASSERT_NE(Main().Model(), nullptr);
  EXPECT_FALSE(Main().Model()->IsUndergroundAttack());
  EXPECT_TRUE(Tentacle().Model()->IsUndergroundAttack());
  EXPECT_FALSE(Main().IsActive()) << "on foot";
  EXPECT_FALSE(Tentacle().IsActive()) << "on foot";

  Mount();
  EXPECT_TRUE(Main().IsActive());
  EXPECT_FALSE(Tentacle().IsActive());
  // The ring is taken when the launcher comes into use: it must follow the worm and be as wide as
  // this launcher's own range.
  EXPECT_EQ(Main()._rangeDecal->Target(), &Worm()) << "the main launcher took its ring";
  EXPECT_FLOAT_EQ(Main()._rangeDecal->Radius(), Main().Model()->MaxRange());

  Dive();
  // Riding alone is not enough: while the worm waits underground neither launcher works.
  EXPECT_FALSE(Main().IsActive()) << "underground";
  EXPECT_FALSE(Tentacle().IsActive());
  ASSERT_TRUE(RunUntil([&] { return worm->CurrentState().Value() == WormState::Attacking; }, 3.5f));
  EXPECT_FALSE(Main().IsActive());
  EXPECT_TRUE(Tentacle().IsActive());
  EXPECT_EQ(Tentacle()._rangeDecal->Target(), &Worm()) << "the tentacle launcher took its ring";
  // Covers both the attack and the cool-down, for which the dive test allows 3 and 2 seconds.
  ASSERT_TRUE(RunUntil([&] { return worm->CurrentState().Value() == WormState::AboveGround; }, 5.0f));
  EXPECT_TRUE(Main().IsActive());
  EXPECT_FALSE(Tentacle().IsActive());

  // The worm is above ground here, so only the dismounting can account for the main launcher
  // stopping.
  manager->ChangeNavigationType(NavigationType::Dismounted, nullptr, false);
  EXPECT_FALSE(Main().IsActive());
  EXPECT_FALSE(Tentacle().IsActive());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

TEST_F(WormHarpoonsTest, HooksAreReadyBeforeTheHeroMounts) {
  RunFor(0.1f);
  // Nobody has mounted yet, but each launcher already holds as many hooks as its model allows at
  // once.
  EXPECT_EQ(Main().Hooks().size(), static_cast<size_t>(Main().Model()->ConcurrentCount()));
  EXPECT_EQ(Tentacle().Hooks().size(), static_cast<size_t>(Tentacle().Model()->ConcurrentCount()));
  // Without this the size checks would also pass with no hooks and a count of zero.
  EXPECT_FALSE(Main().Hooks().empty());
}

}  // namespace
}  // namespace burrow::test
