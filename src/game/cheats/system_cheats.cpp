/*
 * Gives the cheat group of a system that does not offer one through ICheatSystem, chosen by the
 * system's concrete type. Economy systems are passed on to EconomyCheats, which writes their
 * cheats itself. Saves and heroes prepare groups in their own structs, and the two helpers here
 * convert those into list entries, heading first. CheatSystem calls this for each such system
 * while it connects.
 */
#include "game/cheats/system_cheats.hpp"

#include <string>

#include "game/cheats/economy_cheats.hpp"
#include "game/cheats/i_cheat_ui_manager.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/frame/i_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

std::vector<ICheatListEntry> FromSaves(SaveSystem& saves) {
  SaveCheatGroup group = saves.PrepareCheats();
  std::vector<ICheatListEntry> list{CheatTitle{group.title}};
  for (SaveCheatEntry& entry : group.entries) {
    // These cheats ask the player nothing, so the UI argument is ignored. The callback is copied
    // because `group` ends with this function, and an empty one makes the cheat do nothing.
    list.emplace_back(CheatEntry{entry.name, entry.tooltip, [callback = entry.callback](ICheatUIManager&) {
                                   if (callback) callback();
                                 }});
  }
  return list;
}

std::vector<ICheatListEntry> FromHeroes(HeroesSystem& heroes) {
  HeroCheatGroup group = heroes.PrepareCheats();
  std::vector<ICheatListEntry> list{CheatTitle{group.title}};
  for (HeroCheatEntry& entry : group.entries) {
    // A hero cheat describes a text entry instead of an action: running it opens that entry with
    // the stored texts and limit, and the submitted value goes to the hero callback unparsed. The
    // whole description is copied, since `group` is local.
    list.emplace_back(CheatEntry{entry.name, entry.tooltip, [text = entry.textEntry](ICheatUIManager& ui) {
                                   ui.ShowTextEntry(
                                       text.title, text.description, text.startingValue,
                                       [onSubmit = text.onSubmit](const std::string& value) {
                                         if (onSubmit) onSubmit(value);
                                       },
                                       text.limitRegex);
                                 }});
  }
  return list;
}

}  // namespace

// In registration order these give the groups "Save Cheats", "ResourceCheats", "ProgressCheats",
// "ItemCheats", "UpgradeCheats" and "HeroCheats". "Analytics Tools" ("Toggle Debug") comes with the
// analytics system, which offers it as an ICheatSystem of its own.
std::vector<ICheatListEntry> SystemCheats::Of(ISystem& system) {
  // The first matching type decides, so a system gets one group at most. A new kind of system
  // needs its own line here, or has to implement ICheatSystem.
  if (auto* saves = dynamic_cast<SaveSystem*>(&system)) return FromSaves(*saves);
  if (auto* resources = dynamic_cast<ResourcesSystem*>(&system)) return EconomyCheats::Resources(*resources);
  if (auto* progress = dynamic_cast<ProgressSystem*>(&system)) return EconomyCheats::Progress(*progress);
  if (auto* items = dynamic_cast<ItemSystem*>(&system)) return EconomyCheats::Items(*items);
  if (auto* upgrades = dynamic_cast<UpgradesSystem*>(&system)) return EconomyCheats::Upgrades(*upgrades);
  if (auto* heroes = dynamic_cast<HeroesSystem*>(&system)) return FromHeroes(*heroes);
  // Systems without cheats end here, and their empty group adds neither heading nor rows.
  return {};
}

}  // namespace burrow
