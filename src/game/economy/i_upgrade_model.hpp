#pragma once
// One upgrade: its position on its ladder of rows. Observers hear every level change.

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/upgrade_config_entry.hpp"
#include "game/mvvm/i_observable.hpp"

namespace burrow {

class IUpgradeModel : public virtual IObservable<IUpgradeModel> {
 public:
  virtual const std::string& UpgradeId() const = 0;
  // The current position: 0 for the first row.
  virtual int32_t Level() const = 0;
  // Rows - 1.
  virtual int32_t MaxLevel() const = 0;
  virtual bool IsMaxLevel() const = 0;
  // The rows of this upgrade, in table order.
  virtual const std::vector<const UpgradeConfigEntry*>& Configs() const = 0;
  // The row at the current position.
  virtual const UpgradeConfigEntry& GetCurrentUpgrade() const = 0;
  // The row that would be bought next; null at the maximum level.
  virtual const UpgradeConfigEntry* GetNextUpgrade() const = 0;
};

}  // namespace burrow
