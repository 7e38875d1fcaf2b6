/*
 * Drives a time controller and the callback system on top of it by running a headless engine in
 * fixed frames of 0.1 s, so game time is simply the number of frames played times 0.1. Callbacks
 * are checked for the frame they fire on, the time they are handed, and what cancelling or
 * rescheduling does to their id. The engine's time scale is the shared state: at zero the frames
 * still run but game time stands still. The pause system is tested against that same scale, with
 * no callbacks involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/random/guid.hpp"
#include "game/time/pause_system.hpp"
#include "game/time/time_controller.hpp"
#include "game/time/time_system.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 0.1f;

class TimeSystemTest : public ::testing::Test {
 protected:
  // The scheduler is fetched for its effect alone, before the controller exists. TimeSystem holds
  // a reference to the controller, which belongs to the engine's scene; members are destroyed in
  // reverse order, so the system goes before the engine.
  TimeSystemTest() {
    Scheduler::Get(engine);
    controller = &engine.scene().CreateGameObject("Time").AddComponent<TimeController>();
    system = std::make_unique<TimeSystem>(*controller);
  }
  Engine engine;
  TimeController* controller = nullptr;
  std::unique_ptr<TimeSystem> system;
};

// Three frames reach 0.3 s, short of 0.35; the fourth reaches 0.4 and fires. The callback receives
// the frame's time, 0.4, not the 0.35 it asked for.
TEST_F(TimeSystemTest, CallbackFiresAtItsTimeWithTheCurrentTimeAndIsForgotten) {
  std::vector<float> fired;
  const std::string id = system->RegisterCallback(0.35f, [&](float now) { fired.push_back(now); });
  EXPECT_TRUE(Guid::IsCanonical(id));
  engine.Run(3, kFrame);
  EXPECT_TRUE(fired.empty());
  engine.Run(1, kFrame);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 0.4f, 1e-5f);
  EXPECT_FALSE(system->HasCallback(id));
  system->RescheduleCallback(id, 10.0f);  // fired ids are forgotten: nothing
  engine.Run(200, kFrame);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(controller->WaitingCount(), 0u);
}

// Registering for a past time never calls back from inside RegisterCallback; the call comes on the
// next tick, here at 0.6 s. Cancelling with true runs the callback at once and drops it, so the
// 100 frames that pass 5 s add no second call.
TEST_F(TimeSystemTest, PastTimeFiresNextFrameAndCancelCanFireEarlyOnce) {
  engine.Run(5, kFrame);
  std::vector<float> late;
  system->RegisterCallback(0.1f, [&](float now) { late.push_back(now); });
  EXPECT_TRUE(late.empty());
  engine.Tick(kFrame);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_NEAR(late[0], 0.6f, 1e-5f);

  int early = 0;
  const std::string id = system->RegisterCallback(5.0f, [&](float) { ++early; });
  system->CancelCallback(id, true);
  EXPECT_EQ(early, 1);
  engine.Run(100, kFrame);
  EXPECT_EQ(early, 1);

  // Game time is already about 10.6 s, so a callback for 1.0 s would fire on the very next frame
  // if the quiet cancel left it registered. An empty or unknown id is ignored, even when asked to
  // fire early.
  int cancelled = 0;
  const std::string quiet = system->RegisterCallback(1.0f, [&](float) { ++cancelled; });
  system->CancelCallback(quiet, false);
  system->CancelCallback("", true);
  system->CancelCallback("not-an-id", true);
  engine.Run(30, kFrame);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(TimeSystemTest, RescheduleKeepsTheIdAndMovesTheTime) {
  std::vector<float> fired;
  const std::string id = system->RegisterCallback(1.0f, [&](float now) { fired.push_back(now); });
  system->RescheduleCallback(id, 0.25f);
  EXPECT_TRUE(system->HasCallback(id));
  engine.Run(3, kFrame);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 0.3f, 1e-5f);
  engine.Run(10, kFrame);
  EXPECT_EQ(fired.size(), 1u);
}

// Frames played at scale zero must not pile up as time owed: after 100 of them the clock still
// reads 0, and the callback waits for 0.5 s of real game time.
TEST_F(TimeSystemTest, NothingFiresAndNoSecondTicksWhileTheTimeScaleIsZero) {
  int ticks = 0;
  struct Watcher {
    int* ticks;
    void OnTick(const ITimeModel&) { ++*ticks; }
  } watcher{&ticks};
  system->Model().Observe(Callback<void(const ITimeModel&)>::Bind<&Watcher::OnTick>(&watcher));
  int fired = 0;
  system->RegisterCallback(0.5f, [&](float) { ++fired; });

  engine.time().setTimeScale(0.0f);
  engine.Run(100, kFrame);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(ticks, 0);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.0f);

  engine.time().setTimeScale(1.0f);
  engine.Run(31, kFrame);  // 3.1 s of game time: three second ticks
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(ticks, 3);
  EXPECT_NEAR(system->Model().CurrentTime(), 3.1f, 1e-4f);
}

// Ticks fall due at 1 s and 2 s. Disabling at 1.1 s does not withdraw the tick already waiting, so
// the count reaches 2; enabling again at 3.1 s does not restart the chain, and the next 5 s add
// nothing.
TEST_F(TimeSystemTest, ControllerFoundDisabledStopsTickingForGood) {
  int ticks = 0;
  controller->SetSecondTickCallback([&] { ++ticks; });
  engine.Run(11, kFrame);
  EXPECT_EQ(ticks, 1);
  controller->setEnabled(false);
  engine.Run(20, kFrame);  // the tick due at 2 s runs, then finds the controller disabled
  controller->setEnabled(true);
  engine.Run(50, kFrame);
  EXPECT_EQ(ticks, 2);
}

// Both calls return whether the game is still paused afterwards. Resuming an unknown handle
// changes nothing and still returns true, because "Shop" holds the pause; only releasing that last
// handle restores the scale to 1.
TEST(PauseSystemTest, EveryHandleMustBeResumedAndTheSameHandleCountsOnce) {
  Engine engine;
  PauseSystem pause;
  EXPECT_TRUE(pause.PauseGame("Shop"));
  EXPECT_TRUE(pause.PauseGame("Settings"));
  EXPECT_TRUE(pause.PauseGame("Settings"));
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(pause.ResumeGame("Settings"));
  EXPECT_TRUE(pause.ResumeGame("Stranger"));
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_FALSE(pause.ResumeGame("Shop"));
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(pause.IsPaused().Value());
}

}  // namespace
}  // namespace burrow
