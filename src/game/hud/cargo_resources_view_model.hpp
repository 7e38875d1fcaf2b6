#pragma once
// The cargo bar over the hero: what the hero carries (one entry per resource in the cargo), how full
// the cargo is, whether the bar shows at all, and whether it fades while the worm travels
// underground with something on board.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy_views/resource_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/hud/retired_view_models.hpp"
#include "game/mvvm/observable_dictionary.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/worm/worm_state.hpp"

namespace burrow {

class CargoResourcesViewModel final : public BaseViewModel<CargoResourcesViewModel> {
 public:
  // `resources` and `hero` must outlive the subscriptions, which end with Destroy(). `wormState` is
  // the worm's dive state; null (no worm in the scene) reads as always above ground.
  CargoResourcesViewModel(ResourcesSystem& resources, IHeroModel& hero,
                          IObservableValue<WormState>* wormState);
  ~CargoResourcesViewModel() override;

  // The entries by resource id, in the order they came aboard.
  ObservableDictionary<std::string, ResourceViewModel*>& Resources() { return _resources; }
  IObservableValue<bool>& ShowCargo() { return _showCargo; }
  IObservableValue<bool>& IsCargoFull() { return _isCargoFull; }
  IObservableValue<bool>& IsSemiTransparentCargo() { return _isSemiTransparentCargo; }
  // x: cargo size, y: capacity.
  IObservableValue<glm::ivec2>& CargoCapacity() { return _cargoCapacity; }
  burrow::ProgressBarViewModel& ProgressBarViewModel() { return *_progressBar; }

  // size / capacity; full (1) when there is no capacity at all, so the bar never shows NaN.
  static float Fraction(int32_t size, int32_t capacity);

  // Entries let go of so far (each destroyed when it was).
  size_t RetiredCount() const { return _retired.Count(); }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnCargoChanged(const IBasicInventoryModel& cargo);
  void OnCapacityChanged(const int32_t& size, const int32_t& capacity, const WormState& state);
  void RetireEntries();

  ResourcesSystem& _resourcesSystem;
  std::vector<std::string> _available;  // scratch of OnCargoChanged
  ObservableValue<WormState> _noWorm{WormState::AboveGround};
  ObservableDictionary<std::string, ResourceViewModel*> _resources;
  std::unordered_map<std::string, std::unique_ptr<ResourceViewModel>> _owned;
  RetiredViewModels<ResourceViewModel> _retired;
  ObservableValue<bool> _showCargo{false};
  ObservableValue<bool> _isCargoFull{false};
  ObservableValue<bool> _isSemiTransparentCargo{false};
  ObservableValue<glm::ivec2> _cargoCapacity{glm::ivec2(0)};
  ObservableValue<float> _progress{0.0f};
  std::unique_ptr<burrow::ProgressBarViewModel> _progressBar;
};

}  // namespace burrow
