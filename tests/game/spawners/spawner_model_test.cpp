/*
 * Drives the spawner model with a clock the tests move by hand and checks when it releases
 * enemies, how many, and what it does with saved records. Popped enemies count as alive; pushing
 * one back either queues it with a respawn time or counts it as a permanent kill. The worked cases
 * run whole timelines through Tick and let a SignalAnswerer pop what each signal asks for. The
 * other tests call pop and push directly, or build the model from a saved record and read its
 * queue.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/mvvm/observable_value.hpp"
#include "spawner_world.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::Released;

enum class Action { Kill, ForceSpawn };

// `time` is compared for equality with the whole seconds of the frame loop, so a step at a
// fraction of a second would not run.
struct Step {
  double time;
  Action action;
  int count = 1;
};

// `row` lists the id, enemy id, total, minimum and maximum respawn time, group size and cooldown,
// in that order. `released` must hold the complete list of signals up to `seconds`, so an extra
// release fails the case as much as a missing one.
struct WorkedCase {
  const char* what;
  EnemySpawnerConfigEntry row;
  std::vector<Step> steps;
  int seconds;
  std::vector<Released> released;
  int permanentKills = 0;
};

// One frame per whole second: the clock reads the frame's time, the steps due then run, then Tick.
class SpawnerWorkedNumbersTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(SpawnerWorkedNumbersTest, ReleasesGroupsAtTheseTimes) {
  const WorkedCase& worked = GetParam();
  double now = 0.0;
  Random random(7);
  EnemySystem enemies(test::ScrapperTable());
  EnemySpawnerModel model(
      "spawner", worked.row, enemies, nullptr, std::nullopt, [&now] { return now; }, random);
  // Declared after `model` so that it is destroyed first: its destructor takes its observation off
  // the model's signal.
  test::SignalAnswerer answerer(model, now);
  for (int second = 1; second <= worked.seconds; ++second) {
    now = second;
    for (const Step& step : worked.steps) {
      if (step.time != now) continue;
      for (int i = 0; i < step.count; ++i) {
        if (step.action == Action::Kill) answerer.KillOne();
        if (step.action == Action::ForceSpawn) model.ForceSpawn();
      }
    }
    // Ticking after the steps lets a kill or a ForceSpawn count in the same second: the one at 70
    // is answered at 70.
    model.Tick(1.0f);
  }
  EXPECT_EQ(answerer.released, worked.released);
  EXPECT_EQ(model.PermanentKills(), worked.permanentKills);
  // The queue and its times never part.
  EXPECT_EQ(static_cast<size_t>(model.PendingCount()) + answerer.alive.size() + model.PermanentKills(),
            static_cast<size_t>(worked.row.TotalEnemiesToSpawn()));
}

// The expected times fit a store of time that starts at one full cooldown, gains 1 per tick and
// pays one cooldown per group. With a cooldown of 5 it holds 6 at second 1 and pays down to 1, so
// the next group goes at 5 and the third at 10. The kills at 20 are due at 30, when 20 seconds are
// stored, enough for groups at 30, 31 and 32. In the ForceSpawn case the store is full again at
// 70, so after that group the next one follows at 119.
INSTANTIATE_TEST_SUITE_P(
    Spawners, SpawnerWorkedNumbersTest,
    ::testing::Values(WorkedCase{"a group of 3 with 5 due releases 3 then 2 after the cooldown",
                                 {"heaps", "scrapper", 5, 10.0f, 20.0f, 3, 2.5f},
                                 {},
                                 6,
                                 {{1, 3}, {3, 2}}},
                      WorkedCase{"one due and two not yet due go together",
                                 {"heaps", "scrapper", 3, 10.0f, 10.0f, 3, 1.0f},
                                 {{2, Action::Kill}, {5, Action::Kill, 2}},
                                 16,
                                 {{1, 3}, {12, 3}}},
                      WorkedCase{"quiet time is spent on back-to-back groups",
                                 {"heaps", "scrapper", 3, 10.0f, 10.0f, 1, 5.0f},
                                 {{20, Action::Kill, 3}},
                                 35,
                                 {{1, 1}, {5, 1}, {10, 1}, {30, 1}, {31, 1}, {32, 1}}},
                      WorkedCase{"ForceSpawn makes the pending due and spends the cooldown",
                                 {"heaps", "scrapper", 2, 100.0f, 100.0f, 1, 50.0f},
                                 {{60, Action::Kill, 2}, {70, Action::ForceSpawn}},
                                 125,
                                 {{1, 1}, {50, 1}, {70, 1}, {119, 1}}},
                      WorkedCase{"a group size below 1 acts as 1",
                                 {"heaps", "scrapper", 2, 10.0f, 20.0f, 0, 0.0f},
                                 {},
                                 4,
                                 {{1, 1}, {2, 1}}},
                      WorkedCase{"a minRespawnTime of 0 makes every kill permanent",
                                 {"burrowers", "scrapper", 2, 0.0f, 10.0f, 2, 0.0f},
                                 {{3, Action::Kill}},
                                 30,
                                 {{1, 2}},
                                 1},
                      WorkedCase{"a maxRespawnTime of 0 makes every kill permanent",
                                 {"brute", "scrapper", 1, 5.0f, 0.0f, 1, 0.0f},
                                 {{3, Action::Kill}},
                                 30,
                                 {{1, 1}},
                                 1}),
    test::NameFromWhat());

class SpawnerModelTest : public ::testing::Test {
 protected:
  // The model reads the clock through `this`, so a test can change `now` after making it. Models
  // must not outlive the fixture, whose `enemies` and `random` they are built with.
  std::unique_ptr<EnemySpawnerModel> Make(const EnemySpawnerConfigEntry& row,
                                          std::optional<EnemySpawnerSaveData> saved = std::nullopt,
                                          IObservableValue<bool>* activity = nullptr) {
    return std::make_unique<EnemySpawnerModel>(
        "heaps", row, enemies, activity, std::move(saved), [this] { return now; }, random);
  }

  double now = 0.0;
  Random random{11};
  EnemySystem enemies{test::ScrapperTable()};
  LogCapture log;
};

TEST_F(SpawnerModelTest, EqualRespawnTimesKeepTheQueueAscendingAndPoppingNeverTakesFromAnEmptyQueue) {
  const EnemySpawnerConfigEntry row("heaps", "scrapper", 2, 10.0f, 10.0f, 5, 0.0f);
  auto model = Make(row);
  EnemyModel* first = model->PopEnemyModel();
  EnemyModel* second = model->PopEnemyModel();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(model->PopEnemyModel(), nullptr);
  now = 3.0;
  model->PushEnemyModel(*second);
  // The clock steps back so that the later push gets the earlier time: 1 + 10 = 11 after 3 + 10 =
  // 13. The times must come out sorted, while the models keep the order in which they were pushed.
  now = 1.0;
  model->PushEnemyModel(*first);
  EXPECT_EQ(model->RespawnTimes(), (std::vector<double>{11.0, 13.0}));
  // The oldest dead model comes first, whatever its own time.
  EXPECT_EQ(model->PopEnemyModel(), second);
  EXPECT_EQ(model->PopEnemyModel(), first);
  EXPECT_EQ(model->PopEnemyModel(), nullptr);
}

TEST_F(SpawnerModelTest, EveryEnemySharesTheKeyFlag) {
  const EnemySpawnerConfigEntry row("heaps", "scrapper", 3, 10.0f, 10.0f, 1, 0.0f);
  auto model = Make(row);
  ASSERT_EQ(model->Enemies().size(), 3u);
  EXPECT_TRUE(model->SetAsKeySpawner());
  // The return value tells whether the flag changed, so setting it a second time gives false.
  EXPECT_FALSE(model->SetAsKeySpawner());
  for (const auto& enemy : model->Enemies()) EXPECT_TRUE(enemy->IsShowNotification().Value());
  EXPECT_TRUE(model->UnsetAsKeySpawner());
  for (const auto& enemy : model->Enemies()) EXPECT_FALSE(enemy->IsShowNotification().Value());
}

TEST_F(SpawnerModelTest, AQuestTiedSpawnerWaitsForItsQuestAndKeepsSpawningAfterIt) {
  const EnemySpawnerConfigEntry row("brute", "scrapper", 1, 10.0f, 10.0f, 1, 0.0f, true, "q_04");
  ObservableValue<bool> questStarted(false);
  const EnemySpawnerSaveData saved{0, {4.0f}};
  auto model = Make(row, saved, &questStarted);
  test::SignalAnswerer answerer(*model, now);
  // The loop leaves `now` at 4, and that is the time at which the quest starts below.
  for (now = 1; now <= 3; ++now) model->Tick(1.0f);
  EXPECT_FALSE(model->IsInitialized());
  EXPECT_TRUE(answerer.released.empty());
  // Asleep, it keeps what an earlier run saved.
  EXPECT_EQ(model->GetSaveData().respawnTimes, saved.respawnTimes);

  // Waking turns the saved 4 seconds into a due time of 4 + 4 = 8, counted from now and not from
  // when the model was made.
  questStarted.Setup(true);
  EXPECT_TRUE(model->IsInitialized());
  // The quest's end must not put the model back to sleep, or the release at 8 would not come.
  questStarted.Setup(false);
  for (now = 4; now <= 8; ++now) model->Tick(1.0f);
  EXPECT_EQ(answerer.released, (std::vector<Released>{{8, 1}}));
}

// `made` is the number of enemies the model should hold: the row's total of 3 less the permanent
// kills, once those are brought into the range 0 to 3.
struct BadRecord {
  const char* what;
  EnemySpawnerSaveData saved;
  size_t made;
  std::vector<double> times;  // read at time 100
  const char* logged;         // part of the warning, or empty for none
};

// Takes Make, the clock and the log from SpawnerModelTest and adds the parameter, which that
// fixture lacks.
class SpawnerBadRecordTest : public SpawnerModelTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(SpawnerBadRecordTest, IsMadeToFitTheRow) {
  const BadRecord& bad = GetParam();
  now = 100.0;
  // The last argument turns on saved respawn times, without which the times in the records would
  // not count.
  const EnemySpawnerConfigEntry row("heaps", "scrapper", 3, 10.0f, 10.0f, 3, 0.0f, true);
  auto model = Make(row, bad.saved);
  EXPECT_EQ(model->Enemies().size(), bad.made);
  EXPECT_EQ(model->RespawnTimes(), bad.times);
  EXPECT_EQ(model->PendingCount(), static_cast<int32_t>(bad.made));
  // Exactly `made` models can be popped and then none, so the queue of models is as long as the
  // list of times.
  for (size_t i = 0; i < bad.made; ++i) EXPECT_NE(model->PopEnemyModel(), nullptr);
  EXPECT_EQ(model->PopEnemyModel(), nullptr);
  if (*bad.logged == '\0') {
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  } else {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, bad.logged)) << bad.what;
  }
}

// A slot without a saved time gets 0.0, which is long past at time 100, so it is due at once.
// Times are cut, not rounded: -2.5 becomes -2 and gives 98, 7.9 becomes 7 and gives 107. With one
// permanent kill only 2 slots wait, so of 9, 1, 5 and 3 the times 1 and 3 stay. NAN counts as no
// time left and gives 100, behind the two slots at 0.0.
INSTANTIATE_TEST_SUITE_P(
    Records, SpawnerBadRecordTest,
    ::testing::Values(
        BadRecord{"remaining times are cut to whole seconds towards zero",
                  {1, {-2.5f, 7.9f}},
                  2,
                  {98.0, 107.0},
                  ""},
        BadRecord{"more permanent kills than slots keep none alive",
                  {9, {}},
                  0,
                  {},
                  "saved 9 permanent kills of 3"},
        BadRecord{"negative permanent kills count as none",
                  {-4, {}},
                  3,
                  {0.0, 0.0, 0.0},
                  "saved -4 permanent kills"},
        BadRecord{"more saved times than waiting slots keep the earliest",
                  {1, {9.0f, 1.0f, 5.0f, 3.0f}},
                  2,
                  {101.0, 103.0},
                  "saved 4 respawn times for 2 waiting slots"},
        BadRecord{"a time that is not a number is due at once", {0, {NAN}}, 3, {0.0, 0.0, 100.0}, ""}),
    test::NameFromWhat());

}  // namespace
}  // namespace burrow
