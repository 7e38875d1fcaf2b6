/*
 * Keeps the health, stats and movement locks of the two player actors in step with the rest of the
 * level. OnInit builds both models, OnConnect ties them to the attribute, progress and navigation
 * systems, and OnClean undoes those ties in reverse dependency order. Damage and the health cheat
 * share one path, ChangeHeroHealth, which lets observers hear a 0 before RespawnHero refills the
 * health. Questions about the scene are passed to the player manager, with a neutral answer when
 * there is none.
 */
#include "game/heroes/heroes_system.hpp"

#include <cassert>
#include <charconv>
#include <cmath>
#include <list>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/log/debug.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/config/csv_cells.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/i_hero_drop_spawner.hpp"

namespace burrow {

HeroesSystem::HeroesSystem(ConfigTable<HeroConfigEntry> config, IPlayerManager* playerManager)
    : _config(std::move(config)), _playerManager(playerManager) {}

HeroesSystem::~HeroesSystem() = default;

// Every pointer filled here is tested for null before use, so the system also runs in a level that
// lacks some of them; the matching behaviour is then skipped.
void HeroesSystem::Inject(Injector& in) {
  in(_progressSystem);
  in(_resourcesSystem);
  in(_context);
  in(_attributeSystem);
  in(_navigationSystem);
}

// Collects the missing rows first so that one message names them all. A table with neither row
// reads: has no row "Rider" and no row "Worm".
std::optional<std::string> HeroesSystem::FindRows(const IConfigTable<HeroConfigEntry>& table,
                                                  std::string_view address) {
  std::vector<std::string> missing;
  for (const char* row : {HeroConfigEntry::RIDER_ID, HeroConfigEntry::WORM_ID}) {
    if (table.GetById(row) == nullptr) missing.push_back(fmt::format("\"{0}\"", row));
  }
  if (missing.empty()) return std::nullopt;
  return fmt::format(
      "GameConfig heroes table {0} has no row {1}: the hero and the worm need rows \"{2}\" and \"{3}\"",
      address, fmt::join(missing, " and no row "), HeroConfigEntry::RIDER_ID, HeroConfigEntry::WORM_ID);
}

IHeroModel& HeroesSystem::HeroModel() {
  assert(_heroModel != nullptr && "the hero model exists from OnInit on");
  return *_heroModel;
}

IHeroModel& HeroesSystem::WormModel() {
  assert(_wormModel != nullptr && "the worm model exists from OnInit on");
  return *_wormModel;
}

std::unique_ptr<burrow::HeroModel> HeroesSystem::CreateModel(const char* rowId) const {
  if (const HeroConfigEntry* row = _config.GetById(rowId)) return std::make_unique<burrow::HeroModel>(*row);
  // The level start refuses such a table (FindRows); built anyway, the actor has every stat 0.
  return std::make_unique<burrow::HeroModel>(HeroConfigEntry(rowId));
}

// A bad table is only logged here and both models are still built, because OnConnect uses them
// without a null check.
void HeroesSystem::OnInit() {
  if (const std::optional<std::string> problem = FindRows(_config, "given to HeroesSystem")) {
    Debug::LogError(*problem);
  }
  _heroModel = CreateModel(HeroConfigEntry::RIDER_ID);
  _wormModel = CreateModel(HeroConfigEntry::WORM_ID);
}

// The order matters: the models get the attributes first, so that the reset further down fills
// health to the maximum that holds with them.
void HeroesSystem::OnConnect() {
  // Found rather than injected: the hero drops room builds on this one.
  if (_context != nullptr && _heroDropSpawner == nullptr) {
    // With several implementers in the level, the first in the list gets the drops. A spawner that
    // is already set is kept.
    const std::list<IHeroDropSpawner*> spawners = _context->GetSystems<IHeroDropSpawner>();
    if (!spawners.empty()) _heroDropSpawner = spawners.front();
  }
  if (_attributeSystem != nullptr) {
    _heroModel->SetAttributes(_attributeSystem->Model());
    _wormModel->SetAttributes(_attributeSystem->Model());
  }
  _bindings.Observe(_heroModel->Health(),
                    Callback<void(const float&)>::Bind<&HeroesSystem::OnHeroHealthChanged>(this));
  _heroModel->ResetHealthAndInventory();
  if (_progressSystem != nullptr) {
    _bindings.Observe(_progressSystem->ProgressModel().CurrentLevel(),
                      Callback<void(const int32_t&)>::Bind<&HeroesSystem::OnLevelChanged>(this));
  }
  // Wrapped in a lambda because the signal hands over a const reference while the public
  // OnNavigationChanged takes its bool by value.
  if (_navigationSystem != nullptr) {
    _bindings.Observe(_navigationSystem->OnNavigationChanged(),
                      Callback<void(const bool&)>::Bind(
                          this, [this](const bool& isNavigating) { OnNavigationChanged(isNavigating); }));
  }
}

// The bindings go first so that nothing the models do while being destroyed calls back into this
// system. The models themselves stay allocated until the destructor.
void HeroesSystem::OnClean() {
  _bindings.DestroyAll();
  // The models' subscriptions to the attribute cache are undone while the cache is still alive.
  if (_heroModel != nullptr) _heroModel->Destroy();
  if (_wormModel != nullptr) _wormModel->Destroy();
}

// Without a player manager the hero counts as being on foot; before OnInit there is no model and
// the answer is 0.
float HeroesSystem::AttackDamage() const {
  const bool mounted = _playerManager != nullptr && _playerManager->IsMounted();
  const burrow::HeroModel* actor = mounted ? _wormModel.get() : _heroModel.get();
  return actor != nullptr ? actor->AttackDamage() : 0.0f;
}

bool HeroesSystem::IsPlayer(const GameObject* object) const {
  // A null object has to be refused before the comparison: the manager returns null for an actor
  // that does not exist, and null would equal null.
  if (object == nullptr || _playerManager == nullptr) return false;
  const GameObject* actor =
      _playerManager->IsMounted() ? _playerManager->WormObject() : _playerManager->HeroObject();
  return actor == object;
}

bool HeroesSystem::IsPlayerInCombat() const {
  return _playerManager != nullptr && _playerManager->HasLockedOnTarget();
}

glm::vec3 HeroesSystem::HeroPosition() const {
  return _playerManager != nullptr ? _playerManager->ActorInControlPosition() : glm::vec3(0.0f);
}

bool HeroesSystem::IsWormUnderground() const {
  return _playerManager != nullptr && _playerManager->IsWormUnderground();
}

// Health 30 and a blow of 50 ask for -20, which the model holds at 0; the death sequence then
// refills health, and OnDamaged still receives 50. An amount of 0 passes the check and is reported
// too. A negative amount would heal, and NaN passes a plain comparison with 0, hence both tests.
void HeroesSystem::DealHeroDamage(float amount) {
  if (!std::isfinite(amount) || amount < 0.0f) {
    Debug::LogErrorF("HeroesSystem.DealHeroDamage: damage {0} is not a finite amount of 0 or more, ignored",
                     amount);
    return;
  }
  if (_heroModel == nullptr) return;
  ChangeHeroHealth(_heroModel->Health().Value() - amount);
  if (_playerManager != nullptr) _playerManager->OnDamaged(amount);
}

void HeroesSystem::ChangeHeroHealth(float value) {
  // Run inside the notification, death would refill health while later observers still wait for
  // the 0: they would hear the maximum, then 0, and the hero would look dead after respawning.
  if (_changingHealth) {
    // An observer of the current change has set health again. Only the value is stored; the outer
    // call still owns the flag and runs a pending death when it ends.
    _heroModel->SetHealth(value);
    return;
  }
  _changingHealth = true;
  _heroModel->SetHealth(value);
  _changingHealth = false;
  // The flag is cleared before the respawn starts, so a death noted during the respawn is not
  // mixed up with this one.
  if (std::exchange(_deathPending, false)) RespawnHero();
}

// Hears the refill of the respawn as well, and lets any value above 0 pass.
void HeroesSystem::OnHeroHealthChanged(const float& health) {
  if (health > 0.0f) return;
  if (_changingHealth) {
    _deathPending = true;
    return;
  }
  // Health set to 0 from outside this system: nothing to wait for but this notification's end,
  // which this system cannot see; it runs now.
  RespawnHero();
}

void HeroesSystem::RespawnHero() {
  if (_heroModel == nullptr) return;
  // 1. The drop left at death comes first, since it copies the cargo emptied next. Without a drop
  // system the cargo is simply lost.
  if (_heroDropSpawner != nullptr && _resourcesSystem != nullptr &&
      _resourcesSystem->CargoSize().Value() > 0) {
    // Place and riding state are read now, since step 4 takes the hero off the worm and moves him.
    const bool mounted = _playerManager != nullptr && _playerManager->IsMounted();
    _heroDropSpawner->SpawnDrop(HeroPosition(), mounted, _heroModel->DeathLootTimeOut());
  }
  // 2. The cargo is emptied without reaching the vault.
  if (_resourcesSystem != nullptr) _resourcesSystem->LoadUnloadCargo(false);
  // 3. Health back to maximum.
  _heroModel->ResetHealthAndInventory();
  // 4. The scene puts the hero and the worm at their respawn points.
  if (_playerManager != nullptr) _playerManager->RespawnHero();
  Debug::Log("HeroesSystem: hero respawned");
}

// Both actors are locked whoever is in control. This lock is separate from the mounting lock, so
// releasing it does not free the actor that is not in control.
void HeroesSystem::OnNavigationChanged(bool isNavigating) {
  if (_heroModel != nullptr) _heroModel->SetHardMovementLock(isNavigating);
  if (_wormModel != nullptr) _wormModel->SetHardMovementLock(isNavigating);
}

// The level itself is not needed: this only plays the character's effect, while the player manager
// observes the same level for its badge.
void HeroesSystem::OnLevelChanged(const int32_t&) {
  if (_playerManager != nullptr) _playerManager->PlayLevelUp();
}

// The callback holds this system by pointer, so the group must not be used after the system is
// gone.
HeroCheatGroup HeroesSystem::PrepareCheats() {
  HeroCheatTextEntry amount{"Amount", "Amount to set health to.", "0", std::string(REGEX_NUMBERS_ONLY),
                            [this](std::string_view text) { OnSetHealthCheat(text); }};
  return HeroCheatGroup{
      "HeroCheats",
      {HeroCheatEntry{"Set Health", "Sets the heroes current health to the specified value.",
                      std::move(amount)}}};
}

void HeroesSystem::OnSetHealthCheat(std::string_view text) {
  const std::string_view trimmed = CsvCells::Trim(text);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // The whole trimmed text has to be one number: "12abc" stops at the a and is refused, as are an
  // empty text and a number too large for a float. The finite test is needed because from_chars
  // also reads "inf" and "nan".
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size() ||
      !std::isfinite(value)) {
    Debug::LogErrorF("HeroesSystem: \"Set Health\" text \"{0}\" is not a number, health unchanged", text);
    return;
  }
  if (_heroModel != nullptr) ChangeHeroHealth(value);
}

}  // namespace burrow
