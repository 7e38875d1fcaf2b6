#pragma once
// One row of the progress table: the total experience at which a player level is reached and the
// reward bundle it pays into the vault.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class ProgressLevelEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = ProgressLevelEntry;
    return std::tuple{CsvColumn{"id", &R::_id}, CsvColumn{"requiredExperience", &R::_requiredExperience},
                      CsvColumn{"rewardsId", &R::_rewardsId},
                      CsvColumn{"doubleRewardCostsId", &R::_doubleRewardCostsId}};
  }

  ProgressLevelEntry() = default;
  ProgressLevelEntry(std::string id, int32_t requiredExperience, std::string rewardsId = {},
                     std::string doubleRewardCostsId = {})
      : _id(std::move(id)),
        _requiredExperience(requiredExperience),
        _rewardsId(std::move(rewardsId)),
        _doubleRewardCostsId(std::move(doubleRewardCostsId)) {}

  // The level number as decimal text.
  const std::string& Id() const override { return _id; }
  int32_t RequiredExperience() const { return _requiredExperience; }
  const std::string& RewardsId() const { return _rewardsId; }
  const std::string& DoubleRewardCostsId() const { return _doubleRewardCostsId; }

 private:
  std::string _id;
  int32_t _requiredExperience = 0;
  std::string _rewardsId;
  std::string _doubleRewardCostsId;
};

}  // namespace burrow
