#pragma once
// One thing an enemy can be doing (leash, melee, ranged, chase, flee, wander, idle). Its controller
// asks the behaviours in priority order every physics step; the first active one runs, the later
// ones are reset. Each kind also has a static TryAddBehaviour(list, data) that adds it only when the
// enemy's row enables it.

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/enemies/behaviour_data_class.hpp"

namespace burrow {

class EnemyConfigEntry;
class EnemyController;
class IEnemyModel;
class Random;

class BaseBehaviour {
 public:
  using List = std::vector<std::unique_ptr<BaseBehaviour>>;

  // How near a point the navigation mesh must lie to count as on it.
  static constexpr float NAV_MESH_MISS_TOLERANCE = 1.0f;
  // Shorter directions than this have no direction: the enemy keeps facing where it faces.
  static constexpr float MIN_DIRECTION_LENGTH = 0.00001f;

  explicit BaseBehaviour(BehaviourDataClass& data);
  virtual ~BaseBehaviour() = default;
  BaseBehaviour(const BaseBehaviour&) = delete;
  BaseBehaviour& operator=(const BaseBehaviour&) = delete;

  // time: the physics step's time; deltaTime: its length (seconds).
  virtual bool IsBehaviourActive(float time, float deltaTime) = 0;
  virtual void DoFixedUpdate(float time, float deltaTime) = 0;
  virtual void OnBehaviourReset() = 0;
  // Lets go of what it subscribed to; the set is about to be dropped.
  virtual void Release() {}

 protected:
  BehaviourDataClass& Data() const { return _data; }
  EnemyController& Controller() const { return _controller; }
  IEnemyModel& Model() const { return _model; }
  const EnemyConfigEntry& Config() const { return _config; }
  Random& Rng() const;

  // Slerps the enemy towards facing `direction` at the row's rotation speed.
  void TurnTowards(const glm::vec3& direction, float deltaTime) const;
  // Agent on, destination and speed set (only while the object is active), then the walking pose.
  // False when the agent could not be given the destination (off the mesh, nothing of its areas
  // near the point).
  bool WalkTo(const glm::vec3& point, float speed) const;
  // The mesh point of the enemy's areas within NAV_MESH_MISS_TOLERANCE of `point`; nothing off the mesh.
  std::optional<glm::vec3> SampleNavMesh(const glm::vec3& point) const;
  // Squared horizontal distance.
  static float FlatDistanceSquared(const glm::vec3& a, const glm::vec3& b);
  // centre + a random point of the unit disc × radius, at `height`.
  glm::vec3 RandomPointInCircle(const glm::vec3& centre, float radius, float height) const;

 private:
  BehaviourDataClass& _data;
  EnemyController& _controller;
  IEnemyModel& _model;
  const EnemyConfigEntry& _config;
};

}  // namespace burrow
