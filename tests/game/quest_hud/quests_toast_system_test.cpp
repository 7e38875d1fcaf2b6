/*
 * Checks when quest progress turns into toasts and how long they stay. The tests report progress
 * through QuestHudLevel, let game time pass and read the toast on screen or the length of the
 * queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quest_hud_level.hpp"

namespace burrow {
namespace {

TEST(QuestsToastSystemTest, QuickStepsQueueToastsShownOneAfterTheOtherForTheirTimeEach) {
  test::QuestHudLevel level;
  level.Quests().StartQuest("q_01");
  level.Quests().StartQuest("q_02");
  level.Kill(2);
  // The third step after two kills: one toast goes on screen at once, which leaves two in the
  // queue.
  level.Quests().CheckQuests(QuestType::ResourceCollection, "Scrap", 40);
  EXPECT_EQ(level.ToastQuest(), "q_01");
  EXPECT_EQ(level.Toasts().QueuedCount(), 2u);

  // Sampled half-way through each toast's time, and once after the last has gone.
  std::vector<std::string> shown;
  // The samples fall at 1.7, 5.2, 8.7 and 12.2 s, while the toasts hold 0 to 3.5, 3.5 to 7 and 7
  // to 10.5 s. The fourth sample therefore finds nothing.
  level.Play(1.7f);
  for (int i = 0; i < 4; ++i) {
    shown.push_back(level.ToastQuest());
    level.Play(test::QuestHudLevel::kFrame * 35);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"q_01", "q_01", "q_02", ""}));
  EXPECT_EQ(level.Toasts().QueuedCount(), 0u);
}

TEST(QuestsToastSystemTest, StepsOfQuestsNotStartedMakeNoToast) {
  test::QuestHudLevel level;
  level.Kill(3);
  EXPECT_EQ(level.ToastQuest(), "");
  level.Quests().StartQuest("q_01");
  EXPECT_EQ(level.ToastQuest(), "") << "starting is no step";
  level.Kill();
  EXPECT_EQ(level.ToastQuest(), "q_01");
}

TEST(QuestsToastSystemTest, TheNextToastFollowsTheDismissedOneWithoutAGap) {
  test::QuestHudLevel level;
  level.Quests().StartQuest("q_01");
  level.Kill();
  level.Play(2.0f);
  level.Kill();
  std::vector<std::string> changes;
  // Observing begins while the first toast is up, and the expected list has no entry for it: only
  // changes from here on are recorded.
  level.Toasts().CurrentToast().Observe(Callback<void(const std::optional<QuestToastModel>&)>::Bind(
      &level, [&](const auto& toast) { changes.push_back(toast ? toast->Quest().Config().Id() : "none"); }));
  level.Play(1.6f);
  // The first goes at 3.5 s, the second comes in the same moment and goes 3.5 s later.
  EXPECT_EQ(changes, (std::vector<std::string>{"none", "q_01"}));
  // Ends at 7.1 s, just after the second toast's time has run out at 7 s.
  level.Play(3.5f);
  EXPECT_EQ(changes.back(), "none");
}

}  // namespace
}  // namespace burrow
