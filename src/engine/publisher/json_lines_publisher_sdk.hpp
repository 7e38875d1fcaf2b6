#pragma once
// The desktop stand-in for the publisher's SDK: appends one JSON object per call to analytics.jsonl in
// the data folder and logs it at debug level, so a run's analytics can be read back afterwards.

#include <filesystem>

#include "engine/publisher/publisher_sdk.hpp"

namespace burrow {

class JsonLinesPublisherSdk final : public IPublisherSdk {
 public:
  // `folder` is created when missing; a file that cannot be written is reported once and calls go on
  // being logged.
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

  std::filesystem::path _path;
  bool _reportedFailure = false;
};

}  // namespace burrow
