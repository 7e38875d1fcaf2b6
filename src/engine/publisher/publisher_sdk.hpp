#pragma once
// The publisher's mobile SDK as the game sees it: a set-up call, analytics events, user properties
// and four progression calls. The shipped implementation writes what it is told to a JSON-lines file;
// tests install a recording fake. One SDK is installed per process (the game reaches it from
// anywhere, as with a vendor's static SDK).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace burrow {

// Parameters of one call: name to number or text, in the order given.
using SdkParameters = nlohmann::ordered_json;

class IPublisherSdk {
 public:
  virtual ~IPublisherSdk() = default;
  virtual void Setup() = 0;
  virtual void LogEvent(std::string_view name, const SdkParameters& parameters) = 0;
  virtual void SetUserProperties(const std::map<std::string, std::string>& properties) = 0;
  virtual void MissionStarted(int missionId, const SdkParameters& parameters) = 0;
  virtual void MissionCompleted(const SdkParameters& parameters) = 0;
  virtual void MiniLevelStarted(int miniLevelId, const SdkParameters& parameters) = 0;
  virtual void MiniLevelCompleted() = 0;
};

class PublisherSdk {
 public:
  // The installed SDK; a silent one when none was installed, so calls are always safe.
  static IPublisherSdk& Instance();
  // Installs an SDK (null: back to the silent one) and returns the previous one.
  static std::unique_ptr<IPublisherSdk> Install(std::unique_ptr<IPublisherSdk> sdk);
};

}  // namespace burrow
