/*
 * Keeps a list of entries, each owning one drop's model. SpawnDrop turns the cargo into loot
 * stacks, stores an entry and asks the pool for a scene object; OnDropReady finds that entry,
 * places and sets up the object and marks the entry live. From then on OnUpdate ticks it, and once
 * the model is free it pools the object and erases the entry. Controllers use the model by
 * pointer, so both removal and OnClean detach the controller before the model is destroyed.
 */
#include "game/hero_drops/hero_drop_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/debug.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/transform.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/spawners/spawn_utils.hpp"
#include "game/worm/nav_mesh_area.hpp"

namespace burrow {
namespace {

// The drop lands beside the body, never behind a wall: a ring of radius 1 around the death point.
constexpr float kDropRadius = 1.0f;
constexpr float kMinDropDistance = 0.0f;
constexpr float kMaxDropDistance = 1.0f;

}  // namespace

HeroDropSystem::HeroDropSystem(Transform* lootParent) : AddressablePoolSystem(lootParent) {}

HeroDropSystem::~HeroDropSystem() = default;

void HeroDropSystem::Inject(Injector& in) {
  in(_resourcesSystem);
  in(_navigationSystem);
  in(_context);
}

// Only reads the cargo: nothing is taken out of it here, so emptying it is left to the caller.
std::vector<LootModel> HeroDropSystem::CargoLoot() const {
  std::vector<LootModel> loot;
  if (_resourcesSystem == nullptr) return loot;
  IBasicInventoryModel& cargo = _resourcesSystem->PlayerResources();
  for (const std::string& type : cargo.AvailableItems()) {
    const int32_t amount = cargo.GetAmount(type);
    if (amount <= 0) continue;
    const ResourceEntryConfig* row = _resourcesSystem->Config().GetById(type);
    if (row == nullptr || row->PrefabAddress().empty()) {
      // Without a pick-up object the stack could never lie on the ground again.
      Debug::LogWarningF(
          "HeroDropSystem: resource '{0}' has no prefabAddress in the resources table; the {1} "
          "carried are lost with the cargo",
          type, amount);
      continue;
    }
    LootModel& stack = loot.emplace_back(row->PrefabAddress(), DropType::Resource, type, amount, true);
    stack.SetTimeToCollect(TIME_TO_COLLECT, TIME_TO_COLLECT);
    stack.SetNoDelay(false);
  }
  return loot;
}

void HeroDropSystem::SpawnDrop(const glm::vec3& deathPosition, bool isMounted, float timeOut) {
  std::vector<LootModel> loot = CargoLoot();
  if (loot.empty()) return;
  // Both tests are needed: NaN compares false with 0, and an infinite lifetime would never count
  // down.
  if (!std::isfinite(timeOut) || timeOut <= 0.0f) {
    // A table slip must not take the cargo at once: the drop waits as long as its loot would.
    Debug::LogWarningF(
        "HeroDropSystem: drop lifetime {0} is not a positive number of seconds; the drop lasts {1} s",
        timeOut, TIME_TO_COLLECT);
    timeOut = TIME_TO_COLLECT;
  }
  auto model = std::make_unique<HeroDropModel>(timeOut, std::move(loot));
  // The model's heap address serves as the key for the callback. A pointer to the entry would not
  // do, since the vector may move its entries as it grows or shrinks.
  HeroDropModel* key = model.get();
  // Stored before the object is requested, because OnDropReady sends back an object whose model it
  // cannot find in the list.
  _modelsToControllers.push_back(Drop{std::move(model), nullptr, false});
  RenderPooledObject(std::string(HERO_DROP_ADDRESS),
                     [this, key, deathPosition, isMounted](HeroDropController& controller) {
                       OnDropReady(key, controller, deathPosition, isMounted);
                     });
}

void HeroDropSystem::OnDropReady(HeroDropModel* model, HeroDropController& controller,
                                 const glm::vec3& deathPosition, bool isMounted) {
  Drop* drop = FindDrop(model);
  if (drop == nullptr || _context == nullptr) {
    // The level ended while the object was being made.
    PoolPut(std::string(HERO_DROP_ADDRESS), controller);
    return;
  }
  const int areaMask = isMounted ? NavMeshArea::Worm : NavMeshArea::Platform;
  controller.transform().setPosition(SpawnUtils::SampleAndCalculateSpawnPosition(
      kDropRadius, kMinDropDistance, kMaxDropDistance, deathPosition, areaMask, Random::Default()));
  controller.Setup(*model, *_context);
  drop->controller = Ref<HeroDropController>(&controller);
  // Set only after placing and set-up, so the countdown starts when the drop lies in the world and
  // time spent making the object costs nothing.
  drop->live = true;
  if (_navigationSystem != nullptr) _navigationSystem->NavigateTo(controller.transform());
  _heroDropAdded.Notify(&controller);
}

HeroDropSystem::Drop* HeroDropSystem::FindDrop(const HeroDropModel* model) {
  auto it = std::find_if(_modelsToControllers.begin(), _modelsToControllers.end(),
                         [model](const Drop& drop) { return drop.model.get() == model; });
  return it != _modelsToControllers.end() ? &*it : nullptr;
}

void HeroDropSystem::OnUpdate(float, float timeDelta) {
  _modelsToRemove.clear();
  for (Drop& drop : _modelsToControllers) {
    if (!drop.live) continue;
    drop.model->Tick(timeDelta);
    // Catches both ways out: collected through Interact since the last frame, or run out in the
    // tick just above. Removal waits for the second loop, because erasing here would shift entries
    // under this one.
    if (drop.model->IsFree().Value()) _modelsToRemove.push_back(drop.model.get());
  }
  for (HeroDropModel* model : _modelsToRemove) {
    // Looked up afresh for each model, since every erase moves the later entries down.
    Drop* drop = FindDrop(model);
    if (drop == nullptr) continue;
    if (HeroDropController* controller = drop->controller.Get()) {
      _heroDropRemoved.Notify(controller);
      // Pooling disables the object, and the controller then returns its view and lets go of the
      // model, which must still exist at that point.
      PoolPut(std::string(HERO_DROP_ADDRESS), *controller);
    }
    drop->model->Destroy();
    // The pointer's distance from the start of the storage is the entry's index: the third entry
    // gives 2.
    _modelsToControllers.erase(_modelsToControllers.begin() + (drop - _modelsToControllers.data()));
  }
}

size_t HeroDropSystem::LiveDropCount() const {
  return static_cast<size_t>(std::count_if(_modelsToControllers.begin(), _modelsToControllers.end(),
                                           [](const Drop& d) { return d.live; }));
}

void HeroDropSystem::OnClean() {
  // The views bound to a model's countdown go before the model does.
  for (Drop& drop : _modelsToControllers) {
    if (HeroDropController* controller = drop.controller.Get()) controller->Release();
    drop.model->Destroy();
  }
  // With the list empty, an object that arrives later finds no entry and goes straight back to the
  // pool.
  _modelsToControllers.clear();
  _modelsToRemove.clear();
}

}  // namespace burrow
