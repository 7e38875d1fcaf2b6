#pragma once
// The game's one back end: the publisher's SDK. Events go out as SDK events; missions and
// mini-missions go out through the SDK's own progression calls.

#include "game/analytics/base_pomrik_analytics_adaptor.hpp"

namespace burrow {

class PomrikAnalyticsAdaptor final : public BasePomrikAnalyticsAdaptor {
 public:
  static constexpr std::string_view DRIVER_NAME = "PomrikAnalytics";
  static constexpr int32_t PARAMETER_CAP = 15;

  std::string_view GetDriverName() const override { return DRIVER_NAME; }
  int32_t GetParameterCap() const override { return PARAMETER_CAP; }

  // Hands the whole property map to the SDK.
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(std::string_view eventName, AnalyticsParameters& parameters) override;

  void LogMissionBegin(int32_t missionId, AnalyticsParameters& parameters) override;
  // The SDK knows the mission in progress: only the parameters go with these.
  void LogMissionComplete(int32_t missionId, AnalyticsParameters& parameters) override;
  void LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId,
                           AnalyticsParameters& parameters) override;
  void LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                              AnalyticsParameters& parameters) override;
};

}  // namespace burrow
