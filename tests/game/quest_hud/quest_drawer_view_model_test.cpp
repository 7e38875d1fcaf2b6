/*
 * Checks that the quest drawer, its rows and the toast view model follow the quests of a running
 * level. The tests build a QuestHudLevel, construct a view model on its context, then start,
 * advance or collect quests and read the observable values again. No test tells a view model that
 * something changed, so what it shows must have come through the systems behind the shared
 * context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quest_hud/quest_drawer_item_view_model.hpp"
#include "game/quest_hud/quest_drawer_view_model.hpp"
#include "game/quest_hud/quest_toasts_view_model.hpp"
#include "quest_hud_level.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// Reads the observable list afresh on each call, so the result is the rows as they stand after the
// latest change, in drawer order.
std::vector<std::string> Names(QuestDrawerViewModel& drawer) {
  std::vector<std::string> names;
  for (QuestDrawerItemViewModel* item : drawer.Quests().Value()) names.push_back(item->QuestName().Value());
  return names;
}

TEST(QuestDrawerViewModelTest, ListsOnlyStartedQuestsInTableOrderUntilCollected) {
  test::QuestHudLevel level;
  QuestDrawerViewModel drawer(*level.context);
  EXPECT_EQ(drawer.QuestsCount().Value(), 0) << "available but not started quests take no row";

  // q_03 is started before q_01, so finding q_01's name first proves the order comes from the
  // quest table and not from the order of starting.
  level.Quests().StartQuest("q_03");
  level.Quests().StartQuest("q_01");
  EXPECT_EQ(Names(drawer), (std::vector<std::string>{"Clear the Heaps", "Shiny Things"}));
  EXPECT_EQ(drawer.QuestsCount().Value(), 2);
  // Kept as a pointer so that the later check compares identity: a row rebuilt with the same text
  // would fail it.
  QuestDrawerItemViewModel* first = drawer.Quests().Value().front();

  // Five kills reach q_01's target of 5, which completes the quest without collecting it.
  level.Kill(5);
  EXPECT_EQ(drawer.QuestsCount().Value(), 2) << "a completed quest stays until collected";
  EXPECT_EQ(drawer.Quests().Value().front(), first) << "its row keeps its view model";
  level.Quests().Collect("q_01");
  EXPECT_EQ(Names(drawer), (std::vector<std::string>{"Shiny Things"}));
  EXPECT_EQ(drawer.QuestsCount().Value(), 1);
}

struct TaskCase {
  const char* what;
  int32_t counted;
  const char* task;
};

class QuestTaskTest : public ::testing::TestWithParam<TaskCase> {};

TEST_P(QuestTaskTest, ShowsTheCountInTheColourOfItsState) {
  test::QuestHudLevel level;
  QuestModel& quest = level.Quest("q_01");
  // The item is built before the quest starts, so its text must follow the later changes instead
  // of being right only at construction.
  QuestDrawerItemViewModel item(*level.context, quest);
  level.Quests().StartQuest("q_01");
  level.Kill(GetParam().counted);
  EXPECT_EQ(item.QuestTask().Value(), GetParam().task);
}

// The colour changes with completion and not with progress: 4 of 5 still has the colour of 0 of 5,
// and the fifth kill switches it.
INSTANTIATE_TEST_SUITE_P(QuestHud, QuestTaskTest,
                         ::testing::Values(TaskCase{"nothing counted", 0, ": <color=#FD4543>0/5</color>"},
                                           TaskCase{"counting", 4, ": <color=#FD4543>4/5</color>"},
                                           TaskCase{"done", 5, ": <color=#00FF02>5/5</color>"}),
                         test::NameFromWhat{});

TEST(QuestDrawerItemViewModelTest, TheBadgeFollowsTheQuestsNotification) {
  test::QuestHudLevel level;
  QuestDrawerItemViewModel item(*level.context, level.Quest("q_01"));
  // The badge shows while the quest waits for the player: available but not started, or completed
  // but not collected. Between those two states it is off.
  EXPECT_TRUE(item.ShowBadge().Value());
  level.Quests().StartQuest("q_01");
  EXPECT_FALSE(item.ShowBadge().Value());
  level.Kill(5);
  EXPECT_TRUE(item.ShowBadge().Value());
}

TEST(QuestToastsViewModelTest, FollowsTheToastOnScreen) {
  test::QuestHudLevel level;
  QuestToastsViewModel toasts(*level.context);
  EXPECT_FALSE(toasts.HasToast().Value());
  EXPECT_EQ(toasts.ToastViewModel().Value(), nullptr);

  level.Quests().StartQuest("q_01");
  level.Kill();
  EXPECT_TRUE(toasts.HasToast().Value());
  ASSERT_NE(toasts.ToastViewModel().Value(), nullptr);
  EXPECT_EQ(toasts.ToastViewModel().Value()->QuestName().Value(), "Clear the Heaps");

  // Two frames of 0.1 s beyond the toast's time, so that rounding in the summed frame times cannot
  // leave it on screen.
  level.Play(QuestsToastSystem::TOAST_TIME + 0.2f);
  EXPECT_FALSE(toasts.HasToast().Value());
  EXPECT_EQ(toasts.ToastViewModel().Value(), nullptr);
}

}  // namespace
}  // namespace burrow
