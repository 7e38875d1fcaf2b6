#pragma once
// The piles of cargo the hero leaves where he dies: makes one from the cargo at each death (pooled
// drop objects under the level's loot container), shows it with the camera, counts every drop down
// each frame and takes away those collected or run out. Drops are never saved: they last until the
// level ends at most.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/ref.hpp"
#include "game/frame/i_update_system.hpp"
#include "game/frame/injector.hpp"
#include "game/hero_drops/hero_drop_controller.hpp"
#include "game/hero_drops/hero_drop_model.hpp"
#include "game/heroes/i_hero_drop_spawner.hpp"
#include "game/loot/loot_model.hpp"
#include "game/mvvm/signal.hpp"
#include "game/pools/addressable_pool_system.hpp"

namespace burrow {

class Context;
class NavigationSystem;
class ResourcesSystem;

class HeroDropSystem final : public AddressablePoolSystem<HeroDropController>,
                             public IUpdateSystem,
                             public IHeroDropSpawner {
 public:
  // Seconds the loot a collected drop bursts into waits on the ground.
  static constexpr float TIME_TO_COLLECT = 90.0f;
  static constexpr std::string_view HERO_DROP_ADDRESS = "Heroes/Hero_Drop";

  // `lootParent`: the level's loot container (null: the scene root).
  explicit HeroDropSystem(Transform* lootParent);
  ~HeroDropSystem() override;

  void Inject(Injector& in) override;

  // Raised with the drop's controller once it lies in the world, and when it is taken away.
  ISignal<HeroDropController*>& HeroDropAdded() { return _heroDropAdded; }
  ISignal<HeroDropController*>& HeroDropRemoved() { return _heroDropRemoved; }

  // A drop holding everything the cargo holds now, placed on the worm's ground near
  // `deathPosition` when `isMounted`, else on the walking ground. An empty cargo leaves none. A
  // lifetime that is not a positive number is reported and the drop lasts TIME_TO_COLLECT.
  void SpawnDrop(const glm::vec3& deathPosition, bool isMounted, float timeOut) override;

  // The stacks a drop made now would hold: one per resource in the cargo, in cargo order.
  std::vector<LootModel> CargoLoot() const;

  // Counts every drop in the world down; those freed go back to the pool.
  void OnUpdate(float time, float timeDelta) override;

  // Drops lying in the world now (a drop whose object is still being made is not counted).
  size_t LiveDropCount() const;

 protected:
  void OnClean() override;

 private:
  struct Drop {
    std::unique_ptr<HeroDropModel> model;
    Ref<HeroDropController> controller;
    bool live = false;
  };

  void OnDropReady(HeroDropModel* model, HeroDropController& controller, const glm::vec3& deathPosition,
                   bool isMounted);
  Drop* FindDrop(const HeroDropModel* model);

  ResourcesSystem* _resourcesSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  Context* _context = nullptr;
  Signal<HeroDropController*> _heroDropAdded;
  Signal<HeroDropController*> _heroDropRemoved;
  // Reused every frame, so counting down allocates nothing.
  std::vector<HeroDropModel*> _modelsToRemove;
  // In the order of death: every drop, live or with its object still being made.
  std::vector<Drop> _modelsToControllers;
};

}  // namespace burrow
