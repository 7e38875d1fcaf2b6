#pragma once
// Stats a test sets by hand: each name gives the value set, any other name its base value.

#include <map>
#include <string>
#include <string_view>

#include "game/economy/i_attribute_cache_model.hpp"
#include "game/mvvm/observable_model.hpp"

namespace burrow::test {

class FakeAttributes final : public ObservableModel<IAttributeCacheModel>, public IAttributeCacheModel {
 public:
  float CalculateStat(std::string_view statName, float baseValue) override {
    const auto found = _stats.find(statName);
    return found == _stats.end() ? baseValue : found->second;
  }
  // Sets the stat and tells the observers, as an upgrade does.
  void Set(const std::string& statName, float value) {
    _stats[statName] = value;
    NotifySelf();
  }

 private:
  std::map<std::string, float, std::less<>> _stats;
};

}  // namespace burrow::test
