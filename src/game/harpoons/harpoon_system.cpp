/*
 * Builds launcher models from table rows and counts their hits: GetModel hands each model a
 * pointer to a fresh tally, which OnClean reads back for the log.
 */
#include "game/harpoons/harpoon_system.hpp"

#include "engine/log/debug.hpp"
#include "game/economy/attribute_system.hpp"

namespace burrow {

HarpoonSystem::HarpoonSystem(ConfigTable<HarpoonConfigEntry> config) : _config(std::move(config)) {}

void HarpoonSystem::Inject(Injector& in) {
  in(_attributeSystem);
}

std::unique_ptr<HarpoonModel> HarpoonSystem::GetModel(std::string_view modelId) {
  const HarpoonConfigEntry* row = _config.GetById(modelId);
  if (row == nullptr) {
    Debug::LogErrorF("HarpoonSystem: the harpoons table has no row \"{0}\"", modelId);
    return nullptr;
  }
  if (_attributeSystem == nullptr) return nullptr;  // injection has said so
  // Added only once both checks pass, so a failed call leaves no empty tally to be logged.
  HarpoonTally& tally = _tallies.emplace_back(HarpoonTally{row->Id()});
  return std::make_unique<HarpoonModel>(*row, _attributeSystem->Model(), &tally);
}

void HarpoonSystem::OnClean() {
  for (const HarpoonTally& tally : _tallies)
    Debug::LogF("HarpoonSystem: {0}: {1} hits, {2} kills", tally.rowId, tally.hits, tally.kills);
}

}  // namespace burrow
