/*
 * Builds the cheat groups for resources, progress, items and upgrades, each a heading followed by
 * its cheats. Building a group changes nothing in the game: the work sits in callbacks that ask
 * the cheat UI for input and act on the system once an answer arrives. Those callbacks hold the
 * system by reference, so it must outlive the list, and hold copies of the strings and maps they
 * need. Typed amounts all pass through ReadAmount before they reach a system.
 */
#include "game/cheats/economy_cheats.hpp"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/debug.hpp"
#include "game/cheats/i_cheat_ui_manager.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"

namespace burrow {
namespace {

// The whole number a cheat's text entry gave; nothing (logged, naming the cheat) for anything else.
std::optional<int32_t> ReadAmount(std::string_view cheat, const std::string& text) {
  int32_t amount = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, amount);
  // The parse must succeed and also use up the whole text. "250" gives 250; "12a" stops at the "a"
  // and is refused; "3000000000" does not fit 32 bits and is refused as out of range. A leading
  // space or plus sign is refused too, while a minus sign is read as part of the number.
  if (text.empty() || error != std::errc() || at != end) {
    Debug::LogErrorF("CheatSystem: \"{0}\" text \"{1}\" is not a whole number, nothing granted", cheat, text);
    return std::nullopt;
  }
  return amount;
}

}  // namespace

std::vector<ICheatListEntry> EconomyCheats::Resources(ResourcesSystem& resources) {
  std::vector<ICheatListEntry> list{CheatTitle{"ResourceCheats"}};
  for (const ResourceEntryConfig* row : resources.Config().Entries()) {
    const std::string name = row->Name();
    const std::string id = row->Id();
    const std::string cheat = "Gain " + name;
    list.emplace_back(CheatEntry{cheat, "Grants a user specified amount of " + name + ".",
                                 [&resources, name, id, cheat](ICheatUIManager& ui) {
                                   ui.ShowTextEntry(
                                       "Amount", "Amount of " + name + " to grant.", "10000",
                                       [&resources, id, cheat](const std::string& text) {
                                         if (auto amount = ReadAmount(cheat, text)) {
                                           // Reached only with a parsed amount; a refused text
                                           // ends in the log and leaves the vault alone.
                                           resources.AddVaultResources(InventoryEntry{id, *amount});
                                         }
                                       },
                                       ICheatUIManager::REGEX_NUMBERS_ONLY);
                                 }});
  }
  return list;
}

std::vector<ICheatListEntry> EconomyCheats::Progress(ProgressSystem& progress) {
  return {
      CheatTitle{"ProgressCheats"},
      CheatEntry{"Gain XP", "Grants a user specified amount of XP.",
                 [&progress](ICheatUIManager& ui) {
                   ui.ShowTextEntry(
                       "Amount", "Amount of XP to grant.", "1000",
                       [&progress](const std::string& text) {
                         if (auto amount = ReadAmount("Gain XP", text)) progress.Receive(*amount);
                       },
                       ICheatUIManager::REGEX_NUMBERS_ONLY);
                 }},
      CheatEntry{"Reset Level", "Resets user level and xp to 0.",
                 [&progress](ICheatUIManager& ui) {
                   // The reset is passed on as the confirm action, so nothing changes until the UI
                   // calls it.
                   ui.ShowConfirmationDialog("Are you sure?",
                                             "This will reset your account level and xp to 0.", "Yup!",
                                             "Cancel", [&progress] { progress.ResetProgress(); });
                 }},
  };
}

std::vector<ICheatListEntry> EconomyCheats::Items(ItemSystem& items) {
  // Two questions in a row: the choice of a name opens the amount entry, and the amount entry
  // grants the item. The item table is read each time the cheat runs, not when the list is built.
  auto gain = [&items](ICheatUIManager& ui) {
    // Keyed by name: of two rows with one name, the later wins.
    std::map<std::string, std::string> idsByName;
    for (const ItemConfigEntry* row : items.Config().Entries()) idsByName[row->Name()] = row->Id();
    std::vector<std::string> names;
    for (const auto& [name, id] : idsByName) names.push_back(name);
    ui.ShowStringListSelection(
        "Select Item", names,
        [&items, &ui, idsByName](const std::string& name) {
          const auto found = idsByName.find(name);
          // A name that is not in the map grants nothing and asks for no amount.
          if (found == idsByName.end()) return;
          ui.ShowTextEntry(
              "Select Amount", "Amount of " + name + " to grant.", "1",
              [&items, id = found->second](const std::string& text) {
                if (auto amount = ReadAmount("Gain Item", text)) items.PlayerCollectItem(id, *amount);
              },
              ICheatUIManager::REGEX_NUMBERS_ONLY);
        },
        false, true);
  };
  return {CheatTitle{"ItemCheats"},
          CheatEntry{"Gain Item", "Grants the user a specified amount of a specific item.", std::move(gain)}};
}

std::vector<ICheatListEntry> EconomyCheats::Upgrades(UpgradesSystem& upgrades) {
  // Each upgrade row becomes one label, and the map leads from the chosen label back to the
  // upgrade id and level to set.
  auto set = [&upgrades](ICheatUIManager& ui) {
    struct Choice {
      std::string upgradeId;
      int32_t level;
    };
    // Built when the cheat runs, so " - CURRENT" marks the levels as they are now.
    std::map<std::string, Choice> choices;
    for (const UpgradeConfigEntry* row : upgrades.Config().Entries()) {
      const UpgradeModel* model = upgrades.GetUpgradeByType(row->UpgradeId());
      // An upgrade without a model has no current level, so none of its rows is marked.
      const bool current = model != nullptr && model->Level() == row->Level();
      // For id "drill", level 3 and name "Big Drill" this gives "drill Lv 3 - Big Drill", with " -
      // CURRENT" added if the model is at level 3. The label doubles as the map key, so rows with
      // identical labels collapse into the later one.
      const std::string label = fmt::format("{0} Lv {1} - {2}{3}", row->UpgradeId(), row->Level(),
                                            row->Name(), current ? " - CURRENT" : "");
      choices[label] = Choice{row->UpgradeId(), row->Level()};
    }
    std::vector<std::string> labels;
    for (const auto& [label, choice] : choices) labels.push_back(label);
    ui.ShowStringListSelection(
        "Select Upgrade", labels,
        [&upgrades, choices](const std::string& label) {
          const auto found = choices.find(label);
          if (found == choices.end()) return;
          // The model is looked up again at the moment of choice instead of being kept from when
          // the labels were built; if there is none, nothing is set.
          if (UpgradeModel* model = upgrades.GetUpgradeByType(found->second.upgradeId)) {
            model->SetLevel(found->second.level);
          }
        },
        false, true);
  };
  return {CheatTitle{"UpgradeCheats"},
          CheatEntry{"Set Upgrade", "Sets a specific upgrade to the selected entry.", std::move(set)}};
}

}  // namespace burrow
