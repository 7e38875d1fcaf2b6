/*
 * Progression reports share one path: GetCombinedParameters adds the shared parameters and checks
 * the cap, the report is logged if debug mode is on, and then the adaptors get it in the order
 * they were registered. The Log methods take their parameters by value, so the additions stay out
 * of the caller's map, while all adaptors in a call work on the same copy. A report over the cap
 * throws before an adaptor sees it, and nothing here catches what is thrown.
 */
#include "game/analytics/base_pomrik_analytics_delegate.hpp"

#include <algorithm>
#include <typeindex>

#include <fmt/format.h>

#include "engine/log/debug.hpp"
#include "game/analytics/analytics_parameter_cap_error.hpp"
#include "game/frame/type_name.hpp"

namespace burrow {
namespace {

// What back ends see as the client's version.
constexpr std::string_view kClientVersion = "0.1.0";

// The first delegate gets 1 and the count runs across all delegates in the process, so two of the
// same class can be told apart in the log.
int64_t NextInstanceNumber() {
  static int64_t next = 0;
  return ++next;
}

// Text is returned as it is, since dump() would put it in quotes; a number such as 5 gives "5".
std::string ValueText(const AnalyticsParameters& value) {
  if (value.is_null()) return "<null>";
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Ids 3 and 2 give "3,2", the joined form DebugLog expects.
std::string Joined(int32_t first, int32_t second) {
  return fmt::format("{0},{1}", first, second);
}

}  // namespace

BasePomrikAnalyticsDelegate::BasePomrikAnalyticsDelegate(bool debugMode)
    : _isInDebugMode(debugMode), _instanceNumber(NextInstanceNumber()) {}

void BasePomrikAnalyticsDelegate::RegisterAdaptor(std::string name,
                                                  std::unique_ptr<IPomrikAnalyticsAdaptor> adaptor) {
  // With null turned away here, the loops over the adaptors can call each entry without a check.
  if (adaptor == nullptr) return;
  auto same = std::find_if(_adaptors.begin(), _adaptors.end(),
                           [&](const auto& entry) { return entry.first == name; });
  if (same != _adaptors.end()) {
    same->second = std::move(adaptor);
  } else {
    _adaptors.emplace_back(std::move(name), std::move(adaptor));
  }
  // The comparison is strict, so among equal caps the driver that set the limit first keeps its
  // name. Caps of 15 and then 25 leave the limit at 15; a later adaptor with 10 lowers it to 10.
  for (const auto& [registeredName, registered] : _adaptors) {
    if (registered->GetParameterCap() < _parameterCap) {
      _parameterCap = registered->GetParameterCap();
      _parameterLimitingDriverName = std::string(registered->GetDriverName());
    }
  }
}

AnalyticsParameters& BasePomrikAnalyticsDelegate::GetGlobalParameters(AnalyticsParameters& additional) {
  if (additional.is_null()) additional = AnalyticsParameters::object();
  additional[std::string(CLIENT_VERSION_PARAMETER)] = kClientVersion;
  return additional;
}

// GetGlobalParameters is virtual, so the count is taken after a derived delegate has added or
// removed its own keys. With a cap of 15, a map of 15 entries passes and one of 16 throws. Until
// an adaptor is registered, the cap is the largest int32_t.
AnalyticsParameters& BasePomrikAnalyticsDelegate::GetCombinedParameters(std::string_view eventName,
                                                                        AnalyticsParameters& parameters) {
  AnalyticsParameters& combined = GetGlobalParameters(parameters);
  // size() is unsigned; the cast keeps the comparison signed, so a negative cap would not turn
  // into a huge one.
  if (static_cast<int64_t>(combined.size()) > _parameterCap) {
    throw AnalyticsParameterCapError(
        fmt::format("Exceeded parameter cap for event: {0} of {1} set by driver: {2}", eventName,
                    _parameterCap, _parameterLimitingDriverName));
  }
  return combined;
}

void BasePomrikAnalyticsDelegate::SetUserId(const std::string& userId) {
  // There are no parameters here, so neither the shared additions nor the cap apply, and null
  // tells DebugLog to list none.
  if (_isInDebugMode) DebugLog("SetUserId", userId, nullptr);
  for (auto& [name, adaptor] : _adaptors) adaptor->SetUserId(userId);
}

void BasePomrikAnalyticsDelegate::LogLevelUp(int32_t newLevel, AnalyticsParameters additional) {
  AnalyticsParameters& parameters = GetCombinedParameters("LevelUp", additional);
  // Logged before the adaptors run, so the line shows the shared parameters but not keys an
  // adaptor adds, such as "level".
  if (_isInDebugMode) DebugLog("LevelUp", std::to_string(newLevel), &parameters);
  for (auto& [name, adaptor] : _adaptors) adaptor->LogLevelUp(newLevel, parameters);
}

void BasePomrikAnalyticsDelegate::LogMissionBegin(int32_t missionId, AnalyticsParameters additional) {
  AnalyticsParameters& parameters = GetCombinedParameters("MissionBegin", additional);
  if (_isInDebugMode) DebugLog("MissionBegin", std::to_string(missionId), &parameters);
  for (auto& [name, adaptor] : _adaptors) adaptor->LogMissionBegin(missionId, parameters);
}

void BasePomrikAnalyticsDelegate::LogMissionComplete(int32_t missionId, AnalyticsParameters additional) {
  AnalyticsParameters& parameters = GetCombinedParameters("MissionComplete", additional);
  if (_isInDebugMode) DebugLog("MissionComplete", std::to_string(missionId), &parameters);
  for (auto& [name, adaptor] : _adaptors) adaptor->LogMissionComplete(missionId, parameters);
}

void BasePomrikAnalyticsDelegate::LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId,
                                                      AnalyticsParameters additional) {
  AnalyticsParameters& parameters = GetCombinedParameters("MiniMissionBegin", additional);
  if (_isInDebugMode) DebugLog("MiniMissionBegin", Joined(missionId, miniMissionId), &parameters);
  for (auto& [name, adaptor] : _adaptors) adaptor->LogMiniMissionBegin(missionId, miniMissionId, parameters);
}

void BasePomrikAnalyticsDelegate::LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                                                         AnalyticsParameters additional) {
  AnalyticsParameters& parameters = GetCombinedParameters("MiniMissionComplete", additional);
  if (_isInDebugMode) DebugLog("MiniMissionComplete", Joined(missionId, miniMissionId), &parameters);
  for (auto& [name, adaptor] : _adaptors)
    adaptor->LogMiniMissionComplete(missionId, miniMissionId, parameters);
}

const std::string& BasePomrikAnalyticsDelegate::LogPrefix() {
  // Built at first use because typeid(*this) inside this class's constructor would name the base
  // and not the derived class. The text is then kept, as neither of its parts changes.
  if (_logPrefix.empty()) {
    _logPrefix = fmt::format("{0} ({1})", ShortTypeName(std::type_index(typeid(*this))), _instanceNumber);
  }
  return _logPrefix;
}

void BasePomrikAnalyticsDelegate::DebugLog(std::string_view name, std::string_view arguments,
                                           const AnalyticsParameters* parameters) {
  std::string line = LogPrefix() + ": Analytics logging type: " + std::string(name) +
                     " args: " + std::string(arguments) + " parameters: ";
  // A null pointer, or a value that is not a map, leaves the line ending after "parameters: ".
  if (parameters != nullptr && parameters->is_object()) {
    for (auto pair = parameters->begin(); pair != parameters->end(); ++pair) {
      line += fmt::format("{0} : {1}", pair.key(), ValueText(pair.value()));
    }
  }
  Debug::Log(line);
}

}  // namespace burrow
