#pragma once
// One analytics back end (a driver). The delegate hands every adaptor the same parameters map in
// turn, so what one adaptor adds is seen by the next.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/analytics/analytics_parameters.hpp"

namespace burrow {

class IPomrikAnalyticsAdaptor {
 public:
  virtual ~IPomrikAnalyticsAdaptor() = default;

  virtual std::string_view GetDriverName() const = 0;
  // The most parameters an event may carry into this back end.
  virtual int32_t GetParameterCap() const = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void LogLevelUp(int32_t newLevel, AnalyticsParameters& parameters) = 0;
  virtual void LogMissionBegin(int32_t missionId, AnalyticsParameters& parameters) = 0;
  virtual void LogMissionComplete(int32_t missionId, AnalyticsParameters& parameters) = 0;
  virtual void LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId,
                                   AnalyticsParameters& parameters) = 0;
  virtual void LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                                      AnalyticsParameters& parameters) = 0;
};

}  // namespace burrow
