/*
 * Checks when a level lock switches its object and runs its actions, with a camera listening and
 * without one. A test brings the player to a level through real progress xp, may attach the
 * recording camera, places the lock and then runs frames. Reaching the level sends the unlock
 * through the navigation system: with a listener the effect waits until the test plays the
 * recorded visit, and without one it happens inside the xp call. The camera therefore has to be
 * attached before the lock can open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/requirements/level_lock_controller.hpp"
#include "game/requirements/requirement_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A level with player levels 1 to 5 (10 xp apart; row 0 is the table's placeholder), a navigation queue with
// a camera that only records what it is sent, and a level lock over "Workshop" with one action switching
// "Banner" on.
class LevelLockTest : public ::testing::Test {
 protected:
  // The system pointers are fetched only after Initialize, and the level context is built over the
  // context once its systems are running.
  LevelLockTest() {
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false))
        .Add(std::make_unique<NavigationSystem>())
        .Add(std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{
                {"0", 0}, {"1", 0}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 40}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))))
        .Add(std::make_unique<RequirementSystem>())
        .Add(std::make_unique<CanvasSystem>(nullptr))
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    progress = context.GetInstanceByType<ProgressSystem>();
    navigation = context.GetInstanceByType<NavigationSystem>();
    workshop = &engine.scene().CreateGameObject("Workshop");
    banner = &engine.scene().CreateGameObject("Banner");
    // Starts off, so finding it on later proves that the lock's action ran.
    banner->SetActive(false);
  }
  // Quit comes before the release, so whatever the engine ends there still has the level context
  // in place.
  ~LevelLockTest() override {
    engine.Quit();
    levelContext->Release();
  }

  // Receive adds xp, so only the difference from the running total is sent. Level 4 needs 30 and
  // level 5 needs 40, so going from 4 to 5 sends 10.
  void ReachLevel(int level) {
    const int target = 10 * level - 10;
    progress->Receive(target - xp);
    xp = target;
  }

  // The camera that listens: every request it is handed is kept.
  void WithCamera() {
    // Keeping the events lets a test decide when the camera arrives, by calling HandleCameraEntry
    // itself.
    navigation->OnNavigateTo().Observe(Callback<void(const NavigateToEventPtr&)>::Bind(
        this, [this](const NavigateToEventPtr& event) { visits.push_back(event); }));
  }

  // The lock waits for level 5, which takes 40 xp. Its fields are filled in after AddComponent,
  // and a test may still change them until the first Frame.
  LevelLockController& Place(bool reverse = false) {
    GameObject& go = engine.scene().CreateGameObject("Lock");
    lock = &go.AddComponent<LevelLockController>();
    lock->_levelToUnlock = 5;
    lock->_objectToOperate = workshop;
    lock->_operateEvents = {SceneObjectAction{banner, true}};
    lock->_reverse = reverse;
    return *lock;
  }
  bool LockAlive() { return engine.scene().FindObjectOfType<LevelLockController>(true) != nullptr; }
  // No level controller dispatches the late frame here: the queue is served by hand.
  void Frame() {
    // The tick runs first, so a request queued during it is served in the same frame.
    engine.Tick(kFrame);
    navigation->OnLateUpdate(0.0f, kFrame);
  }

  Engine engine;
  // Declared before the context and so destroyed after it: the folder outlives the save system
  // that uses it.
  test::TempDir dir;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  ProgressSystem* progress = nullptr;
  NavigationSystem* navigation = nullptr;
  GameObject* workshop = nullptr;
  GameObject* banner = nullptr;
  LevelLockController* lock = nullptr;
  std::vector<NavigateToEventPtr> visits;
  // Total sent to progress so far; xp given in any other way would make ReachLevel miss its level.
  int xp = 0;
};

TEST_F(LevelLockTest, ReachingTheLevelShowsTheObjectWhenTheCameraArrivesThenRunsTheActions) {
  ReachLevel(4);
  WithCamera();
  Place();
  Frame();
  EXPECT_FALSE(workshop->activeSelf());
  EXPECT_TRUE(LockAlive());

  ReachLevel(5);
  Frame();
  // The component is gone before the camera arrives, so the recorded event has to finish the
  // unlock without it, and the lock pointer must not be used from here on.
  EXPECT_FALSE(LockAlive());
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_FALSE(workshop->activeSelf());  // not before the camera shows it
  visits.front()->HandleCameraEntry();
  EXPECT_TRUE(workshop->activeSelf());
  EXPECT_TRUE(banner->activeSelf());
}

TEST_F(LevelLockTest, WithoutACameraTheUnlockTakesEffectAtOnce) {
  ReachLevel(4);
  Place();
  Frame();
  ReachLevel(5);
  // No frame has run since the level was reached: the effect came within ReachLevel itself.
  EXPECT_TRUE(workshop->activeSelf());
  EXPECT_TRUE(banner->activeSelf());
  Frame();
  EXPECT_FALSE(LockAlive());
}

TEST_F(LevelLockTest, ReversedTheObjectIsOnWhileLockedAndGoesOffWhenUnlocked) {
  ReachLevel(4);
  Place(true);
  // Set to the opposite of what is expected, so the check after the frame shows that the lock
  // switched it on. Reversing affects this object only; the banner action still switches on.
  workshop->SetActive(false);
  Frame();
  EXPECT_TRUE(workshop->activeSelf());
  ReachLevel(5);
  EXPECT_FALSE(workshop->activeSelf());
  EXPECT_TRUE(banner->activeSelf());
  Frame();
  EXPECT_FALSE(LockAlive());
}

// The last three fields are the outcome once every recorded visit has been played.
struct FirstLoadCase {
  const char* name;
  bool activateOnFirstLoad;
  bool navigateOnFirstLoad;
  bool objectOn;
  bool actionsRun;
  size_t visits;
};

class LevelLockFirstLoadTest : public LevelLockTest, public ::testing::WithParamInterface<FirstLoadCase> {};

TEST_P(LevelLockFirstLoadTest, ALockAlreadyOpenAtLoad) {
  const FirstLoadCase& c = GetParam();
  ReachLevel(5);
  WithCamera();
  Place();
  lock->_activateOnFirstLoad = c.activateOnFirstLoad;
  lock->_navigateOnFirstLoad = c.navigateOnFirstLoad;
  Frame();
  Frame();
  EXPECT_FALSE(LockAlive());
  ASSERT_EQ(visits.size(), c.visits);
  // With no visits this does nothing, so in the case without a camera the object and the actions
  // must already have taken effect.
  for (const auto& visit : visits) visit->HandleCameraEntry();
  EXPECT_EQ(workshop->activeSelf(), c.objectOn);
  EXPECT_EQ(banner->activeSelf(), c.actionsRun);
}

// Asking for the camera has no effect unless activation is on too. Without activation the lock
// still goes away, but leaves the object off and the actions unrun.
INSTANTIATE_TEST_SUITE_P(Flags, LevelLockFirstLoadTest,
                         ::testing::Values(FirstLoadCase{"OnWithoutCamera", true, false, true, true, 0},
                                           FirstLoadCase{"OnWithCamera", true, true, true, true, 1},
                                           FirstLoadCase{"NotActivated", false, false, false, false, 0},
                                           FirstLoadCase{"NotActivatedEvenWithCamera", false, true, false,
                                                         false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace burrow
