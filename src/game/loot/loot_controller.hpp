#pragma once
// A loot object on the ground: it waits out the magnet delay, then waits for the hero to come
// within his magnet radius with room in the cargo, flies to him and is collected; left lying past
// its collect time it shrinks away. Its loot system rolls, places, reserves and collects; this is
// the object's own life between placement and its return to the pool.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "game/loot/loot_model.hpp"
#include "game/loot/visual_loot_controller.hpp"

namespace burrow {

class HeroesSystem;
class LootSystem;

class LootController final : public Behaviour {
 public:
  // Scene data, in declaration order.
  // Seconds after placement before the loot answers the magnet.
  float _magnetDelay = 0.5f;
  // How near the hero (world units) the flight ends in a pick-up.
  float _collectDistance = 0.2f;
  // Seconds of the shrink once the collect time is over; 0 or less: gone at once.
  float _despawnTime = 0.35f;
  Ref<VisualLootController> _visualLootController;

  // Both systems live for the whole level. The collect time starts now.
  void Setup(LootSystem& lootSystem, HeroesSystem& heroesSystem, LootModel dropConfig);
  void StartFollowing();

  const LootModel& DropConfig() const { return _dropConfig; }
  // Cargo units the whole stack takes.
  int32_t Size() const { return _dropConfig.Amount(); }
  // Cargo units one unit of the stack takes.
  int32_t PerAmountSize() const { return 1; }

  bool IsFollowing() const { return _following; }
  // On its way to the hero, its cargo room reserved.
  bool IsInRange() const { return _inRange; }
  bool IsDespawning() const { return _despawning; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

 private:
  void Follow(float deltaTime);
  // Whether the hero has room for the stack (split when it allows); reserves it when so.
  bool TryEnterRange();
  void FlyToHero(float deltaTime);
  void UpdateDespawn(double now);

  LootModel _dropConfig;
  LootSystem* _lootSystem = nullptr;
  HeroesSystem* _heroesSystem = nullptr;
  glm::vec3 _defaultScale{1.0f};
  float _magnetTimer = 0.0f;
  float _flightDistance = 0.0f;
  // Engine time the collect time ends; negative: never.
  double _despawnTimePoint = -1.0;
  bool _following = false;
  bool _delayOver = false;
  bool _despawning = false;
  bool _inRange = false;
};

}  // namespace burrow
