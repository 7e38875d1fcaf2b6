/*
 * Tests how the guidance links started quests to enemies, items and spawners, and which object it
 * points the camera at. Starting a quest marks the spawners that serve it and makes them due;
 * completing it clears the marks. Tests of those marks work on spawner models alone and run no
 * frames, so they rely on the systems reacting during the call. Tests of the target need real
 * objects with positions, so they place spawners and a giver and run frames first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/quest_guidance/quest_giver_controller.hpp"
#include "guidance_level.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

struct KeySpawnerCase {
  const char* what;
  std::vector<std::string> started;
  std::vector<std::string> keySpawners;  // of heaps, crawlers, diggers
};

class KeySpawnerTest : public ::testing::TestWithParam<KeySpawnerCase> {};

TEST_P(KeySpawnerTest, StartedQuestsMarkTheSpawnersThatServeThem) {
  test::GuidanceLevel level;
  // Makes the models without any spawner objects, and before the quests start, so the marks have
  // to come from the start of the quest.
  for (const char* row : {"heaps", "crawlers", "diggers"}) level.Spawners().GetModel(row, "");
  for (const std::string& quest : GetParam().started) level.Quests().StartQuest(quest);

  // Collected in the fixed order of the rows, whatever order the quests were started in: starting
  // q_scrap and then q_kill still gives heaps, diggers. Expected lists must keep this order.
  std::vector<std::string> keys;
  for (const char* row : {"heaps", "crawlers", "diggers"}) {
    if (level.Spawners().FindModel(row)->IsKeySpawner().Value()) keys.emplace_back(row);
  }
  EXPECT_EQ(keys, GetParam().keySpawners);
}

// The item case follows the whole chain: q_crystal needs crystal, crystal is in crawler_items at a
// chance of 0.05, crawler_items belongs to crawler, and the crawlers row spawns crawler.
INSTANTIATE_TEST_SUITE_P(
    Guidance, KeySpawnerTest,
    ::testing::Values(
        KeySpawnerCase{"nothing started", {}, {}},
        KeySpawnerCase{"a kill quest marks its enemy's spawners", {"q_kill"}, {"heaps"}},
        KeySpawnerCase{"an item quest marks the spawners of an enemy that may drop it, however rarely",
                       {"q_crystal"},
                       {"crawlers"}},
        KeySpawnerCase{
            "a resource quest marks the spawners of an enemy that drops it", {"q_scrap"}, {"diggers"}},
        KeySpawnerCase{"every started quest marks its own", {"q_scrap", "q_kill"}, {"heaps", "diggers"}}),
    test::NameFromWhat{});

TEST(QuestNavigationSystemTest, MapsFollowStartsAndCompletionsAndASpawnerAddedLaterIsJudgedToo) {
  test::GuidanceLevel level;
  EnemySpawnerModel* heaps = level.Spawners().GetModel("heaps", "");
  level.Quests().StartQuest("q_kill");
  ASSERT_NE(level.Guidance().QuestForEnemy("scrapper"), nullptr);
  EXPECT_EQ(*level.Guidance().QuestForEnemy("scrapper"), "q_kill");
  EXPECT_EQ(level.Guidance().QuestForItem("crystal"), nullptr);
  EXPECT_TRUE(heaps->IsKeySpawner().Value());

  // A spawner that turns up while the quest runs is marked on arrival.
  EnemySpawnerModel* second = level.Spawners().GetModel("heaps_2", "heaps");
  EXPECT_TRUE(second->IsKeySpawner().Value());
  // Both the first model and the late one, which has its own id but the same row, count for the
  // quest.
  EXPECT_EQ(level.Guidance().SuitableSpawners("q_kill").size(), 2u);

  // Five is the full target of q_kill, so this one call completes it, and the enemy's entry and
  // both marks must go together.
  level.Quests().CheckQuests(QuestType::Elimination, "scrapper", 5);
  EXPECT_TRUE(level.Quest("q_kill").IsCompleted().Value());
  EXPECT_EQ(level.Guidance().QuestForEnemy("scrapper"), nullptr);
  EXPECT_FALSE(heaps->IsKeySpawner().Value());
  EXPECT_FALSE(second->IsKeySpawner().Value());
  EXPECT_TRUE(level.Guidance().SuitableSpawners("q_kill").empty());
}

TEST(QuestNavigationSystemTest, StartingAQuestMakesItsSpawnersSpawnAtOnce) {
  test::GuidanceLevel level;
  EnemySpawnerModel* heaps = level.Spawners().GetModel("heaps", "");
  EnemySpawnerModel* crawlers = level.Spawners().GetModel("crawlers", "");
  for (EnemySpawnerModel* spawner : {heaps, crawlers}) {
    // Taking a model and giving it back at time 0 queues a respawn 30 seconds ahead, for both
    // spawners alike.
    EnemyModel* first = spawner->PopEnemyModel();
    ASSERT_NE(first, nullptr);
    spawner->PushEnemyModel(*first);  // due in 30 s
  }
  // Set by hand since no frames run. At 1 second neither respawn would be due by itself, so a
  // heaps time of 1 or less can only come from starting the quest.
  level.now = 1.0;
  level.Quests().StartQuest("q_kill");
  EXPECT_LE(heaps->RespawnTimes().front(), level.now) << "the kill quest's spawner is due now";
  EXPECT_GE(crawlers->RespawnTimes().back(), 30.0) << "other spawners keep their time";
}

// Where the camera goes for a quest, on a scene with spawners at 10 and 20 units from the hero.
struct TargetCase {
  const char* what;
  // Applied in order after the scene has settled. A complete step starts the quest itself, so it
  // needs no start step before it.
  std::vector<std::string> steps;  // "start:q", "complete:q", "collect:q", "spawn"
  const char* quest;
  const char* target;  // the object's name; empty: none
};

class SuitableTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SuitableTargetTest, ShowsWhatTheQuestNeedsNow) {
  test::GuidanceLevel level;
  GameObject& elder = level.engine.scene().CreateGameObject("Elder");
  auto& id = elder.AddComponent<IdComponent>();
  id._id = "elder";
  id._useCustomId = true;
  auto& giver = elder.AddComponent<QuestGiverController>();
  static_cast<void>(giver);
  // The far spawner is placed first, so taking the first one registered would give the wrong
  // answer. Distances are from the origin: 20 against 10.
  level.PlaceSpawner("FarHeaps", "heaps", {20.0f, 0.0f, 0.0f});
  level.PlaceSpawner("NearHeaps", "heaps", {0.0f, 0.0f, 10.0f});
  level.Frames(2);
  for (const std::string& step : GetParam().steps) {
    // For "start:q_kill" the colon is at 5, so the quest is the text from 6 on. "spawn" has no
    // colon: npos + 1 wraps to 0 and the whole word is kept, which none of the three prefix checks
    // uses.
    const std::string quest = step.substr(step.find(':') + 1);
    if (step.starts_with("start:")) level.Quests().StartQuest(quest);
    if (step.starts_with("complete:")) level.Complete(quest);
    if (step.starts_with("collect:")) level.Quests().Collect(quest);
    if (step == "spawn") level.Frames(2, true);
  }
  GameObject* target = level.Guidance().GetSuitableTarget(GetParam().quest);
  if (std::string(GetParam().target).empty()) {
    // The streamed name is evaluated only when the check fails, and then the target is not null.
    EXPECT_EQ(target, nullptr) << target->name();
  } else {
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), GetParam().target);
  }
}

// The steps walk q_kill through its life: giver, spawner, live enemy, giver again, nothing.
// q_scrap finds no target once started because the scene holds only heaps spawners, which do not
// produce diggers.
INSTANTIATE_TEST_SUITE_P(
    Guidance, SuitableTargetTest,
    ::testing::Values(
        TargetCase{"an unavailable quest shows nothing", {}, "q_later", ""},
        TargetCase{"an available quest not yet started shows its giver", {}, "q_kill", "Elder"},
        TargetCase{"a started quest without live enemies shows the nearest spawner",
                   {"start:q_kill"},
                   "q_kill",
                   "NearHeaps"},
        TargetCase{"a started quest with live enemies shows the nearest enemy",
                   {"start:q_kill", "spawn"},
                   "q_kill",
                   "Scrapper"},
        TargetCase{"a started quest no spawner serves shows nothing", {"start:q_scrap"}, "q_scrap", ""},
        TargetCase{"a completed quest waiting for collection shows its giver",
                   {"complete:q_kill"},
                   "q_kill",
                   "Elder"},
        TargetCase{"a collected quest shows nothing", {"complete:q_kill", "collect:q_kill"}, "q_kill", ""},
        TargetCase{"an unknown quest shows nothing", {}, "q_none", ""}),
    test::NameFromWhat{});

// Every enemy object is named Scrapper, so the name cannot show which spawner it came from and the
// test goes by position.
TEST(QuestNavigationSystemTest, TheNearestOfSeveralLiveEnemiesIsShown) {
  test::GuidanceLevel level;
  level.PlaceSpawner("FarHeaps", "heaps", {20.0f, 0.0f, 0.0f});
  level.PlaceSpawner("NearHeaps", "heaps", {0.0f, 0.0f, 10.0f});
  level.Frames(2);
  level.Quests().StartQuest("q_kill");
  level.Frames(2, true);
  GameObject* target = level.Guidance().GetSuitableTarget("q_kill");
  ASSERT_NE(target, nullptr);
  // Each spawner places its pair within half a unit of itself: the nearest is one of the near pair.
  EXPECT_LT(glm::length(target->transform().position() - glm::vec3(0.0f, 0.0f, 10.0f)), 0.6f);
}

}  // namespace
}  // namespace burrow
