/*
 * Builds the preview of certain loot once, in the constructor, and after that follows only the
 * model's health, turning it into the fraction that the progress bar reads.
 */
#include "game/enemies/enemy_view_model.hpp"

#include <string>

#include "game/economy/resources_system.hpp"
#include "game/enemies/i_enemy_model.hpp"

namespace burrow {

EnemyViewModel::EnemyViewModel(IEnemyModel& model, const ResourcesSystem* resourcesSystem, const ItemSystem*)
    : _model(model) {
  std::vector<std::string> types;
  std::vector<int32_t> amounts;
  for (const ResourceDropConfigEntry& row : model.ResourcesDrop()) {
    if (row.LootProbability() < 1.0f) continue;
    // Finds the type's slot, or ends at the size for a new one: wood 2, stone 1, wood 3 become
    // wood 5, stone 1.
    size_t i = 0;
    while (i < types.size() && types[i] != row.ResourceType()) ++i;
    if (i == types.size()) {
      types.push_back(row.ResourceType());
      amounts.push_back(0);
    }
    amounts[i] += row.Amount();
  }
  for (size_t i = 0; i < types.size(); ++i) {
    std::string icon;
    if (resourcesSystem != nullptr) icon = resourcesSystem->GetIconAddress(types[i]).value_or(std::string());
    _loot.push_back(std::make_unique<ResourceViewModel>(std::move(icon), amounts[i]));
    // The view models live on the heap, so these plain pointers stay valid when _loot grows.
    _lootViewModels.push_back(_loot.back().get());
  }
  Observe(model.Health(), Callback<void(const float&)>::Bind<&EnemyViewModel::OnHealthChanged>(this), true);
}

EnemyViewModel::~EnemyViewModel() {
  Destroy();
}

void EnemyViewModel::OnHealthChanged(const float& health) {
  const float maxHealth = _model.Config().MaxHealth();
  // 30 of 120 gives 0.25; a maximum of 0 or less gives 0 instead of a division by zero.
  _healthFraction.Setup(maxHealth > 0.0f ? health / maxHealth : 0.0f);
}

void EnemyViewModel::OnDestroyImplementation() {
  for (auto& loot : _loot) loot->Destroy();
}

}  // namespace burrow
