/*
 * Keeps one box cut into the navigation world in step with the object that carries it. OnEnable
 * creates the obstacle and registers it, Pull later sends a new box when the object has changed
 * enough, and Leave undoes both steps for OnDisable and the destructor alike. A non-null
 * _navigation means the obstacle exists, and _box then holds the box last handed to the world.
 */
#include "engine/navigation/nav_mesh_obstacle.hpp"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {
namespace {

constexpr float kTurnThresholdDegrees = 1.0f;
constexpr float kResizeThreshold = 1e-3f;

// Shortest signed turn from b to a, in [-180, 180). For a = 179 and b = -179, fmod(538, 360) is
// 178 and the result is -2 rather than 358.
float YawDelta(float a, float b) {
  float d = std::fmod(a - b + 180.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

}  // namespace

NavMeshObstacle::~NavMeshObstacle() {
  Leave();
}

void NavMeshObstacle::setSize(const glm::vec3& size) {
  _size = size;
  Pull(true);
}

void NavMeshObstacle::setCenter(const glm::vec3& center) {
  _center = center;
  Pull(true);
}

NavBox NavMeshObstacle::WorldBox() const {
  const Transform& t = transform();
  NavBox box;
  box.center = t.TransformPoint(_center);
  box.halfExtents = glm::abs(_size * t.lossyScale()) * 0.5f;
  const glm::vec3 forward = t.rotation() * glm::vec3(0, 0, 1);
  // An object facing straight up or down has no horizontal direction to measure, so its yaw falls
  // back to 0.
  box.yawDegrees = forward.x * forward.x + forward.z * forward.z < 1e-12f
                       ? 0.0f
                       : glm::degrees(std::atan2(forward.x, forward.z));
  return box;
}

void NavMeshObstacle::OnEnable() {
  Engine* engine = Engine::Current();
  if (engine == nullptr || engine->hasQuit() || _navigation != nullptr) return;
  Navigation& navigation = Navigation::Get(*engine);
  _navigation = &navigation;
  _box = WorldBox();
  // A degenerate box is reported by the mesh and cuts nothing until it has a size.
  _handle = navigation.world().CreateObstacle(_box, true);
  navigation.Register(*this);
}

void NavMeshObstacle::OnDisable() {
  Leave();
}

// Clearing _navigation makes a second call return at once, so the destructor may follow OnDisable.
void NavMeshObstacle::Leave() {
  if (_navigation == nullptr) return;
  _navigation->world().DestroyObstacle(_handle);
  _navigation->Unregister(*this);
  _navigation = nullptr;
  _handle = {};
}

void NavMeshObstacle::Pull(bool force) {
  if (_navigation == nullptr) return;
  const NavBox now = WorldBox();
  const bool moved = glm::distance(now.center, _box.center) > _moveThreshold;
  const bool turned = std::abs(YawDelta(now.yawDegrees, _box.yawDegrees)) > kTurnThresholdDegrees;
  const bool resized = glm::distance(now.halfExtents, _box.halfExtents) > kResizeThreshold;
  if (!force && !moved && !turned && !resized) return;
  // _box moves on only when a box is sent, so slow drift adds up against the last cut until it
  // passes a threshold.
  _box = now;
  _navigation->world().SetObstacleBox(_handle, _box);
}

}  // namespace burrow
