/*
 * Swaps the client version for the player's level by letting the base fill the map and then
 * editing that same map. The base reaches this override through its virtual call, so the cap is
 * checked on the edited map.
 */
#include "game/analytics/game_analytics_delegate.hpp"

#include "game/economy/progress_system.hpp"
#include "game/frame/context.hpp"

namespace burrow {

GameAnalyticsDelegate::GameAnalyticsDelegate(const Context& context, bool debugMode)
    : BasePomrikAnalyticsDelegate(debugMode), _progressSystem(context.FindInstanceByType<ProgressSystem>()) {}

AnalyticsParameters& GameAnalyticsDelegate::GetGlobalParameters(AnalyticsParameters& additional) {
  AnalyticsParameters& parameters = BasePomrikAnalyticsDelegate::GetGlobalParameters(additional);
  // Must follow the base call, which sets this key each time.
  parameters.erase(std::string(CLIENT_VERSION_PARAMETER));
  // Its model exists from its own initialisation on, which comes after the analytics system's.
  if (_progressSystem != nullptr && _progressSystem->Initialized()) {
    parameters[std::string(LEVEL_PARAMETER)] = _progressSystem->ProgressModel().CurrentLevel().Value();
  }
  return parameters;
}

}  // namespace burrow
