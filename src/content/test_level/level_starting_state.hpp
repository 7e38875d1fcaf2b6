#pragma once
// What a test level hands the player on its first run: resources in the cargo and in the vault, items,
// experience, upgrades. Test levels use it to start a scenario mid-game ("30 Scrap in the cargo, 5000 in the
// vault, the three keys") without a script. It applies once per save folder: a record marks it done,
// so a restart continues from what was saved instead of paying the gifts again.
//
// Each gift is written "id:amount" ("Scrap:30"); a malformed one is refused when the level is read.

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/inventory_entry.hpp"
#include "game/entities/base_game_entity_controller.hpp"

namespace burrow {

class ItemSystem;
class ProgressSystem;
class ResourcesSystem;
class SaveSystem;
class UpgradesSystem;

class LevelStartingState final : public BaseGameEntityController {
 public:
  static constexpr const char* kSaveKey = "starting_state";

  void Inject(Injector& in) override;

  // Each refuses the whole list (the old one kept, the reason returned) when an entry is not
  // "id:amount" with an amount above 0.
  std::string setCargo(const std::vector<std::string>& gifts);
  std::string setVault(const std::vector<std::string>& gifts);
  std::string setItems(const std::vector<std::string>& gifts);
  // Refused unless 0 or more.
  std::string setXp(int32_t xp);
  // Upgrade positions, "upgrade_id:level" ("underground_attack:1"): each upgrade is set there (and
  // saved) without paying, as if bought earlier. An id no upgrade has is logged and skipped.
  std::string setUpgrades(const std::vector<std::string>& levels);

  // Whether this run handed the gifts out (false on a restart of the same save).
  bool Applied() const { return _applied; }

 protected:
  void OnStart() override;

 private:
  ResourcesSystem* _resourcesSystem = nullptr;
  ItemSystem* _itemSystem = nullptr;
  ProgressSystem* _progressSystem = nullptr;
  SaveSystem* _saveSystem = nullptr;
  UpgradesSystem* _upgradesSystem = nullptr;
  std::vector<InventoryEntry> _cargo;
  std::vector<InventoryEntry> _vault;
  std::vector<InventoryEntry> _items;
  std::vector<InventoryEntry> _upgrades;
  int32_t _xp = 0;
  bool _applied = false;
};

}  // namespace burrow
