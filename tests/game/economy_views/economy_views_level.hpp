/*
 * Builds a started level whose systems the view model tests read and spend through. The
 * constructor passes the CSV text through the asset registry and the config loader, then moves the
 * parsed table into the upgrades system, so the rows take the loader's path instead of being
 * written out as structs. The accessors fetch systems that the level holds; a test declares this
 * object before its view models, so that they go first when the test ends.
 */
#pragma once
// A small economy for the view models: three resources (Bolt has no icon), the prices system, and
// three upgrades read from CSV text, where the shown `level` column differs from the position on
// purpose (claw's rows show 1, 2, 5, 9). Saves go to a temporary folder.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "game/config/config_loader.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/prices_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/economy/upgrades_system.hpp"

namespace burrow::test {

// {0} stands for the row's value, so claw_2 reads Damage +12.5. The sort orders run against the
// table order (claw 2, hide 1, tail 0), which lets a test tell sorted output from unsorted.
inline constexpr const char* kUpgradesCsv =
    "id,upgradeId,upgradeFilter,level,type,name,description,sortOrder,cost,costResourceType,iconAddress,"
    "value\n"
    "claw_0,claw,Hero,1,ClawBonus,Sharp Claws,Damage +{0},2,0,Scrap,Icons/Claw,0\n"
    "claw_1,claw,Hero,2,ClawBonus,Sharp Claws,Damage +{0},2,100,Scrap,Icons/Claw,5\n"
    "claw_2,claw,Hero,5,ClawBonus,Sharper Claws,Damage +{0},2,200,Scrap,Icons/Claw2,12.5\n"
    "claw_3,claw,Hero,9,ClawBonus,Sharpest Claws,Damage +{0},2,50,Goo,Icons/Claw3,30\n"
    "hide_0,hide,HeroArmor,1,HideBonus,Thick Hide,Health +{0},1,0,Scrap,Icons/Hide,0\n"
    "hide_1,hide,HeroArmor,2,HideBonus,Thick Hide,Health +{0},1,40,Bolt,Icons/Hide,10\n"
    "tail_0,tail,Worm,1,TailBonus,Long Tail,Speed +{0},0,0,Scrap,Icons/Tail,0\n"
    "tail_1,tail,Worm,2,TailBonus,Long Tail,Speed +{0},0,500,Scrap,Icons/Tail,2";

class EconomyViewsLevel {
 public:
  EconomyViewsLevel() {
    TextAssets::Register("test/view_upgrades.csv", kUpgradesCsv);
    auto upgrades = ConfigLoader::LoadIndexedConfigTable<UpgradeConfigEntry>("test/view_upgrades.csv");
    // The loaded table no longer needs the text, and unregistering before the check below frees
    // the name on failure too.
    TextAssets::Unregister("test/view_upgrades.csv");
    // googletest's fatal assertions cannot be used in a constructor, so a failed load throws,
    // which fails the test.
    if (!upgrades) throw std::runtime_error("the test's upgrade table does not load");
    _context = &_level.Start(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
                                 {"Scrap", true, 0, 100'000, "Unload", "Icons/Scrap"},
                                 {"Goo", false, 0, -1, "Default", "Icons/Goo"},
                                 {"Bolt", false, 0, -1}})),
                             std::make_unique<PricesSystem>(),
                             std::make_unique<AttributeSystem>(ConfigTable(
                                 std::vector<StatConfigEntry>{{"HeroAttackDamage", "12 + ClawBonus"}})),
                             std::make_unique<UpgradesSystem>(std::move(*upgrades)));
  }

  Context& GetContext() { return *_context; }
  ResourcesSystem& Resources() { return _level.Get<ResourcesSystem>(); }
  PricesSystem& Prices() { return _level.Get<PricesSystem>(); }
  UpgradesSystem& Upgrades() { return _level.Get<UpgradesSystem>(); }
  // HeroAttackDamage is 12 plus the claw's value: 12 + 5 = 17 once claw_1 is bought.
  float Stat(std::string_view name) {
    return _level.Get<AttributeSystem>().Model().CalculateStat(name, 0.0f);
  }
  void AddToVault(std::string type, int32_t amount) {
    Resources().AddVaultResources(InventoryEntry(std::move(type), amount));
  }
  int32_t Vault(std::string_view type) { return Resources().GetVaultResources(type); }

 private:
  SavedLevel _level;
  Context* _context = nullptr;
};

}  // namespace burrow::test
