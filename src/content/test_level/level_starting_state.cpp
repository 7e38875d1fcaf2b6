/*
 * Hands out a level's starting gifts once per save. The setters turn the level's text lists into
 * entries; OnStart then gives them through the economy systems and writes a record that stops the
 * next start from doing so again. A system that was not injected has its share skipped, and
 * without a save system the gifts are paid on each start.
 */
#include "content/test_level/level_starting_state.hpp"

#include <charconv>
#include <tuple>

#include "engine/log/debug.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/saves/save_record.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

struct StartingStateSaveData {
  bool applied = false;

  static constexpr auto Members() {
    return std::tuple{JsonMember{"applied", &StartingStateSaveData::applied}};
  }
};

std::string ParseGifts(const std::vector<std::string>& gifts, std::vector<InventoryEntry>& out) {
  std::vector<InventoryEntry> parsed;
  parsed.reserve(gifts.size());
  for (const std::string& gift : gifts) {
    // The last colon splits the text, so an id may hold colons itself: "a:b:5" is 5 of "a:b".
    const size_t colon = gift.rfind(':');
    if (colon == std::string::npos || colon == 0) return "expected \"id:amount\", got \"" + gift + "\"";
    int32_t amount = 0;
    const char* first = gift.data() + colon + 1;
    const char* last = gift.data() + gift.size();
    const auto [end, error] = std::from_chars(first, last, amount);
    // from_chars must use up the text to its end, so "30x", "+5", a missing number and one too big
    // for int32_t are refused along with 0 and negatives.
    if (error != std::errc() || end != last || amount <= 0) {
      return "expected an amount above 0 in \"" + gift + "\"";
    }
    parsed.emplace_back(gift.substr(0, colon), amount);
  }
  // Reached only when each entry parsed, so a refused list leaves `out` as it was.
  out = std::move(parsed);
  return {};
}

}  // namespace

void LevelStartingState::Inject(Injector& in) {
  in(_resourcesSystem);
  in(_itemSystem);
  in(_progressSystem);
  in(_saveSystem);
  in(_upgradesSystem);
}

std::string LevelStartingState::setCargo(const std::vector<std::string>& gifts) {
  return ParseGifts(gifts, _cargo);
}

std::string LevelStartingState::setVault(const std::vector<std::string>& gifts) {
  return ParseGifts(gifts, _vault);
}

std::string LevelStartingState::setItems(const std::vector<std::string>& gifts) {
  return ParseGifts(gifts, _items);
}

std::string LevelStartingState::setUpgrades(const std::vector<std::string>& levels) {
  return ParseGifts(levels, _upgrades);
}

std::string LevelStartingState::setXp(int32_t xp) {
  if (xp < 0) return "expected 0 or more";
  _xp = xp;
  return {};
}

void LevelStartingState::OnStart() {
  if (_saveSystem != nullptr) {
    const auto done = _saveSystem->Deserialize<StartingStateSaveData>(kSaveKey, "");
    // A record that is absent or not marked applied lets the gifts through.
    if (done && done->applied) return;
  }
  if (_resourcesSystem != nullptr) {
    for (const InventoryEntry& gift : _cargo) {
      _resourcesSystem->PlayerCollectResources(gift.ObjectType(), gift.Amount());
    }
    _resourcesSystem->AddVaultResources(_vault);
  }
  if (_itemSystem != nullptr) {
    for (const InventoryEntry& gift : _items)
      _itemSystem->PlayerCollectItem(gift.ObjectType(), gift.Amount());
  }
  if (_progressSystem != nullptr && _xp > 0) _progressSystem->Receive(_xp);
  if (_upgradesSystem != nullptr) {
    for (const InventoryEntry& upgrade : _upgrades) {
      if (UpgradeModel* model = _upgradesSystem->GetUpgradeByType(upgrade.ObjectType())) {
        model->SetLevel(upgrade.Amount());
      }
    }
  }
  _applied = true;
  Debug::LogF("LevelStartingState: gave {0} cargo, {1} vault and {2} item gifts and {3} xp", _cargo.size(),
              _vault.size(), _items.size(), _xp);
  // Written last: a run that stops before this leaves no record, and the next start gives the
  // gifts.
  if (_saveSystem != nullptr) _saveSystem->Serialize(kSaveKey, "", StartingStateSaveData{.applied = true});
}

}  // namespace burrow
