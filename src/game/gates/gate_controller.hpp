#pragma once
// The scene object of one gate: a door slab between two posts and a navigation obstacle that blocks
// the passage while the door is up. An ordinary gate sinks its door when the player walks in (once
// the gate is active) and raises it the close delay after he left; a remain-open gate ignores the
// player, opens through a camera visit when its conditions are met, and after a restart opens at
// once. Over the gate, a level-lock and an item-lock marker show what is still missing.

#include <string>

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/gates/gate_presence.hpp"
#include "game/gates/world_hud_view.hpp"

namespace burrow {

class CanvasSystem;
class Collider;
class GateModel;
class GatesSystem;
class HeroesSystem;
class IGateModel;
class IdComponent;
class NavMeshObstacle;
class NavigationSystem;
class ParticleEffect;

class GateController final : public BaseGameEntityController {
 public:
  // The door's local height when sunk, and the seconds it takes to sink and to rise.
  static constexpr float OPEN_HEIGHT = -3.0f;
  static constexpr float OPEN_DURATION = 0.75f;
  static constexpr float CLOSE_DURATION = 0.25f;

  // Scene data. The id component names the gate's row; without one, the one on this object, else
  // the object's name.
  Ref<IdComponent> _idComponent;
  Ref<NavMeshObstacle> _obstacle;
  // The door, moved along its local height.
  Ref<Transform> _visuals;
  Ref<ParticleEffect> _particles;
  // Seconds after the player left before the door rises.
  float _closeDelay = 5.0f;
  std::string _levelLockViewPrefab;
  std::string _itemLockViewPrefab;

  void Inject(Injector& in) override;

  std::string Id() const;
  // Null until started, and for a gate without a row.
  GateModel* Model() const { return _model; }
  bool IsDoorOpen() const { return _doorOpen; }
  const GatePresence& Presence() const { return _presence; }
  const WorldHudView& LevelLockHud() const { return _levelLockView; }
  const WorldHudView& ItemLockHud() const { return _itemLockView; }

 protected:
  void OnStart() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDestroyImplementation() override;

 private:
  bool ShouldRemainOpen() const;
  bool IsPlayerBody(const Collider& other) const;
  void OnModelChanged(const IGateModel& model);
  void OpenDoor();
  void CloseDoor();

  GatesSystem* _gatesSystem = nullptr;
  HeroesSystem* _heroesSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  GateModel* _model = nullptr;
  GatePresence _presence;
  bool _doorOpen = false;
  // A camera visit is on its way: the model's further changes must not ask for another.
  bool _awaitingCamera = false;
  Tween _doorTween;
  WorldHudView _levelLockView;
  WorldHudView _itemLockView;
};

}  // namespace burrow
