// Drops from the hero's death to their end: what they hold, how long they last, how the cargo comes
// back, and the objects and arrows they leave behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation.hpp"
#include "game/poi/poi_controller.hpp"
#include "game/worm/nav_mesh_area.hpp"
#include "hero_drop_fixture.hpp"

namespace burrow::test {
namespace {

class HeroDropSystemTest : public HeroDropFixture {};

// The cargo is filled Bolts first and read back by index, so this fixes both the amounts and the
// order of the stacks. The starting cargo is emptied in the same call as the death, before any
// frame runs, while the drop itself is looked for only after one.
TEST_F(HeroDropSystemTest, DeathWithCargoLeavesADropHoldingEveryStackInCargoOrder) {
  Start();
  Carry("Bolts", 4);
  Carry("Scrap", 30);
  player.heroPosition = {5.0f, 0.0f, -2.0f};
  Die();
  EXPECT_EQ(cargo->GetAmount("Scrap"), 0) << "the cargo itself is lost at death";
  // On a first death there is no pooled object to reuse, so the drop's object appears during the
  // next frame. Checking for it right after Die() would be too early.
  Frame();
  ASSERT_EQ(ActiveDrops().size(), 1u);
  ASSERT_EQ(added, ActiveDrops());
  HeroDropController& drop = *added.front();
  // No navigation mesh here: the drop lies at the death point itself.
  EXPECT_EQ(drop.transform().position(), glm::vec3(5.0f, 0.0f, -2.0f));
  const auto loot = drop.Model()->Loot();
  ASSERT_EQ(loot.size(), 2u);
  EXPECT_EQ(loot[0].EntityId(), "Bolts");
  EXPECT_EQ(loot[0].Amount(), 4);
  EXPECT_EQ(loot[1].EntityId(), "Scrap");
  EXPECT_EQ(loot[1].Amount(), 30);
  for (const LootModel& stack : loot) {
    EXPECT_EQ(stack.Type(), DropType::Resource);
    EXPECT_EQ(stack.LootPrefab(), kDropLootAddress);
    // Minimum and maximum are the same constant, so every stack has one fixed collecting time and
    // no random spread.
    EXPECT_FLOAT_EQ(stack.MinTimeToCollect(), HeroDropSystem::TIME_TO_COLLECT);
    EXPECT_FLOAT_EQ(stack.MaxTimeToCollect(), HeroDropSystem::TIME_TO_COLLECT);
    EXPECT_TRUE(stack.CanSplit());
    EXPECT_FALSE(stack.NoDelay());
  }
  EXPECT_THAT(events, ::testing::Contains("respawn")) << "the death sequence runs on after the drop";
}

// Sand (the worm's ground) west of x = 9.6 and a platform east of x = 10.4; the mesh keeps half a
// unit off every edge, so from x = 10 each ground is 0.9 away.
class HeroDropGroundTest : public HeroDropFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The gap runs from 9.6 to 10.4, so x = 10 is 0.4 from either edge, plus the half unit the mesh
  // keeps off: 0.9 both ways. With equal distances, only the choice of area can decide the side.
  void BuildGround() {
    NavMeshSource source;
    source.surfaces.push_back(
        NavSurface{{{0, 0}, {9.6f, 0}, {9.6f, 10}, {0, 10}}, 0.0f, NavMeshArea::Worm, "sand"});
    source.surfaces.push_back(
        NavSurface{{{10.4f, 0}, {20, 0}, {20, 10}, {10.4f, 10}}, 0.0f, NavMeshArea::Platform, "platform"});
    Navigation::Get(engine).BuildMesh(source);
  }
};

TEST_P(HeroDropGroundTest, ADropLiesOnTheGroundOfHowTheHeroDied) {
  const bool mounted = GetParam();
  BuildGround();
  Start();
  Carry("Scrap", 5);
  player.mounted = mounted;
  // Both actors stand on the same point, so the two cases differ in the mounted flag alone and not
  // in where the death happened.
  player.heroPosition = player.wormPosition = {10.0f, 0.0f, 5.0f};
  Die();
  Frame();
  ASSERT_EQ(added.size(), 1u);
  const glm::vec3 at = added.front()->transform().position();
  if (mounted) {
    EXPECT_LT(at.x, 9.6f) << "on the sand";
  } else {
    EXPECT_GT(at.x, 10.4f) << "on the platform";
  }
  // The nearest point of either ground lies straight across the gap, so the move to it changes x
  // and leaves z at 5.
  EXPECT_NEAR(at.z, 5.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Riding, HeroDropGroundTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Mounted") : std::string("OnFoot");
                         });

TEST_F(HeroDropSystemTest, DeathWithAnEmptyCargoLeavesNoDrop) {
  Start();
  Die();
  // Half a second is many frames more than an object needs to appear, so a drop that came late
  // would still be caught.
  RunFor(0.5f);
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(container.childCount(), 0) << "no drop object is even made";
  EXPECT_THAT(events, ::testing::Contains("respawn"));
}

TEST_F(HeroDropSystemTest, ASixtySecondDropIsGoneBySixtyPointZeroFiveWithItsLoot) {
  Start(60.0f);
  Carry("Scrap", 30);
  Die();
  // At 60 frames a second, 3597 frames are 59.95 s and the 6 further ones make 60.05 s. The checks
  // stand on either side of 60 s rather than on it, because summed float frame times need not land
  // exactly there.
  Frames(3597);  // 59.95 s
  ASSERT_EQ(ActiveDrops().size(), 1u);
  EXPECT_TRUE(removed.empty());
  Frames(6);  // 60.05 s
  EXPECT_TRUE(ActiveDrops().empty());
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed.front(), added.front());
  EXPECT_EQ(drops->LiveDropCount(), 0u);
  EXPECT_TRUE(ActiveLoot().empty()) << "a drop that runs out takes its loot with it";
  EXPECT_EQ(cargo->GetAmount("Scrap"), 0);
}

TEST_F(HeroDropSystemTest, TwoDeathsLeaveTwoDropsWithTheirOwnCountdowns) {
  Start(60.0f);
  Carry("Scrap", 10);
  Die();
  RunFor(20.0f);
  // The first death emptied the cargo, so the second drop holds 7 and not 17. The different amount
  // also tells the two drops apart further down.
  Carry("Scrap", 7);
  player.heroPosition = {-4.0f, 0.0f, 0.0f};
  Die();
  Frame();
  ASSERT_EQ(ActiveDrops().size(), 2u);
  // The first drop has now lived 20 + 40.5 s and one frame, just over 60.5 s, and is gone. The
  // second has lived about 40.52 s, which leaves 19.48 s, shown as whole seconds: "19s".
  RunFor(40.5f);
  ASSERT_EQ(removed.size(), 1u) << "the first drop ran out, the second has 19 s left";
  EXPECT_EQ(removed.front(), added[0]);
  ASSERT_EQ(ActiveDrops().size(), 1u);
  EXPECT_EQ(ActiveDrops().front()->Model()->Loot()[0].Amount(), 7);
  EXPECT_EQ(Countdown(*ActiveDrops().front()), "19s");
}

TEST_F(HeroDropSystemTest, CollectingBurstsTheCargoOutAsLootThatFliesBackToTheHero) {
  Start();
  Carry("Scrap", 30);
  Carry("Bolts", 4);
  player.heroPosition = {2.0f, 0.0f, 2.0f};
  Die();
  EXPECT_EQ(cargo->GetAmount("Scrap"), 0);
  Frame();
  ASSERT_EQ(added.size(), 1u);
  added.front()->Interact();
  added.front()->Interact();  // the zone firing twice gives nothing more
  Frame();                    // the loot objects are made; the freed drop is taken away
  EXPECT_TRUE(ActiveDrops().empty());
  EXPECT_EQ(ActiveLoot().size(), 2u);
  // The amounts return only when the loot reaches the hero, not at Interact(), so the flight needs
  // time before the cargo is read.
  RunFor(3.0f);
  EXPECT_EQ(cargo->GetAmount("Scrap"), 30);
  EXPECT_EQ(cargo->GetAmount("Bolts"), 4);
  EXPECT_TRUE(ActiveLoot().empty());
}

TEST_F(HeroDropSystemTest, AFreedDropGoesOnTheNextFrameAndItsObjectServesTheNextDeath) {
  Start();
  Carry("Scrap", 5);
  Die();
  Frame();
  ASSERT_EQ(added.size(), 1u);
  // The pointer is kept to compare with the object that serves the second death. It stays usable
  // after the drop ends because the object is switched off and reused, not destroyed.
  HeroDropController* first = added.front();
  added.front()->Interact();
  EXPECT_TRUE(first->gameObject().activeSelf()) << "taken away by the drop system's next update";
  EXPECT_TRUE(removed.empty());
  Frame();
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(first->Model(), nullptr);

  RunFor(1.0f);  // the loot is back in the cargo
  ASSERT_EQ(cargo->GetAmount("Scrap"), 5);
  Die();
  ASSERT_EQ(added.size(), 2u) << "a pooled object is served at once";
  EXPECT_EQ(added[1], first);
  EXPECT_TRUE(first->gameObject().activeSelf());
  ASSERT_NE(first->Model(), nullptr);
  EXPECT_EQ(first->Model()->Loot()[0].Amount(), 5);
  // Drops are counted by their component, so other children of the container do not disturb the
  // number.
  int dropObjects = 0;
  for (int i = 0; i < container.childCount(); ++i)
    dropObjects += container.GetChild(i)->gameObject().GetComponent<HeroDropController>() != nullptr ? 1 : 0;
  EXPECT_EQ(dropObjects, 1) << "no second drop object is made";
}

// The capture starts before the level so that the warning is caught whenever it is logged. The
// drop is still there after 89 s and gone by 90.5 s, which places the lifetime used instead of 0
// between the two.
TEST_F(HeroDropSystemTest, ALifetimeThatIsNoPositiveNumberIsReportedAndTheDropLastsTheLootTime) {
  LogCapture log;
  Start(0.0f);
  Carry("Scrap", 5);
  Die();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "HeroDropSystem: drop lifetime 0 is not a positive number"));
  RunFor(89.0f);
  EXPECT_EQ(ActiveDrops().size(), 1u);
  RunFor(1.5f);
  EXPECT_TRUE(ActiveDrops().empty());
}

TEST_F(HeroDropSystemTest, CargoWithoutAPickUpObjectIsReportedAndTheRestIsKept) {
  LogCapture log;
  Start();
  // Glass is carried before Scrap, so the stack left out would have been the first. Scrap moving
  // up to index 0 shows that no empty place is kept for it.
  Carry("Glass", 3);
  Carry("Scrap", 6);
  Die();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "HeroDropSystem: resource 'Glass' has no prefabAddress"));
  Frame();
  ASSERT_EQ(added.size(), 1u);
  ASSERT_EQ(added.front()->Model()->Loot().size(), 1u);
  EXPECT_EQ(added.front()->Model()->Loot()[0].EntityId(), "Scrap");
}

TEST_F(HeroDropSystemTest, TheHudPointsAtEachDropUntilItIsTakenAway) {
  Start();
  GameObject& poiObject = engine.scene().CreateGameObject("POIController");
  POIController& poi = poiObject.AddComponent<POIController>();
  Frame();  // the arrows start and listen to the drops
  Carry("Scrap", 5);
  Die();
  Frame();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_NE(poi.DropArrow(added.front()->transform()), nullptr);
  added.front()->Interact();
  Frame();
  // The transform is still a valid key here: the drop's object has gone back to the pool, and only
  // its arrow is gone.
  EXPECT_EQ(poi.DropArrow(added.front()->transform()), nullptr);
  EXPECT_EQ(poi.ArrowCount(), 0u);
}

}  // namespace
}  // namespace burrow::test
