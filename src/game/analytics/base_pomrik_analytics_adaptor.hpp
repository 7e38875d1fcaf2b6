#pragma once
// What most back ends share: the user id kept as the user property "user_id", and every progression
// report told as a named event with its ids among the parameters. A back end supplies its name, its
// cap and how an event is sent; it overrides the rest where it has calls of its own.

#include <map>
#include <string>

#include "game/analytics/i_pomrik_analytics_adaptor.hpp"

namespace burrow {

class BasePomrikAnalyticsAdaptor : public IPomrikAnalyticsAdaptor {
 public:
  void SetUserId(const std::string& userId) override;
  virtual void SetUserProperty(const std::string& name, const std::string& value);
  virtual void LogEvent(std::string_view eventName, AnalyticsParameters& parameters) = 0;
  // Sent as the event "error_" + errorKey.
  virtual void LogError(std::string_view errorKey, AnalyticsParameters& parameters);

  void LogLevelUp(int32_t newLevel, AnalyticsParameters& parameters) override;
  void LogMissionBegin(int32_t missionId, AnalyticsParameters& parameters) override;
  void LogMissionComplete(int32_t missionId, AnalyticsParameters& parameters) override;
  void LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId,
                           AnalyticsParameters& parameters) override;
  void LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                              AnalyticsParameters& parameters) override;

  const std::string& UserId() const { return _userId; }
  const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }

 protected:
  std::string _userId;
  std::map<std::string, std::string> _userProperties;
};

}  // namespace burrow
