/*
 * Rolls drop rows into stacks, places them in a ring as pooled loot objects and accounts for the
 * hero's cargo while they fly. A loot object asks CanStartCollection for room, reserves it with
 * StartCollection, and gives it back through Collect on arrival or CancelCollection when it is
 * switched off early. The planned size shared by these calls stops two stacks in flight from
 * claiming the same free units.
 */
#include "game/loot/loot_system.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/transform.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {
namespace {

// A row drops when its probability reaches this draw: 0.99 or more always drops.
constexpr float MAX_LOOT_ROLL = 0.99f;

std::string DropTypeName(DropType type) {
  switch (type) {
    case DropType::None:
      return "None";
    case DropType::Resource:
      return "Resource";
    case DropType::Item:
      return "Item";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// The draw starts at 0, so a negative probability never drops. A probability of 0.5 succeeds on
// draws up to 0.5 out of 0.99, about 50.5% of the time.
bool Rolls(float lootProbability) {
  return lootProbability >= Random::Default().Range(0.0f, MAX_LOOT_ROLL);
}

}  // namespace

LootSystem::LootSystem(Transform* lootParent) : AddressablePoolSystem(lootParent) {}

void LootSystem::Inject(Injector& in) {
  in(_heroesSystem);
  in(_resourcesSystem);
  in(_itemSystem);
}

void LootSystem::DropLoot(const glm::vec3& position, std::span<const ResourceDropConfigEntry> resourceDrops,
                          std::span<const ItemDropConfigEntry> itemDrops, bool noDelay) {
  // Successful rolls are gathered before anything is placed, because the ring is spaced by the
  // number of stacks that dropped, not by the number of rows.
  std::vector<LootModel> loot;
  for (const ResourceDropConfigEntry& row : resourceDrops) {
    if (Rolls(row.LootProbability())) loot.push_back(LootModel::FromResourceDrop(row, noDelay));
  }
  for (const ItemDropConfigEntry& row : itemDrops) {
    if (Rolls(row.LootProbability())) loot.push_back(LootModel::FromItemDrop(row, noDelay));
  }
  DropLoot(position, loot);
}

void LootSystem::DropLoot(const glm::vec3& position, IEnemyModel& model) {
  const DamageSource source = model.LastDamageSource();
  DropLoot(position, model.ResourcesDrop(), model.ItemsDrop(),
           source == DamageSource::Harpoon || source == DamageSource::UndergroundAttack);
}

void LootSystem::DropLoot(const glm::vec3& position, std::span<const LootModel> loot) {
  const auto count = static_cast<int>(loot.size());
  for (int k = 0; k < count; ++k) Place(LootSlot(position, k, count), loot[static_cast<size_t>(k)]);
}

// The remainder lands exactly where the original stack lies, outside any ring, and its collect
// time starts afresh.
void LootSystem::SplitLoot(const glm::vec3& position, const LootModel& model) {
  Place(position, model);
}

// Slot 0 lies on the +X side and the others follow at equal angles around the vertical axis: with
// 4 stacks, index 1 is turned by 90 degrees. A single stack is also set off by the radius.
glm::vec3 LootSystem::LootSlot(const glm::vec3& position, int index, int count) {
  if (count <= 0) return position;
  const float degrees = 360.0f / static_cast<float>(count) * static_cast<float>(index);
  return position + Quaternion::AngleAxis(degrees, glm::vec3(0.0f, 1.0f, 0.0f)) *
                        glm::vec3(LOOT_SLOT_RADIUS, 0.0f, 0.0f);
}

void LootSystem::Place(const glm::vec3& position, const LootModel& model) {
  if (_heroesSystem == nullptr) {
    Debug::LogWarningF("LootSystem: no HeroesSystem, loot '{0}' is not placed", model.EntityId());
    return;
  }
  // The callback holds copies of the position and model, since the caller's stack may be a local
  // that ends with the call.
  RenderPooledObject(model.LootPrefab(), [this, position, model](LootController& loot) {
    loot.transform().setPosition(position);
    loot.Setup(*this, *_heroesSystem, model);
    // Switching a loot object off clears its following flag, so each reuse from the pool has to
    // set it again.
    loot.StartFollowing();
  });
}

// Returns how many units of the stack fit now. With capacity 50, 30 carried and 12 planned, 8 fit,
// so a splittable stack of 20 flies with 8 and leaves 12. Without the hero or resources system the
// room is 0. Loot waiting within the magnet radius asks again each frame, so the fail signal
// repeats while the cargo is full.
int32_t LootSystem::CanStartCollection(const LootController& loot) {
  int32_t room = 0;
  if (_heroesSystem != nullptr && _resourcesSystem != nullptr) {
    room = _heroesSystem->HeroModel().CargoCapacity().Value() - _resourcesSystem->CargoSize().Value() -
           _plannedCargoSize.Value();
  }
  const int32_t units = room / std::max(loot.PerAmountSize(), 1);
  if (units <= 0) _collectFailSignal.Notify();
  return units;
}

// Call this after any split, so that only the part that flies is reserved. The amount must then
// stay unchanged until release, which subtracts the loot's size at that moment.
void LootSystem::StartCollection(const LootController& loot) {
  _plannedCargoSize.Setup(_plannedCargoSize.Value() + std::max(loot.Size(), 0));
}

void LootSystem::CancelCollection(const LootController& loot) {
  ReleasePlanned(loot.Size());
}

void LootSystem::ReleasePlanned(int32_t size) {
  _plannedCargoSize.Setup(std::max(_plannedCargoSize.Value() - std::max(size, 0), 0));
}

bool LootSystem::Collect(LootController& loot) {
  // Released before the stack is credited, so its units are not counted as planned and carried at
  // once.
  ReleasePlanned(loot.Size());
  const LootModel& stack = loot.DropConfig();
  switch (stack.Type()) {
    case DropType::Item:
      if (_itemSystem != nullptr) _itemSystem->CollectFromLoot(stack.EntityId(), stack.Amount());
      break;
    case DropType::Resource:
      if (_resourcesSystem != nullptr)
        _resourcesSystem->PlayerCollectResources(stack.EntityId(), stack.Amount());
      break;
    default:
      Debug::LogWarningF("LootSystem.Collect: unknown drop type {0}, can't collect",
                         DropTypeName(stack.Type()));
      // The loot stays on the ground with its reservation already released; the loot object then
      // stops following.
      return false;
  }
  Despawn(loot);
  return true;
}

void LootSystem::Despawn(LootController& loot) {
  // An inactive object is already out of play, and this keeps it from being put into the pool
  // twice.
  if (!loot.gameObject().activeSelf()) return;
  PoolPut(loot.DropConfig().LootPrefab(), loot);
}

float LootSystem::DrawMagnetSpeed(float magnetSpeed) {
  // The negated comparison also catches NaN, which the fallback below replaces with the minimum.
  // The warning appears once per system, although loot in flight asks for a speed every frame.
  if (!(magnetSpeed >= MIN_MAGNET_SPEED) && !_slowMagnetReported) {
    _slowMagnetReported = true;
    Debug::LogWarningF("LootSystem: magnet speed {0} is below {1}; loot flies to the hero at {1}",
                       magnetSpeed, MIN_MAGNET_SPEED);
  }
  // A slower magnet counts as the slowest: a draw at or below 0 would leave the loot lying for ever.
  const float top = magnetSpeed >= MIN_MAGNET_SPEED ? magnetSpeed : MIN_MAGNET_SPEED;
  // A speed of 6 gives a draw between 5 and 6, so flying pieces vary slightly in pace.
  return Random::Default().Range(top - 1.0f, top);
}

}  // namespace burrow
