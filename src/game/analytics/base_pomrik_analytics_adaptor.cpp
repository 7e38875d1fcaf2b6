/*
 * Turns progression reports into named events: the methods write their ids into the caller's map
 * and pass it to LogEvent, which the derived back end supplies. The map is changed in place, so
 * the ids are still in it after the call. User properties gather in a map that is only stored
 * here; sending it is left to derived classes.
 */
#include "game/analytics/base_pomrik_analytics_adaptor.hpp"

namespace burrow {

// Writes to the map directly and not through SetUserProperty, because an override of that may send
// at once.
void BasePomrikAnalyticsAdaptor::SetUserId(const std::string& userId) {
  _userId = userId;
  // Kept, not sent: a back end passes it on with its next user-property update.
  _userProperties["user_id"] = userId;
}

void BasePomrikAnalyticsAdaptor::SetUserProperty(const std::string& name, const std::string& value) {
  _userProperties[name] = value;
}

// The key "timeout" goes out as the event "error_timeout".
void BasePomrikAnalyticsAdaptor::LogError(std::string_view errorKey, AnalyticsParameters& parameters) {
  LogEvent("error_" + std::string(errorKey), parameters);
}

void BasePomrikAnalyticsAdaptor::LogLevelUp(int32_t newLevel, AnalyticsParameters& parameters) {
  // Replaces a "level" the caller may have set; on a null value the assignment makes the map
  // first.
  parameters["level"] = newLevel;
  LogEvent("level_up", parameters);
}

void BasePomrikAnalyticsAdaptor::LogMissionBegin(int32_t missionId, AnalyticsParameters& parameters) {
  parameters["mission_id"] = missionId;
  LogEvent("mission_started", parameters);
}

void BasePomrikAnalyticsAdaptor::LogMissionComplete(int32_t missionId, AnalyticsParameters& parameters) {
  parameters["mission_id"] = missionId;
  LogEvent("mission_completed", parameters);
}

void BasePomrikAnalyticsAdaptor::LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId,
                                                     AnalyticsParameters& parameters) {
  parameters["mission_id"] = missionId;
  parameters["mini_mission_id"] = miniMissionId;
  LogEvent("mini_mission_started", parameters);
}

void BasePomrikAnalyticsAdaptor::LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                                                        AnalyticsParameters& parameters) {
  parameters["mission_id"] = missionId;
  parameters["mini_mission_id"] = miniMissionId;
  LogEvent("mini_mission_completed", parameters);
}

}  // namespace burrow
