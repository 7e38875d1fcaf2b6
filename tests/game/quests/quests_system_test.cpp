/*
 * Checks the life of a quest from available through started and completed to collected, along with
 * what hangs on it: rewards, saves, signals, windows and requirements. Most tests build a
 * QuestLevel, with their own quest table where the default chain does not fit, and report progress
 * as kills or as resources collected. Quests ignore progress until they are started, so a test
 * starts a quest before the events it should count. Collecting pays the reward and opens the next
 * quest in the chain. Saved state is tested by stopping a level and starting it again on the same
 * files.
 */
#include "game/quests/quests_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/quests/quest_level.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

// Keeps the order of the list, so comparisons check the order of the quests as well as their
// presence.
std::vector<std::string> Ids(const std::vector<IQuestModel*>& quests) {
  std::vector<std::string> ids;
  for (const IQuestModel* quest : quests) ids.push_back(quest->Config().Id());
  return ids;
}

// One progress event and what the quest shows after it.
struct ProgressCase {
  std::string what;
  bool started;
  // Collected in a call of its own before the event under test. With an unstarted quest it is
  // collected all the same but does not count.
  int32_t alreadyCounted;
  int32_t target;
  int32_t collected;
  int32_t expectedAmount;
  bool expectedCompleted;
};

class QuestProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(QuestProgressTest, ResourceCollectionCountsTheWholeAmountOnlyWhileStarted) {
  const ProgressCase& c = GetParam();
  QuestTables tables;
  // Replaces the default chain with one quest that has no prerequisite, so it can be started
  // straight away. The requirement rows stay at their defaults, and req_q_02 asks for Scrap.
  tables.quests = {{"q_02", "req_q_02", "ResourceCollection", c.target, "farm_permit"}};
  QuestLevel level;
  level.Start(tables);
  QuestModel& quest = level.Quest("q_02");
  // Starting comes before the first collection, since Scrap collected earlier would not count.
  if (c.started) level.Quests().StartQuest("q_02");
  if (c.alreadyCounted > 0) level.Resources().PlayerCollectResources("Scrap", c.alreadyCounted);
  // Goes through the resources system and not straight to CheckQuests, so the link from a
  // collection to the quest is tested too.
  level.Resources().PlayerCollectResources("Scrap", c.collected);
  EXPECT_EQ(quest.CurrentAmount().Value(), c.expectedAmount);
  EXPECT_EQ(quest.IsCompleted().Value(), c.expectedCompleted);
}

// The amount is not cut off at the target: 2 counted plus 5 collected gives 7 for a target of 4.
// Reaching the target exactly is enough, as 100 plus 50 completes 150. In the last case 20 and 40
// are both collected, yet the unstarted quest stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestProgressTest,
    ::testing::Values(ProgressCase{"five when two are missing completes", true, 2, 4, 5, 7, true},
                      ProgressCase{"short of the target stays open", true, 0, 150, 40, 40, false},
                      ProgressCase{"exactly the target completes", true, 100, 150, 50, 150, true},
                      ProgressCase{"not started counts nothing", false, 20, 150, 40, 0, false}),
    NameFromWhat{});

TEST(QuestsSystemTest, KillsCountOnlyTheRequiredEnemyAndSignalProgressThenCompletion) {
  QuestLevel level;
  level.Start();
  std::vector<std::string> events;
  BindingList bindings;
  // An empty object whose address serves as the owner that Bind takes. The callbacks do their work
  // through the captured events list.
  struct Owner {
  } owner;
  bindings.Observe(level.Quests().QuestStartedSignal(),
                   Callback<void(IQuestModel* const&)>::Bind(&owner, [&](IQuestModel* const& q) {
                     events.push_back("started " + q->Config().Id());
                   }));
  bindings.Observe(level.Quests().QuestProgressSignal(),
                   Callback<void(IQuestModel* const&)>::Bind(&owner, [&](IQuestModel* const& q) {
                     events.push_back("progress " + std::to_string(q->CurrentAmount().Value()));
                   }));
  bindings.Observe(level.Quests().QuestCompletedSignal(),
                   Callback<void(IQuestModel* const&)>::Bind(&owner, [&](IQuestModel* const& q) {
                     events.push_back("completed " + q->Config().Id());
                   }));
  level.Kill("scrapper");
  level.Quests().StartQuest("q_01");
  // The repeated start must change nothing: the expected events hold a single "started q_01".
  level.Quests().StartQuest("q_01");
  // q_01 requires scrappers, so this kill must leave no event.
  level.Kill("crawler");
  // One kill more than the target of 5. The fifth signals progress and then completion, and the
  // sixth arrives at a completed quest. Because kills come one at a time, the amount ends at
  // exactly 5.
  level.Kill("scrapper", 6);
  EXPECT_EQ(events, (std::vector<std::string>{"started q_01", "progress 1", "progress 2", "progress 3",
                                              "progress 4", "progress 5", "completed q_01"}))
      << "a kill before the start is not counted later, and a completed quest stops counting";
  EXPECT_EQ(level.Quest("q_01").CurrentAmount().Value(), 5);
}

TEST(QuestsSystemTest, CollectingPaysTheRewardMakesTheNextQuestAvailableAndLeavesTheActiveList) {
  QuestLevel level;
  level.Start();
  // q_01 is listed before it has been started: active here means available, not under way. q_02 is
  // left out because its prerequisite q_01 has not been collected.
  EXPECT_EQ(Ids(level.Quests().ActiveQuests().Value()), (std::vector<std::string>{"q_01"}));
  EXPECT_FALSE(level.Quest("q_02").IsActive().Value());
  level.Quests().Collect("q_01");
  EXPECT_FALSE(level.Quest("q_01").IsCollected().Value()) << "not completed: nothing happens";
  EXPECT_EQ(level.Items().PlayerInventory().GetAmount("worm_whistle"), 0);

  // Starts the quest and reports its whole target in one event, which leaves it completed but
  // uncollected.
  level.Complete("q_01");
  EXPECT_TRUE(level.Quest("q_01").ShowNotification().Value()) << "completed and waiting to be collected";
  level.Quests().Collect("q_01");
  EXPECT_TRUE(level.Quest("q_01").IsCollected().Value());
  EXPECT_FALSE(level.Quest("q_01").ShowNotification().Value());
  EXPECT_EQ(level.Items().PlayerInventory().GetAmount("worm_whistle"), 1);
  EXPECT_TRUE(level.Quest("q_02").IsActive().Value());
  EXPECT_EQ(Ids(level.Quests().ActiveQuests().Value()), (std::vector<std::string>{"q_02"}));
  // A repeated call on a collected quest must not pay again.
  level.Quests().Collect("q_01");
  EXPECT_EQ(level.Items().PlayerInventory().GetAmount("worm_whistle"), 1) << "collected once";
}

TEST(QuestsSystemTest, ARewardThatAStartedItemQuestCountsAdvancesIt) {
  QuestTables tables;
  // q_01's reward is a crystal, the very item that q_05 counts.
  tables.quests = {{"q_01", "req_q_01", "Elimination", 1, "crystal"},
                   {"q_05", "req_q_05", "ItemCollection", 3, "bridge_pass"}};
  QuestLevel level;
  level.Start(tables);
  // q_05 has to be started before the reward is paid, or the crystal would arrive uncounted. One
  // crystal then makes 1 of 3.
  level.Quests().StartQuest("q_05");
  level.Complete("q_01");
  level.Quests().Collect("q_01");
  EXPECT_EQ(level.Quest("q_05").CurrentAmount().Value(), 1);
}

TEST(QuestsSystemTest, EveryChangeIsSavedNothingAtLoadAndARestartKeepsTheCountAndTheChain) {
  QuestLevel level;
  level.Start();
  EXPECT_FALSE(level.saved.File("quests_q_01").has_value()) << "loading writes nothing";
  level.Quests().StartQuest("q_01");
  // Starting alone writes the record, with the count still at 0. The comparison is of the exact
  // text, so a renamed or reordered member fails here.
  EXPECT_EQ(level.saved.File("quests_q_01"), R"({"currentAmount":0,"isCollected":false,"isStarted":true})");
  level.Kill("scrapper", 2);
  EXPECT_EQ(level.saved.File("quests_q_01"), R"({"currentAmount":2,"isCollected":false,"isStarted":true})");
  level.Kill("scrapper", 3);
  // Collecting q_01 is what makes q_02 available, a state the restart has to arrive at again from
  // the saved records.
  level.Quests().Collect("q_01");
  level.Quests().StartQuest("q_02");
  level.Resources().PlayerCollectResources("Scrap", 40);
  level.Stop();

  // Builds new systems over the files of the stopped level. The quests are fetched anew below,
  // because references taken earlier would belong to the previous systems.
  level.Start();
  EXPECT_TRUE(level.Quest("q_01").IsCollected().Value());
  EXPECT_TRUE(level.Quest("q_02").IsActive().Value()) << "its prerequisite was collected";
  EXPECT_TRUE(level.Quest("q_02").IsStarted().Value());
  // The 40 of 150 collected before the stop. A further collection would go on from there.
  EXPECT_EQ(level.Quest("q_02").CurrentAmount().Value(), 40);
  EXPECT_FALSE(level.Quest("q_05").IsActive().Value());
  EXPECT_EQ(Ids(level.Quests().ActiveQuests().Value()), (std::vector<std::string>{"q_02"}));
}

// A damaged or hand-edited record, and what the quest starts from.
struct RecordCase {
  std::string what;
  std::string record;
  int32_t amount;
  bool started;
  // True when loading should leave a message in the log, false when it should stay silent.
  bool logged;
};

class QuestRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(QuestRecordTest, ABadRecordGivesASafeStart) {
  const RecordCase& c = GetParam();
  QuestLevel level;
  // The record has to be in place before Start, which is when the quests load theirs.
  level.saved.Write("quests_q_01", c.record);
  LogCapture log;
  level.Start();
  EXPECT_EQ(level.Quest("q_01").CurrentAmount().Value(), c.amount);
  EXPECT_EQ(level.Quest("q_01").IsStarted().Value(), c.started);
  // Accepts a message from either level: a warning that names the quest or an error that names the
  // record. With logged false, both must be absent.
  EXPECT_EQ(log.Contains(LogLevel::Warning, "q_01") || log.Contains(LogLevel::Error, "quests_q_01"),
            c.logged);
}

// A bad member is replaced on its own: the negative amount becomes 0 while isStarted stays true. A
// record that cannot be parsed gives up all its members, so that quest is not started either.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestRecordTest,
    ::testing::Values(RecordCase{"negative amount reads as zero", R"({"currentAmount":-4,"isStarted":true})",
                                 0, true, true},
                      RecordCase{"missing members keep defaults", R"({"isStarted":true})", 0, true, false},
                      RecordCase{"unreadable record is absent", "{not json", 0, false, true}),
    NameFromWhat{});

TEST(QuestsSystemTest, UnknownIdsMissingRowsAndUnknownTypesAreLoggedAndChangeNothing) {
  QuestTables tables;
  // One sound row beside three faulty ones: a requirement row that does not exist, an unknown
  // quest type and a prerequisite that names no quest. The level must start in spite of them.
  tables.quests = {{"q_01", "req_q_01", "Elimination", 5},
                   {"q_bad_row", "req_nowhere", "Elimination", 1},
                   {"q_bad_type", "req_q_01", "Dancing", 1},
                   {"q_orphan", "req_q_01", "Elimination", 1, "", "q_nowhere"}};
  QuestLevel level;
  LogCapture log;
  level.Start(tables);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "req_nowhere"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Dancing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "q_nowhere"));
  // Its prerequisite does not exist and so can never be collected, which leaves the quest
  // unavailable.
  EXPECT_FALSE(level.Quest("q_orphan").IsActive().Value());

  level.Quests().StartQuest("q_bad_row");
  level.Quests().StartQuest("q_bad_type");
  // q_bad_type points at the valid scrapper requirement, so its unknown type alone keeps this kill
  // from counting.
  level.Kill("scrapper");
  EXPECT_EQ(level.Quest("q_bad_row").CurrentAmount().Value(), 0);
  EXPECT_EQ(level.Quest("q_bad_type").CurrentAmount().Value(), 0);

  for (const char* call : {"start", "collect"}) {
    // A new capture for each call, so the message logged by the start cannot satisfy the check for
    // the collect.
    LogCapture unknown;
    if (std::string(call) == "start")
      level.Quests().StartQuest("q_99");
    else
      level.Quests().Collect("q_99");
    EXPECT_TRUE(unknown.Contains(LogLevel::Error, "QuestsSystem.GetQuest: can't find quest q_99!")) << call;
  }
}

TEST(QuestsSystemTest, AQuestWithoutARewardGivesNothing) {
  QuestTables tables;
  // The entry ends at the target amount and so names no reward.
  tables.quests = {{"q_06", "req_q_01", "Elimination", 1}};
  QuestLevel level;
  level.Start(tables);
  level.Complete("q_06");
  level.Quests().Collect("q_06");
  EXPECT_TRUE(level.Quest("q_06").IsCollected().Value());
  EXPECT_EQ(level.Items().PlayerInventory().GetAmount(""), 0) << "no empty-id item";
}

TEST(QuestsSystemTest, AnInstantRewardPaysItsScrapAndLeavesNoItemBehind) {
  QuestTables tables;
  // scrap_cache is the level's one item of type Resource, and its parameters hold 100 Scrap. It is
  // paid out as Scrap instead of being kept in the inventory.
  tables.quests = {{"q_03", "req_q_01", "Elimination", 1, "scrap_cache"},
                   {"q_02", "req_q_02", "ResourceCollection", 150, "farm_permit"}};
  QuestLevel level;
  level.Start(tables);
  // Started before the reward is collected so that the Scrap counts on arrival: 100 of 150, which
  // leaves q_02 open.
  level.Quests().StartQuest("q_02");
  level.Complete("q_03");
  level.Quests().Collect("q_03");
  EXPECT_EQ(level.Resources().PlayerResources().GetAmount("Scrap"), 100);
  EXPECT_EQ(level.Items().PlayerInventory().GetAmount("scrap_cache"), 0) << "used up at once";
  EXPECT_EQ(level.Quest("q_02").CurrentAmount().Value(), 100) << "the Scrap arrived as a collection";
}

TEST(QuestsSystemTest, CompletedWindowsWaitForTheCameraAndNoneIsLost) {
  QuestTables tables;
  // Both quests count the same scrapper kills with a target of 1. Complete starts q_b only after
  // q_a's event, so neither is advanced by the other's.
  tables.quests = {{"q_a", "req_q_01", "Elimination", 1}, {"q_b", "req_q_01", "Elimination", 1}};
  QuestLevel level;
  level.Start(tables);
  // While navigation is marked as running, completed windows stay in the queue.
  level.Navigation().SetNavigationImplRunning(true);
  level.Complete("q_a");
  level.Complete("q_b");
  level.Quests().Collect("q_a");
  level.Quests().Collect("q_b");
  // Two quests were both completed and collected, yet the queue holds two entries, so a quest asks
  // for one window and not for one at each step.
  EXPECT_EQ(level.Quests().PendingCompletedWindows(), 2u) << "the camera is showing something";
  LogCapture log;
  // Ending the navigation presents from the queue within this call, with no frame to run in
  // between.
  level.Navigation().SetNavigationImplRunning(false);
  EXPECT_LT(level.Quests().PendingCompletedWindows(), 2u) << "presented once the navigation drained";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "QuestCompletedWindow")) << "this level has no windows to open";
}

TEST(QuestsSystemTest, QuestRequirementsAndQuestTiedSpawnersFollowTheQuests) {
  QuestLevel level;
  level.Start();
  // The cast turns the quests system into the interface pointer the requirements hold, so that
  // both sides compare as the same type.
  ASSERT_EQ(level.Requirements().QuestLookup(), static_cast<IQuestLookup*>(&level.Quests()))
      << "the requirements find the quests among the level's systems";
  // Both are taken before the quest starts and read again after each step, so they have to follow
  // the quest without being looked up again.
  IRequirementModel& completed = level.Requirements().GetQuestRequirement("q_01");
  IObservableValue<bool>* spawnerActivity = level.Requirements().QuestActivity("q_01");
  ASSERT_NE(spawnerActivity, nullptr);
  EXPECT_FALSE(completed.IsActive().Value());
  EXPECT_FALSE(spawnerActivity->Value()) << "a quest-tied spawner waits for its quest";
  // The two values part ways from here. The spawner's activity is true only between start and
  // completion, while the requirement turns true at completion, just as the spawner goes idle.
  level.Quests().StartQuest("q_01");
  EXPECT_TRUE(spawnerActivity->Value());
  level.Kill("scrapper", 5);
  EXPECT_TRUE(completed.IsActive().Value()) << "met on completion";
  EXPECT_FALSE(spawnerActivity->Value()) << "the spawner stops once its quest is done";
  EXPECT_EQ(level.Requirements().QuestActivity("q_99"), nullptr) << "no such quest: the spawner is free";
}

TEST(QuestsSystemTest, RequirementsFindQuestsByIdAndByReward) {
  QuestLevel level;
  level.Start();
  // Calls go through the interface the requirement system uses, and the results are compared with
  // the quest model itself, so the lookup must hand out the same object and not a copy.
  IQuestLookup& lookup = level.Quests();
  EXPECT_EQ(lookup.FindQuest("q_02"), static_cast<IRequirementQuest*>(&level.Quest("q_02")));
  EXPECT_EQ(lookup.FirstQuestRewarding("farm_permit"), static_cast<IRequirementQuest*>(&level.Quest("q_02")));
  // No quest in the default table rewards a rusty_key, and the lookup answers that with null.
  EXPECT_EQ(lookup.FirstQuestRewarding("rusty_key"), nullptr);
  EXPECT_EQ(lookup.FindQuest("q_01")->QuestName(), "Clear the Heaps");
}

}  // namespace
}  // namespace burrow::test
