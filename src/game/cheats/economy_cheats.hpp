#pragma once
// The economy's debug cheats: grant resources, experience and items, reset the player's level, set
// an upgrade's level. Numbers are asked for through the cheat UI; a text that is not a whole number
// is logged and changes nothing.

#include <vector>

#include "game/cheats/i_cheat_list_entry.hpp"

namespace burrow {

class ItemSystem;
class ProgressSystem;
class ResourcesSystem;
class UpgradesSystem;

class EconomyCheats {
 public:
  // "ResourceCheats": "Gain <name>" per resource row, in table order, into the vault.
  static std::vector<ICheatListEntry> Resources(ResourcesSystem& resources);
  // "ProgressCheats": "Gain XP" and "Reset Level" (after a confirmation).
  static std::vector<ICheatListEntry> Progress(ProgressSystem& progress);
  // "ItemCheats": "Gain Item" (choose an item by name, then an amount).
  static std::vector<ICheatListEntry> Items(ItemSystem& items);
  // "UpgradeCheats": "Set Upgrade" (choose one label per upgrade row; the current one is marked).
  static std::vector<ICheatListEntry> Upgrades(UpgradesSystem& upgrades);
};

}  // namespace burrow
