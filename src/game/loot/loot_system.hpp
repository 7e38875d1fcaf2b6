#pragma once
// Loot on the ground: rolls an enemy's drops, scatters stacks around a point (pooled by asset
// address under the level's loot container), keeps the cargo already promised to loot on its way
// to the hero, and puts what arrives into the cargo (resources) or the item inventory (items).
//
// Every unit of a stack takes one unit of cargo room, items included, although collected items
// never fill the cargo: what may still fly to the hero is the cargo capacity less the cargo carried
// less what is already promised.

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

#include "game/enemies/i_enemy_loot_dropper.hpp"
#include "game/frame/injector.hpp"
#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/loot_controller.hpp"
#include "game/loot/loot_model.hpp"
#include "game/loot/resource_drop_config_entry.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/pools/addressable_pool_system.hpp"

namespace burrow {

class HeroesSystem;
class ItemSystem;
class ResourcesSystem;

class LootSystem final : public AddressablePoolSystem<LootController>, public IEnemyLootDropper {
 public:
  // Radius (world units) of the circle a drop's stacks are spread on.
  static constexpr float LOOT_SLOT_RADIUS = 1.0f;
  // The slowest magnet speed (world units per second) the flight honours.
  static constexpr float MIN_MAGNET_SPEED = 1.0f;

  // `lootParent`: the level's loot container (null: the scene root).
  explicit LootSystem(Transform* lootParent);

  void Inject(Injector& in) override;

  // Cargo units promised to loot on its way to the hero; never negative.
  IObservableValue<int32_t>& PlannedCargoSize() { return _plannedCargoSize; }
  // A pick-up refused for lack of cargo room (every frame the hero stays near such loot).
  ISignal<void>& CollectFailSignal() { return _collectFailSignal; }

  // An enemy's drops: each resource row, then each item row, in table order, drops when its
  // probability reaches a uniform draw in [0, 0.99]; the stacks that drop are placed around
  // `position`. `noDelay`: pulled to the hero without the magnet delay.
  void DropLoot(const glm::vec3& position, std::span<const ResourceDropConfigEntry> resourceDrops,
                std::span<const ItemDropConfigEntry> itemDrops, bool noDelay = false);
  // A dead enemy's drops at `position`; harpooned or struck from below, they come without the delay.
  void DropLoot(const glm::vec3& position, IEnemyModel& model) override;
  // One loot object per stack, stack k of n on the k-th of n points spread evenly on a circle of
  // LOOT_SLOT_RADIUS around `position` (the first along +x).
  void DropLoot(const glm::vec3& position, std::span<const LootModel> loot);
  // One extra loot object exactly at `position`: the part of a stack the cargo had no room for.
  void SplitLoot(const glm::vec3& position, const LootModel& model);

  // The k-th of `count` loot slots around `position`.
  static glm::vec3 LootSlot(const glm::vec3& position, int index, int count);

  // The units of `loot` the cargo still has room for; 0 or less fires CollectFailSignal.
  int32_t CanStartCollection(const LootController& loot);
  // Promises the loot's size.
  void StartCollection(const LootController& loot);
  // Gives back a promise of a loot that will not arrive.
  void CancelCollection(const LootController& loot);
  // Gives back the promise and puts the stack where it belongs, then back to the pool. A stack of
  // an unknown drop type is not collected and stays where it is (false).
  bool Collect(LootController& loot);
  // Back to the pool of its asset address (hidden); a loot already there is left alone.
  void Despawn(LootController& loot);

  // This frame's flight speed for a magnet speed: uniform in [speed - 1, speed]; a magnet slower
  // than MIN_MAGNET_SPEED counts as that (and is reported once).
  float DrawMagnetSpeed(float magnetSpeed);

 private:
  void Place(const glm::vec3& position, const LootModel& model);
  void ReleasePlanned(int32_t size);

  HeroesSystem* _heroesSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  ItemSystem* _itemSystem = nullptr;
  ObservableValue<int32_t> _plannedCargoSize{0};
  Signal<void> _collectFailSignal;
  bool _slowMagnetReported = false;
};

}  // namespace burrow
