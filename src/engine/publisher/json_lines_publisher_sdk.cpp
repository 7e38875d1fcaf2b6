/*
 * Turns each SDK call into one line of JSON text, and all of them leave through Write. Calls
 * without a parameter map build a small object that Append serialises. The others hand
 * AppendWithParameters an object left open, and it splices in the map's text and adds the closing
 * brace.
 */
#include "engine/publisher/json_lines_publisher_sdk.hpp"

#include <system_error>

#include "engine/log/debug.hpp"

namespace burrow {

JsonLinesPublisherSdk::JsonLinesPublisherSdk(std::filesystem::path folder)
    : _path(folder / "analytics.jsonl") {
  // The error_code overload keeps a failed creation from throwing; the failure then surfaces when
  // Write cannot open the file.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
}

void JsonLinesPublisherSdk::Append(nlohmann::ordered_json line) {
  Write(line.dump());
}

void JsonLinesPublisherSdk::Write(std::string_view text) {
  Debug::LogDebug("Publisher SDK: " + std::string(text));
  // True on the first call and after a failed write, so the file is opened lazily and retried.
  // close() sets failbit on a stream that is not open, hence clear() after it.
  if (!_out.is_open() || !_out.good()) {
    _out.close();
    _out.clear();
    _out.open(_path, std::ios::app | std::ios::binary);
  }
  if (_out) {
    _out << text << '\n';
    _out.flush();
  }
  // Checked after the flush, because a buffered write may only fail there.
  if (!_out.good() && !_reportedFailure) {
    _reportedFailure = true;
    Debug::LogWarningF("Publisher SDK: can't write '{0}'; analytics go to the log only", _path.string());
  }
}

// The calls that carry parameters write them as they are: wrapping them in a new JSON object first
// copied the whole map and cost more than the write.
void JsonLinesPublisherSdk::AppendWithParameters(std::string_view head, const SdkParameters& parameters) {
  _line.assign(head);
  _line += ",\"parameters\":";
  // A null value would dump as "null"; "{}" keeps the member an object.
  _line += parameters.is_null() ? std::string("{}") : parameters.dump();
  _line += '}';
  Write(_line);
}

void JsonLinesPublisherSdk::Setup() {
  Append({{"call", "Setup"}});
}

void JsonLinesPublisherSdk::LogEvent(std::string_view name, const SdkParameters& parameters) {
  // Dumping the name adds its quotes and escapes, so a"b is written as "a\"b".
  AppendWithParameters("{\"call\":\"LogEvent\",\"name\":" + SdkParameters(name).dump(), parameters);
}

void JsonLinesPublisherSdk::SetUserProperties(const std::map<std::string, std::string>& properties) {
  Append({{"call", "SetUserProperties"}, {"properties", properties}});
}

void JsonLinesPublisherSdk::MissionStarted(int missionId, const SdkParameters& parameters) {
  AppendWithParameters("{\"call\":\"MissionStarted\",\"missionId\":" + std::to_string(missionId), parameters);
}

void JsonLinesPublisherSdk::MissionCompleted(const SdkParameters& parameters) {
  AppendWithParameters("{\"call\":\"MissionCompleted\"", parameters);
}

void JsonLinesPublisherSdk::MiniLevelStarted(int miniLevelId, const SdkParameters& parameters) {
  AppendWithParameters("{\"call\":\"MiniLevelStarted\",\"miniLevelId\":" + std::to_string(miniLevelId),
                       parameters);
}

void JsonLinesPublisherSdk::MiniLevelCompleted() {
  Append({{"call", "MiniLevelCompleted"}});
}

}  // namespace burrow
