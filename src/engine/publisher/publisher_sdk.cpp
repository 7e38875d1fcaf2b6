/*
 * Holds the process's one SDK in a function-local static and falls back to a do-nothing object
 * while that slot is empty.
 */
#include "engine/publisher/publisher_sdk.hpp"

namespace burrow {
namespace {

class SilentPublisherSdk final : public IPublisherSdk {
 public:
  void Setup() override {}
  void LogEvent(std::string_view, const SdkParameters&) override {}
  void SetUserProperties(const std::map<std::string, std::string>&) override {}
  void MissionStarted(int, const SdkParameters&) override {}
  void MissionCompleted(const SdkParameters&) override {}
  void MiniLevelStarted(int, const SdkParameters&) override {}
  void MiniLevelCompleted() override {}
};

// Constructed on first use, so a call made during another file's static initialisation still finds
// a valid slot.
std::unique_ptr<IPublisherSdk>& Installed() {
  static std::unique_ptr<IPublisherSdk> installed;
  return installed;
}

}  // namespace

IPublisherSdk& PublisherSdk::Instance() {
  static SilentPublisherSdk silent;
  auto& installed = Installed();
  return installed ? *installed : static_cast<IPublisherSdk&>(silent);
}

std::unique_ptr<IPublisherSdk> PublisherSdk::Install(std::unique_ptr<IPublisherSdk> sdk) {
  // Moved out first so the assignment does not destroy it: references from Instance() stay good
  // only while the caller keeps the returned pointer.
  auto previous = std::move(Installed());
  Installed() = std::move(sdk);
  return previous;
}

}  // namespace burrow
