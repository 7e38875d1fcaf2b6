#pragma once
// A character that walks the navigation mesh. While enabled on an active object it stands on the
// level's mesh (at the point nearest its object), walks to a destination at its speed, brakes to stop
// within its stopping distance, steers around other agents and keeps to the polygons of its area
// mask. Disabling it takes it off the mesh and forgets its path.
//
// The object and the agent stay in step: moving the object (a movement controller setting the
// position, a tween) moves the agent as far as the surface allows, and after every frame's late
// update the object is put where the agent stands (its mesh point raised by the base offset), and
// turned to face its walk when updateRotation is on.
//
// Settings may be changed at any time and take effect at once. Without an engine (or after the game
// quit) the agent is inert: queries answer "not on the mesh" and commands do nothing.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/nav_agent_settings.hpp"
#include "engine/navigation/nav_handle.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

class Navigation;

class NavMeshAgent final : public Behaviour {
 public:
  NavMeshAgent() = default;
  explicit NavMeshAgent(const NavAgentSettings& settings) : _settings(settings) {}
  ~NavMeshAgent() override;

  // ---- settings ----
  const NavAgentSettings& settings() const { return _settings; }
  void setSettings(const NavAgentSettings& settings);
  float speed() const { return _settings.speed; }
  void setSpeed(float speed);
  float acceleration() const { return _settings.acceleration; }
  void setAcceleration(float acceleration);
  float angularSpeed() const { return _settings.angularSpeed; }
  void setAngularSpeed(float degreesPerSecond);
  float stoppingDistance() const { return _settings.stoppingDistance; }
  void setStoppingDistance(float distance);
  bool autoBraking() const { return _settings.autoBraking; }
  void setAutoBraking(bool on);
  float radius() const { return _settings.radius; }
  void setRadius(float radius);
  float height() const { return _settings.height; }
  void setHeight(float height);
  float baseOffset() const { return _settings.baseOffset; }
  void setBaseOffset(float offset);
  int areaMask() const { return _settings.areaMask; }
  void setAreaMask(int mask);
  AvoidanceQuality obstacleAvoidanceType() const { return _settings.avoidance; }
  void setObstacleAvoidanceType(AvoidanceQuality quality);
  bool updateRotation() const { return _settings.updateRotation; }
  void setUpdateRotation(bool on);

  // ---- commands ----
  // Walks to the mesh point nearest target. False (and nothing changes) when the agent is not on the
  // mesh or no point of its areas lies near the target.
  bool SetDestination(const glm::vec3& target);
  void ResetPath();
  // Moves by offset along the surface (sliding along edges and walls); the object follows at once.
  void Move(const glm::vec3& offset);
  // Jumps to the mesh point nearest position, clearing the path; the object follows at once. False
  // when there is no such point or the agent is not enabled.
  bool Warp(const glm::vec3& position);

  // ---- state ----
  glm::vec3 velocity() const;
  bool isOnNavMesh() const;
  bool hasPath() const;
  bool pathPending() const;
  bool isPathPartial() const;
  // Rest of the path; infinity while unknown, 0 without a path.
  float remainingDistance() const;
  // The destination on the mesh, or where the agent stands when it has none.
  glm::vec3 destination() const;
  // Has a path and is within its stopping distance of the end.
  bool hasArrived() const;
  NavAgentHandle handle() const { return _handle; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  NavAgentState State() const;
  void Apply();
  // The object moved or turned since we last placed it: tell the agent.
  void Pull();
  // Place the object where the agent stands.
  void Push();
  void Leave();

  NavAgentSettings _settings;
  Navigation* _navigation = nullptr;  // set while registered
  NavAgentHandle _handle;
  glm::vec3 _writtenPosition{0.0f};
  // The rotation last left on the object and its yaw: while the object keeps that rotation its yaw
  // need not be worked out again (an arc tangent per agent and frame adds up in a crowd).
  glm::quat _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float _writtenYaw = 0.0f;
  bool _written = false;
};

}  // namespace burrow
