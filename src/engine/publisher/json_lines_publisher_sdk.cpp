#include "engine/publisher/json_lines_publisher_sdk.hpp"

#include <fstream>
#include <system_error>

#include "engine/log/debug.hpp"

namespace burrow {

JsonLinesPublisherSdk::JsonLinesPublisherSdk(std::filesystem::path folder)
    : _path(folder / "analytics.jsonl") {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
}

void JsonLinesPublisherSdk::Append(nlohmann::ordered_json line) {
  const std::string text = line.dump();
  Debug::LogDebug("Publisher SDK: " + text);
  std::ofstream out(_path, std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
  if ((!out || !out.good()) && !_reportedFailure) {
    _reportedFailure = true;
    Debug::LogWarningF("Publisher SDK: can't write '{0}'; analytics go to the log only", _path.string());
  }
}

void JsonLinesPublisherSdk::Setup() {
  Append({{"call", "Setup"}});
}

void JsonLinesPublisherSdk::LogEvent(std::string_view name, const SdkParameters& parameters) {
  Append({{"call", "LogEvent"},
          {"name", name},
          {"parameters", parameters.is_null() ? SdkParameters::object() : parameters}});
}

void JsonLinesPublisherSdk::SetUserProperties(const std::map<std::string, std::string>& properties) {
  Append({{"call", "SetUserProperties"}, {"properties", properties}});
}

void JsonLinesPublisherSdk::MissionStarted(int missionId, const SdkParameters& parameters) {
  Append({{"call", "MissionStarted"},
          {"missionId", missionId},
          {"parameters", parameters.is_null() ? SdkParameters::object() : parameters}});
}

void JsonLinesPublisherSdk::MissionCompleted(const SdkParameters& parameters) {
  Append({{"call", "MissionCompleted"},
          {"parameters", parameters.is_null() ? SdkParameters::object() : parameters}});
}

void JsonLinesPublisherSdk::MiniLevelStarted(int miniLevelId, const SdkParameters& parameters) {
  Append({{"call", "MiniLevelStarted"},
          {"miniLevelId", miniLevelId},
          {"parameters", parameters.is_null() ? SdkParameters::object() : parameters}});
}

void JsonLinesPublisherSdk::MiniLevelCompleted() {
  Append({{"call", "MiniLevelCompleted"}});
}

}  // namespace burrow
