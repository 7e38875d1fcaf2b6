#pragma once
// The player's level and experience: experience from defeated enemies raises the level, every
// level reached pays its reward bundle into the vault, and the progress is saved after every
// change. Also the maker of player-level locks.

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/economy/i_player_level_lock_model.hpp"
#include "game/economy/i_progress_model.hpp"
#include "game/economy/progress_analytics_hooks.hpp"
#include "game/economy/progress_config.hpp"
#include "game/economy/progress_model.hpp"
#include "game/frame/base_game_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class ResourcesSystem;
class SaveSystem;

class ProgressSystem final : public BaseGameSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "progress";

  explicit ProgressSystem(ProgressConfig config);
  ~ProgressSystem() override;

  void Inject(Injector& in) override;

  // Exists from OnInit on.
  IProgressModel& ProgressModel();
  const ProgressConfig& Config() const { return _config; }

  // Adds experience (a defeated enemy's xp).
  void Receive(int32_t xp);
  // Back to level 1 without experience (debug); pays nothing.
  void ResetProgress();

  // A new lock that opens at `requiredLevel`, owned by this system until the level ends.
  IPlayerLevelLockModel& GetModel(int32_t requiredLevel);

 protected:
  void OnInit() override;
  void OnClean() override;

 private:
  void OnProgressChanged(const IProgressModel& progress);
  void OnLevelChanged(const int32_t& level);

  SaveSystem* _saveSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  burrow::ProgressModel* _progressModel = nullptr;
  ProgressConfig _config;
  std::unique_ptr<ProgressAnalyticsHooks> _analyticsHooks;
  int32_t _previousLevel = 0;  // the level before the latest change
  BindingList _bindings;
};

}  // namespace burrow
