// The first route a player takes in the default level: down the home base to the south shore, onto
// the worm, and back up onto the dock beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "content/level/default_level.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/effects/camera_fx_controller.hpp"
#include "game/effects/player_feedback_controller.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/worm/worm_body_controller.hpp"
#include "game/worm/worm_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DefaultLevelRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentData::SetRoot(dir.Path());
    const LevelSceneResult result = BuildDefaultLevel(engine);
    ASSERT_TRUE(result.loaded);
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    engine.Tick(kFrame);
    manager = engine.scene().FindObjectOfType<PlayerManager>();
    worm = engine.scene().FindObjectOfType<WormController>();
    body = engine.scene().FindObjectOfType<WormBodyController>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(worm, nullptr);
    ASSERT_NE(body, nullptr);
    heroes = LevelContext::GetContext()->GetInstanceByType<HeroesSystem>();
    ASSERT_NE(heroes, nullptr);
  }
  void TearDown() override {
    engine.Quit();
    PersistentData::SetRoot({});
  }

  void Hold(glm::vec2 axes) { PlayerInput::Get(engine).joystick().SetHeldAxes(axes, true); }
  void Let() { PlayerInput::Get(engine).joystick().SetHeldAxes(glm::vec2(0.0f), false); }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }
  template <typename Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) engine.Tick(kFrame);
    return done();
  }
  bool Mounted() const { return manager->CurrentNavigation() == NavigationType::Mounted; }
  Transform& Hero() { return manager->GetHeroController()->TransformCached(); }
  Transform& Child(const char* parent, const char* child) {
    return *engine.scene().Find(parent)->transform().Find(child);
  }
  float CameraFov() { return engine.scene().FindObjectOfType<SceneCamera>()->camera().fieldOfView(); }
  bool BothLocked() {
    return heroes->HeroModel().IsMovementLocked().Value() && heroes->WormModel().IsMovementLocked().Value();
  }

  test::TempDir dir;
  LogCapture log;
  Engine engine;
  PlayerManager* manager = nullptr;
  WormController* worm = nullptr;
  WormBodyController* body = nullptr;
  HeroesSystem* heroes = nullptr;
};

TEST_F(DefaultLevelRouteTest, StickDownRidesFromTheSouthShoreAndStickUpLandsOnTheDock) {
  // On foot: the hero starts on the home base facing south, the camera at its on-foot width.
  EXPECT_FALSE(Mounted());
  EXPECT_NEAR(CameraFov(), 50.0f, 0.5f);
  // Held in place (as while the camera shows something), the stick still moves the look-ahead point:
  // it settles the on-foot distance along the camera's flattened forward (not renormalised, so the
  // camera's pitch shortens it), southwards.
  heroes->OnNavigationChanged(true);
  Hold({0.0f, -1.0f});
  RunFor(2.0f);
  const glm::vec3 lead = manager->ForwardPoint() - Hero().position();
  const glm::vec3 forward = engine.scene().FindObjectOfType<SceneCamera>()->transform().forward();
  EXPECT_NEAR(lead.x, -3.0f * forward.x, 0.05f);
  EXPECT_NEAR(lead.z, -3.0f * forward.z, 0.05f);
  EXPECT_LT(lead.z, -1.0f);
  heroes->OnNavigationChanged(false);

  ASSERT_TRUE(RunUntil([&] { return Mounted(); }, 4.0f)) << "the south mount point within 4 s";
  // Both stand still while the hero is placed on the worm, then only the worm moves.
  EXPECT_TRUE(BothLocked());
  RunFor(0.3f);
  EXPECT_TRUE(BothLocked());
  RunFor(0.1f);
  EXPECT_FALSE(heroes->WormModel().IsMovementLocked().Value());
  EXPECT_TRUE(heroes->HeroModel().IsMovementLocked().Value());
  EXPECT_EQ(&Hero().parent()->gameObject(), &worm->HeroAnchorPoint()->gameObject());

  const glm::vec3 wormStart = worm->transform().position();
  Hold({0.0f, 1.0f});
  ASSERT_TRUE(RunUntil([&] { return !Mounted(); }, 5.0f)) << "the south dismount point within 5 s";
  Let();
  EXPECT_GT(worm->transform().position().z, wormStart.z + 3.0f);
  // The ride widened the camera; the dismount brings it back.
  RunFor(1.2f);
  EXPECT_NEAR(CameraFov(), 50.0f, 0.5f);
  // The hero ends on the dismount point's anchor, on foot and free to walk.
  const glm::vec3 dock = Child("DismountSouth", "Dock").position();
  EXPECT_LT(glm::distance(Hero().position(), dock), 0.05f);
  EXPECT_FALSE(heroes->HeroModel().IsMovementLocked().Value());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

TEST_F(DefaultLevelRouteTest, TheRideWidensTheCameraAndTheBodyTrailsOneLengthApart) {
  manager->ChangeNavigationType(NavigationType::Mounted, nullptr, false);
  RunFor(1.2f);
  EXPECT_NEAR(CameraFov(), 62.0f, 0.5f);
  // North over the open sand for two seconds: the eight segments lie one length apart behind the head.
  Hold({0.0f, 1.0f});
  RunFor(0.4f);
  Hold({1.0f, 0.0f});
  RunFor(2.0f);
  ASSERT_EQ(body->SegmentsCount(), 8);
  const std::vector<glm::vec3>& positions = body->Positions();
  ASSERT_EQ(positions.size(), 8u);
  for (size_t i = 1; i < positions.size(); ++i) {
    EXPECT_NEAR(glm::distance(positions[i], positions[i - 1]), body->_segmentLength, 0.1f) << "segment " << i;
  }
}

TEST_F(DefaultLevelRouteTest, ABlowShakesTheCameraOffTheFollowAndBackOntoIt) {
  auto* feedback = engine.scene().FindObjectOfType<PlayerFeedbackController>();
  auto* cameraFx = engine.scene().FindObjectOfType<CameraFxController>();
  ASSERT_NE(feedback, nullptr);
  ASSERT_NE(cameraFx, nullptr);
  const Transform& camera = engine.scene().FindObjectOfType<SceneCamera>()->transform();
  // The hero standing still, the follow alone holds the camera in one place.
  glm::vec3 rest = camera.position();
  ASSERT_TRUE(RunUntil(
      [&] {
        const glm::vec3 last = std::exchange(rest, camera.position());
        return glm::distance(last, rest) < 1e-6f;
      },
      5.0f))
      << "the camera settles";

  feedback->PlayDamageScreen();
  EXPECT_EQ(feedback->_cameraFx.Get(), cameraFx) << "the canvas shakes the rig's camera";
  float largest = 0.0f;
  for (int i = 0; i < 60 && cameraFx->RunningShake().IsActive(); ++i) {
    engine.Tick(kFrame);
    largest = std::max(largest, glm::distance(camera.position(), rest));
  }
  EXPECT_FALSE(cameraFx->RunningShake().IsActive()) << "over within a second";
  EXPECT_GT(largest, 0.1f) << "the shake shows through the follow";
  EXPECT_LE(largest, cameraFx->_shakeStrength * 1.8f) << "a jolt, not a jump";
  RunFor(0.2f);
  EXPECT_LT(glm::distance(camera.position(), rest), 1e-4f) << "back where the follow puts it";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

}  // namespace
}  // namespace burrow

namespace burrow {
namespace {

// The shipped player test level: walking north from the start runs into the damage zone on the
// platform's north edge, which kills the hero within 15 s; he comes back at his respawn point.
TEST(PlayerTestLevelTest, WalkingNorthIntoTheDamageZoneKillsTheHeroWhoRespawns) {
  test::TempDir dir;
  PersistentData::SetRoot(dir.Path());
  {
    LogCapture log;
    Engine engine;
    const LevelSceneResult result = LoadLevel(engine, "levels/player_test.json");
    ASSERT_TRUE(result.loaded);
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    engine.Tick(kFrame);
    auto* manager = engine.scene().FindObjectOfType<PlayerManager>();
    ASSERT_NE(manager, nullptr);
    const glm::vec3 respawn = engine.scene().Find("HeroRespawn")->transform().position();
    PlayerInput::Get(engine).joystick().SetHeldAxes({0.0f, 1.0f}, true);
    int frames = 0;
    while (frames < static_cast<int>(15.0f / kFrame) &&
           !log.Contains(LogLevel::Info, "HeroesSystem: hero respawned")) {
      engine.Tick(kFrame);
      ++frames;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "HeroesSystem: hero respawned")) << "dead within 15 s";
    EXPECT_LT(glm::distance(manager->GetHeroController()->TransformCached().position(), respawn), 0.2f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
    engine.Quit();
  }
  PersistentData::SetRoot({});
}

}  // namespace
}  // namespace burrow
