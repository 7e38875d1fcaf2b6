#include "game/economy_views/upgrade_command.hpp"

#include "game/economy/upgrades_system.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {

UpgradeCommand::UpgradeCommand(Context& context, std::string upgradeId)
    : BaseGameCommand(context), _upgradeId(std::move(upgradeId)) {
  InjectFields(*this);
}

void UpgradeCommand::Inject(Injector& in) {
  in(_upgradesSystem);
  in(_heroesSystem);
}

void UpgradeCommand::Execute() {
  if (_upgradesSystem == nullptr) return;
  // A purchase rebuilds the cell that holds this command; the id must not be read from it after.
  const std::string upgradeId = _upgradeId;
  _upgradesSystem->ApplyUpgrade(upgradeId);
}

}  // namespace burrow
