/*
 * Runs the spawner system with a real save system on a temporary folder and checks what survives a
 * restart, which spawners get no model, and how frames and forced spawns reach the models. Start
 * builds a fresh context on the same folder and Stop cleans it, which writes the spawners'
 * records. Tests spawn and despawn through the system, stop it, read the saved file, and start
 * again to see what was loaded. The clock, the random generator and the quest flags belong to the
 * fixture, so they carry on across restarts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/spawners/enemy_spawner_system.hpp"
#include "game/spawners/i_quest_activity_source.hpp"
#include "spawner_world.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// Each row stands for one behaviour: "heaps" saves its respawn times, "sands" does not,
// "burrowers" and "brute" lose every killed enemy for good because their respawn times are 0, and
// "ghosts" names an enemy that ScrapperTable lacks. "brute" also waits for its quest.
ConfigTable<EnemySpawnerConfigEntry> Spawners() {
  return ConfigTable(std::vector<EnemySpawnerConfigEntry>{
      {"heaps", "scrapper", 4, 12.5f, 12.5f, 4, 0.0f, true},
      {"sands", "scrapper", 3, 12.5f, 12.5f, 3, 0.0f, false},
      {"burrowers", "scrapper", 3, 0.0f, 0.0f, 3, 0.0f, true},
      {"ghosts", "wraith", 2, 10.0f, 20.0f, 1, 0.0f},
      {"brute", "scrapper", 1, 0.0f, 0.0f, 1, 0.0f, true, "q_04"},
  });
}

class QuestFlags final : public IQuestActivitySource {
 public:
  // Hands out a pointer to a member, so this object has to outlive the systems that use it.
  IObservableValue<bool>* QuestActivity(std::string_view questId) override {
    return questId == "q_04" ? &brute : nullptr;
  }
  ObservableValue<bool> brute{false};
};

// The level's saves and the two enemy systems, started again on the same save folder as a restart
// of the game would.
class SpawnerSystemTest : public ::testing::Test {
 protected:
  // The context must be cleaned while the save folder, the clock and the quest flags it works with
  // still exist.
  ~SpawnerSystemTest() override { Stop(); }

  // Stops a running context first, so its records are on disk before the new one loads them. The
  // clock and the quest source are set before Initialize. The returned reference, and each model
  // taken from it, is good only until the next Start or Stop.
  EnemySpawnerSystem& Start() {
    Stop();
    context = std::make_unique<Context>();
    context->Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(Folder()), false));
    context->Add(std::make_unique<EnemySystem>(test::ScrapperTable()));
    auto spawners = std::make_unique<EnemySpawnerSystem>(Spawners(), random);
    spawners->SetClock([this] { return now; });
    spawners->SetQuestActivitySource(&quests);
    context->Add(std::move(spawners));
    context->Initialize();
    return *context->GetInstanceByType<EnemySpawnerSystem>();
  }
  void Stop() {
    // Lets Start and the destructor call this when nothing is running, as after a test that resets
    // the context itself.
    if (context == nullptr) return;
    context->Clean();
    context.reset();
  }
  std::filesystem::path Folder() const { return dir.Path() / "LevelSaves"; }
  std::optional<std::string> File(const std::string& key) const {
    // Opened in binary so that the text is compared byte for byte; a file that does not exist
    // gives nullopt, not an empty text.
    std::ifstream in(Folder() / FileStorage::FileName(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Pops `count` enemies of spawner `id`.
  std::vector<EnemyModel*> Spawn(EnemySpawnerSystem& system, const std::string& id, int count) {
    std::vector<EnemyModel*> spawned;
    for (int i = 0; i < count; ++i) {
      EnemyModel* enemy = system.SpawnEnemy(id);
      // A failed pop is recorded and the loop goes on, so the returned list can be shorter than
      // `count`.
      EXPECT_NE(enemy, nullptr) << id << " #" << i;
      if (enemy != nullptr) spawned.push_back(enemy);
    }
    return spawned;
  }

  test::TempDir dir;
  double now = 0.0;
  Random random{3};
  QuestFlags quests;
  LogCapture log;
  std::unique_ptr<Context> context;
};

TEST_F(SpawnerSystemTest, ARestartBringsTheLivingBackAtOnceAndTheDeadWhenTheirTimeCutToWholeSecondsRunsOut) {
  EnemySpawnerSystem& system = Start();
  EnemySpawnerModel* heaps = system.GetModel("Heaps_1", "heaps");
  ASSERT_NE(heaps, nullptr);
  // All four must be out before any can be despawned. Two of them stay alive up to the restart.
  std::vector<EnemyModel*> spawned = Spawn(system, "Heaps_1", 4);
  now = 100.0;
  system.DespawnEnemy("Heaps_1", *spawned[0]);  // due at 112.5
  now = 102.0;
  system.DespawnEnemy("Heaps_1", *spawned[1]);  // due at 114.5
  now = 105.0;
  Stop();
  // The file holds the time left at 105, not the due time: 112.5 - 105 = 7.5 and 114.5 - 105 =
  // 9.5. The key is built from the spawner's id "Heaps_1", not from its row's id.
  EXPECT_EQ(File("enemy_spawner_Heaps_1"), R"({"permaKills":0,"respawnTimes":[7.5,9.5]})");

  now = 1000.0;
  EnemySpawnerModel* restarted = Start().GetModel("Heaps_1", "heaps");
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(restarted->Enemies().size(), 4u);
  // The two that were alive get 0.0 and are due at once. The saved 7.5 and 9.5 are cut to 7 and 9
  // and added to the new clock, so the time spent stopped does not count.
  EXPECT_EQ(restarted->RespawnTimes(), (std::vector<double>{0.0, 0.0, 1007.0, 1009.0}));
}

TEST_F(SpawnerSystemTest, WithoutSavedTimesEverySurvivingSlotComesBackAtOnce) {
  EnemySpawnerSystem& system = Start();
  system.GetModel("sands", "");
  std::vector<EnemyModel*> spawned = Spawn(system, "sands", 3);
  now = 50.0;
  system.DespawnEnemy("sands", *spawned[0]);
  Stop();
  // One enemy was waiting, but this row does not save times, so the list is written empty and the
  // dead one returns with the rest.
  EXPECT_EQ(File("enemy_spawner_sands"), R"({"permaKills":0,"respawnTimes":[]})");
  EnemySpawnerModel* restarted = Start().GetModel("sands", "");
  EXPECT_EQ(restarted->RespawnTimes(), (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST_F(SpawnerSystemTest, APermanentKillIsSavedAtOnceAndNeverComesBack) {
  EnemySpawnerSystem& system = Start();
  system.GetModel("burrowers", "");
  std::vector<EnemyModel*> spawned = Spawn(system, "burrowers", 3);
  system.DespawnEnemy("burrowers", *spawned[2]);
  // Written before any clean: a game killed now keeps the kill.
  EXPECT_EQ(File("enemy_spawner_burrowers"), R"({"permaKills":1,"respawnTimes":[]})");
  context.reset();  // no clean, as when the app is killed

  EnemySpawnerModel* restarted = Start().GetModel("burrowers", "");
  EXPECT_EQ(restarted->PermanentKills(), 1);
  // Of the row's 3 slots one is gone for good, and the 2 left wait to be spawned.
  EXPECT_EQ(restarted->Enemies().size(), 2u);
  EXPECT_EQ(restarted->PendingCount(), 2);
}

TEST_F(SpawnerSystemTest, ADormantQuestSpawnerKeepsItsSavedKillsThroughARestart) {
  EnemySpawnerSystem& system = Start();
  // The quest has to be running before the enemy is popped, since a sleeping model has none
  // waiting.
  quests.brute.Setup(true);
  system.GetModel("BrutePost", "brute");
  std::vector<EnemyModel*> spawned = Spawn(system, "BrutePost", 1);
  system.DespawnEnemy("BrutePost", *spawned[0]);
  Stop();

  // The model made after this sleeps through the whole second run. Stopping must write back the
  // record it loaded; saving its empty state instead would bring the killed enemy back.
  quests.brute.Setup(false);
  EnemySpawnerModel* asleep = Start().GetModel("BrutePost", "brute");
  EXPECT_FALSE(asleep->IsInitialized());
  EXPECT_EQ(asleep->PendingCount(), 0);
  Stop();
  EXPECT_EQ(File("enemy_spawner_BrutePost"), R"({"permaKills":1,"respawnTimes":[]})");
}

TEST_F(SpawnerSystemTest, SpawnersThatCannotTakePartAreNamedAndGetNoModel) {
  EnemySpawnerSystem& system = Start();
  EXPECT_EQ(system.GetModel("Nowhere", ""), nullptr);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "EnemySpawnerSystem.GetModel: can't find config for spawner Nowhere"));

  EXPECT_EQ(system.GetModel("Graveyard", "ghosts"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "spawner 'Graveyard' names enemy 'wraith'"));

  EnemySpawnerModel* first = system.GetModel("Heaps", "heaps");
  ASSERT_NE(first, nullptr);
  // A taken id is refused even with another valid row, and the first model stays registered under
  // it.
  EXPECT_EQ(system.GetModel("Heaps", "sands"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "spawner id 'Heaps' is used by another spawner"));
  EXPECT_EQ(system.FindModel("Heaps"), first);
  EXPECT_EQ(system.Models().Value(), (std::vector<EnemySpawnerModel*>{first}));
  // Nothing of a spawner without a model is asked of anyone.
  EXPECT_EQ(system.SpawnEnemy("Graveyard"), nullptr);
  system.ForceSpawn("Graveyard");
  Stop();
  // A refused spawner leaves no record behind, even after spawn calls under its id.
  EXPECT_FALSE(File("enemy_spawner_Graveyard").has_value());
}

TEST_F(SpawnerSystemTest, TheFrameTicksEverySpawnerAndForceSpawnReachesItsModel) {
  EnemySpawnerSystem& system = Start();
  EnemySpawnerModel* heaps = system.GetModel("heaps", "");
  EnemySpawnerModel* sands = system.GetModel("sands", "");
  // The answerers end with the test body, before the fixture's Stop, as they must: their
  // destructors still reach into the models.
  test::SignalAnswerer heapsAnswer(*heaps, now);
  test::SignalAnswerer sandsAnswer(*sands, now);
  now = 1.0;
  system.OnUpdate(1.0f, 1.0f);
  EXPECT_EQ(heapsAnswer.released, (std::vector<test::Released>{{1, 4}}));
  EXPECT_EQ(sandsAnswer.released, (std::vector<test::Released>{{1, 3}}));

  // Killed at 1 with a respawn time of 12.5, this enemy would be due at 13.5. Only ForceSpawn
  // explains a release at 2.
  system.DespawnEnemy("heaps", *heapsAnswer.alive[0]);
  system.ForceSpawn("heaps");
  now = 2.0;
  system.OnUpdate(2.0f, 1.0f);
  EXPECT_EQ(heapsAnswer.released.back(), (test::Released{2, 1}));
}

}  // namespace
}  // namespace burrow
