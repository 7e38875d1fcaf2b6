/*
 * Resolves an object's id from its name or from a stored GUID.
 */
#include "game/pools/id_component.hpp"

#include "engine/random/guid.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

const std::string& IdComponent::Id() {
  if (!_useCustomId) return gameObject().name();
  GenerateIdIfNecessary(false);
  return _id;
}

void IdComponent::GenerateIdIfNecessary(bool force) {
  if (!_useCustomId) return;
  // An id already set survives unless forced, so records saved under it still match.
  if (_id.empty() || force) _id = GenerateRandomGuid();
}

std::string IdComponent::GenerateRandomGuid() {
  return Guid::NewGuidText();
}

}  // namespace burrow
