// The Elder's first quest on the default level as the player plays it, headless, through the stick
// and taps on the HUD only: the first-run hint, the Elder's call to action, the quest window, the
// drawer, the scrappers' markers, the kills and their toasts, and the level-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/world/level_run.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/random/random.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/analytics/analytics_fakes.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/heroes/hero_cheats.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/quest_hud/quests_toast_system.hpp"
#include "game/quests/quests_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr std::uint64_t kSeed = 13;
constexpr const char* kHint = "FrontHUD/TutorialHint/Text";
constexpr const char* kCta = "FrontHUD/QuestCta";
constexpr const char* kWindow = "Windows/QuestWindow/Content";
constexpr const char* kDrawerTask = "FrontHUD/QuestDrawer/Items/Item0/Task";
constexpr const char* kToastTask = "FrontHUD/QuestToast/Item/Task";
const glm::vec3 kElder{-2.0f, 0.0f, -25.0f};
// From the home base west along the path, north up it, and into the Scrap Heaps.
const std::vector<glm::vec3> kToTheHeaps{
    {-5.0f, 0.0f, -21.0f}, {-44.0f, 0.0f, -21.0f}, {-44.0f, 0.0f, 24.0f}, {-50.0f, 0.0f, 35.0f}};

class DefaultLevelQuestsTest : public ::testing::Test {
 protected:
  // Spawn rings, wander targets and loot rolls all draw from the default random.
  void SetUp() override { Random::Default().Seed(kSeed); }
  void TearDown() override {
    Random::Default().Seed(Random::DEFAULT_SEED);
    PersistentData::SetRoot({});
  }

  std::string Tree() { return UiTreeText::Format(SceneCanvas::Main(run.GetEngine().scene())->canvas()); }
  // In the UI tree as the player's screen has it (the tree lists a node bare when it has nothing to
  // say about it).
  bool Shown(const std::string& path) {
    std::istringstream lines(Tree());
    for (std::string line; std::getline(lines, line);) {
      if (line == path || line.starts_with(path + " ")) return true;
    }
    return false;
  }
  // Taps the node at `path` as a finger would: false when it is not there or takes no tap.
  bool Tap(const std::string& path) {
    Canvas& canvas = SceneCanvas::Main(run.GetEngine().scene())->canvas();
    UiNode* node = &canvas.Root();
    std::istringstream parts(path);
    for (std::string name; node != nullptr && std::getline(parts, name, '/');) node = node->FindChild(name);
    return node != nullptr && canvas.TapNode(*node).clicked;
  }
  bool WalkThrough(const std::vector<glm::vec3>& waypoints) {
    return std::all_of(waypoints.begin(), waypoints.end(),
                       [&](const glm::vec3& point) { return run.WalkTo(point, 12.0f, 1.0f); });
  }
  // The hero's health is topped up through the heroes system's own "Set Health" whenever it runs
  // low: six scrappers outlast the shipped hero, and this walk is about the quest, not the fight.
  void KeepHeroAlive() {
    for (HeroCheatEntry& entry : run.System<HeroesSystem>().PrepareCheats().entries) {
      if (entry.name != "Set Health") continue;
      run.everyFrame.push_back([this, setHealth = entry.textEntry.onSubmit] {
        if (run.System<HeroesSystem>().HeroModel().Health().Value() < 50.0f) setHealth("100");
      });
    }
    ASSERT_FALSE(run.everyFrame.empty()) << "the heroes system offers no \"Set Health\"";
  }
  std::vector<EnemyController*> LiveScrappers() {
    std::vector<EnemyController*> live;
    for (EnemyController* enemy : run.System<EnemySystem>().AllEnemies()) {
      if (enemy->Model()->Config().Id() == "scrapper" && !enemy->Model()->Dead()) live.push_back(enemy);
    }
    return live;
  }
  // The levels the analytics reported reaching.
  std::vector<int> LevelUps() {
    std::vector<int> levels;
    for (const auto& call : sdk.Calls()) {
      if (call.kind == "LogEvent" && call.name == "level_up")
        levels.push_back(call.parameters.value("level", -1));
    }
    return levels;
  }

  test::TempDir dir;
  LogCapture log;
  test::ScopedRecordingSdk sdk;
  test::LevelRun run{dir.Path(), std::string(kDefaultLevelAddress)};
};

TEST_F(DefaultLevelQuestsTest, TheElderSendsTheHeroToClearTheHeapsAndEachKillIsToasted) {
  ASSERT_TRUE(run.Loaded());
  QuestModel& quest = *run.System<QuestsSystem>().GetQuest("q_01");

  // A fresh start: the hint fades in and goes once the hero has walked a few steps.
  run.RunFor(1.0f);
  EXPECT_EQ(run.Text(kHint), "Drag to move");
  EXPECT_FALSE(Shown(kCta)) << "the Elder is a few steps off";
  run.Steer({0.0f, 0.0f, 1.0f});
  ASSERT_TRUE(run.RunUntil([&] { return run.Text(kHint) == "<not shown>"; }, 4.0f)) << Tree();
  run.Let();

  // Into the Elder's zone: his call to action opens the first quest of the chain.
  ASSERT_TRUE(run.WalkTo(kElder, 10.0f, 1.5f))
      << "stuck at " << run.HeroPosition().x << ", " << run.HeroPosition().z;
  ASSERT_TRUE(run.RunUntil([&] { return Shown(kCta); }, 2.0f)) << Tree();
  ASSERT_TRUE(Tap(kCta));
  ASSERT_TRUE(
      run.RunUntil([&] { return run.Text(std::string(kWindow) + "/Title") == "Clear the Heaps"; }, 2.0f))
      << Tree();
  EXPECT_EQ(run.Text(std::string(kWindow) + "/Progress"), "Progress 0 of 5");
  EXPECT_FALSE(Shown(std::string(kWindow) + "/Collect"));
  ASSERT_TRUE(Tap(std::string(kWindow) + "/Start"));
  run.RunFor(1.0f);
  EXPECT_TRUE(quest.IsStarted().Value());
  EXPECT_FALSE(Shown(kWindow)) << "Start closes the window";

  // The drawer lists it in red, and the scrappers it counts carry the quest's marker.
  ASSERT_TRUE(Tap("FrontHUD/QuestDrawerButton"));
  run.RunFor(0.5f);
  EXPECT_EQ(run.Text(kDrawerTask), "Kill scrappers: <color=#FD4543>0/5</color>") << Tree();
  ASSERT_TRUE(run.RunUntil([&] { return !LiveScrappers().empty(); }, 3.0f))
      << "the quest forces the heaps' spawns";
  for (EnemyController* scrapper : LiveScrappers()) EXPECT_TRUE(scrapper->IsQuestMarkerWanted());
  // Closed again: an open drawer keeps the toasts down.
  ASSERT_TRUE(Tap("FrontHUD/QuestDrawerButton"));

  // Out to the heaps; the blade finds the scrappers as they come, each kill a toast.
  ASSERT_TRUE(WalkThrough(kToTheHeaps))
      << "stuck at " << run.HeroPosition().x << ", " << run.HeroPosition().z;
  KeepHeroAlive();
  // Each toast as it comes up (its text read off the screen the frame after): one for each kill,
  // one after the other.
  std::vector<std::string> toasts;
  bool unread = false;
  BindingList toastBindings;
  toastBindings.Observe(run.System<QuestsToastSystem>().CurrentToast(),
                        Callback<void(const std::optional<QuestToastModel>&)>::Bind(
                            &toasts, [&](const std::optional<QuestToastModel>& toast) {
                              if (toast) toasts.emplace_back(), unread = true;
                            }));
  run.everyFrame.push_back([&] {
    if (unread) toasts.back() = run.Text(kToastTask), unread = false;
  });
  ASSERT_TRUE(run.RunUntil([&] { return quest.IsCompleted().Value(); }, 60.0f))
      << quest.CurrentAmount().Value() << " of 5 at " << run.HeroPosition().x << ", " << run.HeroPosition().z;
  // The last toast is up once the four before it have had their 3.5 s each.
  ASSERT_TRUE(run.RunUntil([&] { return toasts.size() >= 5u && !unread; }, 25.0f))
      << ::testing::PrintToString(toasts);
  run.everyFrame.pop_back();
  toastBindings.DestroyAll();
  EXPECT_EQ(quest.CurrentAmount().Value(), 5) << "kills after the target count no more";
  // A toast reads its quest as it stands when it comes up.
  ASSERT_EQ(toasts.size(), 5u) << ::testing::PrintToString(toasts);
  EXPECT_EQ(toasts.back(), "Kill scrappers: <color=#00FF02>5/5</color>");
  ASSERT_TRUE(Tap("FrontHUD/QuestDrawerButton"));
  run.RunFor(0.5f);
  EXPECT_EQ(run.Text(kDrawerTask), "Kill scrappers: <color=#00FF02>5/5</color>");
  EXPECT_EQ(LevelUps(), (std::vector<int>{2}));

  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

}  // namespace
}  // namespace burrow
