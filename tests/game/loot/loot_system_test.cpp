/*
 * Tests how dropped loot is laid out, drawn to the hero, collected or left to vanish, by running
 * whole frames and reading the outcome. Most tests call Start, place the hero, drop stacks and run
 * to a chosen moment. A piece is made on the first frame after the drop, waits 0.5 s for the
 * magnet unless its stack has no delay, then flies with its size held in the planned cargo until
 * it arrives. A hero far away keeps the magnet out of the tests on placing, rolling and
 * despawning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/log/log_capture.hpp"
#include "loot_fixture.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::LootFixture;
using test::LootWorld;

constexpr glm::vec3 kFarAway{100.0f, 0.0f, 100.0f};

class LootTest : public LootFixture, public ::testing::Test {
 protected:
  // Counts the cargo-full warnings.
  void CountFails() {
    // Subscribes to the loot system of the running level, so it has to come after Start.
    Loot().CollectFailSignal().Observe(Callback<void()>::Bind(this, [this] { ++fails; }));
  }
  // Every value the planned cargo size takes.
  void RecordPlanned() {
    Loot().PlannedCargoSize().Observe(Callback<void(const int32_t&)>::Bind(
        &planned, [this](const int32_t& value) { planned.push_back(value); }));
  }

  int fails = 0;
  std::vector<int32_t> planned;
};

TEST_F(LootTest, StacksDroppedTogetherSitEvenlyOnACircleOfRadiusOne) {
  Start();
  player.heroPosition = kFarAway;
  const glm::vec3 centre{5.0f, 0.0f, -2.0f};
  const std::vector<LootModel> stacks{Scrap(1), Scrap(2), Scrap(3)};
  Loot().DropLoot(centre, stacks);
  RunFor(test::kFrame);

  const std::vector<LootController*> loot = Active();
  ASSERT_EQ(loot.size(), 3u);
  std::vector<glm::vec3> offsets;
  for (LootController* piece : loot) offsets.push_back(piece->transform().position() - centre);
  // Stack k on slot k: the first along +x.
  for (LootController* piece : loot) {
    // Size 1 picks out the first stack whatever order Active() returns.
    if (piece->Size() != 1) continue;
    EXPECT_NEAR(glm::distance(piece->transform().position(), centre + glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  }

  for (size_t i = 0; i < offsets.size(); ++i) {
    EXPECT_NEAR(glm::length(offsets[i]), 1.0f, 1e-5f);
    EXPECT_NEAR(offsets[i].y, 0.0f, 1e-6f);
    // Both offsets have length 1, so their dot product is the cosine of the angle, -0.5 at 120
    // degrees. With three pieces the wrap-around covers every pair, so their order doesn't matter.
    const glm::vec3& next = offsets[(i + 1) % offsets.size()];
    EXPECT_NEAR(glm::dot(offsets[i], next), std::cos(glm::radians(120.0f)), 1e-5f) << "120 degrees apart";
  }
}

// Nothing may be lost: 7 carried plus 5 dropped is 12, which ends as 10 and 2 when the stack
// splits and stays 7 and 5 when it can't.
struct SplitCase {
  const char* what;
  bool canSplit;
  int32_t cargoAfter;   // once the flying part has arrived
  int32_t lyingAmount;  // what is left on the ground where the stack lay
};

class LootSplitTest : public LootTest, public ::testing::WithParamInterface<SplitCase> {};

// Three units of room and a stack of five.
TEST_P(LootSplitTest, AStackTooBigForTheRoomLeftSplitsOrWaitsSilently) {
  const SplitCase& c = GetParam();
  Start(LootWorld{.cargoCapacity = 10});
  Resources().PlayerCollectResources("Scrap", 7);
  CountFails();
  player.heroPosition = glm::vec3(0.0f);
  const std::vector<LootModel> stack{Scrap(5, c.canSplit)};
  Loot().DropLoot({1.0f, 0.0f, 0.0f}, stack);
  // A lone stack takes the first slot, one unit along +x from the drop point.
  const glm::vec3 slot{2.0f, 0.0f, 0.0f};
  // The magnet delay, the flight (2 units at 9..10 units a second); not yet the remainder's delay.
  RunFor(0.9f);

  // The trip ends at about 0.72 s: 0.5 s of delay and at most 2 / 9 s of flight. The remainder's
  // own delay starts at the split and ends near 1.0 s, after which the full cargo would warn.
  EXPECT_EQ(Resources().CargoSize().Value(), c.cargoAfter);
  EXPECT_EQ(fails, 0) << "a split or a wait is no cargo-full warning";
  EXPECT_EQ(Loot().PlannedCargoSize().Value(), 0);
  const std::vector<LootController*> lying = Active();
  ASSERT_EQ(lying.size(), 1u);
  EXPECT_EQ(lying[0]->Size(), c.lyingAmount);
  EXPECT_NEAR(glm::distance(lying[0]->transform().position(), slot), 0.0f, 1e-5f);
  EXPECT_FALSE(lying[0]->IsInRange());
}

INSTANTIATE_TEST_SUITE_P(Room, LootSplitTest,
                         ::testing::Values(SplitCase{"splits 3 plus 2", true, 10, 2},
                                           SplitCase{"cannot split stays whole", false, 7, 5}),
                         test::NameFromWhat{});

TEST_F(LootTest, AFullCargoWarnsEveryFrameTheHeroIsNearAndTheLootStays) {
  Start(LootWorld{.cargoCapacity = 10});
  Resources().PlayerCollectResources("Scrap", 10);
  CountFails();
  player.heroPosition = glm::vec3(0.0f);
  const std::vector<LootModel> stack{Scrap(4)};
  Loot().DropLoot({1.0f, 0.0f, 0.0f}, stack);
  RunFor(0.5f + test::kFrame);  // made, then the delay
  // Counting from here keeps the exact frame of the first warning out of the test.
  const int afterDelay = fails;
  RunFor(10 * test::kFrame);
  EXPECT_EQ(fails - afterDelay, 10);
  ASSERT_EQ(Active().size(), 1u);
  EXPECT_FALSE(Active()[0]->IsInRange());
  EXPECT_EQ(Resources().CargoSize().Value(), 10);

  // Out of the magnet's reach the loot waits without a word.
  player.heroPosition = kFarAway;
  const int before = fails;
  RunFor(0.5f);
  EXPECT_EQ(fails, before);

  // Room again (unloaded at the vault): it comes.
  Resources().LoadUnloadCargo(true);
  player.heroPosition = glm::vec3(0.0f);
  // The flight needs under a quarter of a second, but a fresh delay of 0.5 s would leave no time
  // to arrive, so coming back into reach must not start the wait again.
  RunFor(0.5f);
  EXPECT_EQ(Resources().CargoSize().Value(), 4);
  EXPECT_TRUE(Active().empty());
}

TEST_F(LootTest, TheFlightReservesItsSizeAndGivesItBackOnArrivalOrWhenTakenAway) {
  // There is room for both stacks, and the magnet is slow enough that one unit takes at least half
  // a second, so both are still flying when the planned size is read.
  Start(LootWorld{.cargoCapacity = 40, .magnetSpeed = 2.0f});
  RecordPlanned();
  player.heroPosition = glm::vec3(0.0f);
  const std::vector<LootModel> stacks{Scrap(6), Scrap(9)};
  Loot().DropLoot({0.0f, 0.0f, 0.0f}, stacks);
  RunFor(0.5f + 3 * test::kFrame);
  // Both in flight (1 unit at 1..2 units a second): both promised.
  EXPECT_EQ(Loot().PlannedCargoSize().Value(), 15);
  // One is taken off the ground before it arrives (the level resets it, say).
  LootController* taken = Active()[0];
  // Either stack may come first, so the expected sums use its size: taking 6 leaves 9 planned, and
  // taking 9 leaves 6.
  const int32_t takenSize = taken->Size();
  taken->gameObject().SetActive(false);
  EXPECT_EQ(Loot().PlannedCargoSize().Value(), 15 - takenSize);

  RunFor(2.0f);
  EXPECT_EQ(Loot().PlannedCargoSize().Value(), 0);
  EXPECT_EQ(Resources().CargoSize().Value(), 15 - takenSize);
  // Room given back twice would push the planned size below zero for a moment, which the final 0
  // alone could hide.
  EXPECT_GE(*std::min_element(planned.begin(), planned.end()), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "loot collected"), 1);
}

// The two cases with a delay look at 0.4 s and 0.55 s, on either side of the 0.5 s the magnet
// waits.
struct DelayCase {
  const char* what;
  bool noDelay;
  float waited;
  bool flying;
};

class LootDelayTest : public LootTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LootDelayTest, LootFromHarpoonAndUndergroundKillsSkipsTheMagnetDelay) {
  const DelayCase& c = GetParam();
  Start(LootWorld{.magnetSpeed = 1.0f});
  player.heroPosition = glm::vec3(0.0f);
  LootModel stack = Scrap(1);
  stack.SetNoDelay(c.noDelay);
  // The slot is at x = 3, right at the default magnet radius, so the edge has to count as in
  // reach. At a speed of 1 the piece is still on its way when it is checked.
  Loot().DropLoot({2.0f, 0.0f, 0.0f}, std::vector<LootModel>{stack});
  RunFor(test::kFrame + c.waited);  // made on the first frame
  ASSERT_EQ(Active().size(), 1u);
  EXPECT_EQ(Active()[0]->IsInRange(), c.flying);
}

INSTANTIATE_TEST_SUITE_P(Kills, LootDelayTest,
                         ::testing::Values(DelayCase{"no delay flies at once", true, test::kFrame, true},
                                           DelayCase{"others wait 0.4 s", false, 0.4f, false},
                                           DelayCase{"others fly after 0.5 s", false, 0.55f, true}),
                         test::NameFromWhat{});

// The zeros differ: a collect time of 0 sets no limit, while a despawn time of 0 leaves out the
// shrinking.
struct DespawnCase {
  const char* what;
  float minTime;
  float despawnTime;
  float lyingAfter;  // seconds after the collect time that it still lies (shrinking); -1: forever
};

class LootDespawnTest : public LootTest, public ::testing::WithParamInterface<DespawnCase> {};

TEST_P(LootDespawnTest, LootLeftLyingShrinksAwayAfterItsCollectTime) {
  const DespawnCase& c = GetParam();
  // Has to be set before the drop, because the prefab factory copies it into the piece.
  despawnTime = c.despawnTime;
  Start();
  player.heroPosition = kFarAway;
  LootModel stack = Scrap(1);
  // Both ends are equal, so the collect time is known to the frame.
  stack.SetTimeToCollect(c.minTime, c.minTime);
  Loot().DropLoot({0.0f, 0.0f, 0.0f}, std::vector<LootModel>{stack});
  RunFor(test::kFrame);
  ASSERT_EQ(Active().size(), 1u);
  // Still read after the piece has left Active(), which works because a despawned piece is pooled
  // and not destroyed.
  LootController& loot = *Active()[0];

  if (c.lyingAfter < 0.0f) {
    RunFor(120.0f);
    EXPECT_EQ(Active().size(), 1u);
    EXPECT_FALSE(loot.IsDespawning());
    return;
  }
  // A collect time of 2 s is 120 frames: this stops at 118, and the three frames that follow lead
  // to 121.
  RunFor(c.minTime - 2 * test::kFrame);
  EXPECT_FALSE(loot.IsDespawning());
  EXPECT_FLOAT_EQ(loot.transform().localScale().x, 1.0f);
  RunFor(3 * test::kFrame);  // just past the collect time
  if (c.lyingAfter == 0.0f) {
    EXPECT_TRUE(Active().empty()) << "a despawn time of 0 takes it at once";
    return;
  }
  EXPECT_TRUE(loot.IsDespawning());
  RunFor(c.lyingAfter / 2.0f);
  const float scale = loot.transform().localScale().x;
  EXPECT_GT(scale, 0.0f);
  EXPECT_LT(scale, 1.0f);
  RunFor(c.lyingAfter);
  EXPECT_TRUE(Active().empty());
  EXPECT_FLOAT_EQ(loot.transform().localScale().x, 1.0f) << "pooled at its default scale";
}

INSTANTIATE_TEST_SUITE_P(Times, LootDespawnTest,
                         ::testing::Values(DespawnCase{"shrinks for 0.35 s", 2.0f, 0.35f, 0.35f},
                                           DespawnCase{"despawn time 0 goes at once", 2.0f, 0.0f, 0.0f},
                                           DespawnCase{"no collect time lies forever", 0.0f, 0.35f, -1.0f}),
                         test::NameFromWhat{});

struct MagnetCase {
  const char* what;
  float magnetSpeed;
};

class SlowMagnetTest : public LootTest, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(SlowMagnetTest, AMagnetSlowerThanOneStillBringsTheLootHome) {
  // Captures from before Start, so a warning raised while the level starts counts as well as one
  // raised in flight.
  LogCapture log;
  Start(LootWorld{.magnetSpeed = GetParam().magnetSpeed});
  player.heroPosition = glm::vec3(0.0f);
  Loot().DropLoot({1.0f, 0.0f, 0.0f}, std::vector<LootModel>{Scrap(3)});
  RunFor(20.0f);  // 2 units at 0.5 units a second on average, with room to spare
  EXPECT_EQ(Resources().CargoSize().Value(), 3);
  EXPECT_TRUE(Active().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "reported once, not every frame";
}

INSTANTIATE_TEST_SUITE_P(Speeds, SlowMagnetTest,
                         ::testing::Values(MagnetCase{"zero", 0.0f}, MagnetCase{"half", 0.5f},
                                           MagnetCase{"negative", -3.0f}),
                         test::NameFromWhat{});

TEST_F(LootTest, AnEnemysDropsRollEachRowResourcesFirst) {
  Start();
  player.heroPosition = kFarAway;
  const std::vector<ResourceDropConfigEntry> resources{
      {"brute_drops", "Scrap", 30, 1.0f, test::kLootAddress},
      {"brute_drops", "Scrap", 99, 0.0f, test::kLootAddress}};
  const std::vector<ItemDropConfigEntry> items{{"brute_drops", "rusty_key", 1, 0.99f, test::kLootAddress}};
  Loot().DropLoot({0.0f, 0.0f, 0.0f}, resources, items, true);
  RunFor(test::kFrame);
  const std::vector<LootController*> loot = Active();
  ASSERT_EQ(loot.size(), 2u) << "1 and 0.99 always drop, 0 never";
  for (LootController* piece : loot) {
    const LootModel& stack = piece->DropConfig();
    // The true passed to DropLoot has to reach resource and item stacks alike.
    EXPECT_TRUE(stack.NoDelay());
    // Two stacks: the resource on the first slot (+x), the item on the second (-x).
    if (stack.Type() == DropType::Resource) {
      EXPECT_EQ(stack.EntityId(), "Scrap");
      EXPECT_EQ(stack.Amount(), 30);
      EXPECT_GT(piece->transform().position().x, 0.5f);
    } else {
      EXPECT_EQ(stack.Type(), DropType::Item);
      EXPECT_EQ(stack.EntityId(), "rusty_key");
      // The row that failed its roll must not keep a slot: with three slots the item would lie at
      // an x of about -0.5 instead of -1.
      EXPECT_LT(piece->transform().position().x, -0.5f);
    }
  }
}

TEST_F(LootTest, AnEvenChanceDropsAboutHalfTheTime) {
  Start();
  player.heroPosition = kFarAway;
  const std::vector<ResourceDropConfigEntry> resources{
      {"crawler_drops", "Scrap", 1, 0.5f, test::kLootAddress}};
  // The standard deviation is the square root of 400 * 0.5 * 0.5, which is 10 pieces; the bounds
  // of 60 rest on it.
  constexpr int kRolls = 400;
  // One row a call gives at most one piece, so the pieces can be counted as successful rolls.
  for (int i = 0; i < kRolls; ++i) Loot().DropLoot({0.0f, 0.0f, 0.0f}, resources, {});
  RunFor(test::kFrame);
  const auto dropped = static_cast<int>(Active().size());
  // 0.5 against a draw in [0, 0.99]: 50.5 %; 6 standard deviations either way.
  EXPECT_GT(dropped, kRolls / 2 - 60);
  EXPECT_LT(dropped, kRolls / 2 + 60);
}

// The cargo ends at what was carried in each case, yet a full one still keeps the item from being
// taken.
struct ItemCase {
  const char* what;
  const char* itemId;
  int32_t carried;  // Scrap already in the cargo (capacity 10)
  int32_t owned;    // of the item afterwards
  int32_t cargoAfter;
};

class LootItemTest : public LootTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(LootItemTest, ItemsNeedCargoRoomButNeverFillTheCargo) {
  const ItemCase& c = GetParam();
  Start(LootWorld{.cargoCapacity = 10});
  if (c.carried > 0) Resources().PlayerCollectResources("Scrap", c.carried);
  player.heroPosition = glm::vec3(0.0f);
  Loot().DropLoot({1.0f, 0.0f, 0.0f},
                  std::vector<LootModel>{LootModel(test::kLootAddress, DropType::Item, c.itemId, 1, false)});
  RunFor(1.5f);
  EXPECT_EQ(Items().PlayerInventory().GetAmount(c.itemId), c.owned);
  EXPECT_EQ(Resources().CargoSize().Value(), c.cargoAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LootItemTest,
    ::testing::Values(ItemCase{"a key is kept", "rusty_key", 0, 1, 0},
                      ItemCase{"an instant item is used at once", "scrap_cache", 0, 0, 0},
                      ItemCase{"a full cargo leaves the key lying", "rusty_key", 10, 0, 10}),
    test::NameFromWhat{});

TEST_F(LootTest, ALootOfNoKnownTypeIsNotCollectedAndStaysWhereItIs) {
  LogCapture log;
  Start();
  player.heroPosition = glm::vec3(0.0f);
  Loot().DropLoot({1.0f, 0.0f, 0.0f},
                  std::vector<LootModel>{LootModel(test::kLootAddress, DropType::None, "?", 2)});
  RunFor(2.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LootSystem.Collect: unknown drop type None, can't collect"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(Active().size(), 1u);
  // No room may stay promised for a piece that was not collected.
  EXPECT_EQ(Loot().PlannedCargoSize().Value(), 0);
  EXPECT_EQ(Resources().CargoSize().Value(), 0);
}

}  // namespace
}  // namespace burrow
