#pragma once
// Pauses the game by handles: the time scale is 0 while any caller holds a pause, so one caller (a
// window, by its name) cannot resume another's pause.

#include <set>
#include <string>

#include "game/frame/base_game_system.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class PauseSystem final : public BaseGameSystem {
 public:
  // Both return whether the game is paused afterwards.
  bool PauseGame(const std::string& handle);
  bool ResumeGame(const std::string& handle);
  IObservableValue<bool>& IsPaused() { return _isPaused; }

 private:
  void UpdatePause();

  ObservableValue<bool> _isPaused{false};
  std::set<std::string> _pauseHandles;
};

}  // namespace burrow
