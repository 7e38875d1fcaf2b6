/*
 * Keeps the set of pause handles and, after each change, derives the time scale and the observable
 * flag from whether that set is empty.
 */
#include "game/time/pause_system.hpp"

#include "engine/core/engine.hpp"

namespace burrow {

bool PauseSystem::PauseGame(const std::string& handle) {
  // A handle counts once: pausing twice under one name takes a single resume to undo.
  _pauseHandles.insert(handle);
  UpdatePause();
  return _isPaused.Value();
}

bool PauseSystem::ResumeGame(const std::string& handle) {
  _pauseHandles.erase(handle);
  UpdatePause();
  return _isPaused.Value();
}

void PauseSystem::UpdatePause() {
  const bool paused = !_pauseHandles.empty();
  if (Engine* engine = Engine::Current()) engine->time().setTimeScale(paused ? 0.0f : 1.0f);
  _isPaused.Setup(paused);
}

}  // namespace burrow
