#pragma once
// One attack hole in the level: the trigger the worm dives into. It runs its hole's dive timer every
// frame, bursts the sand when the worm goes under, shows the dive timer over the worm while it waits,
// and while the hole is shut shows a cap over it with the player level it needs. When the hole opens
// during play the camera visits it, and the cap comes off only once the camera is there.

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/underground_attack/underground_attack_hole_config.hpp"
#include "game/worm/i_underground_attack_hole.hpp"
#include "game/worm/underground_attack_state.hpp"

namespace burrow {

class BillboardController;
class CanvasSystem;
class NavigationSystem;
class UndergroundAttackHoleModel;
class UndergroundAttackSystem;

class UndergroundAttackHoleController final : public BaseGameEntityController, public IUndergroundAttackHole {
 public:
  // Scene values.
  UndergroundAttackHoleConfig _attackHoleConfig;
  // Played at the hole when the worm dives in; empty plays nothing.
  std::string _explosionTemplate;
  // The level badge shown while shut.
  std::string _lockedViewTemplate = "UI/LevelLock";
  // What the badge follows (the hole itself when unset), and its offset on the screen.
  Ref<Transform> _lockedViewCenter;
  glm::vec2 _lockedScreenOffset{0.0f, 0.0f};
  // Shown exactly while the hole is shut (the lock cap).
  Ref<GameObject> _lockedVisual;
  // The dive timer over the worm, and its offset on the screen.
  std::string _timerViewTemplate = "UI/UndergroundAttackView";
  glm::vec2 _timerScreenOffset{0.0f, 120.0f};

  void Inject(Injector& in) override;

  IUndergroundAttackHoleModel* Model() override;
  const Transform& HoleTransform() const override { return transform(); }
  void OnDiveStarted(Transform& diver) override { _diver = Ref<Transform>(&diver); }

  UndergroundAttackHoleModel* HoleModel() const { return _model; }
  GameObject* LockedView() const { return _lockedView.Get(); }
  GameObject* TimerView() const { return _timerView.Get(); }

 protected:
  void OnStart() override;
  void Update() override;
  void OnDestroyImplementation() override;

 private:
  void OnStateChanged(const UndergroundAttackState& state);
  void OnUnlockChanged(const bool& unlocked);
  void ApplyLockedLook(bool unlocked);
  void PlayExplosion();
  void CreateLockedView();
  void OnLockedViewReady(GameObject& view);
  void ShowTimer();
  void OnTimerViewReady(GameObject& view, uint32_t request);
  void HideTimer();

  UndergroundAttackSystem* _undergroundAttackSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  UndergroundAttackHoleModel* _model = nullptr;
  Ref<GameObject> _lockedView;
  Ref<BillboardController> _lockedViewBillboard;
  Ref<GameObject> _timerView;
  Ref<Transform> _diver;
  uint32_t _timerRequest = 0;
  bool _timerWanted = false;
  // Each unlock reaction outlives a re-lock: a camera arriving late applies only the newest one.
  uint32_t _unlockVisit = 0;
};

}  // namespace burrow
