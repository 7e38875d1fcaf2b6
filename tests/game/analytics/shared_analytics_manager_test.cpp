/*
 * Checks the shared analytics manager together with its delegate and adaptors, from a report down
 * to the event or SDK call it becomes. A report goes from the manager to the delegate, which adds
 * its global parameter, checks the cap and hands the same map to its adaptors, which add their
 * ids. Three things are covered besides the normal path: the parameter cap, calls made while no
 * delegate is set, and adaptors that throw. In those last two the manager logs and returns instead
 * of passing the problem to its caller. Initialize must come before any report that is meant to
 * arrive.
 */
#include "game/analytics/shared_analytics_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics_fakes.hpp"
#include "engine/log/log_capture.hpp"
#include "game/analytics/pomrik_analytics_adaptor.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::FakeAnalyticsAdaptor;

// Wraps one adaptor in the vector that Initialize takes. A braced list would not do, because its
// elements are copied and a unique_ptr can't be.
std::vector<std::unique_ptr<IPomrikAnalyticsAdaptor>> Adaptors(
    std::unique_ptr<IPomrikAnalyticsAdaptor> adaptor) {
  std::vector<std::unique_ptr<IPomrikAnalyticsAdaptor>> adaptors;
  adaptors.push_back(std::move(adaptor));
  return adaptors;
}

// ---- The parameter cap ----

struct CapCase {
  std::string what;
  std::vector<std::pair<std::string, int32_t>> registrations;  // in order; the game adaptor comes first
  int32_t cap;
  // The driver that set the cap in force, which need not be the one registered last.
  std::string limitingDriver;
};

class ParameterCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(ParameterCapTest, TheSmallestCapEverRegisteredHolds) {
  BasePomrikAnalyticsDelegate delegate;
  // The game adaptor brings the starting cap of 15, which the cases then lower or leave alone.
  delegate.RegisterAdaptor(std::string(PomrikAnalyticsAdaptor::DRIVER_NAME),
                           std::make_unique<PomrikAnalyticsAdaptor>());
  for (const auto& [name, cap] : GetParam().registrations) {
    // The registration name and the driver name are the same here, so a repeated name replaces the
    // earlier adaptor.
    delegate.RegisterAdaptor(name, std::make_unique<FakeAnalyticsAdaptor>(name, cap));
  }
  EXPECT_EQ(delegate.ParameterCap(), GetParam().cap);
  EXPECT_EQ(delegate.ParameterLimitingDriverName(), GetParam().limitingDriver);
}

// In the third case the cap goes from 15 to 10 with the first "Small" and stays at 10 when a
// "Small" of 20 replaces it: the cap follows the smallest value seen, not the adaptors still
// registered. The fourth offers 40 against 15 and changes neither the cap nor the driver's name.
INSTANTIATE_TEST_SUITE_P(
    Registrations, ParameterCapTest,
    ::testing::Values(CapCase{"the game adaptor alone", {}, 15, "PomrikAnalytics"},
                      CapCase{"a cap 10 adaptor lowers it", {{"Small", 10}}, 10, "Small"},
                      CapCase{"replaced by cap 20 it stays 10", {{"Small", 10}, {"Small", 20}}, 10, "Small"},
                      CapCase{"a larger cap never raises it", {{"Large", 40}}, 15, "PomrikAnalytics"}),
    test::NameFromWhat{});

TEST(ParameterCapTest, ReplacingAnAdaptorKeepsOneUnderItsName) {
  // Two separate logs show which adaptor got the event. They are declared before the delegate
  // because the adaptors keep plain pointers to them.
  std::vector<FakeAnalyticsAdaptor::Event> first, second;
  BasePomrikAnalyticsDelegate delegate;
  delegate.RegisterAdaptor("Fake", std::make_unique<FakeAnalyticsAdaptor>("Fake", 30, &first));
  delegate.RegisterAdaptor("Fake", std::make_unique<FakeAnalyticsAdaptor>("Fake", 30, &second));
  delegate.LogLevelUp(2, {});
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.size(), 1u);
}

struct CountCase {
  std::string what;
  // The number of parameters the caller passes, before the delegate adds its own.
  int ownParameters;
  bool sent;
};

class ParameterCountTest : public ::testing::TestWithParam<CountCase> {
 protected:
  // No delegate is given, so the manager makes a base one. That is why these events carry "cl_ver"
  // and no player level.
  void SetUp() override { manager.Initialize(Adaptors(std::make_unique<PomrikAnalyticsAdaptor>())); }
  // Declared first, so it already listens when SetUp initialises the manager; the check for no
  // errors therefore covers Initialize too.
  LogCapture log;
  test::ScopedRecordingSdk sdk;
  SharedAnalyticsManager manager;
};

// The base delegate adds "cl_ver" to what the event brings: one parameter beyond the caller's.
TEST_P(ParameterCountTest, AnEventOverTheCapIsRefusedAndLogged) {
  AnalyticsParameters own = AnalyticsParameters::object();
  // Gives distinct keys, p0, p1 and so on, because a repeated key would overwrite its value and
  // leave the map too small.
  for (int i = 0; i < GetParam().ownParameters; ++i) own["p" + std::to_string(i)] = i;
  // With 14 own parameters the delegate counts 14 + 1 = 15, which is within the cap. With 15 it
  // counts 16 and throws, and the manager catches that.
  manager.LogLevelUp(4, own);
  if (GetParam().sent) {
    // The adaptor's "level" is added after the count is checked, so an accepted event may leave
    // with more than the cap: 14 own parameters arrive as 16.
    ASSERT_EQ(sdk.Calls().size(), 1u);
    // the caller's, "cl_ver", then the adaptor's "level"
    EXPECT_EQ(sdk.Calls()[0].parameters.size(), static_cast<size_t>(GetParam().ownParameters) + 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  } else {
    EXPECT_TRUE(sdk.Calls().empty());
    // A failure gives two error lines in this order: what the manager was doing, with the level 4,
    // and then the text of the exception.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "SharedAnalyticsManager: Exception logging level up event 4",
                  "Exceeded parameter cap for event: LevelUp of 15 set by driver: PomrikAnalytics"}));
  }
}

// The last two cases stand on either side of the limit: a total equal to the cap passes, and one
// more is refused.
INSTANTIATE_TEST_SUITE_P(Counts, ParameterCountTest,
                         ::testing::Values(CountCase{"no own parameters", 0, true},
                                           CountCase{"14 own and the global one make 15", 14, true},
                                           CountCase{"15 own and the global one make 16", 15, false}),
                         test::NameFromWhat{});

// ---- What reaches the publisher SDK ----

struct SdkCase {
  std::string what;
  std::function<void(SharedAnalyticsManager&)> report;
  std::string kind;
  // For the mission and mini mission starts this is the id as text; for the two completions it is
  // empty.
  std::string name;
  // Compared as text, so the order of the keys counts too: what the delegate adds comes before
  // what the adaptor adds.
  std::string parameters;  // dumped
};

class PublisherCallsTest : public ::testing::TestWithParam<SdkCase> {};

TEST_P(PublisherCallsTest, EachReportBecomesItsSdkCall) {
  // Declared before the manager so that it outlives it, and installed before the report is made.
  test::ScopedRecordingSdk sdk;
  SharedAnalyticsManager manager;
  manager.Initialize(Adaptors(std::make_unique<PomrikAnalyticsAdaptor>()));
  GetParam().report(manager);
  // Exactly one call is expected, which in the user id case also proves that SetUserId sent
  // nothing.
  ASSERT_EQ(sdk.Calls().size(), 1u);
  EXPECT_EQ(sdk.Calls()[0].kind, GetParam().kind);
  EXPECT_EQ(sdk.Calls()[0].name, GetParam().name);
  EXPECT_EQ(sdk.Calls()[0].parameters.dump(), GetParam().parameters);
}

// The two mini mission reports differ: the start passes its parameters on, while the completion
// arrives without any and dumps as "null". For a mini mission start the name is the second
// argument, so (2, 4) gives "4" and the mission's 2 does not appear.
INSTANTIATE_TEST_SUITE_P(
    Reports, PublisherCallsTest,
    ::testing::Values(SdkCase{"level up", [](SharedAnalyticsManager& m) { m.LogLevelUp(3); }, "LogEvent",
                              "level_up", R"({"cl_ver":"0.1.0","level":3})"},
                      SdkCase{"mission begin", [](SharedAnalyticsManager& m) { m.LogMissionBegin(2); },
                              "MissionStarted", "2", R"({"cl_ver":"0.1.0"})"},
                      SdkCase{"mission complete", [](SharedAnalyticsManager& m) { m.LogMissionComplete(2); },
                              "MissionCompleted", "", R"({"cl_ver":"0.1.0"})"},
                      SdkCase{"mini mission begin",
                              [](SharedAnalyticsManager& m) { m.LogMiniMissionBegin(2, 4); },
                              "MiniLevelStarted", "4", R"({"cl_ver":"0.1.0"})"},
                      SdkCase{"mini mission complete",
                              [](SharedAnalyticsManager& m) { m.LogMiniMissionComplete(2, 4); },
                              "MiniLevelCompleted", "", "null"},
                      SdkCase{"user id is kept, not sent",
                              [](SharedAnalyticsManager& m) {
                                m.SetUserId("a-b");
                                m.LogLevelUp(2);
                              },
                              "LogEvent", "level_up", R"({"cl_ver":"0.1.0","level":2})"}),
    test::NameFromWhat{});

TEST(BaseAdaptorTest, ReportsBecomeNamedEventsWithTheirIds) {
  std::vector<FakeAnalyticsAdaptor::Event> events;
  // The fake overrides the driver name, the cap and LogEvent, so the event names and ids checked
  // below come from the base class.
  FakeAnalyticsAdaptor adaptor("Fake", 30, &events);
  AnalyticsParameters none;
  adaptor.SetUserId("u1");
  adaptor.LogMissionBegin(1, none);
  AnalyticsParameters more = AnalyticsParameters::object();
  adaptor.LogMiniMissionComplete(1, 3, more);
  adaptor.LogError("save", none);
  // Three events for four calls: setting the user id logs nothing.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "mission_started");
  // The fake stores a copy of the parameters, so this event stays as it was even though the same
  // map is passed again to LogError.
  EXPECT_EQ(events[0].parameters.dump(), R"({"mission_id":1})");
  EXPECT_EQ(events[1].name, "mini_mission_completed");
  EXPECT_EQ(events[1].parameters.dump(), R"({"mission_id":1,"mini_mission_id":3})");
  EXPECT_EQ(events[2].name, "error_save");
  // The id is kept in two places, as the user id and as the property "user_id", and both must
  // agree.
  EXPECT_EQ(adaptor.UserId(), "u1");
  EXPECT_EQ(adaptor.UserProperties().at("user_id"), "u1");
}

TEST(DelegateTest, OneParametersMapIsHandedToEveryAdaptorInTurn) {
  // Both adaptors write to this one vector, so two entries mean that each of them was called once.
  std::vector<FakeAnalyticsAdaptor::Event> events;
  BasePomrikAnalyticsDelegate delegate;
  delegate.RegisterAdaptor("A", std::make_unique<FakeAnalyticsAdaptor>("A", 30, &events));
  delegate.RegisterAdaptor("B", std::make_unique<FakeAnalyticsAdaptor>("B", 30, &events));
  AnalyticsParameters given = AnalyticsParameters::object();
  given["where"] = "vault";
  delegate.LogMiniMissionBegin(1, 2, given);
  ASSERT_EQ(events.size(), 2u);
  // The keys show the path of the map: the caller's "where", then the delegate's "cl_ver", then
  // the two ids from the adaptor. The second event is equal, so passing through another adaptor
  // doubles nothing.
  EXPECT_EQ(events[0].parameters.dump(),
            R"({"where":"vault","cl_ver":"0.1.0","mission_id":1,"mini_mission_id":2})");
  EXPECT_EQ(events[1].parameters, events[0].parameters);
}

// ---- Before Initialize, and failures ----

struct CallCase {
  std::string what;
  std::function<void(SharedAnalyticsManager&)> report;
};

class UninitialisedManagerTest : public ::testing::TestWithParam<CallCase> {};

// The recording SDK is installed although nothing should reach it, so that a stray call would be
// seen.
TEST_P(UninitialisedManagerTest, EveryCallWarnsOnceAndSendsNothing) {
  test::ScopedRecordingSdk sdk;
  SharedAnalyticsManager manager;
  LogCapture log;
  GetParam().report(manager);
  EXPECT_TRUE(sdk.Calls().empty());
  EXPECT_EQ(
      log.Messages(LogLevel::Warning),
      std::vector<std::string>{"SharedAnalyticsManager - Analytics Delegate not set! Cannot record event."});
}

// The same after the level that initialised it ended.
TEST_P(UninitialisedManagerTest, AfterUninitializeEveryCallOnlyWarns) {
  test::ScopedRecordingSdk sdk;
  SharedAnalyticsManager manager;
  manager.Initialize(Adaptors(std::make_unique<PomrikAnalyticsAdaptor>()));
  manager.Uninitialize();
  // Created after Uninitialize, so the count below belongs to the reported call alone.
  LogCapture log;
  GetParam().report(manager);
  EXPECT_TRUE(sdk.Calls().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(manager.Delegate(), nullptr);
}

// The seven calls run through both tests above, which makes fourteen tests. A new call on the
// manager that needs the delegate belongs in this list.
INSTANTIATE_TEST_SUITE_P(
    Calls, UninitialisedManagerTest,
    ::testing::Values(
        CallCase{"set debug mode", [](SharedAnalyticsManager& m) { m.SetDebugMode(true); }},
        CallCase{"set user id", [](SharedAnalyticsManager& m) { m.SetUserId("u"); }},
        CallCase{"level up", [](SharedAnalyticsManager& m) { m.LogLevelUp(2); }},
        CallCase{"mission begin", [](SharedAnalyticsManager& m) { m.LogMissionBegin(1); }},
        CallCase{"mission complete", [](SharedAnalyticsManager& m) { m.LogMissionComplete(1); }},
        CallCase{"mini mission begin", [](SharedAnalyticsManager& m) { m.LogMiniMissionBegin(1, 1); }},
        CallCase{"mini mission complete", [](SharedAnalyticsManager& m) { m.LogMiniMissionComplete(1, 1); }}),
    test::NameFromWhat{});

struct FailureCase {
  std::string what;
  std::function<void(SharedAnalyticsManager&)> report;
  // The manager's own line; the exception's text follows it as a second line and is the same in
  // every case.
  std::string message;
};

class FailingAdaptorTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingAdaptorTest, TheManagerLogsTheFailureAndGoesOn) {
  auto adaptor = std::make_unique<FakeAnalyticsAdaptor>("Fake", 30);
  // Has to be set before the adaptor is moved into the manager, since the local pointer is empty
  // afterwards.
  adaptor->throws = true;
  SharedAnalyticsManager manager;
  manager.Initialize(Adaptors(std::move(adaptor)));
  LogCapture log;
  // The fake throws from LogEvent, below the base adaptor and the delegate, and the exception must
  // stop in the manager: one that got out would fail the test here.
  GetParam().report(manager);
  EXPECT_EQ(log.Messages(LogLevel::Error),
            (std::vector<std::string>{GetParam().message, "back end is down"}));
}

// The messages are compared in full, and their details differ: the mission begin line names no
// mission, while the completion line ends with its number.
INSTANTIATE_TEST_SUITE_P(
    Reports, FailingAdaptorTest,
    ::testing::Values(FailureCase{"level up", [](SharedAnalyticsManager& m) { m.LogLevelUp(7); },
                                  "SharedAnalyticsManager: Exception logging level up event 7"},
                      FailureCase{"mission begin", [](SharedAnalyticsManager& m) { m.LogMissionBegin(2); },
                                  "SharedAnalyticsManager: Exception logging mission begin"},
                      FailureCase{"mission complete",
                                  [](SharedAnalyticsManager& m) { m.LogMissionComplete(2); },
                                  "SharedAnalyticsManager: Exception logging mission complete 2"},
                      FailureCase{"mini mission begin",
                                  [](SharedAnalyticsManager& m) { m.LogMiniMissionBegin(2, 3); },
                                  "SharedAnalyticsManager: Exception logging mini mission start 2 - 3"},
                      FailureCase{"mini mission complete",
                                  [](SharedAnalyticsManager& m) { m.LogMiniMissionComplete(2, 3); },
                                  "SharedAnalyticsManager: Exception logging mini mission complete 2 - 3"}),
    test::NameFromWhat{});

TEST(SharedAnalyticsManagerTest, InitializeWithoutADelegateMakesABaseOneWithDebugOff) {
  SharedAnalyticsManager manager;
  // An empty adaptor list is enough to count as initialised, since it is the delegate that matters
  // and one is made here.
  manager.Initialize({});
  ASSERT_NE(manager.Delegate(), nullptr);
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_FALSE(manager.Delegate()->IsInDebugMode());
  manager.SetDebugMode(true);
  EXPECT_TRUE(manager.Delegate()->IsInDebugMode());
}

}  // namespace
}  // namespace burrow
