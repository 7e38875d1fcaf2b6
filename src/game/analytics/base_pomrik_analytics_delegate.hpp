#pragma once
// Fans each analytics report out to every registered back end, after adding the parameters every
// event carries and refusing events with more parameters than the most limited back end accepts
// (AnalyticsParameterCapError). In debug mode each report is also logged as one line.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/analytics/analytics_parameters.hpp"
#include "game/analytics/i_pomrik_analytics_adaptor.hpp"

namespace burrow {

class BasePomrikAnalyticsDelegate {
 public:
  static constexpr std::string_view CLIENT_VERSION_PARAMETER = "cl_ver";

  explicit BasePomrikAnalyticsDelegate(bool debugMode = false);
  virtual ~BasePomrikAnalyticsDelegate() = default;
  BasePomrikAnalyticsDelegate(const BasePomrikAnalyticsDelegate&) = delete;
  BasePomrikAnalyticsDelegate& operator=(const BasePomrikAnalyticsDelegate&) = delete;

  // Keeps the adaptor under `name` (replacing one of that name in its place), then lowers the cap
  // to the smallest any adaptor asks for; the cap never rises again.
  void RegisterAdaptor(std::string name, std::unique_ptr<IPomrikAnalyticsAdaptor> adaptor);

  int32_t ParameterCap() const { return _parameterCap; }
  const std::string& ParameterLimitingDriverName() const { return _parameterLimitingDriverName; }
  bool IsInDebugMode() const { return _isInDebugMode; }
  void SetDebugMode(bool debugMode) { _isInDebugMode = debugMode; }

  // Adds what every event carries to `additional` (a map is made when it is null) and returns it.
  virtual AnalyticsParameters& GetGlobalParameters(AnalyticsParameters& additional);
  // The global parameters; throws AnalyticsParameterCapError when they are more than the cap.
  AnalyticsParameters& GetCombinedParameters(std::string_view eventName, AnalyticsParameters& parameters);

  virtual void SetUserId(const std::string& userId);
  virtual void LogLevelUp(int32_t newLevel, AnalyticsParameters additional);
  virtual void LogMissionBegin(int32_t missionId, AnalyticsParameters additional);
  virtual void LogMissionComplete(int32_t missionId, AnalyticsParameters additional);
  virtual void LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId, AnalyticsParameters additional);
  virtual void LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                                      AnalyticsParameters additional);

  // "<class name> (<instance number>)", the start of every debug line.
  const std::string& LogPrefix();

 private:
  // Only in debug mode. `arguments`: their texts already joined by ",".
  void DebugLog(std::string_view name, std::string_view arguments, const AnalyticsParameters* parameters);

  int32_t _parameterCap = std::numeric_limits<int32_t>::max();
  std::string _parameterLimitingDriverName;
  bool _isInDebugMode;
  std::vector<std::pair<std::string, std::unique_ptr<IPomrikAnalyticsAdaptor>>> _adaptors;
  std::string _logPrefix;
  int64_t _instanceNumber;
};

}  // namespace burrow
