/*
 * Logs one fixed line each time the place is used.
 */
#include "game/triggers/test_interactive_entity.hpp"

#include "engine/log/debug.hpp"

namespace burrow {

void TestInteractiveEntity::Interact() {
  Debug::Log("Interact!");
}

}  // namespace burrow
