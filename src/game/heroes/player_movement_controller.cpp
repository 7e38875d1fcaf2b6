/*
 * Drives one actor from a manager's input signal: Move handles each event, while the model's speed
 * and lock arrive through their own observations and are cached in the fields Move reads. StartUp
 * has to come first, since it supplies both the manager and the model. Enabling and disabling
 * attach and detach the input alone, and a flag keeps Move from being subscribed twice.
 */
#include "game/heroes/player_movement_controller.hpp"

#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/heroes/player_manager.hpp"

namespace burrow {

void PlayerMovementController::StartUp(PlayerManager* manager, IHeroModel& heroModel) {
  // Detach before _playerManager is replaced: removal goes through that reference, so afterwards
  // the previous manager would go on calling Move.
  UnsubscribeInput();
  CleanupBindings();
  _playerManager = Ref<PlayerManager>(manager);
  _heroModel = &heroModel;
  SubscribeInput();
  Observe(heroModel.MoveSpeed(),
          Callback<void(const float&)>::Bind<&PlayerMovementController::OnMoveSpeedChanged>(this), true);
  Observe(heroModel.IsMovementLocked(),
          Callback<void(const bool&)>::Bind<&PlayerMovementController::OnMovementLockChanged>(this), true);
}

NavMeshAgent* PlayerMovementController::Agent() {
  if (!_agent) _agent = Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
  return _agent.Get();
}

void PlayerMovementController::Move(const PlayerInputEvent& input) {
  if (!input.isValidInput || _isMovementLocked) {
    _velocity = glm::vec3(0.0f);
    return;
  }
  Transform& actor = transform();
  const float deflection = glm::length(input.direction);
  // Along the way it faces, not along the stick: the turn below brings the two together.
  _velocity = actor.forward() * (_movementSpeed * deflection);
  actor.setPosition(actor.position() + _velocity * input.timeDelta);

  const PlayerManager* manager = _playerManager.Get();
  const Transform* camera = manager != nullptr ? manager->CameraTransform() : nullptr;
  const float cameraYaw = camera != nullptr ? Quaternion::EulerAngles(camera->rotation()).y : 0.0f;
  // atan2(x, z) measures from +z towards +x, so a stick of (1, 0, 0) gives 90 degrees; with the
  // camera at yaw 30 the target is 120.
  const float targetYaw = cameraYaw + std::atan2(input.direction.x, input.direction.z) * Mathf::Rad2Deg;
  const float yaw = Quaternion::EulerAngles(actor.rotation()).y;
  // _rotationSmoothVelocity carries the turn rate from one frame to the next. The angle form takes
  // the short way round: from 350 to 10 it turns 20 degrees through zero.
  const float turned =
      Mathf::SmoothDampAngle(yaw, targetYaw, _rotationSmoothVelocity, _rotationUpdateDamp, input.timeDelta);
  actor.setRotation(Quaternion::Euler(0.0f, turned, 0.0f));
}

void PlayerMovementController::OnMoveSpeedChanged(const float& speed) {
  _movementSpeed = speed;
}

void PlayerMovementController::OnMovementLockChanged(const bool& locked) {
  _isMovementLocked = locked;
  // An actor without an agent still obeys the lock, because Move tests the flag itself.
  if (NavMeshAgent* agent = Agent()) agent->setEnabled(!locked);
}

void PlayerMovementController::SubscribeInput() {
  PlayerManager* manager = _playerManager.Get();
  if (manager == nullptr || _inputSubscribed) return;
  manager->InputUpdate().Observe(
      Callback<void(const PlayerInputEvent&)>::Bind<&PlayerMovementController::Move>(this));
  _inputSubscribed = true;
}

void PlayerMovementController::UnsubscribeInput() {
  PlayerManager* manager = _playerManager.Get();
  // With the manager gone there is nothing to detach from, so just the flag is cleared; left set,
  // it would make SubscribeInput skip the next manager.
  _inputSubscribed = _inputSubscribed && manager != nullptr;
  if (!_inputSubscribed) return;
  manager->InputUpdate().RemoveObservation(
      Callback<void(const PlayerInputEvent&)>::Bind<&PlayerMovementController::Move>(this));
  _inputSubscribed = false;
}

void PlayerMovementController::OnEnable() {
  // Back from a disable: it hears the stick again.
  SubscribeInput();
}

void PlayerMovementController::OnDisable() {
  UnsubscribeInput();
}

void PlayerMovementController::OnDestroyImplementation() {
  UnsubscribeInput();
  _playerManager.Reset();
}

}  // namespace burrow
