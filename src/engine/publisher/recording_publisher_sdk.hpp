#pragma once
// Remembers every call, for tests that check what the game reported.

#include <string>
#include <vector>

#include "engine/publisher/publisher_sdk.hpp"

namespace burrow {

class RecordingPublisherSdk final : public IPublisherSdk {
 public:
  struct Call {
    std::string kind;  // "Setup", "LogEvent", "SetUserProperties", "MissionStarted", ...
    std::string name;  // event name, or the id as text for progression calls
    nlohmann::ordered_json parameters;
  };

  void Setup() override { calls.push_back({"Setup", "", {}}); }
  void LogEvent(std::string_view name, const SdkParameters& parameters) override {
    calls.push_back({"LogEvent", std::string(name), parameters});
  }
  void SetUserProperties(const std::map<std::string, std::string>& properties) override {
    calls.push_back({"SetUserProperties", "", nlohmann::ordered_json(properties)});
  }
  void MissionStarted(int missionId, const SdkParameters& parameters) override {
    calls.push_back({"MissionStarted", std::to_string(missionId), parameters});
  }
  void MissionCompleted(const SdkParameters& parameters) override {
    calls.push_back({"MissionCompleted", "", parameters});
  }
  void MiniLevelStarted(int miniLevelId, const SdkParameters& parameters) override {
    calls.push_back({"MiniLevelStarted", std::to_string(miniLevelId), parameters});
  }
  void MiniLevelCompleted() override { calls.push_back({"MiniLevelCompleted", "", {}}); }

  std::vector<Call> calls;
};

}  // namespace burrow
