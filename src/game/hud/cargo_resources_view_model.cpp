/*
 * Turns cargo state into values a view can bind to, through two independent subscriptions made in
 * the constructor. Changes of the contents maintain the per-resource entries, while changes of
 * size, capacity or worm state recompute the bar and its flags together. Entries are owned in one
 * map and exposed as raw pointers in another.
 */
#include "game/hud/cargo_resources_view_model.hpp"

#include <vector>

namespace burrow {

CargoResourcesViewModel::CargoResourcesViewModel(ResourcesSystem& resources, IHeroModel& hero,
                                                 IObservableValue<WormState>* wormState)
    : _resourcesSystem(resources), _progressBar(std::make_unique<burrow::ProgressBarViewModel>(_progress)) {
  Observe(resources.PlayerResources(),
          IObservable<IBasicInventoryModel>::OnUpdate::Bind<&CargoResourcesViewModel::OnCargoChanged>(this),
          true);
  ObserveAny(resources.CargoSize(), hero.CargoCapacity(), wormState != nullptr ? *wormState : _noWorm,
             Callback<void(const int32_t&, const int32_t&,
                           const WormState&)>::Bind<&CargoResourcesViewModel::OnCapacityChanged>(this),
             true);
}

// The subscriptions name this object: they end before the members they write to go.
CargoResourcesViewModel::~CargoResourcesViewModel() {
  // Called here, while this class's part of the object still exists, so that the
  // OnDestroyImplementation below is the one that runs.
  Destroy();
}

float CargoResourcesViewModel::Fraction(int32_t size, int32_t capacity) {
  if (capacity <= 0) return 1.0f;
  // 30 of 40 gives 0.75; the result is not clamped, so 50 of 40 gives 1.25.
  return static_cast<float>(static_cast<double>(size) / capacity);
}

void CargoResourcesViewModel::OnDestroyImplementation() {
  RetireEntries();
  if (_progressBar != nullptr) _progressBar->Destroy();
}

void CargoResourcesViewModel::OnCargoChanged(const IBasicInventoryModel& cargo) {
  std::vector<std::string>& available = _available;
  cargo.CopyAvailableItems(available);
  if (available.empty()) {
    RetireEntries();
    _resources.Clear();
  }
  auto& inventory = const_cast<IBasicInventoryModel&>(cargo);
  for (const std::string& id : available) {
    // A listed resource keeps its entry, even once it has run out, until the whole cargo is empty.
    if (_resources.ContainsKey(id)) continue;
    auto entry = std::make_unique<ResourceViewModel>(
        id, _resourcesSystem.GetIconAddress(id).value_or(std::string()), inventory, 0);
    ResourceViewModel* shown = entry.get();
    _owned[id] = std::move(entry);
    _resources.Add(id, shown);
  }
  NotifySelf();
}

void CargoResourcesViewModel::OnCapacityChanged(const int32_t& size, const int32_t& capacity,
                                                const WormState& state) {
  _progress.Setup(Fraction(size, capacity));
  _cargoCapacity.Setup(glm::ivec2(size, capacity));
  _showCargo.Setup(size > 0);
  // With size and capacity both 0 this is true, although the bar is hidden by the line above.
  _isCargoFull.Setup(size >= capacity);
  _isSemiTransparentCargo.Setup(state == WormState::Underground && size > 0);
  NotifySelf();
}

void CargoResourcesViewModel::RetireEntries() {
  for (auto& [id, entry] : _owned) _retired.Retire(std::move(entry));
  _owned.clear();
}

}  // namespace burrow
