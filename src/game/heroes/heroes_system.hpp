#pragma once
// The player's two actors as numbers: owns the hero's model (row "Rider") and the worm's (row
// "Worm"), keeps both in step with the attribute system, applies enemies' damage to the hero, runs
// death and respawn, plays the level-up effect, and answers what other parts ask about the player:
// which object is the player, where it is, whether it is in combat, how hard it hits.
//
// The scene side (input, mounting, the hero and worm controllers) is the player manager, reached
// through IPlayerManager; until the scene has one, the answers that need it are the safe ones (not
// the player, not in combat, on foot at the origin) and its feedback is skipped.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/config/config_table.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/heroes/hero_cheats.hpp"
#include "game/heroes/hero_config_entry.hpp"
#include "game/heroes/hero_model.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class AttributeSystem;
class Context;
class IHeroDropSpawner;
class NavigationSystem;
class GameObject;
class ProgressSystem;
class ResourcesSystem;

class HeroesSystem final : public BaseSystem {
 public:
  // The cheat's text entry takes digits only.
  static constexpr std::string_view REGEX_NUMBERS_ONLY = "[^0-9]";

  // `playerManager` is not owned and may be null until the scene's player manager exists
  // (SetPlayerManager); it must outlive the system's use of it.
  HeroesSystem(ConfigTable<HeroConfigEntry> config, IPlayerManager* playerManager);
  ~HeroesSystem() override;

  void Inject(Injector& in) override;

  // Why `table` (loaded from `address`) cannot serve the player: the rows "Rider" and "Worm" it
  // lacks, named with the table; nothing when it has both. The level start stops on a message, as
  // for a table that cannot be read.
  static std::optional<std::string> FindRows(const IConfigTable<HeroConfigEntry>& table,
                                             std::string_view address);

  const ConfigTable<HeroConfigEntry>& Config() const { return _config; }
  // Both exist from OnInit on.
  IHeroModel& HeroModel();
  IHeroModel& WormModel();
  IPlayerManager* PlayerManager() const { return _playerManager; }
  void SetPlayerManager(IPlayerManager* playerManager) { _playerManager = playerManager; }

  // The attack damage of the actor in control: the worm's ram while mounted, the hero's blade on
  // foot.
  float AttackDamage() const;
  // Whether `object` is the scene object of the actor in control (the worm's while mounted, the
  // hero's on foot); false for null.
  bool IsPlayer(const GameObject* object) const;
  // Whether the hero's attack has a locked-on target.
  bool IsPlayerInCombat() const;
  // The position of the actor in control; the origin without a player manager.
  glm::vec3 HeroPosition() const;
  // Whether the worm is off the surface; false without a player manager.
  bool IsWormUnderground() const;

  // The only way enemies hurt the player: always the hero's health, mounted or not. A lethal blow
  // runs the death sequence once every observer of Health has heard the 0, then the player
  // manager shows the damage feedback. An amount that is negative or not finite is logged and
  // ignored.
  void DealHeroDamage(float amount);
  // The death sequence: a non-empty cargo is left in a drop near the body (when the level has a
  // drop system) and leaves the hero, health is back to maximum, and the scene puts the hero at his
  // respawn point on foot.
  void RespawnHero();

  // Camera navigation shows something (true) or has ended (false): the hard movement lock of both
  // actors follows it. The navigation system's signal is bound to it.
  void OnNavigationChanged(bool isNavigating);

  // The "HeroCheats" group: "Set Health" sets the hero's health to the submitted number (0 runs the
  // death sequence, without damage feedback).
  HeroCheatGroup PrepareCheats();

 protected:
  void OnInit() override;
  void OnConnect() override;
  void OnClean() override;

 private:
  std::unique_ptr<burrow::HeroModel> CreateModel(const char* rowId) const;
  // Sets the hero's health; when it is heard to reach 0, the death sequence runs after the
  // notification has reached every observer.
  void ChangeHeroHealth(float value);
  void OnHeroHealthChanged(const float& health);
  void OnLevelChanged(const int32_t& level);
  void OnSetHealthCheat(std::string_view text);

  ProgressSystem* _progressSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  AttributeSystem* _attributeSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  Context* _context = nullptr;
  IHeroDropSpawner* _heroDropSpawner = nullptr;
  ConfigTable<HeroConfigEntry> _config;
  IPlayerManager* _playerManager = nullptr;
  std::unique_ptr<burrow::HeroModel> _heroModel;
  std::unique_ptr<burrow::HeroModel> _wormModel;
  bool _changingHealth = false;
  bool _deathPending = false;
  BindingList _bindings;  // after the models: undone before they go
};

}  // namespace burrow
