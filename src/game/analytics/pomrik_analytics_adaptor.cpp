/*
 * Forwards reports to the publisher SDK's shared instance, turning a null parameter value into an
 * empty map wherever parameters are passed on. Missions and mini-missions have SDK calls of their
 * own and so bypass the base class's named events, while level-ups and errors still arrive through
 * LogEvent.
 */
#include "game/analytics/pomrik_analytics_adaptor.hpp"

#include "engine/publisher/publisher_sdk.hpp"

namespace burrow {
namespace {

// The SDK is always given a map, never a null.
AnalyticsParameters& AsMap(AnalyticsParameters& parameters) {
  // Changes the caller's own object, so a null passed in is an empty map afterwards.
  if (parameters.is_null()) parameters = AnalyticsParameters::object();
  return parameters;
}

}  // namespace

void PomrikAnalyticsAdaptor::SetUserProperty(const std::string& name, const std::string& value) {
  // The base stores the pair first, so the map sent below holds this property along with earlier
  // ones, including a user id set before.
  BasePomrikAnalyticsAdaptor::SetUserProperty(name, value);
  PublisherSdk::Instance().SetUserProperties(_userProperties);
}

void PomrikAnalyticsAdaptor::LogEvent(std::string_view eventName, AnalyticsParameters& parameters) {
  PublisherSdk::Instance().LogEvent(eventName, AsMap(parameters));
}

void PomrikAnalyticsAdaptor::LogMissionBegin(int32_t missionId, AnalyticsParameters& parameters) {
  PublisherSdk::Instance().MissionStarted(missionId, AsMap(parameters));
}

void PomrikAnalyticsAdaptor::LogMissionComplete(int32_t, AnalyticsParameters& parameters) {
  PublisherSdk::Instance().MissionCompleted(AsMap(parameters));
}

void PomrikAnalyticsAdaptor::LogMiniMissionBegin(int32_t, int32_t miniMissionId,
                                                 AnalyticsParameters& parameters) {
  PublisherSdk::Instance().MiniLevelStarted(miniMissionId, AsMap(parameters));
}

// The ids and the parameters all go unused, as the SDK call takes no arguments.
void PomrikAnalyticsAdaptor::LogMiniMissionComplete(int32_t, int32_t, AnalyticsParameters&) {
  PublisherSdk::Instance().MiniLevelCompleted();
}

}  // namespace burrow
