// An attack hole in a small level: its cap and the camera's visit when it opens during play, and
// the dive it reports to the worm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/underground_attack/underground_attack_hole_controller.hpp"
#include "game/underground_attack/underground_attack_hole_model.hpp"
#include "game/underground_attack/underground_attack_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// One step of Frame(). The timer test counts in these, so 90 frames are 1.5 seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Player levels 1 to 5, 10 xp apart; the "UndergroundLevel" stat is 1 throughout. The hole needs
// level 5 and upgrade 1, so only the player level decides when it opens.
class HoleControllerTest : public ::testing::Test {
 protected:
  // Every system has to be added before Initialize(), and the level context is built on the
  // finished context. The context owns the systems; the pointers fetched at the end are borrowed
  // and are good only as long as it lives.
  HoleControllerTest() {
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false))
        .Add(std::make_unique<NavigationSystem>())
        .Add(std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{
                {"0", 0}, {"1", 0}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 40}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))))
        .Add(std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"UndergroundLevel", "1"}})))
        .Add(std::make_unique<UndergroundAttackSystem>())
        .Add(std::make_unique<CanvasSystem>(nullptr))
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    progress = context.GetInstanceByType<ProgressSystem>();
    navigation = context.GetInstanceByType<NavigationSystem>();
    system = context.GetInstanceByType<UndergroundAttackSystem>();
  }
  // Members go in reverse order, so the context and its systems would be destroyed before the
  // engine. Quitting first ends the scene while the systems its components use still exist.
  ~HoleControllerTest() override {
    engine.Quit();
    levelContext->Release();
  }

  // Level n begins at 10 * (n - 1) xp, and Receive() gets only what is missing: level 4 sends 30,
  // and level 5 after that sends 40 - 30 = 10. Call it with rising levels, since a lower one would
  // send a negative amount.
  void ReachLevel(int level) {
    const int target = 10 * level - 10;
    progress->Receive(target - xp);
    xp = target;
  }
  // Plays the camera by listening for visits. It only stores them, so a test has to call
  // HandleCameraEntry() itself to make the camera arrive. Without this call the fixture adds no
  // listener.
  void WithCamera() {
    navigation->OnNavigateTo().Observe(Callback<void(const NavigateToEventPtr&)>::Bind(
        this, [this](const NavigateToEventPtr& event) { visits.push_back(event); }));
  }
  // The fields are filled in between AddComponent() and the first Frame(), so the controller has
  // its settings and its cap before it sees a frame. A test must set the player level beforehand
  // if the hole is to be open from the start.
  UndergroundAttackHoleController& Place() {
    GameObject& go = engine.scene().CreateGameObject("Hole");
    cap = &engine.scene().CreateGameObject("Cap", &go.transform());
    hole = &go.AddComponent<UndergroundAttackHoleController>();
    hole->_attackHoleConfig._requiredPlayerLevel = 5;
    hole->_attackHoleConfig._requiredUpgradeLevel = 1;
    hole->_attackHoleConfig._autoAttackTime = 3.0f;
    hole->_lockedVisual = Ref<GameObject>(cap);
    hole->_lockedViewTemplate.clear();
    Frame();
    return *hole;
  }
  // The engine is not given the context here, so navigation's late update is called by hand. It
  // comes after the tick, so a visit asked for during the tick can go out in the same frame.
  void Frame() {
    engine.Tick(kFrame);
    navigation->OnLateUpdate(0.0f, kFrame);
  }
  // Needs Place() to have run, as `hole` is null until then.
  UndergroundAttackHoleModel& Model() { return *hole->HoleModel(); }

  Engine engine;
  LogCapture log;
  test::TempDir dir;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  ProgressSystem* progress = nullptr;
  NavigationSystem* navigation = nullptr;
  UndergroundAttackSystem* system = nullptr;
  UndergroundAttackHoleController* hole = nullptr;
  GameObject* cap = nullptr;
  // Kept after the callback returns, so that a test can look at a visit and complete it later.
  std::vector<NavigateToEventPtr> visits;
  // Total handed to the progress system so far; ReachLevel() works out the next amount from it.
  int xp = 0;
};

// The first hole is placed one level short of its requirement, the second only after level 5 is
// reached, so the second never goes through a change from shut to open.
TEST_F(HoleControllerTest, AShutHoleWearsItsCapAndAnOpenOneDoesNotFromTheStart) {
  ReachLevel(4);
  Place();
  ASSERT_NE(hole->Model(), nullptr);
  EXPECT_FALSE(Model().IsUnlocked().Value());
  EXPECT_TRUE(cap->activeSelf());

  ReachLevel(5);
  GameObject& second = engine.scene().CreateGameObject("Second");
  GameObject& secondCap = engine.scene().CreateGameObject("SecondCap");
  auto& open = second.AddComponent<UndergroundAttackHoleController>();
  open._attackHoleConfig._requiredPlayerLevel = 5;
  open._lockedVisual = Ref<GameObject>(&secondCap);
  open._lockedViewTemplate.clear();
  // The first hole has already opened by now, with nobody listening. The check below forbids only
  // that the first visit recorded goes to the second hole.
  WithCamera();
  Frame();
  EXPECT_FALSE(secondCap.activeSelf());
  // Open from the start is no news: the camera stays with the player.
  EXPECT_TRUE(visits.empty() || visits.front()->GetTransform().Get() != &second.transform());
}

TEST_F(HoleControllerTest, OpeningDuringPlayTakesTheCapOffOnlyWhenTheCameraArrives) {
  ReachLevel(4);
  WithCamera();
  Place();
  ReachLevel(5);
  // The model opens within the experience call itself, before any frame; only the cap waits for
  // the camera.
  EXPECT_TRUE(Model().IsUnlocked().Value());
  Frame();
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits.front()->GetTransform().Get(), &hole->transform());
  EXPECT_EQ(visits.front()->Priority(), 0);
  EXPECT_TRUE(cap->activeSelf());
  // Stands for the camera reaching the hole. Until this call the request is out but the cap is
  // still on.
  visits.front()->HandleCameraEntry();
  EXPECT_FALSE(cap->activeSelf());
}

// No frame runs between reaching the level and the check, so with no listener for visits the cap
// has to come off within that same call.
TEST_F(HoleControllerTest, WithoutACameraTheCapComesOffAtOnce) {
  ReachLevel(4);
  Place();
  ReachLevel(5);
  EXPECT_FALSE(cap->activeSelf());
}

// The test never ticks the model itself; the frames do. Of 3 seconds, 90 frames use 1.5 and leave
// 1.5, give or take two frames. Another 95 make 185 frames, five more than the 180 that 3 seconds
// take, so rounding can't leave the worm under.
TEST_F(HoleControllerTest, TheHoleRunsItsOwnTimerOnceTheWormIsUnder) {
  ReachLevel(5);
  Place();
  Model().StartAttack();
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_EQ(Model().State().Value(), UndergroundAttackState::Underground);
  EXPECT_NEAR(Model().TimeLeft().Value(), 1.5f, 2.0f * kFrame);
  for (int i = 0; i < 95; ++i) Frame();
  EXPECT_EQ(Model().State().Value(), UndergroundAttackState::Idle);
}

TEST_F(HoleControllerTest, EveryHoleGetsItsOwnModelAndTheTalliesAreLoggedAtClean) {
  ReachLevel(5);
  Place();
  UndergroundAttackHoleConfig config;
  UndergroundAttackHoleModel* other = system->GetModel(config);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, hole->HoleModel());
  system->CountAttack();
  system->CountCaught();
  system->CountCaught();
  system->CountKill();
  // Releasing the level writes the tallies to the log. The fixture's destructor releases it a
  // second time, so Release() has to bear being called twice.
  levelContext->Release();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "UndergroundAttackSystem: 1 attacks, 2 caught, 1 kills"));
}

}  // namespace
}  // namespace burrow
