#pragma once
// The health bar over a hurt enemy: its health as a fraction of the row's maximum, and what it is
// sure to drop (resource-drop rows of probability 1 or more, amounts summed per resource in the
// order first seen; items are not shown).

#include <memory>
#include <vector>

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/economy_views/resource_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class IEnemyModel;
class ItemSystem;
class ResourcesSystem;

class EnemyViewModel final : public BaseViewModel<EnemyViewModel> {
 public:
  // `model` and the systems outlive the view model (its subscription ends with Destroy()). Without a
  // resources system the preview has no icons.
  EnemyViewModel(IEnemyModel& model, const ResourcesSystem* resourcesSystem, const ItemSystem* itemSystem);
  ~EnemyViewModel() override;

  ProgressBarViewModel& ProgressBar() { return _progressBar; }
  IObservableValue<float>& HealthFraction() { return _healthFraction; }
  const std::vector<ResourceViewModel*>& LootViewModels() const { return _lootViewModels; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnHealthChanged(const float& health);

  IEnemyModel& _model;
  ObservableValue<float> _healthFraction{1.0f};
  ProgressBarViewModel _progressBar{_healthFraction};
  std::vector<std::unique_ptr<ResourceViewModel>> _loot;
  std::vector<ResourceViewModel*> _lootViewModels;
};

}  // namespace burrow
