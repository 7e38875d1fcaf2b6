#pragma once
// The mover the hero and the worm share: every frame of valid stick input the actor walks the way it
// faces at its model's speed (scaled by the deflection) and turns, smoothly, towards where the stick
// points as seen from the camera. Its navigation-mesh agent keeps it on its area (the hero's
// platforms, the worm's sand) and is enabled exactly while the model's movement is not locked.

#include <glm/vec3.hpp>

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/ref.hpp"
#include "game/entities/base_entity_controller.hpp"
#include "game/heroes/player_input_event.hpp"

namespace burrow {

class IHeroModel;
class PlayerManager;

class PlayerMovementController final : public BaseEntityController {
 public:
  // Scene data, in declaration order. Without an agent set, the one on this object.
  Ref<NavMeshAgent> _agent;
  // Seconds the turn towards the stick takes, roughly.
  float _rotationUpdateDamp = 0.1f;

  // Follows `manager`'s input (none when null) and `heroModel`'s speed and movement lock (applied at
  // once). The model must outlive this controller's subscriptions.
  void StartUp(PlayerManager* manager, IHeroModel& heroModel);
  // One frame of input: moves and turns unless the input is too small or movement is locked.
  void Move(const PlayerInputEvent& input);

  // The actor's current speed stat, units per second at full deflection.
  float MovementSpeed() const { return _movementSpeed; }
  // The velocity applied in the last frame of input (zero when it did not move), units per second.
  const glm::vec3& Velocity() const { return _velocity; }
  NavMeshAgent* Agent();
  bool IsMovementLocked() const { return _isMovementLocked; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyImplementation() override;

 private:
  void OnMoveSpeedChanged(const float& speed);
  void OnMovementLockChanged(const bool& locked);
  void SubscribeInput();
  void UnsubscribeInput();

  Ref<PlayerManager> _playerManager;  // the manager may go first at teardown
  IHeroModel* _heroModel = nullptr;
  float _movementSpeed = 0.0f;
  glm::vec3 _velocity{0.0f};
  float _rotationSmoothVelocity = 0.0f;
  bool _isMovementLocked = false;
  bool _inputSubscribed = false;
};

}  // namespace burrow
