#pragma once
// What the HUD reads, with real systems: resources (Scrap rides in the cargo and is unloaded at the
// vault, Goo goes straight to the vault, Bolt is listed in the drawer before both, Ore not at all), the
// player's progress (levels at 0, 1000 and 2500 experience) and a hero whose numbers the test sets. Saves go
// to a temporary folder.

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "game/config/config_loader.hpp"

#include "fake_hero_model.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/worm/worm_state.hpp"

namespace burrow::test {

// Ore is kept out of the drawer; Bolt sorts before Scrap and Goo.
inline constexpr const char* kResourcesCsv =
    "id,name,startAmount,maxAmount,loadingType,iconAddress,prefabAddress,isCargo,cargoConversionRate,"
    "sortOrder,"
    "showInInventory\n"
    "Scrap,Scrap,0,100000,Unload,Icons/Scrap,,TRUE,1,1,TRUE\n"
    "Goo,Goo,0,-1,Default,Icons/Goo,,FALSE,1,2,TRUE\n"
    "Ore,Ore,0,-1,Default,Icons/Ore,,FALSE,1,0,FALSE\n"
    "Bolt,Bolt,0,-1,Default,Icons/Bolt,,FALSE,1,0,TRUE";

class HudLevel {
 public:
  HudLevel() {
    TextAssets::Register("test/hud_resources.csv", kResourcesCsv);
    auto rows = ConfigLoader::LoadConfigTable<ResourceEntryConfig>("test/hud_resources.csv");
    TextAssets::Unregister("test/hud_resources.csv");
    if (!rows) throw std::runtime_error("the test's resources table does not load");
    auto progress = ProgressConfig(
        ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}, {"2", 1000}, {"3", 2500}}),
        InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})));
    _level.Start(std::make_unique<ResourcesSystem>(std::move(*rows)),
                 std::make_unique<ProgressSystem>(std::move(progress)));
  }

  ResourcesSystem& Resources() { return _level.Get<ResourcesSystem>(); }
  ProgressSystem& Progress() { return _level.Get<ProgressSystem>(); }
  void Carry(int32_t scrap) { Resources().PlayerCollectResources("Scrap", scrap); }
  void Unload() { Resources().LoadUnloadCargo(true); }

  FakeHeroModel hero;
  ObservableValue<WormState> worm{WormState::AboveGround};

 private:
  SavedLevel _level;
};

}  // namespace burrow::test
