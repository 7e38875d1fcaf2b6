/*
 * Presents one upgrade as a window cell and rebuilds it on each model notification. OnModelChanged
 * picks the level to show, refreshes the texts and creates a new buy button with its own command,
 * since a button's price is fixed when it is built.
 */
#include "game/economy_views/upgrade_cell_view_model.hpp"

#include <fmt/format.h>

#include "game/economy/resources_system.hpp"
#include "game/economy_views/upgrade_command.hpp"

namespace burrow {

UpgradeCellViewModel::UpgradeCellViewModel(Context& context, IUpgradeModel& model)
    : BaseGameViewModel(context), _model(model) {
  // Injection has to come before the subscription, because OnModelChanged skips the button while
  // _resourcesSystem is null.
  InjectFields(*this);
  Observe(static_cast<IObservable<IUpgradeModel>&>(model),
          Callback<void(const IUpgradeModel&)>::Bind<&UpgradeCellViewModel::OnModelChanged>(this), true);
}

UpgradeCellViewModel::~UpgradeCellViewModel() = default;

void UpgradeCellViewModel::Inject(Injector& in) {
  in(_resourcesSystem);
}

void UpgradeCellViewModel::OnModelChanged(const IUpgradeModel& model) {
  const UpgradeConfigEntry* next = model.GetNextUpgrade();
  // If the next level is 3 of 5 the cell reads "Lvl. 3/5"; with no next level it falls back to the
  // current one, "Lvl. 5/5".
  const UpgradeConfigEntry& shown = next != nullptr ? *next : model.GetCurrentUpgrade();
  _iconAddress.Setup(shown.IconAddress());
  _upgradeTitle.Setup(shown.Name());
  _upgradeLevel.Setup(fmt::format(fmt::runtime(LEVEL_FORMAT), shown.Level(), model.MaxLevel()));
  _upgradeDescription.Setup(shown.Description());
  _sortOrder = model.GetCurrentUpgrade().SortOrder();

  if (_resourcesSystem != nullptr) {
    // Only the last button can still be live, as each earlier one was destroyed when it was
    // replaced.
    if (!_buttons.empty()) _buttons.back()->Destroy();
    _buttons.push_back(std::make_unique<PriceButtonViewModel>(
        *_resourcesSystem, shown.Price(), &_model,
        std::make_unique<UpgradeCommand>(GetContext(), model.UpgradeId())));
    _upgradeButtonViewModel.Setup(_buttons.back().get());
  }
  NotifySelf();
}

void UpgradeCellViewModel::OnDestroyImplementation() {
  if (!_buttons.empty()) _buttons.back()->Destroy();
}

}  // namespace burrow
