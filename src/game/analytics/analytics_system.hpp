#pragma once
// Builds the level's analytics at start (the publisher SDK as the one back end, the game's delegate
// adding the player's level), names the player by the account id, and becomes the sink of the
// progress system's level-up reports. The manager outlives the level: cleaning the system takes the
// delegate away again, so nothing reads the level's systems once they are gone. Offers the
// "Analytics Tools" cheat that toggles the debug log of every report.

#include <vector>

#include "game/cheats/i_cheat_system.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"

namespace burrow {

class AccountSystem;
class Context;
class SharedAnalyticsManager;

class AnalyticsSystem final : public BaseSystem, public ICheatSystem {
 public:
  // `debugMode`: every report is also logged (the level's analytics-logging flag).
  explicit AnalyticsSystem(bool debugMode);
  // The same on a manager of its own (tests); the game uses the process's.
  AnalyticsSystem(bool debugMode, SharedAnalyticsManager& manager);

  void Inject(Injector& in) override;

  bool DebugMode() const { return _debugMode; }
  // Flips the debug mode and hands it to the manager.
  void ToggleDebugMode();

  std::vector<ICheatListEntry> PrepareCheats() override;

 protected:
  void OnInit() override;
  void OnConnect() override;
  void OnClean() override;

 private:
  Context* _context = nullptr;
  AccountSystem* _accountSystem = nullptr;
  bool _debugMode;
  SharedAnalyticsManager& _manager;
};

}  // namespace burrow
