/*
 * Checks when the requirement system reports a requirement as met, from the items a player holds
 * and the state of quests. A test changes items or fake quests and reads the requirement's flag,
 * or records the values it announces. Requirements on one item or on a quest's completion latch
 * once met, while those with a deactivating item and those on a running quest can turn off again.
 * Quests reach the system through a lookup handed to it, or are found among the context's systems.
 * The last test makes sure that nothing is followed after the context is cleaned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "fake_quests.hpp"
#include "requirement_level.hpp"

namespace burrow {
namespace {

using test::FakeQuests;
using test::RequirementLevel;

// Every value the requirement announced, in order.
class FlagRecord {
 public:
  // Records changes only: a value that already holds when the record is made does not appear. The
  // callback captures this object's address, so a record must stay where it was built.
  explicit FlagRecord(IRequirementModel& requirement) {
    requirement.IsActive().Observe(
        Callback<void(const bool&)>::Bind(this, [this](const bool& value) { values.push_back(value); }));
  }
  std::vector<bool> values;
};

// The item is looked up when the requirement is made, so it starts met. Using up the only key does
// not undo that, and since the flag never changes nothing is announced.
TEST(ItemRequirementTest, AKeyAlreadyHeldMeetsItAtOnceAndUsingItUpChangesNothing) {
  RequirementLevel level;
  level.items->PlayerCollectItem("rusty_key", 1);
  IRequirementModel& requirement = level.requirements->GetItemRequirement("rusty_key");
  FlagRecord record(requirement);
  EXPECT_TRUE(requirement.IsActive().Value());
  level.items->UsePlayerItem("rusty_key", 1);
  EXPECT_TRUE(requirement.IsActive().Value());
  EXPECT_TRUE(record.values.empty());
}

// Other items are ignored before and after. The key gives the single announcement; neither using
// it up nor a later inventory change adds a second.
TEST(ItemRequirementTest, LatchesOnTheFirstCollection) {
  RequirementLevel level;
  IRequirementModel& requirement = level.requirements->GetItemRequirement("rusty_key");
  FlagRecord record(requirement);
  level.items->PlayerCollectItem("old_map", 1);
  EXPECT_FALSE(requirement.IsActive().Value());
  level.items->PlayerCollectItem("rusty_key", 1);
  level.items->UsePlayerItem("rusty_key", 1);
  level.items->PlayerCollectItem("old_map", 1);
  EXPECT_EQ(record.values, std::vector<bool>{true});
}

// An empty id stands for no item needed, so collecting and using items has no bearing on it.
TEST(ItemRequirementTest, AnEmptyIdIsMetAtOnceAndNeverChanges) {
  RequirementLevel level;
  IRequirementModel& requirement = level.requirements->GetItemRequirement("");
  FlagRecord record(requirement);
  EXPECT_TRUE(requirement.IsActive().Value());
  level.items->PlayerCollectItem("rusty_key", 1);
  level.items->UsePlayerItem("rusty_key", 1);
  EXPECT_TRUE(requirement.IsActive().Value());
  EXPECT_TRUE(record.values.empty());
}

// With two ids the requirement follows what is held and does not latch. Collecting the key turns
// it on, collecting the pass turns it off, and using the pass turns it on again, which gives the
// three recorded values.
TEST(DuplexItemRequirementTest, TheDeactivatingItemWinsWhileTheActivatingOneIsStillHeld) {
  RequirementLevel level;
  IRequirementModel& requirement = level.requirements->GetItemRequirement("rusty_key", "bridge_pass");
  FlagRecord record(requirement);
  EXPECT_FALSE(requirement.IsActive().Value());
  level.items->PlayerCollectItem("rusty_key", 1);
  level.items->PlayerCollectItem("bridge_pass", 1);
  EXPECT_FALSE(requirement.IsActive().Value());
  // Being met does not consume the activating item, which is why it can count again below.
  EXPECT_EQ(level.items->PlayerInventory().GetAmount("rusty_key"), 1);
  // Once the deactivating item is gone the held activating item meets it again.
  level.items->UsePlayerItem("bridge_pass", 1);
  EXPECT_EQ(record.values, (std::vector<bool>{true, false, true}));
}

// An empty activating id counts as always held, so only the deactivating item decides.
TEST(DuplexItemRequirementTest, WithoutAnActivatingIdItStartsMetUntilTheDeactivatingItemComes) {
  RequirementLevel level;
  IRequirementModel& requirement = level.requirements->GetItemRequirement("", "bridge_pass");
  EXPECT_TRUE(requirement.IsActive().Value());
  level.items->PlayerCollectItem("bridge_pass", 1);
  EXPECT_FALSE(requirement.IsActive().Value());
}

TEST(QuestRequirementTest, LatchesWhenItsQuestCompletesAndIgnoresOtherQuests) {
  FakeQuests quests;
  auto& first = quests.Add("q_01");
  auto& second = quests.Add("q_02");
  // The fake quests are declared before the level and so outlive the system that is given a
  // pointer to them.
  RequirementLevel level(&quests);
  IRequirementModel& requirement = level.requirements->GetQuestRequirement("q_02");
  EXPECT_FALSE(requirement.IsActive().Value());
  quests.Complete(first);
  EXPECT_FALSE(requirement.IsActive().Value());
  quests.Complete(second);
  EXPECT_TRUE(requirement.IsActive().Value());
  // Clearing the flag and raising the signal for the other quest gives the requirement a chance to
  // look again; it must stay met.
  second.completed.Setup(false);
  quests.completedSignal.Notify(&first);
  EXPECT_TRUE(requirement.IsActive().Value());
}

TEST(QuestRequirementTest, AQuestCompletedBeforehandMeetsItAtOnce) {
  FakeQuests quests;
  // Only the flag is set and no signal is raised, so the requirement has to read the flag when it
  // is made.
  quests.Add("q_01").completed.Setup(true);
  RequirementLevel level(&quests);
  EXPECT_TRUE(level.requirements->GetQuestRequirement("q_01").IsActive().Value());
  // An empty id is met at once, while an unknown id still gives a requirement, one that is unmet.
  EXPECT_TRUE(level.requirements->GetQuestRequirement("").IsActive().Value());
  EXPECT_FALSE(level.requirements->GetQuestRequirement("no_such_quest").IsActive().Value());
}

TEST(QuestRequirementTest, WithoutQuestsTheyStayUnmetAndTheLevelSaysSoOnce) {
  // Created before the level so that it also catches anything logged while the level starts.
  LogCapture log;
  RequirementLevel level;
  EXPECT_FALSE(level.requirements->GetQuestRequirement("q_01").IsActive().Value());
  EXPECT_FALSE(level.requirements->GetQuestRequirement("q_02").IsActive().Value());
  EXPECT_TRUE(level.requirements->GetQuestRequirement("").IsActive().Value());
  // Two quest ids were asked for, yet there is one warning for the whole level.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no quests"));
  // This lookup returns a pointer and answers null when there is no quest to follow, unlike the
  // completion requirement, which always gives an object.
  EXPECT_EQ(level.requirements->GetQuestActiveRequirement("q_01"), nullptr);
}

// The two quest flags are set before the requirement is made; the last field is what it should
// then report.
struct QuestActiveCase {
  std::string name;
  bool started;
  bool completed;
  bool activeAtStart;
};

class QuestActiveRequirementTest : public ::testing::TestWithParam<QuestActiveCase> {};

TEST_P(QuestActiveRequirementTest, StartsFromTheQuestsFlags) {
  const QuestActiveCase& c = GetParam();
  FakeQuests quests;
  auto& quest = quests.Add("q_04");
  quest.started.Setup(c.started);
  quest.completed.Setup(c.completed);
  RequirementLevel level(&quests);
  IRequirementModel* requirement = level.requirements->GetQuestActiveRequirement("q_04");
  ASSERT_NE(requirement, nullptr);
  EXPECT_EQ(requirement->IsActive().Value(), c.activeAtStart);
}

// Either flag is enough to start active. A quest already completed when the requirement is made
// therefore counts as active, although completing it later turns the requirement off.
INSTANTIATE_TEST_SUITE_P(Flags, QuestActiveRequirementTest,
                         ::testing::Values(QuestActiveCase{"NotStarted", false, false, false},
                                           QuestActiveCase{"Started", true, false, true},
                                           QuestActiveCase{"CompletedAfterAReload", true, true, true},
                                           QuestActiveCase{"CompletedOnly", false, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST(QuestActiveRequirementFollowTest, TurnsOnWhenTheQuestStartsAndOffWhenItCompletes) {
  FakeQuests quests;
  auto& quest = quests.Add("q_04");
  RequirementLevel level(&quests);
  IRequirementModel* requirement = level.requirements->GetQuestActiveRequirement("q_04");
  ASSERT_NE(requirement, nullptr);
  FlagRecord record(*requirement);
  // The start is seen through the quest's own flag, with no signal raised. Complete then sets the
  // completed flag and raises the signal, and together they must give just one change to off.
  quest.started.Setup(true);
  quests.Complete(quest);
  EXPECT_EQ(record.values, (std::vector<bool>{true, false}));
  // Here an empty id gives null, where the item and completion requirements treat it as met.
  EXPECT_EQ(level.requirements->GetQuestActiveRequirement(""), nullptr);
  EXPECT_EQ(level.requirements->GetQuestActiveRequirement("no_such_quest"), nullptr);
}

// The same system is used through the interface spawners see. The value it hands out is live: it
// is fetched once and changes when the quest starts. Without quests the result is null, so a
// caller has to check it.
TEST(QuestActivitySourceTest, SpawnersSeeTheirQuestsActivityOrNothingWithoutQuests) {
  FakeQuests quests;
  auto& quest = quests.Add("q_04");
  RequirementLevel withQuests(&quests);
  IQuestActivitySource& source = *withQuests.requirements;
  IObservableValue<bool>* activity = source.QuestActivity("q_04");
  ASSERT_NE(activity, nullptr);
  EXPECT_FALSE(activity->Value());
  quest.started.Setup(true);
  EXPECT_TRUE(activity->Value());

  RequirementLevel withoutQuests;
  EXPECT_EQ(static_cast<IQuestActivitySource&>(*withoutQuests.requirements).QuestActivity("q_04"), nullptr);
}

// Quests as the level registers them: a system among the others.
class FakeQuestsSystem final : public BaseSystem, public IQuestLookup {
 public:
  // FakeQuests is final and cannot be a base here, so it is held as a member and each call is
  // passed on to it.
  IRequirementQuest* FindQuest(std::string_view questId) override { return quests.FindQuest(questId); }
  IRequirementQuest* FirstQuestRewarding(std::string_view itemId) override {
    return quests.FirstQuestRewarding(itemId);
  }
  IObservable<IRequirementQuest*>& QuestCompleted() override { return quests.QuestCompleted(); }
  FakeQuests quests;
};

TEST(RequirementSystemLevelTest, FindsTheQuestsAmongTheLevelsSystems) {
  Context context;
  // Added ahead of the quests and given no lookup by hand, so the system must find them even when
  // they are registered after it.
  context.Add(std::make_unique<RequirementSystem>());
  context.Add(std::make_unique<FakeQuestsSystem>());
  context.Initialize();
  auto* quests = context.GetInstanceByType<FakeQuestsSystem>();
  // The quest is added after Initialize, so it has to be looked up when the requirement is asked
  // for.
  auto& quest = quests->quests.Add("q_01");
  IRequirementModel& requirement =
      context.GetInstanceByType<RequirementSystem>()->GetQuestRequirement("q_01");
  quests->quests.Complete(quest);
  EXPECT_TRUE(requirement.IsActive().Value());
  context.Clean();
}

TEST(RequirementSystemLevelTest, StopsFollowingTheLevelAtClean) {
  FakeQuests quests;
  auto& quest = quests.Add("q_01");
  RequirementLevel level(&quests);
  IRequirementModel& item = level.requirements->GetItemRequirement("rusty_key");
  IRequirementModel& done = level.requirements->GetQuestRequirement("q_01");
  IRequirementModel* running = level.requirements->GetQuestActiveRequirement("q_01");
  ASSERT_NE(running, nullptr);
  // Stop cleans the context but does not destroy it, so the items and the requirements can still
  // be used below. The level's destructor calls Stop again, which then returns at once.
  level.Stop();
  // Each of the three requirements gets the change that would have met it: the item, the completed
  // quest and the started one. All must keep the value they had at the clean.
  level.items->PlayerCollectItem("rusty_key", 1);
  quest.started.Setup(true);
  quests.Complete(quest);
  EXPECT_FALSE(item.IsActive().Value());
  EXPECT_FALSE(done.IsActive().Value());
  EXPECT_FALSE(running->IsActive().Value());
}

}  // namespace
}  // namespace burrow
