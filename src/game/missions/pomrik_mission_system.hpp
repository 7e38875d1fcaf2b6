#pragma once
// Tells the publisher the player's progress as numbered missions of mini-missions, strictly in
// number order from 1: begins and completions go through the analytics manager, and the position
// reached is saved so no completion is ever reported twice. Every level start reports the begin of
// the mission and mini-mission in progress again. Where the missions come from is the derived
// system's choice.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "game/frame/base_system.hpp"
#include "game/missions/pomrik_mission_model.hpp"
#include "game/mvvm/observable_binding.hpp"

namespace burrow {

class SaveSystem;
class SharedAnalyticsManager;

class PomrikMissionSystem : public BaseSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "pomrik_mission";

  ~PomrikMissionSystem() override = 0;

  // The model of that mission, or null.
  PomrikMissionModel* GetMissionModel(int32_t missionId) const;
  int32_t CurrentMissionId() const { return _currentMissionId; }
  int32_t CurrentMiniMissionId() const { return _currentMiniMissionId; }

 protected:
  explicit PomrikMissionSystem(SharedAnalyticsManager& manager);

  // Where the position is kept; null: nothing is loaded or saved.
  virtual burrow::SaveSystem* SaveSystem() const = 0;
  // Builds the missions (with AddMissionModel); the saved position is given so the mission in
  // progress can start at its saved mini-mission.
  virtual void AssembleMissionModels(int32_t currentMissionId, int32_t currentMiniMissionId) = 0;
  // Lets every model take its source's present state once, before anything is reported: progress
  // made while no record was kept (a missing, damaged or older record) is then caught up with.
  virtual void FollowSources() {}

  // Stores a model under its mission id, replacing one stored before.
  PomrikMissionModel& AddMissionModel(int32_t missionId, int32_t startingMiniMissionId,
                                      int32_t maxMiniMissionId);
  void OnMissionUpdated(const IPomrikMissionModel& model);

  void OnConnect() override;
  void OnClean() override;

 private:
  void LoadPosition();
  void Save();

  SharedAnalyticsManager& _manager;
  int32_t _currentMissionId = 1;
  int32_t _currentMiniMissionId = 1;
  std::map<int32_t, std::unique_ptr<PomrikMissionModel>> _missionModels;
  std::map<int32_t, ObservableBinding<IPomrikMissionModel>> _missionBindings;
};

}  // namespace burrow
