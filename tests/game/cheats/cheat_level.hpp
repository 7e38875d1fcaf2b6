/*
 * Builds a small level whose systems run on hand-written config rows, and a cheat UI that answers
 * from a script instead of showing windows. A test fetches a cheat by name, runs it with either
 * this UI or the cheat system itself, then reads the changed system back through Get. The UI calls
 * back before its Show method returns, so a cheat that asks several questions in a row is finished
 * when the run returns. The config rows are tied together by name: heroes refer to attributes, and
 * upgrade costs refer to resources.
 */
#pragma once
// A level's systems with saves in a temporary folder and the cheat system second (after the
// saves, as in the level); a cheat UI that records what a cheat asks for and answers as a script says.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/camera/navigation_system.hpp"
#include "game/cheats/cheat_system.hpp"
#include "game/cheats/i_cheat_ui_manager.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/heroes/fake_player_manager.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow::test {

// Records every question; a text entry submits `textAnswer` (else its starting value), a list
// selection picks `choice(options)` when given, a confirmation confirms when `confirm` is set.
class ScriptedCheatUi final : public ICheatUIManager {
 public:
  // The limit pattern is only recorded, never applied to the answer, so a test can submit text
  // such as "12a" and reach the cheat's own number check.
  void ShowTextEntry(const std::string& title, const std::string&, const std::string& startingValue,
                     std::function<void(const std::string&)> onSubmit, std::string_view limitRegex) override {
    asked.push_back("text " + title + " = " + startingValue + " " + std::string(limitRegex));
    if (onSubmit) onSubmit(textAnswer.value_or(startingValue));
  }
  // Sorting is noted in `asked` but not done here, so `lastOptions` keeps the order the cheat
  // passed in. The options are copied before `choice` runs, and without a `choice` the selection
  // stays unanswered.
  void ShowStringListSelection(const std::string& title, std::vector<std::string>& options,
                               std::function<void(const std::string&)> onSelect, bool,
                               bool shouldSort) override {
    asked.push_back("list " + title + (shouldSort ? " sorted" : ""));
    lastOptions = options;
    if (choice && onSelect) onSelect(choice(options));
  }
  void ShowConfirmationDialog(const std::string& title, const std::string& description,
                              const std::string& confirmText, const std::string& cancelText,
                              std::function<void()> onConfirm) override {
    asked.push_back("confirm " + title + " / " + description + " / " + confirmText + " / " + cancelText);
    if (confirm && onConfirm) onConfirm();
  }

  // Unset means the starting value is submitted; an empty string is an answer of its own and is
  // submitted as such.
  std::optional<std::string> textAnswer;
  std::function<std::string(const std::vector<std::string>&)> choice;
  bool confirm = false;
  // Grows over the whole test and is not cleared between cheats, whereas `lastOptions` holds just
  // the latest list.
  std::vector<std::string> asked;
  std::vector<std::string> lastOptions;
};

class CheatLevel {
 public:
  CheatLevel() : _manager(events) {
    // The ids are deliberately out of alphabetical order, so a test can tell a sorted list from
    // the configured one.
    auto items = std::vector<ItemConfigEntry>{{"key_red", "Key"}, {"bait", "Consumable"}};
    auto progress = ProgressConfig(
        ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}, {"2", 100}, {"3", 250}}),
        InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})));
    // The argument order matters: cheat groups are listed in the order the systems are registered
    // here, so moving a system moves its heading in the cheat list.
    _level.Start(
        std::make_unique<CheatSystem>(true), std::make_unique<WindowsSystem>(nullptr),
        std::make_unique<NavigationSystem>(),
        std::make_unique<ResourcesSystem>(
            ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", false, 0, -1}, {"Goo", false, 0, -1}})),
        std::make_unique<ProgressSystem>(std::move(progress)),
        std::make_unique<ItemSystem>(ConfigTable(std::move(items))),
        std::make_unique<AttributeSystem>(ConfigTable(std::vector<StatConfigEntry>{{"HeroMaxHealth", "100"},
                                                                                   {"HeroAttackDamage", "12"},
                                                                                   {"HeroMoveSpeed", "5"},
                                                                                   {"WormMaxHealth", "500"},
                                                                                   {"WormRamDamage", "30"},
                                                                                   {"WormMoveSpeed", "8"}})),
        std::make_unique<UpgradesSystem>(IndexedConfigTable(std::vector<UpgradeConfigEntry>{
            {"hp_0", "hero_health", "Hero", 0, "HeroHealthBonus", 0.0f},
            {"hp_1", "hero_health", "Hero", 1, "HeroHealthBonus", 25.0f, 10, "Scrap"},
            {"dmg_0", "hero_damage", "Hero", 0, "HeroDamageBonus", 0.0f},
            {"dmg_1", "hero_damage", "Hero", 1, "HeroDamageBonus", 5.0f, 10, "Scrap"},
            {"dmg_2", "hero_damage", "Hero", 2, "HeroDamageBonus", 9.0f, 20, "Scrap"}})),
        std::make_unique<HeroesSystem>(ConfigTable(HeroRows()), &_manager));
  }

  template <typename T>
  T& Get() {
    return _level.Get<T>();
  }
  CheatSystem& Cheats() { return Get<CheatSystem>(); }
  // Throws with the name when the cheat is missing, so a misspelt name ends the test with a clear
  // message instead of dereferencing null.
  const CheatEntry& Cheat(const std::string& name) {
    const CheatEntry* cheat = Cheats().FindCheat(name);
    if (cheat == nullptr) throw std::runtime_error("no cheat " + name);
    return *cheat;
  }

  // Declared ahead of `_manager`, which is built from it; members are constructed in declaration
  // order, whatever their access section.
  std::vector<std::string> events;

 private:
  // The last three arguments are names of attribute rows, not values: "HeroMaxHealth" leads to the
  // attribute row holding "100".
  static HeroConfigEntry Row(const char* id, const char* health, const char* damage, const char* speed) {
    HeroConfigEntry row(id);
    row.SetStat("MaxHealthStat", health);
    row.SetStat("AttackDamageStat", damage);
    row.SetStat("MoveSpeedStat", speed);
    return row;
  }
  static std::vector<HeroConfigEntry> HeroRows() {
    return {Row("Rider", "HeroMaxHealth", "HeroAttackDamage", "HeroMoveSpeed"),
            Row("Worm", "WormMaxHealth", "WormRamDamage", "WormMoveSpeed")};
  }

  // Must stay ahead of `_level`, whose HeroesSystem holds a pointer to it: members are destroyed
  // in reverse order, so the level goes first.
  FakePlayerManager _manager;
  SavedLevel _level;
};

}  // namespace burrow::test
