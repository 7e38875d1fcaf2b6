/*
 * Loads the engine test level from its JSON file, runs it at a fixed frame step and checks what
 * the engine's parts did: navigation, triggers, animation events, tweens, camera, renderers and
 * UI. The tests share one fixture, which owns the engine and a temporary data folder; a test loads
 * the level first, then advances time, then looks components up by object name. A derived fixture
 * writes damaged copies of the level to check which problems are reported and what still loads.
 * Many expected numbers rest on values in the level file, so editing that file can break tests
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "content/engine_test/clip_event_counter.hpp"
#include "content/engine_test/engine_test_hud.hpp"
#include "content/engine_test/gate_switch.hpp"
#include "content/engine_test/spline_mover.hpp"
#include "content/engine_test/stick_pilot.hpp"
#include "content/engine_test/trigger_recorder.hpp"
#include "content/engine_test/walk_to_point.hpp"
#include "content/level/default_level.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr std::string_view kLevel = "levels/engine_test.json";
constexpr float kFrame = 1.0f / 60.0f;

// Ground points on each side of the divider, and under it.
const glm::vec3 kWest{-20.0f, 0.0f, -10.0f};
const glm::vec3 kEast{20.0f, 0.0f, -10.0f};
// The tunnel points lie 3 units below the yard and are queried with area mask 8, while the yard
// points use mask 1.
const glm::vec3 kTunnelWest{-20.0f, -3.0f, 0.0f};
const glm::vec3 kTunnelEast{20.0f, -3.0f, 0.0f};

// Members are destroyed in reverse order, so the engine goes before the log capture and the
// temporary folder that it may still use. TearDown runs earlier than that, while the engine is
// still alive.
class EngineTestLevel : public ::testing::Test {
 protected:
  // The level bakes its navmesh into the data folder: a test's own, never the player's.
  void SetUp() override {
    // Screen and the data root are static state shared by every test in the process, so both are
    // set here and put back in TearDown. The root must be set before Load, since loading bakes the
    // navmesh into it.
    Screen::Reset();
    PersistentData::SetRoot(data.Path());
  }
  void TearDown() override {
    Screen::Reset();
    PersistentData::SetRoot({});
  }

  // A failed ASSERT leaves only this function, not the test that called it. Tests that expect
  // loading to fail call LoadLevel directly.
  void Load(std::string_view source = kLevel) {
    result = LoadLevel(engine, source);
    ASSERT_TRUE(result.loaded);
  }
  void Simulate(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient just under an integer loses no
    // frame: 1.9 s gives 114 frames and 0.2 s gives 12.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  // Returns a reference, so it can't use ASSERT, which needs a void function. A missing object or
  // component throws instead, and gtest reports that as a failure of the running test.
  template <typename T>
  T& Get(std::string_view name) {
    GameObject* object = engine.scene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) throw std::runtime_error("no such component on " + std::string(name));
    return *component;
  }
  // Needs a loaded level: without one there is no mesh to query.
  NavMeshPathStatus PathStatus(const glm::vec3& from, const glm::vec3& to, int mask) {
    return Navigation::Get(engine).mesh()->CalculatePath(from, to, mask).status;
  }

  test::TempDir data;
  LogCapture log;
  Engine engine;
  LevelSceneResult result;
};

TEST_F(EngineTestLevel, LoadsEveryPieceWithoutAProblem) {
  Load();
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Messages(LogLevel::Warning).front();
  EXPECT_EQ(engine.scene().name(), "EngineTest");

  // The ground: the yard walks, the deck is platform only, the tunnels lie below, walls cut.
  const Navigation& nav = Navigation::Get(engine);
  // Area masks are bits: 1 matches the yard, 8 the tunnels and 32 the deck. The same deck point is
  // tried with 1 and with 32 to show that it belongs to the platform alone.
  EXPECT_TRUE(nav.SamplePosition({-10, 0, -10}, 0.5f, 1).has_value());
  EXPECT_FALSE(nav.SamplePosition({36, 0, 0}, 0.5f, 1).has_value());
  EXPECT_TRUE(nav.SamplePosition({36, 0, 0}, 0.5f, 32).has_value());
  EXPECT_TRUE(nav.SamplePosition({0, -3, -10}, 0.5f, 8).has_value()) << "the tunnels run under the divider";
  EXPECT_FALSE(nav.SamplePosition({0, 0, -10}, 0.2f, 1).has_value()) << "the divider blocks the yard";

  SceneCamera* camera = SceneCamera::Main(engine.scene());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().name(), "Camera");
  EXPECT_FLOAT_EQ(camera->camera().fieldOfView(), 55.0f);
  // For a unit vector, y below -0.5 means a pitch of more than 30 degrees under the horizon.
  EXPECT_LT(camera->camera().forward().y, -0.5f) << "looks down on the yard";
  ASSERT_NE(SceneCanvas::Main(engine.scene()), nullptr);

  // Scene values from the file went through the engine components' setters.
  EXPECT_FLOAT_EQ(Get<NavMeshAgent>("WalkerWest").speed(), 6.0f);
  // 33 is 1 + 32, so this walker may use both the yard and the deck, which its route needs.
  EXPECT_EQ(Get<NavMeshAgent>("WalkerDeck").areaMask(), 33);
  EXPECT_FLOAT_EQ(Get<NavMeshAgent>("WalkerNear").stoppingDistance(), 1.0f);
  EXPECT_FLOAT_EQ(Get<TrailRenderer>("Runner").time(), 1.5f);
  EXPECT_FLOAT_EQ(Get<ParticleEffect>("Sparks").settings().rateOverTime, 30.0f);
  EXPECT_EQ(Get<Decal>("Pad").drawColor(), Color(0.2f, 1.0f, 0.4f, 0.6f));
  const auto& fence = Get<LineRenderer>("Fence");
  EXPECT_EQ(fence.positionCount(), 4);
  EXPECT_EQ(fence.GetPosition(2), glm::vec3(40.0f, 0.5f, 5.0f));
  EXPECT_TRUE(fence.loop());
  EXPECT_FALSE(Get<GateSwitch>("Gate").isClosed());
  EXPECT_FALSE(Get<NavMeshObstacle>("Gate").isCarving());

  // Every renderer kind is live after a frame, and the camera sees the yard's middle.
  RenderWorld& world = RenderWorld::Get(engine);
  // The camera is set before the tick because the visibility check below depends on what it sees
  // in that frame.
  world.setCamera(&camera->camera());
  engine.Tick(kFrame);
  // Indexed by the numeric value of RendererKind, so those values must stay within 0 to 4. Adding
  // a kind means enlarging the array.
  int kinds[5] = {};
  for (const Renderer* renderer : world.renderers()) ++kinds[static_cast<int>(renderer->kind())];
  for (RendererKind kind : {RendererKind::Mesh, RendererKind::Particles, RendererKind::Trail,
                            RendererKind::Line, RendererKind::Decal}) {
    EXPECT_GT(kinds[static_cast<int>(kind)], 0) << "renderer kind " << static_cast<int>(kind);
  }
  EXPECT_TRUE(Get<Renderer>("Clock").isVisible());
  // The world was given a raw pointer to the scene's camera; clearing it keeps the pointer from
  // outliving the scene.
  world.setCamera(nullptr);
}

TEST_F(EngineTestLevel, AgentsArriveWithinTheirStoppingDistanceOnTheirOwnGround) {
  Load();
  Simulate(12.0f);
  for (const char* name : {"WalkerWest", "WalkerDeck", "WalkerNear", "Digger"}) {
    SCOPED_TRACE(name);
    const auto& walk = Get<WalkToPoint>(name);
    const auto& agent = Get<NavMeshAgent>(name);
    EXPECT_TRUE(walk.accepted());
    EXPECT_TRUE(walk.arrivedAt().has_value());
    const glm::vec3 position = agent.transform().position();
    // Arrival is measured on the ground plane only. Height is checked on its own with a 0.3
    // tolerance, tight enough to tell the yard from tunnels 3 units below it.
    const glm::vec2 offset(position.x - walk._destination.x, position.z - walk._destination.z);
    EXPECT_LE(glm::length(offset), agent.stoppingDistance() + 0.05f);
    EXPECT_NEAR(position.y, walk._destination.y, 0.3f) << "stayed on its own layer";
  }
  // The deck walker left the yard for the platform; the west walker went through the gate's gap.
  EXPECT_GT(Get<NavMeshAgent>("WalkerDeck").transform().position().x, 30.0f);
  EXPECT_LT(*Get<WalkToPoint>("WalkerNear").arrivedAt(), *Get<WalkToPoint>("WalkerWest").arrivedAt());

  // The pilot was held forward for one second at 4 units a second.
  const auto& pilot = Get<StickPilot>("Pilot");
  // One second at 60 frames a second is 60 pressed frames, with one frame of slack for where the
  // press starts and ends.
  EXPECT_NEAR(pilot.pressedFrames(), 60, 1);
  EXPECT_FALSE(pilot.joystick().pressed());
  const glm::vec3 piloted = pilot.transform().position();
  // At 4 units a second a frame covers about 0.067 units, so 0.2 allows for roughly three frames
  // of difference.
  EXPECT_NEAR(piloted.z, -8.0f, 0.2f);
  EXPECT_NEAR(piloted.x, 15.0f, 0.05f);
}

TEST_F(EngineTestLevel, TriggersReportEnterThenStayThenExitInStepOrder) {
  Load();
  Simulate(2.0f);
  EXPECT_GT(Get<TrailRenderer>("Runner").positionCount(), 5) << "the runner lays a trail on its way";
  Simulate(6.0f);
  ASSERT_TRUE(Get<SplineMover>("Runner").finished());
  // The trail's time is 1.5 s in this level, so it can be empty only if the runner stopped well
  // before the 8 s mark.
  EXPECT_EQ(Get<TrailRenderer>("Runner").positionCount(), 0) << "standing still, its trail faded";

  // At least three records are needed for the loop below to see a stay between the enter and the
  // exit.
  const auto crossing = Get<TriggerRecorder>("ZoneCrossing").RecordsOf("Runner");
  ASSERT_GE(crossing.size(), 3u);
  EXPECT_EQ(crossing.front().phase, TriggerPhase::Enter);
  EXPECT_EQ(crossing.back().phase, TriggerPhase::Exit);
  // Visits the records between the first and the last. Writing i + 1 < size() avoids subtracting
  // from an unsigned size; with three records only index 1 is checked.
  for (size_t i = 1; i + 1 < crossing.size(); ++i) {
    EXPECT_EQ(crossing[i].phase, TriggerPhase::Stay) << i;
    EXPECT_GT(crossing[i].time, crossing[i - 1].time) << "one message per step";
  }
  // The runner passes 4 units of zone at 6 to 9 units a second, one stay every 0.02 s.
  const double inside = crossing.back().time - crossing.front().time;
  // Crossing 4 units takes about 0.44 s at 9 units a second and 0.67 s at 6, so the limits leave
  // room on both sides.
  EXPECT_GT(inside, 0.3);
  EXPECT_LT(inside, 1.5);

  // The deck walker came to stand in the deck zone: it entered once and stays.
  const auto deck = Get<TriggerRecorder>("ZoneDeck").RecordsOf("WalkerDeck");
  ASSERT_GE(deck.size(), 2u);
  EXPECT_EQ(deck.front().phase, TriggerPhase::Enter);
  EXPECT_TRUE(std::all_of(deck.begin() + 1, deck.end(),
                          [](const TriggerRecord& r) { return r.phase == TriggerPhase::Stay; }));
  // The zone's full list is as long as the walker's own, so no other body left a record.
  EXPECT_EQ(Get<TriggerRecorder>("ZoneDeck").records().size(), deck.size()) << "nothing else came by";
}

// A body standing in a zone sends a stay every physics step for as long as the level plays: the
// recorder keeps the latest messages only, and its totals still count every one.
TEST_F(EngineTestLevel, TriggerRecorderKeepsTheLatestMessagesAndCountsAll) {
  Load();
  auto& deck = Get<TriggerRecorder>("ZoneDeck");
  EXPECT_EQ(deck.capacity(), TriggerRecorder::kDefaultCapacity);
  // Set before any simulation so that the list overflows during the run. At one stay every 0.02 s,
  // 40 records span about 0.8 s.
  deck.SetCapacity(40);
  Simulate(12.0f);
  ASSERT_EQ(deck.total(TriggerPhase::Enter), 1u) << "the deck walker came to stand in the zone";
  const size_t received =
      deck.total(TriggerPhase::Enter) + deck.total(TriggerPhase::Stay) + deck.total(TriggerPhase::Exit);
  ASSERT_GT(received, 40u);
  EXPECT_EQ(deck.records().size(), 40u);
  // Whatever was received beyond the capacity counts as dropped: 300 messages would leave 40 kept
  // and 260 dropped.
  EXPECT_EQ(deck.dropped(), received - 40u);
  EXPECT_EQ(deck.records().front().phase, TriggerPhase::Stay) << "the enter was the oldest and went first";
  // The newest record may be one 0.02 s physics step old; the extra 0.001 absorbs rounding.
  EXPECT_NEAR(deck.records().back().time, engine.time().fixedTime(), 0.021) << "the newest are kept";
  for (size_t i = 1; i < deck.records().size(); ++i) {
    EXPECT_GT(deck.records()[i].time, deck.records()[i - 1].time) << i;
  }

  const double before = engine.time().fixedTime();
  // Two seconds bring about 100 stays, more than the 40 kept, so every earlier record is pushed
  // out and even the oldest one left is newer than the time noted above.
  Simulate(2.0f);
  EXPECT_EQ(deck.records().size(), 40u) << "two more seconds of stays did not grow it";
  EXPECT_GT(deck.records().front().time, before);
  // Lowering the capacity trims the list at once, without waiting for the next message.
  deck.SetCapacity(10);
  EXPECT_EQ(deck.records().size(), 10u);
  EXPECT_EQ(deck.RecordsOf("WalkerDeck").size(), 10u);
}

TEST_F(EngineTestLevel, ClosingTheGateCutsThePassageAndOpeningRestoresIt) {
  Load();
  EXPECT_EQ(PathStatus(kWest, kEast, 1), NavMeshPathStatus::Complete);
  // The walker has to reach the east side first, so that the later order back west must pass the
  // gate.
  Simulate(10.0f);
  auto& walker = Get<NavMeshAgent>("WalkerWest");
  ASSERT_TRUE(walker.hasArrived());

  auto& gate = Get<GateSwitch>("Gate");
  gate.Close();
  // The path is queried after a tick, which gives the gate's change a frame to reach the navmesh.
  engine.Tick(kFrame);
  EXPECT_EQ(PathStatus(kWest, kEast, 1), NavMeshPathStatus::Partial);
  EXPECT_EQ(PathStatus(kTunnelWest, kTunnelEast, 8), NavMeshPathStatus::Complete)
      << "the tunnels are not cut";

  // Sent back west while the gate is shut, the walker only gets as far as the gate.
  ASSERT_TRUE(walker.SetDestination(kWest));
  Simulate(6.0f);
  EXPECT_TRUE(walker.isPathPartial());
  // The divider stands at x = 0, so a position between 0 and 3 means the walker stopped close to
  // the gate on its east side.
  EXPECT_GT(walker.transform().position().x, 0.0f);
  EXPECT_LT(walker.transform().position().x, 3.0f);

  gate.Open();
  engine.Tick(kFrame);
  EXPECT_EQ(PathStatus(kWest, kEast, 1), NavMeshPathStatus::Complete);
  // The order is given again, so the test doesn't rely on the agent replanning by itself once the
  // gate opens.
  ASSERT_TRUE(walker.SetDestination(kWest));
  Simulate(10.0f);
  EXPECT_TRUE(walker.hasArrived());
  EXPECT_LT(glm::distance(walker.transform().position(), kWest), walker.stoppingDistance() + 0.05f);
}

TEST_F(EngineTestLevel, ATimedGateShutsOnTheGameClockAndTheBeaconBobsOnItsTween) {
  Load();
  auto& gate = Get<GateSwitch>("Gate");
  const Transform& beacon = engine.scene().Find("Beacon")->transform();
  // Read before the first tick, while the beacon is still at the bottom of its tween.
  const float low = beacon.position().y;
  Simulate(1.0f);
  EXPECT_NEAR(beacon.position().y, low + 2.0f, 0.02f) << "up in one period";
  Simulate(1.0f);
  EXPECT_NEAR(beacon.position().y, low, 0.02f) << "and back down in the next";

  // Open with a duration shuts the gate again when that time is up. The checks bracket the moment:
  // still open after 1.9 s, closed after 2.1 s.
  gate.Open(2.0f);
  Simulate(1.9f);
  EXPECT_FALSE(gate.isClosed());
  EXPECT_EQ(PathStatus(kWest, kEast, 1), NavMeshPathStatus::Complete);
  Simulate(0.2f);
  EXPECT_TRUE(gate.isClosed());
  EXPECT_EQ(PathStatus(kWest, kEast, 1), NavMeshPathStatus::Partial);

  // Frozen time holds the wait; closing by hand forgets it.
  gate.Open(1.0f);
  engine.time().setTimeScale(0.0f);
  const float frozenAt = beacon.position().y;
  // These ticks would cover twice the 1 s wait if game time were running, so an open gate shows
  // that the wait uses scaled time.
  Simulate(2.0f);
  EXPECT_FALSE(gate.isClosed());
  EXPECT_FLOAT_EQ(beacon.position().y, frozenAt) << "the tween froze too";
  engine.time().setTimeScale(1.0f);
  // Close drops the pending wait, and SetClosed(false) then opens the gate without starting
  // another. The 2 s that follow exceed the old 1 s wait, so a leftover timer would show.
  gate.Close();
  gate.SetClosed(false);
  Simulate(2.0f);
  EXPECT_FALSE(gate.isClosed()) << "the cancelled wait did not fire";
}

TEST_F(EngineTestLevel, ClockEventsFireOncePerLoopAtItsSpeed) {
  Load();
  auto& counter = Get<ClipEventCounter>("Clock");
  auto& animator = Get<Animator>("Clock");
  // A loop lasts 1 s with events at 0.25 and 0.75, so five loops give five of each. The extra 0.1
  // s clears the loop boundary and stays short of the next Tick at 5.25.
  Simulate(5.1f);
  ASSERT_EQ(counter.Count("Tick"), 5);
  ASSERT_EQ(counter.Count("Tock"), 5);
  // Tick, Tock, Tick, Tock... each in its own loop, at its own moment.
  const auto& records = counter.records();
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i].name, i % 2 == 0 ? "Tick" : "Tock");
    // Events alternate, so two records share a loop: record 7 is a Tock in loop 3, with a
    // normalized time of 3.75.
    EXPECT_EQ(records[i].loop, static_cast<int>(i / 2));
    EXPECT_NEAR(records[i].normalizedTime - records[i].loop, i % 2 == 0 ? 0.25f : 0.75f, 1e-4f);
  }

  // Twice as fast: two loops a second. Stopped: no more events.
  animator.SetFloat("Speed", 2.0f);
  // At double speed the clip goes from about 5.1 to 7.1 loops, passing 5.25, 5.75, 6.25 and 6.75:
  // two more of each event.
  Simulate(1.0f);
  EXPECT_EQ(counter.Count("Tick"), 7);
  EXPECT_EQ(counter.Count("Tock"), 7);
  // The next Tick would come at 7.25, a few frames away, so the counts also show that the state
  // changes promptly.
  animator.SetBool("Stopped", true);
  Simulate(2.0f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Still"));
  EXPECT_EQ(counter.Count("Tick"), 7);
  EXPECT_EQ(counter.Count("Tock"), 7);
}

TEST_F(EngineTestLevel, TheButtonIsHitThroughTheCanvasLayers) {
  Load();
  engine.Tick(kFrame);
  auto& hud = Get<EngineTestHud>("Hud");
  Canvas& canvas = Get<SceneCanvas>("Hud").canvas();
  ASSERT_NE(hud.button(), nullptr);
  UiNode& button = *hud.button();
  auto* counter = hud.counter()->GetComponent<TextLabel>();

  UiPointerResult tap = canvas.TapNode(button);
  EXPECT_TRUE(tap.clicked);
  EXPECT_EQ(tap.button, button.GetComponent<Button>());
  EXPECT_EQ(hud.clicks(), 1);
  EXPECT_EQ(counter->Text(), "Clicks: 1");

  // Away from the button the rear backdrop takes the tap: on UI, but no button.
  tap = canvas.Tap(canvas.CanvasToScreen({100.0f, 1000.0f}));
  EXPECT_TRUE(tap.overUi);
  EXPECT_EQ(tap.target, hud.backdrop());
  EXPECT_EQ(tap.button, nullptr);

  // The cover on the windows layer lies over the button and swallows its taps.
  hud.SetCoverShown(true);
  tap = canvas.TapNode(button);
  EXPECT_FALSE(tap.clicked);
  EXPECT_EQ(tap.target, hud.cover());
  hud.SetCoverShown(false);
  EXPECT_TRUE(canvas.TapNode(button).clicked);
  // Two clicks, not three: the tap that the cover swallowed was not counted.
  EXPECT_EQ(hud.clicks(), 2);
  EXPECT_EQ(counter->Text(), "Clicks: 2");
}

// Edits the shipped level as JSON or text, writes it to a folder apart from the engine's data
// folder and loads that copy, leaving the original untouched.
class BrokenEngineTestLevel : public EngineTestLevel {
 protected:
  std::string WriteCopy(const std::string& text) {
    const std::string path = (dir.Path() / "engine_test_copy.json").string();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the path is handed on.
    std::ofstream(path) << text;
    return path;
  }
  // ordered_json keeps the keys in file order, so a dumped copy lists its objects and fields as
  // the original does.
  static nlohmann::ordered_json Original() {
    auto text = TextAssets::Load(kLevel);
    EXPECT_TRUE(text.has_value());
    return nlohmann::ordered_json::parse(text.value_or("{}"));
  }
  // A top-level object or a child of one, by name.
  static nlohmann::ordered_json& Object(nlohmann::ordered_json& level, std::string_view name) {
    // Yields a reference into the level passed in, so callers edit it in place. The search goes
    // one level of children deep; a deeper object ends in the throw.
    for (auto& object : level["objects"]) {
      if (object["name"] == name) return object;
      if (!object.contains("children")) continue;
      for (auto& child : object["children"]) {
        if (child["name"] == name) return child;
      }
    }
    throw std::runtime_error("no object " + std::string(name));
  }
  test::TempDir dir;
};

TEST_F(BrokenEngineTestLevel, BadObjectsAreNamedWithFileObjectAndFieldAndTheRestPlays) {
  auto level = Original();
  Object(level, "Sparks")["prefab"] = "EngineTest/Fireworks";
  Object(level, "WalkerNear")["components"]["NavMeshAgent"]["sped"] = 4;
  Object(level, "Clock")["components"]["MeshRenderer"]["primitive"] = "Teapot";
  const std::string path = WriteCopy(level.dump(2));
  Load(path);

  const std::vector<std::string> expected = {
      path + ": object 'WalkerNear', field 'NavMeshAgent.sped': unknown field",
      path +
          ": object 'Clock', field 'MeshRenderer.primitive': unknown primitive 'Teapot' (Box, Sphere, "
          "Capsule, Cylinder, Plane or Disc)",
      path + ": object 'Sparks', field 'prefab': unknown prefab 'EngineTest/Fireworks'",
  };
  // Compared as a list, so the order counts too, and it differs from the order of the edits above.
  EXPECT_EQ(result.problems, expected);
  EXPECT_EQ(engine.scene().Find("Sparks"), nullptr);
  EXPECT_EQ(engine.scene().Find("WalkerNear"), nullptr);
  EXPECT_EQ(engine.scene().Find("Clock"), nullptr);
  EXPECT_NE(engine.scene().Find("Walkers"), nullptr) << "the bad walker's siblings and parent load";

  Simulate(10.0f);
  EXPECT_TRUE(Get<WalkToPoint>("WalkerWest").arrivedAt().has_value());
  EXPECT_TRUE(Get<SplineMover>("Runner").finished());
}

TEST_F(BrokenEngineTestLevel, ASyntaxErrorNamesFileLineAndColumnAndLoadsNothing) {
  std::string text = Original().dump(2);
  // Drop the gate's value: the parser stops at the brace that follows.
  const std::string wanted = "\"_closed\": false";
  const size_t at = text.find(wanted);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, wanted.size(), "\"_closed\": ");
  // Skips the blanks after the missing value to reach the brace where the parser gives up. This
  // holds while _closed is the last field of its object; otherwise a comma would come first.
  const size_t brace = text.find_first_not_of(" \n", at + std::string("\"_closed\": ").size());
  const int line =
      1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(brace), '\n'));
  // The distance from the preceding newline is already a column counted from 1: a newline at 100
  // and the brace at 107 give column 7.
  const int column = static_cast<int>(brace - text.rfind('\n', brace));
  const std::string path = WriteCopy(text);

  result = LoadLevel(engine, path);
  EXPECT_FALSE(result.loaded);
  ASSERT_EQ(result.problems.size(), 1u);
  // rfind with position 0 tests for a prefix, so the parser's own wording after "syntax error" is
  // left open.
  EXPECT_EQ(result.problems[0].rfind(fmt::format("{0}:{1}:{2}: syntax error", path, line, column), 0), 0u)
      << result.problems[0];
  EXPECT_EQ(engine.scene().objectCount(), 0u);
  EXPECT_EQ(Navigation::Get(engine).mesh(), nullptr);
}

}  // namespace
}  // namespace burrow
