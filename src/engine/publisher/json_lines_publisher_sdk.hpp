#pragma once
// The desktop stand-in for the publisher's SDK: appends one JSON object per call to analytics.jsonl in
// the data folder and logs it at debug level, so a run's analytics can be read back afterwards. The
// file stays open for the SDK's life (opening it per call cost several times the write itself) and
// every line is flushed at once, so a crash loses nothing already reported.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/publisher/publisher_sdk.hpp"

namespace burrow {

class JsonLinesPublisherSdk final : public IPublisherSdk {
 public:
  // `folder` is created when missing; a file that cannot be written is reported once, calls go on
  // being logged, and each later call tries the file again.
  explicit JsonLinesPublisherSdk(std::filesystem::path folder);

  void Setup() override;
  void LogEvent(std::string_view name, const SdkParameters& parameters) override;
  void SetUserProperties(const std::map<std::string, std::string>& properties) override;
  void MissionStarted(int missionId, const SdkParameters& parameters) override;
  void MissionCompleted(const SdkParameters& parameters) override;
  void MiniLevelStarted(int miniLevelId, const SdkParameters& parameters) override;
  void MiniLevelCompleted() override;

  const std::filesystem::path& path() const { return _path; }

 private:
  void Append(nlohmann::ordered_json line);
  // `head` is the line's opening up to its last member before "parameters".
  void AppendWithParameters(std::string_view head, const SdkParameters& parameters);
  void Write(std::string_view text);

  std::filesystem::path _path;
  std::ofstream _out;
  std::string _line;  // reused, so a steady stream of calls does not allocate its text each time
  bool _reportedFailure = false;
};

}  // namespace burrow
