#pragma once
// The one entry point of analytics for the whole process: it outlives levels, each level start
// gives it a fresh delegate with its back ends, and the level's end takes them away again. No
// report ever stops the game: a failure inside a delegate or back end is logged and swallowed.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/analytics_parameters.hpp"
#include "game/analytics/base_pomrik_analytics_delegate.hpp"
#include "game/analytics/i_pomrik_analytics_adaptor.hpp"
#include "game/economy/progress_analytics_hooks.hpp"

namespace burrow {

class SharedAnalyticsManager final : public ILevelUpAnalytics {
 public:
  // The process's manager, made on first use.
  static SharedAnalyticsManager& Instance();

  // A manager of its own (tests, benchmarks); the game uses Instance().
  SharedAnalyticsManager() = default;
  SharedAnalyticsManager(const SharedAnalyticsManager&) = delete;
  SharedAnalyticsManager& operator=(const SharedAnalyticsManager&) = delete;

  // Replaces the delegate (a base one with debug mode off when null) and registers the adaptors on
  // it under their driver names, in list order.
  void Initialize(std::vector<std::unique_ptr<IPomrikAnalyticsAdaptor>> adaptors,
                  std::unique_ptr<BasePomrikAnalyticsDelegate> delegate = nullptr);
  // Drops the delegate and its adaptors: until the next Initialize every report only warns.
  void Uninitialize();

  bool IsInitialized() const { return _initialized; }
  BasePomrikAnalyticsDelegate* Delegate() const { return _analyticsDelegate.get(); }

  void SetDebugMode(bool debugMode);
  void SetUserId(const std::string& userId);
  void LogLevelUp(int32_t newLevel) override;
  void LogLevelUp(int32_t newLevel, AnalyticsParameters parameters);
  void LogMissionBegin(int32_t missionId, AnalyticsParameters parameters = {});
  void LogMissionComplete(int32_t missionId, AnalyticsParameters parameters = {});
  void LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId, AnalyticsParameters parameters = {});
  void LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId, AnalyticsParameters parameters = {});

 private:
  // Warns when not initialised; the delegate to report to, or null.
  BasePomrikAnalyticsDelegate* Target() const;

  std::unique_ptr<BasePomrikAnalyticsDelegate> _analyticsDelegate;
  bool _initialized = false;
};

}  // namespace burrow
