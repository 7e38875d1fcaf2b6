#pragma once
// Stand-ins for the analytics tests: a back end with any name and cap that remembers what reached
// it, and a publisher SDK installed for one test.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/publisher/publisher_sdk.hpp"
#include "engine/publisher/recording_publisher_sdk.hpp"
#include "game/analytics/base_pomrik_analytics_adaptor.hpp"

namespace burrow::test {

class FakeAnalyticsAdaptor final : public BasePomrikAnalyticsAdaptor {
 public:
  struct Event {
    std::string name;
    AnalyticsParameters parameters;
  };

  FakeAnalyticsAdaptor(std::string name, int32_t cap, std::vector<Event>* events = nullptr)
      : _name(std::move(name)), _cap(cap), _events(events) {}

  std::string_view GetDriverName() const override { return _name; }
  int32_t GetParameterCap() const override { return _cap; }
  void LogEvent(std::string_view eventName, AnalyticsParameters& parameters) override {
    if (throws) throw std::runtime_error("back end is down");
    if (_events != nullptr) _events->push_back({std::string(eventName), parameters});
  }

  bool throws = false;

 private:
  std::string _name;
  int32_t _cap;
  std::vector<Event>* _events;
};

// Installs a recording SDK for the life of the object and puts the previous one back.
class ScopedRecordingSdk {
 public:
  ScopedRecordingSdk() {
    auto sdk = std::make_unique<RecordingPublisherSdk>();
    _sdk = sdk.get();
    _previous = PublisherSdk::Install(std::move(sdk));
  }
  ~ScopedRecordingSdk() { PublisherSdk::Install(std::move(_previous)); }
  ScopedRecordingSdk(const ScopedRecordingSdk&) = delete;
  ScopedRecordingSdk& operator=(const ScopedRecordingSdk&) = delete;

  std::vector<RecordingPublisherSdk::Call>& Calls() { return _sdk->calls; }

 private:
  RecordingPublisherSdk* _sdk;
  std::unique_ptr<IPublisherSdk> _previous;
};

}  // namespace burrow::test
