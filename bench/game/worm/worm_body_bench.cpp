// The worm body's late frame: record the head into the track, lay every segment along it and bend
// the ends of the segments on screen, with the head travelling a winding path at about the speed of
// the spline benchmark's BM_WormBodyFrame (which does the track work alone, without the scene). Every
// global operator new of this binary is counted; each benchmark reports allocations per frame
// (expected: 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "allocation_counter.hpp"
#include "engine/assets/assets.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/splines/spline_container.hpp"
#include "game/worm/worm_body_controller.hpp"

namespace burrow {
namespace {

using Handler = SkinnedSegmentController::Handler;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSegmentAddress = "Bench/WormSegment";

// A winding loop round the origin (a radius that swells and shrinks six times a turn), 0.08 to 0.12
// units a frame: it stays near the origin however long the benchmark runs, so float precision and
// the camera's view are the same in the millionth frame as in the first.
glm::vec3 HeadAt(int frame) {
  const double a = std::fmod(0.004 * frame, 2.0 * std::numbers::pi);
  const double r = 20.0 + 3.0 * std::sin(6.0 * a);
  return {static_cast<float>(r * std::cos(a)), 0.0f, static_cast<float>(r * std::sin(a))};
}

// As the game's segment: three bone spheres and a ring round the middle.
GameObject& MakeSegment(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Segment");
  auto& segment = go.AddComponent<SkinnedSegmentController>();
  const auto bone = [&](const char* name, float z, Handler handler) -> Transform& {
    GameObject& b = scene.CreateGameObject(name, &go.transform());
    b.transform().setLocalPosition({0.0f, 0.0f, z});
    segment._renderers[static_cast<std::size_t>(handler)] =
        &b.AddComponent<MeshRenderer>(Primitive::Sphere, glm::vec3(1.35f));
    return b.transform();
  };
  segment._back = &bone("Back", -0.5f, Handler::Back);
  segment._middle = &bone("Middle", 0.0f, Handler::Middle);
  segment._front = &bone("Front", 0.5f, Handler::Front);
  GameObject& ring = scene.CreateGameObject("Ring", segment._middle.Get());
  ring.AddComponent<MeshRenderer>(Primitive::Cylinder, glm::vec3(1.45f, 0.16f, 1.45f));
  return go;
}

// range(0): segments; range(1): 1 when every segment is on screen (both ends bent), 0 when none is.
void BM_WormBodyLateFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const auto segments = static_cast<int32_t>(state.range(0));
  const bool onScreen = state.range(1) != 0;
  Engine engine;
  Assets::Get(engine).RegisterPrefab(kSegmentAddress, &MakeSegment);

  // A camera high above the loop, seeing all of it (or, turned up, none of it).
  GameObject& eye = engine.scene().CreateGameObject("Camera");
  eye.transform().setPosition({0.0f, 200.0f, 0.0f});
  eye.transform().setRotation(
      Quaternion::LookRotation(onScreen ? glm::vec3(0, -1, 0) : glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)));
  auto& camera = eye.AddComponent<SceneCamera>();
  camera.camera().setFarClipPlane(1000.0f);
  RenderWorld::Get(engine).setCamera(&camera.camera());

  Transform& head = engine.scene().CreateGameObject("Head").transform();
  GameObject& bodyObject = engine.scene().CreateGameObject("Body");
  auto& body = bodyObject.AddComponent<WormBodyController>();
  body._splineContainer = &bodyObject.AddComponent<SplineContainer>();
  body._segmentTemplate = kSegmentAddress;
  body.StartUp(head, segments);

  // Warm up through whole frames until the track holds its full history and visibility is decided;
  // the timed loop then runs the late pass alone, so the frame's other passes are not counted.
  int frame = 0;
  for (; frame < 600; ++frame) {
    head.setPosition(HeadAt(frame));
    engine.Tick(kFrame);
  }
  if (body.VisualSegments().front()->IsVisible() != onScreen) {
    state.SkipWithError("the segments' visibility is not what the case asks for");
    return;
  }
  Scene& scene = engine.scene();
  const long long before = AllocationCount();
  for (auto _ : state) {
    head.setPosition(HeadAt(frame++));
    scene.RunLateUpdate();
    benchmark::DoNotOptimize(body.TailPosition());
  }
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * segments);
  RenderWorld::Get(engine).setCamera(nullptr);
}
BENCHMARK(BM_WormBodyLateFrame)
    ->ArgNames({"segments", "onScreen"})
    ->Args({12, 1})
    ->Args({40, 1})
    ->Args({12, 0})
    ->Args({40, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
