/*
 * Builds the test level's objects from code and names them for level files.
 * RegisterEngineTestPrefabs first binds scene field names to behaviour members, then registers one
 * factory per prefab path. Each factory creates a fresh object in the given scene, adds its
 * components with default settings and returns it. Behaviours that look up sibling components are
 * added after them, so the siblings exist whenever the behaviour wakes.
 */
#include "content/engine_test/engine_test_prefabs.hpp"

#include "content/engine_test/bobber.hpp"
#include "content/engine_test/clip_event_counter.hpp"
#include "content/engine_test/engine_test_hud.hpp"
#include "content/engine_test/gate_switch.hpp"
#include "content/engine_test/spline_mover.hpp"
#include "content/engine_test/stick_pilot.hpp"
#include "content/engine_test/trigger_recorder.hpp"
#include "content/engine_test/walk_to_point.hpp"
#include "content/scene_fields/engine_scene_fields.hpp"
#include "engine/animation/animator.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {
namespace {

// Ties the names used in level files to component types and member pointers. Renaming a member
// only needs the pointer changed here, but changing a string breaks the levels that use it.
void RegisterSceneFields() {
  RegisterEngineSceneFields();
  SceneFields::Register<WalkToPoint>("WalkToPoint").Field("_destination", &WalkToPoint::_destination);
  SceneFields::Register<GateSwitch>("GateSwitch").Field("_closed", &GateSwitch::_closed);
  SceneFields::Register<SplineMover>("SplineMover")
      .Field("_points", &SplineMover::_points)
      .Field("_speed", &SplineMover::_speed)
      .Field("_loop", &SplineMover::_loop)
      .Field("_speedKeys", &SplineMover::_speedKeys);
  SceneFields::Register<StickPilot>("StickPilot")
      .Field("_axes", &StickPilot::_axes)
      .Field("_holdFrom", &StickPilot::_holdFrom)
      .Field("_holdUntil", &StickPilot::_holdUntil)
      .Field("_speed", &StickPilot::_speed);
  SceneFields::Register<Bobber>("Bobber")
      .Field("_height", &Bobber::_height)
      .Field("_period", &Bobber::_period);
  SceneFields::Register<EngineTestHud>("EngineTestHud").Field("_buttonText", &EngineTestHud::_buttonText);
  // Recorders and counters only report; they still have a name so level files may list them.
  SceneFields::Register<TriggerRecorder>("TriggerRecorder");
  SceneFields::Register<ClipEventCounter>("ClipEventCounter");
}

// A one-second swing that ticks a quarter of the way in and tocks at three quarters, playing faster
// or slower with its "Speed" parameter.
AnimatorController ClockController() {
  AnimatorController controller("EngineTestClock");
  // At Speed 1 the swing takes its nominal second, so the tick comes at 0.25 s and the tock at
  // 0.75 s.
  controller.AddFloat("Speed", 1.0f).AddBool("Stopped");
  controller.AddState("Swing", 1.0f).Loop().SpeedParameter("Speed").Event(0.25f, "Tick").Event(0.75f, "Tock");
  controller.AddState("Still", 1.0f).Loop();
  // The two transitions test the same flag in opposite senses, so the state follows Stopped both
  // ways. Still has no events, which keeps the clock silent while it is stopped.
  controller.AddTransition("Swing", "Still").If("Stopped");
  controller.AddTransition("Still", "Swing").IfNot("Stopped");
  return controller;
}

GameObject& MakeWalker(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Walker");
  NavAgentSettings settings;
  settings.speed = 4.0f;
  settings.stoppingDistance = 0.3f;
  settings.radius = 0.4f;
  go.AddComponent<NavMeshAgent>(settings);
  // The sphere covers only the middle of the body, heights 0.6 to 1.4 of a capsule 2 units tall.
  go.AddComponent<SphereCollider>(0.4f).setCenter({0.0f, 1.0f, 0.0f});
  go.AddComponent<MeshRenderer>(Primitive::Capsule, glm::vec3(0.8f, 2.0f, 0.8f))
      .setOffset({0.0f, 1.0f, 0.0f});
  go.AddComponent<WalkToPoint>();
  return go;
}

GameObject& MakePilot(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Pilot");
  // The agent's speed is left alone because StickPilot moves it by its own `_speed`.
  NavAgentSettings settings;
  settings.radius = 0.4f;
  go.AddComponent<NavMeshAgent>(settings);
  go.AddComponent<MeshRenderer>(Primitive::Cylinder, glm::vec3(0.8f, 1.0f, 0.8f))
      .setOffset({0.0f, 0.5f, 0.0f});
  go.AddComponent<StickPilot>();
  return go;
}

GameObject& MakeGate(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Gate");
  // One size serves obstacle, collider and mesh, so the cut in the navigation mesh, the solid box
  // and the drawn gate coincide.
  const glm::vec3 size(1.0f, 2.0f, 4.4f);
  go.AddComponent<NavMeshObstacle>(size);
  go.AddComponent<BoxCollider>(size);
  go.AddComponent<MeshRenderer>(Primitive::Box, size);
  // GateSwitch looks up the three components above in Awake and skips those it doesn't find, so it
  // is added last.
  go.AddComponent<GateSwitch>();
  return go;
}

// Has no mesh, so the zone itself is not drawn.
GameObject& MakeTriggerZone(Scene& scene) {
  GameObject& go = scene.CreateGameObject("TriggerZone");
  go.AddComponent<BoxCollider>(glm::vec3(4.0f, 2.0f, 4.0f)).setIsTrigger(true);
  go.AddComponent<TriggerRecorder>();
  return go;
}

GameObject& MakeRunner(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Runner");
  // The radius is half the mesh's size, so the collider matches the drawn ball.
  go.AddComponent<SphereCollider>(0.5f);
  go.AddComponent<MeshRenderer>(Primitive::Sphere, glm::vec3(1.0f));
  auto& trail = go.AddComponent<TrailRenderer>();
  // The trail covers the last 1.5 seconds of movement and tapers from 0.6 wide at the object to
  // nothing at its oldest end.
  trail.setTime(1.5f);
  trail.setStartWidth(0.6f);
  trail.setEndWidth(0.0f);
  go.AddComponent<SplineMover>();
  return go;
}

GameObject& MakeClock(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Clock");
  go.AddComponent<MeshRenderer>(Primitive::Cylinder, glm::vec3(1.0f, 3.0f, 1.0f))
      .setOffset({0.0f, 1.5f, 0.0f});
  // The Animator drives the clock's events, and the counter added next to it on the same object
  // receives them.
  go.AddComponent<Animator>().SetController(ClockController());
  go.AddComponent<ClipEventCounter>();
  return go;
}

GameObject& MakeBeacon(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Beacon");
  go.AddComponent<MeshRenderer>(Primitive::Sphere, glm::vec3(0.8f));
  // With Bobber's default values the ball rises one unit in a second and sinks back in the next, a
  // two-second cycle.
  go.AddComponent<Bobber>();
  return go;
}

GameObject& MakeCamera(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Camera");
  go.AddComponent<SceneCamera>().camera().setFieldOfView(50.0f);
  return go;
}

GameObject& MakeHud(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Hud");
  go.AddComponent<SceneCanvas>();
  // EngineTestHud builds its nodes on the SceneCanvas in Awake and gives up without one, so the
  // canvas goes first.
  go.AddComponent<EngineTestHud>();
  return go;
}

GameObject& MakeSparks(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Sparks");
  ParticleEffect::Settings settings;
  settings.duration = 2.0f;
  settings.startLifetime = 1.0f;
  settings.startSpeed = 2.0f;
  settings.startSize = 0.3f;
  // At 20 a second, each living one second, about 20 particles are alive once the opening burst of
  // 10 has faded.
  settings.rateOverTime = 20.0f;
  settings.bursts = {{0.0f, 10}};
  settings.shapeRadius = 0.5f;
  // In world space, particles already emitted stay where they are when the object moves.
  settings.simulationSpace = ParticleSimulationSpace::World;
  go.AddComponent<ParticleEffect>(settings);
  return go;
}

GameObject& MakeDecal(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Decal");
  go.AddComponent<Decal>().setSize({4.0f, 4.0f, 1.0f});
  return go;
}

// Sets an even width but no points; WorldDrawer draws nothing for a line with fewer than two.
GameObject& MakeLine(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Line");
  auto& line = go.AddComponent<LineRenderer>();
  line.setStartWidth(0.2f);
  line.setEndWidth(0.2f);
  return go;
}

}  // namespace

void RegisterEngineTestPrefabs(Assets& assets) {
  // Field names are bound before any prefab can be looked up and given level values.
  RegisterSceneFields();
  assets.RegisterPrefab("EngineTest/Walker", &MakeWalker);
  assets.RegisterPrefab("EngineTest/Pilot", &MakePilot);
  assets.RegisterPrefab("EngineTest/Gate", &MakeGate);
  assets.RegisterPrefab("EngineTest/TriggerZone", &MakeTriggerZone);
  assets.RegisterPrefab("EngineTest/Runner", &MakeRunner);
  assets.RegisterPrefab("EngineTest/Clock", &MakeClock);
  assets.RegisterPrefab("EngineTest/Beacon", &MakeBeacon);
  assets.RegisterPrefab("EngineTest/Camera", &MakeCamera);
  assets.RegisterPrefab("EngineTest/Hud", &MakeHud);
  assets.RegisterPrefab("EngineTest/Sparks", &MakeSparks);
  assets.RegisterPrefab("EngineTest/Decal", &MakeDecal);
  assets.RegisterPrefab("EngineTest/Line", &MakeLine);
}

}  // namespace burrow
