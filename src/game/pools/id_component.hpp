#pragma once
// Gives a scene object a stable id, the record id of its saved state: its name, or (with a custom id)
// a GUID made once and kept in the scene data.

#include <string>

#include "engine/scene/behaviour.hpp"

namespace burrow {

class IdComponent final : public Behaviour {
 public:
  // Without a custom id, the object's name (read anew every time); with one, `_id`, made on first
  // need when empty.
  const std::string& Id();
  // The same rule; with force and a custom id, a new GUID replaces the one set.
  void GenerateIdIfNecessary(bool force = false);
  static std::string GenerateRandomGuid();

  // Scene data.
  std::string _id;
  bool _useCustomId = false;
};

}  // namespace burrow
