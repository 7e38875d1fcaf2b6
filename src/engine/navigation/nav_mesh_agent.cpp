/*
 * Ties a scene object to an agent in the navigation world. Enabling creates the agent and keeps
 * its handle; leaving destroys it, and while _navigation is null the methods return early or
 * answer from a default state. Pull carries outside changes of the object to the agent, and Push
 * carries the agent's state back and records what it left on the object. Comparing against that
 * record is how Pull tells a move by someone else from Push's own write.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {
namespace {

// Positions closer than this are the same spot (world positions of parented objects are recomputed
// and pick up rounding).
constexpr float kSamePosition = 1e-5f;
// In degrees, like the yaws it is compared with.
constexpr float kSameYaw = 1e-3f;

// Heading in degrees around +Y, taken from where the rotation sends +Z: 0 faces +Z and 90 faces
// +X. A forward that points straight up or down has no heading and gives 0.
float YawOf(const glm::quat& rotation) {
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  if (forward.x * forward.x + forward.z * forward.z < 1e-12f) return 0.0f;
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Signed turn from b to a, wrapped into [-180, 180) so headings on both sides of the wrap compare
// as close. For a = 350 and b = 10: 340 + 180 = 520, fmod leaves 160, and the result is -20.
float YawDelta(float a, float b) {
  float d = std::fmod(a - b + 180.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
  Leave();
}

// A non-null _navigation means an agent already exists, so a repeated enable must not create a
// second one whose handle would replace the first. Clearing _written makes Push work out the yaw
// from the object instead of using a stale record.
void NavMeshAgent::OnEnable() {
  Engine* engine = Engine::Current();
  if (engine == nullptr || engine->hasQuit() || _navigation != nullptr) return;
  Navigation& navigation = Navigation::Get(*engine);
  _navigation = &navigation;
  _handle = navigation.world().CreateAgent(transform().position(), _settings, true);
  navigation.world().SetYaw(_handle, YawOf(transform().rotation()));
  navigation.Register(*this);
  _written = false;
  Push();
}

void NavMeshAgent::OnDisable() {
  Leave();
}

// Runs from both OnDisable and the destructor; the null check turns the second call into a no-op.
// The handle is cleared last because DestroyAgent needs it.
void NavMeshAgent::Leave() {
  if (_navigation == nullptr) return;
  _navigation->world().DestroyAgent(_handle);
  _navigation->Unregister(*this);
  _navigation = nullptr;
  _handle = {};
  _written = false;
}

NavAgentState NavMeshAgent::State() const {
  if (_navigation == nullptr) return NavAgentState{};
  return _navigation->world().State(_handle);
}

// Setters store into _settings before calling this, so values set while disabled wait there until
// OnEnable hands them to CreateAgent.
void NavMeshAgent::Apply() {
  if (_navigation == nullptr) return;
  _navigation->world().SetSettings(_handle, _settings);
  // Sanitised values (a negative speed becomes 0, ...) are what the agent reports.
  if (const auto applied = _navigation->world().Settings(_handle)) _settings = *applied;
  // A changed setting such as the base offset can shift where the object belongs, so it is placed
  // again at once.
  Push();
}

void NavMeshAgent::setSettings(const NavAgentSettings& settings) {
  _settings = settings;
  Apply();
}
void NavMeshAgent::setSpeed(float speed) {
  _settings.speed = speed;
  Apply();
}
void NavMeshAgent::setAcceleration(float acceleration) {
  _settings.acceleration = acceleration;
  Apply();
}
void NavMeshAgent::setAngularSpeed(float degreesPerSecond) {
  _settings.angularSpeed = degreesPerSecond;
  Apply();
}
void NavMeshAgent::setStoppingDistance(float distance) {
  _settings.stoppingDistance = distance;
  Apply();
}
void NavMeshAgent::setAutoBraking(bool on) {
  _settings.autoBraking = on;
  Apply();
}
void NavMeshAgent::setRadius(float radius) {
  _settings.radius = radius;
  Apply();
}
void NavMeshAgent::setHeight(float height) {
  _settings.height = height;
  Apply();
}
void NavMeshAgent::setBaseOffset(float offset) {
  _settings.baseOffset = offset;
  Apply();
}
void NavMeshAgent::setAreaMask(int mask) {
  _settings.areaMask = mask;
  Apply();
}
void NavMeshAgent::setObstacleAvoidanceType(AvoidanceQuality quality) {
  _settings.avoidance = quality;
  Apply();
}
void NavMeshAgent::setUpdateRotation(bool on) {
  _settings.updateRotation = on;
  Apply();
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  if (_navigation == nullptr) return false;
  // The object may have been moved since the last Push; the agent has to stand there before its
  // path is planned.
  Pull();
  return _navigation->world().SetDestination(_handle, target);
}

void NavMeshAgent::ResetPath() {
  if (_navigation != nullptr) _navigation->world().ResetPath(_handle);
}

void NavMeshAgent::Move(const glm::vec3& offset) {
  if (_navigation == nullptr) return;
  Pull();
  if (_navigation->world().Move(_handle, offset)) Push();
}

// Needs no Pull first, since the jump replaces the agent's position anyway.
bool NavMeshAgent::Warp(const glm::vec3& position) {
  if (_navigation == nullptr) return false;
  if (!_navigation->world().Warp(_handle, position)) return false;
  Push();
  return true;
}

glm::vec3 NavMeshAgent::velocity() const {
  return State().velocity;
}
bool NavMeshAgent::isOnNavMesh() const {
  return State().onNavMesh;
}
bool NavMeshAgent::hasPath() const {
  return State().hasPath;
}
bool NavMeshAgent::pathPending() const {
  return State().pathPending;
}
bool NavMeshAgent::isPathPartial() const {
  return State().pathPartial;
}
float NavMeshAgent::remainingDistance() const {
  return State().remainingDistance;
}
bool NavMeshAgent::hasArrived() const {
  return State().arrived;
}

glm::vec3 NavMeshAgent::destination() const {
  const NavAgentState state = State();
  return state.destination ? *state.destination : transform().position();
}

void NavMeshAgent::Pull() {
  if (_navigation == nullptr) return;
  NavWorld& world = _navigation->world();
  const glm::vec3 position = transform().position();
  // Without a record, after enabling or when Push found no mesh, the position is sent
  // unconditionally.
  if (!_written || glm::distance(position, _writtenPosition) > kSamePosition) {
    world.SetPosition(_handle, position);
  }
  if (_settings.updateRotation) {
    const glm::quat rotation = transform().rotation();
    // The exact comparison is a cheap filter: an untouched rotation skips the arc tangent. A
    // changed one may still have the same heading, for instance when the object was merely tilted,
    // and the yaw test below then sends nothing.
    if (!_written || rotation != _writtenRotation) {
      const float yaw = YawOf(rotation);
      if (!_written || std::abs(YawDelta(yaw, _writtenYaw)) > kSameYaw) world.SetYaw(_handle, yaw);
    }
  }
}

void NavMeshAgent::Push() {
  if (_navigation == nullptr) return;
  const NavAgentState state = _navigation->world().State(_handle);
  // Off the mesh the agent has nowhere to put the object: its owner keeps it where it is.
  if (!state.onNavMesh) return;
  Transform& t = transform();
  if (glm::distance(t.position(), state.position) > kSamePosition) t.setPosition(state.position);
  glm::quat rotation = t.rotation();
  float yaw = _written && rotation == _writtenRotation ? _writtenYaw : YawOf(rotation);
  if (_settings.updateRotation && std::abs(YawDelta(yaw, state.yawDegrees)) > kSameYaw) {
    // Replaces the whole rotation with a pure turn around +Y, so pitch and roll are dropped
    // whenever the agent turns the object.
    t.setRotation(glm::angleAxis(glm::radians(state.yawDegrees), glm::vec3(0, 1, 0)));
    rotation = t.rotation();
    yaw = state.yawDegrees;  // what the rotation just set turns the object by (to rounding)
  }
  // Records what the transform reports, not state.position: a parented object may read back
  // slightly differently, and Pull compares with this same reading. The rotation was read back
  // above for the same reason, as it is compared exactly.
  _writtenPosition = t.position();
  _writtenRotation = rotation;
  _writtenYaw = yaw;
  _written = true;
}

}  // namespace burrow
