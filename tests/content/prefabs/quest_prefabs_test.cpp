/*
 * Drives the quest windows end to end: the quests system holds the quest state, a view model
 * exposes it to a window, and button taps send commands back. The fixture registers the prefabs,
 * builds the windows controller from them, publishes a context over it and then advances time by
 * ticking whole frames. Starting a quest from its window and showing the completed window both
 * happen some frames after the tap, so the order of taps, ticks and checks matters.
 */
#include "content/prefabs/quest_prefabs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/window_prefabs.hpp"
#include "engine/core/engine.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/quests/quest_completed_window_view.hpp"
#include "game/quests/quest_window_view.hpp"
#include "game/quests/quests_system.hpp"
#include "game/ui/windows_controller.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {
namespace {

// The shipped quest windows over the Elder's first quest, in a running engine with a published
// context (no saves: the quests' records are another test's business).
class QuestPrefabsTest : public ::testing::Test {
 protected:
  QuestPrefabsTest() {
    Assets& assets = Assets::Get(engine);
    Scheduler::Get(engine);
    Tweens::Get(engine);
    RegisterWindowPrefabs(assets);
    RegisterQuestPrefabs(assets);
    // The controller lives in the engine's scene; the windows system below is only handed a
    // pointer to it.
    controller = assets.Instantiate(kWindowsControllerAddress)->GetComponent<WindowsController>();
    // The tests work on q_01: five eliminations of a scrapper, found through req_q_01, pay one
    // worm_whistle.
    std::vector<QuestConfigEntry> quests{
        {"q_01", "req_q_01", "Elimination", 5, "worm_whistle", "", "Clear the Heaps"},
        {"q_02", "req_q_02", "ResourceCollection", 150, "farm_permit", "q_01", "Bring It Home"}};
    std::vector<QuestRequirementConfigEntry> requirements{{"req_q_01", "scrapper", "", ""},
                                                          {"req_q_02", "", "", "Scrap"}};
    context.Add(std::make_unique<WindowsSystem>(controller))
        .Add(std::make_unique<NavigationSystem>())
        .Add(std::make_unique<ItemSystem>(
            ConfigTable(std::vector<ItemConfigEntry>{{"worm_whistle", "Generic"}})))
        .Add(std::make_unique<QuestsSystem>(
            QuestsConfig(ConfigTable(std::move(quests)), ConfigTable(std::move(requirements)))))
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    windows = context.GetInstanceByType<WindowsSystem>();
    questsSystem = context.GetInstanceByType<QuestsSystem>();
    engine.Tick(1.0f / 60.0f);
  }
  // The scene goes first: the windows let go of the quests while the level's systems still exist.
  ~QuestPrefabsTest() override {
    engine.Quit();
    levelContext->Release();
  }

  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
  // loses no frame: 1.5 seconds is 90 ticks.
  void Seconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames)
      engine.Tick(1.0f / 60.0f);
  }
  // Dereferences the lookup unchecked, which relies on q_01 being in the fixture's table.
  QuestModel& Quest() { return *questsSystem->GetQuest("q_01"); }
  // Presents the window over the fixture's quest and runs 30 frames before handing it back. The
  // pointer may be null, so callers assert on it first.
  QuestWindowView* Open() {
    auto* view = windows->Present<QuestWindowView>(QuestWindowView::VIEW_NAME,
                                                   std::make_unique<QuestWindowViewModel>(context, Quest()));
    Seconds(0.5f);
    return view;
  }
  // Reports the kills one at a time, so progress passes through every value up to the count.
  void Kill(int count) {
    for (int i = 0; i < count; ++i) questsSystem->CheckQuests(QuestType::Elimination, "scrapper", 1);
  }
  // The marker text turns a dead reference or a node without a label into a readable mismatch
  // instead of a crash, and keeps it distinct from an empty label.
  static std::string Text(UiRef node) {
    const UiNode* live = node.Get();
    const TextLabel* label = live != nullptr ? live->GetComponent<TextLabel>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  // Asks for activity in the whole hierarchy, so a button under a hidden parent counts as hidden.
  // A dead reference also gives false.
  static bool Shown(UiRef node) { return node.Get() != nullptr && node.Get()->ActiveInHierarchy(); }
  // True only if the node is alive, has a button and that button accepted the click.
  static bool Tap(UiRef node) {
    UiNode* live = node.Get();
    Button* button = live != nullptr ? live->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Click();
  }

  Engine engine;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  // These three do not own what they point to: the controller belongs to the scene, the two
  // systems to the context.
  WindowsController* controller = nullptr;
  WindowsSystem* windows = nullptr;
  QuestsSystem* questsSystem = nullptr;
};

TEST_F(QuestPrefabsTest, TheQuestWindowShowsTheQuestAndStartsItOnceClosed) {
  QuestWindowView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Text(view->titleLabel), "Clear the Heaps");
  EXPECT_EQ(Text(view->progressLabel), "Progress 0 of 5");
  EXPECT_TRUE(Shown(view->startButton));
  EXPECT_FALSE(Shown(view->searchButton));
  EXPECT_FALSE(Shown(view->collectButton));

  // The tap alone must not start the quest. The check right after it runs before any frame, and
  // the one after a second sees the quest started and the window closed.
  ASSERT_TRUE(Tap(view->startButton));
  EXPECT_FALSE(Quest().IsStarted().Value()) << "the quest starts once the window has gone";
  Seconds(1.0f);
  EXPECT_TRUE(Quest().IsStarted().Value());
  EXPECT_FALSE(windows->IsOpen(QuestWindowView::VIEW_NAME));
}

TEST_F(QuestPrefabsTest, AnOpenWindowFollowsProgressAndOffersSearchWhileTheQuestRuns) {
  questsSystem->StartQuest("q_01");
  QuestWindowView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->startButton));
  EXPECT_TRUE(Shown(view->searchButton));
  // No frame is ticked after the kills, so the open window has to follow the quest's changes at
  // once. The second batch brings progress to 2 + 3 = 5, where collecting replaces searching.
  Kill(2);
  EXPECT_EQ(Text(view->progressLabel), "Progress 2 of 5");
  Kill(3);
  EXPECT_FALSE(Shown(view->searchButton));
  EXPECT_TRUE(Shown(view->collectButton));
}

TEST_F(QuestPrefabsTest, AStartCommandWithoutAQuestWindowStartsNothing) {
  // The view model of a window that is no longer there.
  QuestWindowViewModel orphan(context, Quest());
  orphan.StartQuestCommand().Execute();
  // A start from a real window comes only some frames after the tap, so checking without this wait
  // would prove nothing.
  Seconds(1.0f);
  EXPECT_FALSE(Quest().IsStarted().Value());
}

TEST_F(QuestPrefabsTest, CollectingPaysClosesAndThenShowsTheCompletedWindowUntilItTimesOut) {
  questsSystem->StartQuest("q_01");
  Kill(5);
  QuestWindowView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Tap(view->collectButton));
  // This second covers both the quest window closing and the completed window opening.
  Seconds(1.0f);
  EXPECT_TRUE(Quest().IsCollected().Value());
  EXPECT_EQ(context.GetInstanceByType<ItemSystem>()->PlayerInventory().GetAmount("worm_whistle"), 1);
  auto* completed = windows->GetWindow<QuestCompletedWindowView>(QuestCompletedWindowView::VIEW_NAME);
  ASSERT_NE(completed, nullptr);
  EXPECT_EQ(Text(completed->questNameLabel), "Clear the Heaps");
  // At most 2.5 seconds have passed since the completed window opened, which is under its 3
  // seconds. The next wait takes it to at least 4.5, well past them.
  Seconds(1.5f);
  EXPECT_TRUE(windows->IsOpen(QuestCompletedWindowView::VIEW_NAME)) << "stays a while";
  Seconds(3.0f);
  EXPECT_FALSE(windows->IsOpen(QuestCompletedWindowView::VIEW_NAME)) << "closes by itself after 3 s";
}

TEST_F(QuestPrefabsTest, ATapSendsTheCompletedWindowAwayAndTheNextWaitingOneFollows) {
  questsSystem->StartQuest("q_01");
  Kill(5);
  // While navigation is marked as running, the completed window has to wait, even though the quest
  // is already collected.
  context.GetInstanceByType<NavigationSystem>()->SetNavigationImplRunning(true);
  questsSystem->Collect("q_01");
  Seconds(0.5f);
  EXPECT_FALSE(windows->IsOpen(QuestCompletedWindowView::VIEW_NAME)) << "the camera is busy";
  context.GetInstanceByType<NavigationSystem>()->SetNavigationImplRunning(false);
  Seconds(0.5f);
  auto* completed = windows->GetWindow<QuestCompletedWindowView>(QuestCompletedWindowView::VIEW_NAME);
  ASSERT_NE(completed, nullptr);
  ASSERT_TRUE(Tap(completed->tapArea));
  // The window has been open for at most 0.5 + 1.5 = 2 seconds by the end of this wait, so it is
  // the tap and not the 3 second timeout that closed it.
  Seconds(1.5f);
  EXPECT_FALSE(windows->IsOpen(QuestCompletedWindowView::VIEW_NAME));
}

}  // namespace
}  // namespace burrow
