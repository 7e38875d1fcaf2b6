#pragma once
// A worm's body in an otherwise empty headless scene: a head object the test moves by hand, the body
// (with its path container) started behind it, and a segment prefab built as the game's is (three
// bones with a sphere each, the back bone behind the centre). Frames run at 60 per second.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/splines/spline_container.hpp"
#include "game/worm/skinned_segment_controller.hpp"
#include "game/worm/worm_body_controller.hpp"

namespace burrow::test {

inline constexpr float FRAME = 1.0f / 60.0f;
inline constexpr const char* SEGMENT_ADDRESS = "Test/WormSegment";
// Where the test prefab puts the end bones, in the segment's own space.
inline constexpr float BONE_OFFSET = 0.5f;

inline GameObject& MakeTestSegment(Scene& scene) {
  using Handler = SkinnedSegmentController::Handler;
  GameObject& go = scene.CreateGameObject("Segment");
  auto& segment = go.AddComponent<SkinnedSegmentController>();
  const auto bone = [&](const char* name, float z, Handler handler) -> Transform& {
    GameObject& b = scene.CreateGameObject(name, &go.transform());
    b.transform().setLocalPosition({0.0f, 0.0f, z});
    segment._renderers[static_cast<std::size_t>(handler)] = &b.AddComponent<MeshRenderer>(Primitive::Sphere);
    return b.transform();
  };
  segment._back = &bone("Back", -BONE_OFFSET, Handler::Back);
  segment._middle = &bone("Middle", 0.0f, Handler::Middle);
  segment._front = &bone("Front", BONE_OFFSET, Handler::Front);
  return go;
}

// Every count the body announces, in order.
struct SegmentCountRecorder {
  std::vector<int32_t> counts;
  void OnModified(const int32_t& count) { counts.push_back(count); }
  Callback<void(const int32_t&)> AsCallback() {
    return Callback<void(const int32_t&)>::Bind<&SegmentCountRecorder::OnModified>(this);
  }
};

// A way through the world, by a running parameter (not necessarily arc length).
using Track = std::function<glm::vec3(float)>;

// Shortest distance from a point to a track sampled densely between two parameters.
inline float DistanceToTrack(const glm::vec3& point, const Track& track, float from, float to) {
  constexpr int SAMPLES = 20000;
  float best = std::numeric_limits<float>::max();
  glm::vec3 a = track(from);
  for (int i = 1; i <= SAMPLES; ++i) {
    const glm::vec3 b = track(from + (to - from) * static_cast<float>(i) / SAMPLES);
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float k =
        lengthSquared > 0.0f ? glm::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::distance(point, a + ab * k));
    a = b;
  }
  return best;
}

class WormBodyTest : public ::testing::Test {
 protected:
  WormBodyTest() {
    Assets::Get(engine).RegisterPrefab(SEGMENT_ADDRESS, &MakeTestSegment);
    head = &engine.scene().CreateGameObject("Head").transform();
    GameObject& bodyObject = engine.scene().CreateGameObject("Body");
    container = &bodyObject.AddComponent<SplineContainer>();
    body = &bodyObject.AddComponent<WormBodyController>();
    body->_splineContainer = container;
    body->_segmentTemplate = SEGMENT_ADDRESS;
    body->SegmentsModified().Observe(recorder.AsCallback());
  }

  void StartBody(int32_t segments) { body->StartUp(*head, segments); }

  // The head at a point, facing `forward`.
  void PlaceHead(const glm::vec3& position, const glm::vec3& forward) {
    head->setPosition(position);
    head->setRotation(Quaternion::LookRotation(forward));
  }

  // Drives the head along the track from one parameter to another, `step` further every frame.
  void Travel(const Track& track, float from, float to, float step) {
    for (float s = from; s <= to + 1e-4f; s += step) {
      PlaceHead(track(s), track(s + 0.01f) - track(s));
      engine.Tick(FRAME);
    }
  }

  // Objects under the body's "Segments" object (destroyed ones go at the end of the frame).
  int SegmentObjectCount() const {
    const Transform* visuals = body->transform().Find(WormBodyController::VISUALS_CONTAINER_NAME);
    return visuals != nullptr ? visuals->childCount() : 0;
  }

  SegmentCountRecorder recorder;  // outlives the body's signal
  Engine engine;
  Transform* head = nullptr;
  SplineContainer* container = nullptr;
  WormBodyController* body = nullptr;
};

}  // namespace burrow::test
