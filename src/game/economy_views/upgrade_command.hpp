#pragma once
// What an upgrade's buy button runs: buys the next level of one upgrade (when the vault can pay).

#include <string>

#include "game/entities/i_command.hpp"
#include "game/frame/injector.hpp"

namespace burrow {

class HeroesSystem;
class UpgradesSystem;

class UpgradeCommand final : public BaseGameCommand {
 public:
  UpgradeCommand(Context& context, std::string upgradeId);

  void Inject(Injector& in);
  void Execute() override;

  const std::string& UpgradeId() const { return _upgradeId; }
  HeroesSystem* Heroes() const { return _heroesSystem; }

 private:
  UpgradesSystem* _upgradesSystem = nullptr;
  // Who buys: the heroes whose stats the purchase changes.
  HeroesSystem* _heroesSystem = nullptr;
  std::string _upgradeId;
};

}  // namespace burrow
