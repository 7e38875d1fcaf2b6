#include "game/entities/base_game_entity_controller.hpp"

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/level/level_context.hpp"

namespace burrow {

Context* BaseGameEntityController::GetContext() const {
  return LevelContext::GetContext();
}

void BaseGameEntityController::Start() {
  Context* context = GetContext();
  if (context == nullptr) {
    // The level controller starts first; without it the injected fields would all be empty.
    Debug::LogErrorF("{0}: no level context to start from", gameObject().name());
    return;
  }
  BaseGameEntityController& self = *this;
  context->DoInject(self);
  OnStart();
  _started = true;
}

}  // namespace burrow
