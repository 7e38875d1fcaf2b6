/*
 * Follows a quest giver from his view models up to his controller in a running level. The
 * view-model tests drive hand-made quest models and need no engine, so each change is expected to
 * show at once. The scene tests place a giver, run two frames to let him pick his quest, and then
 * move the quest on through the quests system. They watch three outcomes: the quest he holds, whom
 * the guidance names as its giver, and how often the interaction is ended.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/quest_guidance/quest_billboard_view_model.hpp"
#include "game/quest_guidance/quest_giver_controller.hpp"
#include "game/quest_guidance/quest_giver_view_model.hpp"
#include "guidance_level.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// Whether the giver's trigger may be used, for his quest in each state.
struct ShowTriggerCase {
  const char* what;
  bool hasQuest;
  // Without a value the quest begins fresh; with one it is restored, so started and collected
  // states need no steps to reach them.
  std::optional<QuestSaveData> saved;
  bool prerequisite;  // waits on another quest
  // Calls Activate on the built quest, which is what makes a waiting quest available.
  bool activate;
  bool expected;
};

class ShowTriggerTest : public ::testing::TestWithParam<ShowTriggerCase> {};

TEST_P(ShowTriggerTest, FollowsTheGiversQuest) {
  const ShowTriggerCase& c = GetParam();
  // The quest model receives the requirement by address, so the requirement is declared first and
  // outlives it.
  const QuestRequirementConfigEntry requirement("r", "scrapper", "", "");
  const QuestConfigEntry row("q", "r", "Elimination", 2, "", c.prerequisite ? "q_before" : "");
  QuestModel quest(row, &requirement, c.saved);
  if (c.activate) quest.Activate();
  // A null quest in the proxy stands for a giver with nothing to offer.
  ObservableProxy<IQuestModel> proxy(c.hasQuest ? &quest : nullptr);
  QuestGiverViewModel viewModel(proxy);
  EXPECT_EQ(viewModel.ShowTrigger().Value(), c.expected);
}

// The trigger stays usable for a started quest, although the billboard's badge is off in that
// state; only no quest, a waiting quest and a collected one close it.
INSTANTIATE_TEST_SUITE_P(
    Guidance, ShowTriggerTest,
    ::testing::Values(
        ShowTriggerCase{"no quest", false, std::nullopt, false, false, false},
        ShowTriggerCase{"an available quest", true, std::nullopt, false, false, true},
        ShowTriggerCase{"a quest still waiting on its prerequisite", true, std::nullopt, true, false, false},
        ShowTriggerCase{"a waiting quest made available", true, std::nullopt, true, true, true},
        ShowTriggerCase{"a started quest", true, QuestSaveData{1, false, true}, false, false, true},
        ShowTriggerCase{"a collected quest", true, QuestSaveData{2, true, true}, false, false, false}),
    test::NameFromWhat{});

TEST(QuestGiverViewModelTest, FollowsTheQuestInTheSlotAndItsChanges) {
  const QuestRequirementConfigEntry requirement("r", "scrapper", "", "");
  const QuestConfigEntry first("q_1", "r", "Elimination", 1);
  const QuestConfigEntry second("q_2", "r", "Elimination", 1, "", "q_1");
  QuestModel one(first, &requirement, std::nullopt);
  QuestModel two(second, &requirement, std::nullopt);
  ObservableProxy<IQuestModel> proxy(&one);
  QuestGiverViewModel viewModel(proxy);
  EXPECT_TRUE(viewModel.ShowTrigger().Value());
  one.Start();
  one.TaskProgress(1);
  one.Collect();
  EXPECT_FALSE(viewModel.ShowTrigger().Value()) << "collected";
  // Swapping the quest must also move the view model's subscription: the Activate call below is
  // made on the second quest after the swap and has to reach it.
  proxy.Setup(&two);
  EXPECT_FALSE(viewModel.ShowTrigger().Value()) << "not yet available";
  two.Activate();
  EXPECT_TRUE(viewModel.ShowTrigger().Value());
}

TEST(QuestBillboardViewModelTest, TheBadgeShowsWhileTheQuestWaitsForThePlayer) {
  const QuestRequirementConfigEntry requirement("r", "scrapper", "", "");
  const QuestConfigEntry row("q", "r", "Elimination", 2);
  QuestModel quest(row, &requirement, std::nullopt);
  QuestBillboardViewModel viewModel(quest);
  // One reading for each state, compared as a whole at the end: available, started at 0 of 2,
  // counted to 2 of 2, collected.
  std::vector<bool> badge{viewModel.HasNotification().Value()};
  quest.Start();
  badge.push_back(viewModel.HasNotification().Value());
  quest.TaskProgress(2);
  badge.push_back(viewModel.HasNotification().Value());
  quest.Collect();
  badge.push_back(viewModel.HasNotification().Value());
  EXPECT_EQ(badge, (std::vector<bool>{true, false, true, false}));
}

class QuestGiverSceneTest : public ::testing::Test {
 protected:
  QuestGiverController& PlaceElder() {
    GameObject& elder = level.engine.scene().CreateGameObject("Elder");
    auto& id = elder.AddComponent<IdComponent>();
    // Must equal the giver id that ElderQuest writes into the rows; this is how his quests find
    // him. Both fields are set before any frame runs.
    id._id = "elder";
    id._useCustomId = true;
    auto& giver = elder.AddComponent<QuestGiverController>();
    // Counts the signals, so a test can tell a second ending from the first.
    giver.InteractionDoneSignal().Observe(Callback<void()>::Bind(this, [this] { ++interactionsDone; }));
    // A camera listens, so visits are queued where the test can see them.
    level.Navigation().OnNavigateTo().Observe(
        Callback<void(const NavigateToEventPtr&)>::Bind(this, [](const NavigateToEventPtr&) {}));
    return giver;
  }

  test::GuidanceLevel level;
  int interactionsDone = 0;
};

TEST_F(QuestGiverSceneTest, OffersTheFirstAvailableQuestNamingHimAndMovesOnOnceItIsCollected) {
  QuestGiverController& giver = PlaceElder();
  level.Frames(2);
  ASSERT_NE(giver.Quest(), nullptr);
  EXPECT_EQ(giver.Quest()->Config().Id(), "q_kill");
  EXPECT_EQ(level.Guidance().GetQuestGiver("q_kill"), &giver.gameObject());
  EXPECT_FALSE(level.Navigation().HasNavigationQueue()) << "nothing new at start";

  level.Complete("q_kill");
  EXPECT_TRUE(level.Navigation().HasNavigationQueue()) << "the camera visits him on completion";
  // Completion alone leaves the interaction open, since the player still has to collect.
  EXPECT_EQ(interactionsDone, 0);

  level.Quests().Collect("q_kill");
  // No frame runs after Collect, so the giver has to change quest in response to the collection
  // itself. Collecting q_kill may also free q_later, but q_crystal stands earlier in the table and
  // is taken first.
  ASSERT_NE(giver.Quest(), nullptr);
  EXPECT_EQ(giver.Quest()->Config().Id(), "q_crystal");
  EXPECT_EQ(level.Guidance().GetQuestGiver("q_crystal"), &giver.gameObject());
}

TEST_F(QuestGiverSceneTest, AGiverWithoutIdKeepsHisFixedQuestEndsTheInteractionWhenItIsCollectedAndWhenGone) {
  GameObject& stranger = level.engine.scene().CreateGameObject("Stranger");
  auto& giver = stranger.AddComponent<QuestGiverController>();
  // This object has no id component, so the quest is fixed by name and no list of quests belongs
  // to him.
  giver._questId = "q_scrap";
  giver.InteractionDoneSignal().Observe(Callback<void()>::Bind(this, [this] { ++interactionsDone; }));
  level.Frames(2);
  ASSERT_NE(giver.Quest(), nullptr);
  EXPECT_EQ(giver.Quest()->Config().Id(), "q_scrap");
  EXPECT_EQ(level.Guidance().GetSuitableTarget("q_scrap"), &stranger);

  level.Complete("q_scrap");
  level.Quests().Collect("q_scrap");
  EXPECT_EQ(interactionsDone, 1) << "the button goes with the collected quest";
  // With a fixed quest there is nothing to move on to: he keeps the collected one, unlike the
  // Elder.
  EXPECT_EQ(giver.Quest()->Config().Id(), "q_scrap");

  level.engine.scene().Destroy(stranger);
  // The destruction is carried through by the next frame. After it `giver` refers to a destroyed
  // component, so only the counter and the guidance are read.
  level.Frames(1);
  EXPECT_EQ(interactionsDone, 2);
  EXPECT_EQ(level.Guidance().GetQuestGiver("q_scrap"), nullptr);
}

}  // namespace
}  // namespace burrow
