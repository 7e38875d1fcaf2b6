#pragma once
// The game's delegate: every event carries the player's level ("player_level") instead of the
// client version. A level without a progress system sends its events without it.

#include <string_view>

#include "game/analytics/base_pomrik_analytics_delegate.hpp"

namespace burrow {

class Context;
class ProgressSystem;

class GameAnalyticsDelegate final : public BasePomrikAnalyticsDelegate {
 public:
  static constexpr std::string_view LEVEL_PARAMETER = "player_level";

  // Finds the level's progress system now; `context` need not outlive the delegate, the progress
  // system must (the analytics system drops the delegate when the level ends).
  GameAnalyticsDelegate(const Context& context, bool debugMode);

  AnalyticsParameters& GetGlobalParameters(AnalyticsParameters& additional) override;

 private:
  ProgressSystem* _progressSystem;
};

}  // namespace burrow
