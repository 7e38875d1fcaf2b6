#pragma once
// The harpoons table as the level's system: makes the model of a launcher from its row, bound to
// the attribute cache, and keeps each launcher's tally of hits and kills, logged when the level is
// cleaned ("HarpoonSystem: Harpoon: 12 hits, 3 kills"). Nothing is saved.

#include <deque>
#include <memory>
#include <string_view>

#include "game/config/config_table.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/harpoons/harpoon_config_entry.hpp"
#include "game/harpoons/harpoon_model.hpp"
#include "game/harpoons/harpoon_tally.hpp"

namespace burrow {

class AttributeSystem;

class HarpoonSystem final : public BaseSystem {
 public:
  explicit HarpoonSystem(ConfigTable<HarpoonConfigEntry> config);

  void Inject(Injector& in) override;

  const ConfigTable<HarpoonConfigEntry>& Config() const { return _config; }

  // A new model of the row `modelId`, owned by the caller, with a tally of its own; every call
  // makes a separate one. Null after logging when the table has no such row, or without the
  // attribute system. The caller destroys (or Destroy()s) the model before this system is cleaned.
  std::unique_ptr<HarpoonModel> GetModel(std::string_view modelId);

  // One per model made, in the order made.
  const std::deque<HarpoonTally>& Tallies() const { return _tallies; }

 protected:
  void OnClean() override;

 private:
  ConfigTable<HarpoonConfigEntry> _config;
  AttributeSystem* _attributeSystem = nullptr;
  std::deque<HarpoonTally> _tallies;  // a deque: models keep pointers into it
};

}  // namespace burrow
