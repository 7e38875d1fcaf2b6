// The labels over locked things, read through their view models: what they say and when they count
// as open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_quests.hpp"
#include "game/economy/progress_system.hpp"
#include "game/frame/context.hpp"
#include "game/requirements/item_lock_through_quest_view_model.hpp"
#include "game/requirements/level_lock_view_model.hpp"
#include "game/requirements/quest_lock_view_model.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "requirement_level.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

using test::FakeQuests;
using test::RequirementLevel;

// Player levels 1 to 5, 10 xp apart (row 0 is the table's placeholder).
class ProgressLevel {
 public:
  ProgressLevel() {
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false))
        .Add(std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{
                {"0", 0}, {"1", 0}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 40}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))))
        .Initialize();
    progress = context.GetInstanceByType<ProgressSystem>();
  }
  // Cleans the systems while the folder still exists. A label over this level is declared after
  // it, so it is destroyed before the systems it reads.
  ~ProgressLevel() { context.Clean(); }
  // Sends only the xp still lacking: level 3 stands at 20 and level 4 at 30, so going from one to
  // the other sends 10.
  void ReachLevel(int level) {
    const int target = 10 * level - 10;
    progress->Receive(target - xp);
    xp = target;
  }

  test::TempDir dir;
  Context context;
  ProgressSystem* progress = nullptr;
  int xp = 0;
};

// The required level is what the label waits for, the reached one is where the player stands when
// the label is built.
struct LevelCase {
  const char* what;
  int required;
  int reached;
  const char* text;
  bool unlocked;
};

class LevelLockViewModelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelLockViewModelTest, SaysTheRequiredLevelAndWhetherItIsReached) {
  const LevelCase& c = GetParam();
  ProgressLevel level;
  level.ReachLevel(c.reached);
  // The level is reached before the label exists, so this checks the state it starts with, not how
  // it follows changes.
  LevelLockViewModel label(&level.progress->GetModel(c.required));
  EXPECT_EQ(label.LevelText().Value(), c.text);
  EXPECT_EQ(label.IsUnlocked().Value(), c.unlocked);
}

// Being past the level counts as reaching it: 40 xp is level 5, which opens a level 2 lock. The
// table ends at 5, yet asking for 12 still gives a usable lock, which names its level and stays
// shut.
INSTANTIATE_TEST_SUITE_P(Cases, LevelLockViewModelTest,
                         ::testing::Values(LevelCase{"level 3 at level 1", 3, 1, "3", false},
                                           LevelCase{"level 3 at level 3", 3, 3, "3", true},
                                           LevelCase{"level 2 past it", 2, 5, "2", true},
                                           LevelCase{"level 12 beyond the table", 12, 5, "12", false}),
                         test::NameFromWhat());

TEST(LevelLockViewModelFollowTest, TheTextFollowsTheRequirementAndTheFlagTheLevel) {
  ProgressLevel level;
  IPlayerLevelLockModel& lock = level.progress->GetModel(3);
  LevelLockViewModel label(&lock);
  // Changing the requirement moves both the text and the condition. Level 3, at 20 xp, would have
  // met the old requirement but no longer opens the lock; level 4, at 30 xp, does.
  lock.Setup(4);
  EXPECT_EQ(label.LevelText().Value(), "4");
  level.ReachLevel(3);
  EXPECT_FALSE(label.IsUnlocked().Value());
  level.ReachLevel(4);
  EXPECT_TRUE(label.IsUnlocked().Value());
}

// A null lock is accepted: the label has nothing to follow, so it shows no text and reads as
// locked.
TEST(LevelLockViewModelFollowTest, WithoutALockItStaysLockedForGood) {
  LevelLockViewModel label(nullptr);
  EXPECT_FALSE(label.IsUnlocked().Value());
  EXPECT_EQ(label.LevelText().Value(), "");
}

// The name is the text expected on the label, which for a missing quest is the view model's own
// placeholder.
struct QuestCase {
  const char* what;
  bool hasQuest;
  bool collectedBefore;
  const char* name;
  bool unlocked;
};

class QuestLockViewModelTest : public ::testing::TestWithParam<QuestCase> {};

TEST_P(QuestLockViewModelTest, NamesTheQuestAndOpensWithItsReward) {
  const QuestCase& c = GetParam();
  FakeQuests quests;
  test::FakeQuest& quest = quests.Add("find_key", "The Lost Key");
  // The label opens on the collected flag, not on completion: the completed flag stays false
  // throughout this test.
  quest.collected.Setup(c.collectedBefore);
  // The quest exists in every case, but without hasQuest the label is given null, so the later
  // change to the quest cannot reach it.
  QuestLockViewModel label(c.hasQuest ? &quest : nullptr);
  EXPECT_EQ(label.QuestNameText().Value(), c.name);
  EXPECT_EQ(label.IsUnlocked().Value(), c.unlocked);
  quest.collected.Setup(true);
  EXPECT_EQ(label.IsUnlocked().Value(), c.hasQuest);  // a missing quest never opens it
}

// A reward collected before the label was built opens it from the start, and setting the flag
// again leaves it open.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestLockViewModelTest,
    ::testing::Values(QuestCase{"reward not collected", true, false, "The Lost Key", false},
                      QuestCase{"reward collected before", true, true, "The Lost Key", true},
                      QuestCase{"no quest", false, false, QuestLockViewModel::UNKNOWN_QUEST, false}),
    test::NameFromWhat());

// An item held before is collected ahead of building the label, so these cases cover its starting
// state.
struct ItemCase {
  const char* what;
  const char* itemId;
  bool heldBefore;
  bool unlocked;
  const char* questName;  // null: no quest label at all
};

class ItemLockThroughQuestViewModelTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemLockThroughQuestViewModelTest, NamesTheQuestGivingTheItemWhileItIsMissing) {
  const ItemCase& c = GetParam();
  FakeQuests quests;
  quests.Add("clear_path", "Clear the Path", "old_map");
  quests.Add("find_key", "The Lost Key", "rusty_key");
  quests.Add("find_key_again", "Another Key", "rusty_key");  // only the first one counts
  RequirementLevel level(&quests);
  if (c.heldBefore) level.items->PlayerCollectItem(c.itemId, 1);
  // The label gets only the context and the item id; it has to find both the held items and the
  // rewarding quest from there.
  ItemLockThroughQuestViewModel label(level.context, c.itemId);
  EXPECT_EQ(label.IsUnlocked().Value(), c.unlocked);
  // An empty item id means nothing is needed: the label is open and has no quest part. That
  // differs from an item no quest gives, where the quest part exists and shows the placeholder.
  if (c.questName == nullptr) {
    EXPECT_EQ(label.QuestLock(), nullptr);
  } else {
    ASSERT_NE(label.QuestLock(), nullptr);
    EXPECT_EQ(label.QuestLock()->QuestNameText().Value(), c.questName);
  }
}

// Holding the key opens the label but does not remove the quest's name. The bridge pass is a known
// item that none of the three quests rewards, so its label stays shut under the placeholder.
INSTANTIATE_TEST_SUITE_P(Cases, ItemLockThroughQuestViewModelTest,
                         ::testing::Values(ItemCase{"key missing", "rusty_key", false, false, "The Lost Key"},
                                           ItemCase{"key held", "rusty_key", true, true, "The Lost Key"},
                                           ItemCase{"no quest gives it", "bridge_pass", false, false,
                                                    QuestLockViewModel::UNKNOWN_QUEST},
                                           ItemCase{"no item needed", "", false, true, nullptr}),
                         test::NameFromWhat());

// The label tracks the current amount and does not latch. Another item leaves it shut, one key
// opens it, and using that key brings the amount back to zero and shuts it again.
TEST(ItemLockThroughQuestFollowTest, OpensWhileTheItemIsHeldAndShutsWhenItIsUsedUp) {
  FakeQuests quests;
  quests.Add("find_key", "The Lost Key", "rusty_key");
  RequirementLevel level(&quests);
  ItemLockThroughQuestViewModel label(level.context, "rusty_key");
  level.items->PlayerCollectItem("old_map", 1);
  EXPECT_FALSE(label.IsUnlocked().Value());
  level.items->PlayerCollectItem("rusty_key", 1);
  EXPECT_TRUE(label.IsUnlocked().Value());
  level.items->UsePlayerItem("rusty_key", 1);
  EXPECT_FALSE(label.IsUnlocked().Value());
}

}  // namespace
}  // namespace burrow
