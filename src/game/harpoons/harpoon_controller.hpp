#pragma once
// One harpoon launcher on the worm (the main one on its back, the tentacle at its head). It owns
// as many hooks as its model's ConcurrentCount, made from the hook template under the rope source
// and kept in step every frame, even while it is off. While on, every frame it keeps each hook on
// one horde enemy in reach: a hooked enemy stays hooked until it dies, is freed or drifts beyond
// the farthest range plus the tolerance; idle hooks take new enemies between the nearest and the
// farthest range, first come in the enemy system's order, one hook per enemy. The range ring shows
// while it is on with something hooked. The player manager switches it on and off.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/harpoons/harpoon_hook_controller.hpp"
#include "game/harpoons/harpoon_model.hpp"
#include "game/hero_attack/range_decal.hpp"
#include "game/heroes/i_harpoon_launcher.hpp"

namespace burrow {

class EnemyController;
class EnemySystem;
class HarpoonSystem;

class HarpoonController final : public BaseGameEntityController, public IHarpoonLauncher {
 public:
  // Scene data, in declaration order.
  // The harpoons table row of this launcher.
  std::string _modelId;
  // Where ropes start; this object when unset.
  Ref<Transform> _harpoonSource;
  // Prefab address of a hook (an object with a HarpoonHookController).
  std::string _hookTemplate;
  Ref<RangeDecal> _rangeDecal;
  // How far beyond the farthest range an enemy already hooked may go before it is let go.
  float _existingTargetOutOfRangeTolerance = 1.5f;

  void Inject(Injector& in) override;

  // IHarpoonLauncher
  void SetActive(bool harpoonActive) override;
  void SetDamageRangeUI() override;
  bool IsUndergroundAttack() override;

  // Null before the launcher started, or when its row is missing.
  IHarpoonModel* Model() const { return _model.get(); }
  // The rope source as captured this frame.
  const glm::vec3& SourcePosition() const { return _harpoonSourcePos; }
  bool IsActive() const { return _harpoonActive; }
  const std::vector<Ref<HarpoonHookController>>& Hooks() const { return _hookControllers; }
  // Whether `enemy` may be kept (existing) or newly taken by a hook, seen from SourcePosition.
  bool IsValidTarget(EnemyController& enemy, bool existing) const;

  // One frame: hooks balanced; while on, targets checked and every hook run. Update calls it with
  // the engine's game time and frame length.
  void Tick(double time, float deltaTime);

 protected:
  void OnStart() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroyImplementation() override;

 private:
  void EnsureModel();
  void BalanceHooks();
  bool AddHook();
  void CheckTargets(double time);
  void ReleaseAll();
  void ShowRing();
  Transform& RingTarget();
  Transform& Source();
  bool IsTargeted(const EnemyController* enemy) const;
  void OnModelChanged(const IHarpoonModel& model);

  HarpoonSystem* _harpoonSystem = nullptr;
  EnemySystem* _enemySystem = nullptr;
  std::unique_ptr<HarpoonModel> _model;
  bool _modelResolved = false;
  bool _templateReported = false;
  glm::vec3 _harpoonSourcePos{0.0f};
  bool _harpoonActive = false;
  std::vector<Ref<HarpoonHookController>> _hookControllers;
  // Rebuilt every frame; room for the most hooks a launcher has, so a frame never allocates.
  std::vector<HarpoonHookController*> _idleHooks;
  std::vector<const EnemyController*> _currentTargets;
};

}  // namespace burrow
