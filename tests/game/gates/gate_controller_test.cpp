/*
 * Plays gates in a ticking engine, with a trigger box, a nav mesh obstacle and a door child. Every
 * test calls StartLevel before MakeGate, then moves the hero's body with Walk and lets Play run
 * the frames in which the controller reacts. Results are read from the controller, the obstacle,
 * the door's height and the saved record.
 */
#include "game/gates/gate_controller.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/collision/box_collider.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/scene/game_object.hpp"
#include "game/gates/world_level.hpp"
#include "game/heroes/fake_player_manager.hpp"
#include "game/level/level_context.hpp"

namespace burrow::test {
namespace {

// The gate's trigger is a 6 by 6 box around the origin, so z = 1 lies inside it and z = 40 far
// outside, even with the hero's 0.3 radius.
constexpr glm::vec3 kInside{0.0f, 0.5f, 1.0f};
constexpr glm::vec3 kOutside{0.0f, 0.5f, 40.0f};

// A running level with the hero's body outside one gate at the origin. Frames are 0.02 s, one
// physics step each.
class GateSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  // Quit comes before Release so that whatever the scene does while shutting down still has its
  // level context. The pointer is null if a test never called StartLevel.
  ~GateSceneTest() override {
    engine.Quit();
    if (levelContext) levelContext->Release();
  }

  void StartLevel() {
    levelContext = std::make_unique<LevelContext>(level.Start({}, &player));
    GameObject& body = engine.scene().CreateGameObject("Hero");
    body.AddComponent<SphereCollider>(0.3f);
    // Moved away before any frame runs; a body left at the origin would stand in the trigger from
    // the start.
    body.transform().setPosition(kOutside);
    hero = &body;
    player.hero = hero;
  }

  // The id is passed on only as the object's name. The trigger is deeper than the obstacle, 6
  // against 1, so the hero is noticed before he reaches the closed passage.
  GateController& MakeGate(const std::string& id) {
    GameObject& go = engine.scene().CreateGameObject(id);
    GameObject& door = engine.scene().CreateGameObject("Door", &go.transform());
    obstacle = &go.AddComponent<NavMeshObstacle>(glm::vec3(4.0f, 3.0f, 1.0f));
    go.AddComponent<BoxCollider>(glm::vec3(6.0f, 3.0f, 6.0f)).setIsTrigger(true);
    auto& gate = go.AddComponent<GateController>();
    // The references are set by hand before a frame is played, so the controller has them when it
    // first runs.
    gate._obstacle = Ref<NavMeshObstacle>(obstacle);
    gate._visuals = Ref<Transform>(&door.transform());
    this->door = &door.transform();
    return gate;
  }

  void Play(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 5 frames even if the float quotient
    // falls just under 5.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }
  void Walk(const glm::vec3& to) { hero->transform().setPosition(to); }
  float DoorHeight() const { return door->localPosition().y; }

  std::vector<std::string> events;
  FakePlayerManager player{events};
  WorldLevel level;
  std::unique_ptr<LevelContext> levelContext;
  // Declared after the level and the player, so it is destroyed before them.
  Engine engine;
  GameObject* hero = nullptr;
  NavMeshObstacle* obstacle = nullptr;
  Transform* door = nullptr;
};

TEST_F(GateSceneTest, AnOrdinaryGateOpensForThePlayerAndShutsTheDelayAfterHeLeft) {
  StartLevel();
  level.Items().PlayerCollectItem("rusty_key", 1);
  GateController& gate = MakeGate("gate_ridge");
  Play(0.1f);
  ASSERT_NE(gate.Model(), nullptr);
  EXPECT_FALSE(gate.IsDoorOpen()) << "waits for the player";

  Walk(kInside);
  Play(0.1f);
  EXPECT_TRUE(gate.IsDoorOpen());
  EXPECT_FALSE(obstacle->enabled()) << "the passage is walkable";
  Play(1.0f);
  EXPECT_NEAR(DoorHeight(), GateController::OPEN_HEIGHT, 1e-4f);

  Walk(kOutside);
  // Together with the next 0.3 s this brackets the delay: open 4.8 s after the exit, shut by 5.1
  // s. The last 0.4 s gives the door time to rise back.
  Play(4.8f);
  EXPECT_TRUE(gate.IsDoorOpen()) << "still within the close delay";
  Play(0.3f);
  EXPECT_FALSE(gate.IsDoorOpen());
  EXPECT_TRUE(obstacle->enabled());
  Play(0.4f);
  EXPECT_NEAR(DoorHeight(), 0.0f, 1e-4f);
  // A missing record passes as well as one that says false, because either keeps the gate shut
  // next time.
  EXPECT_FALSE(level.saved.File("gates_gate_ridge").has_value() &&
               level.saved.File("gates_gate_ridge")->find("true") != std::string::npos)
      << "an ordinary gate is never saved open";
}

// Player levels 0 and 1 cost no experience, so gate_ridge's level 1 is met from the start and the
// missing key alone keeps it shut.
TEST_F(GateSceneTest, AGateWithoutItsItemStaysShut) {
  StartLevel();
  GateController& gate = MakeGate("gate_ridge");
  Play(0.1f);
  Walk(kInside);
  Play(1.0f);
  EXPECT_FALSE(gate.IsDoorOpen());
  EXPECT_TRUE(obstacle->enabled());
}

TEST_F(GateSceneTest, ARemainOpenGateMetBeforeStartOpensAtOnceWithoutACamera) {
  StartLevel();
  // Level 3 needs 300 experience, so both conditions hold before the gate's first frame and no
  // later change has to trigger the opening.
  level.Progress().Receive(300);
  level.Items().PlayerCollectItem("bridge_pass", 1);
  GateController& gate = MakeGate("gate_bridge");
  Play(0.1f);
  EXPECT_TRUE(gate.IsDoorOpen());
  EXPECT_EQ(level.saved.File("gates_gate_bridge"), R"({"isOpen":true})");

  // The player's comings and goings do not concern it.
  Walk(kInside);
  Play(0.5f);
  Walk(kOutside);
  Play(10.0f);
  EXPECT_TRUE(gate.IsDoorOpen());
  EXPECT_EQ(gate.Presence().Count(), 0);
}

TEST_F(GateSceneTest, ARemainOpenGateOpensWhenTheCameraShowsIt) {
  StartLevel();
  std::vector<NavigateToEventPtr> visits;
  // Collects the visits instead of moving a camera, so the test decides when the camera arrives.
  level.Navigation().OnNavigateTo().Observe(Callback<void(const NavigateToEventPtr&)>::Bind(
      this, [&visits](const NavigateToEventPtr& visit) { visits.push_back(visit); }));
  level.Progress().Receive(300);
  GateController& gate = MakeGate("gate_bridge");
  Play(0.1f);
  EXPECT_FALSE(gate.IsDoorOpen());

  level.Items().PlayerCollectItem("bridge_pass", 1);
  Play(0.1f);
  // The level hands queued visits to the camera on its late frame; no level controller runs here.
  level.Navigation().OnLateUpdate(0.0f, kFrame);
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_FALSE(gate.IsDoorOpen()) << "opens in view, not before";
  // Reports the camera's arrival by hand; the gate opens within this call, without another frame.
  visits.front()->HandleCameraEntry();
  EXPECT_TRUE(gate.IsDoorOpen());
  EXPECT_EQ(level.saved.File("gates_gate_bridge"), R"({"isOpen":true})");
}

TEST_F(GateSceneTest, ASavedOpenGateOpensAtStart) {
  // Written before the level starts, so the record is already there when the gate asks for its
  // model.
  level.saved.Write("gates_gate_bridge", R"({"isOpen":true})");
  StartLevel();
  GateController& gate = MakeGate("gate_bridge");
  Play(0.1f);
  EXPECT_TRUE(gate.IsDoorOpen()) << "without the item: it opened for good earlier";
}

TEST_F(GateSceneTest, AGateWithoutARowIsLeftAsPlacedAndReported) {
  StartLevel();
  // Capturing starts before the gate exists, so an error logged in its first frames is caught.
  LogCapture log;
  GateController& gate = MakeGate("gate_mystery");
  Play(0.1f);
  Walk(kInside);
  Play(0.5f);
  EXPECT_EQ(gate.Model(), nullptr);
  EXPECT_FALSE(gate.IsDoorOpen());
  EXPECT_TRUE(obstacle->enabled());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "object 'gate_mystery' names gate 'gate_mystery'"));
}

}  // namespace
}  // namespace burrow::test
