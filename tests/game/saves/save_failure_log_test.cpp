#include "game/saves/save_failure_log.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

using namespace std::chrono_literals;

const std::string FULL = "cannot write .vault.tmp: No space left on device";

std::string FirstLine(const std::string& key) {
  return "SaveSystem: could not save " + key + ": " + FULL +
         ". The game goes on and saves it again at its next change.";
}

std::string RepeatLine(const std::string& key, int count) {
  return "SaveSystem: could not save " + key + ": " + FULL + " (" + std::to_string(count) +
         " failures since the last message). The game goes on and saves it again at its next change.";
}

// A failure log on a clock the test moves by hand.
class SaveFailureLogTest : public ::testing::Test {
 protected:
  std::chrono::steady_clock::time_point now{};
  SaveFailureLog failures{[this] { return now; }};
  LogCapture log;
};

TEST_F(SaveFailureLogTest, AFullDiskGivesOneLineAKeyThenOnePerIntervalWithTheCount) {
  // Three seconds of a saver writing every few milliseconds, two keys failing.
  for (int i = 0; i < 1000; ++i) {
    failures.Failed("vault_resources", FULL);
    if (i % 10 == 0) failures.Failed("player_resources", FULL);
    failures.ReportDue();
    now += 3ms;
  }
  EXPECT_EQ(log.Messages(LogLevel::Error),
            (std::vector<std::string>{FirstLine("vault_resources"), FirstLine("player_resources")}));

  // Ten seconds after the first line, the next failure logs how many there were since.
  now += 7s;
  failures.Failed("vault_resources", FULL);
  EXPECT_EQ(log.Messages(LogLevel::Error).back(), RepeatLine("vault_resources", 1000));
  // A key no longer being saved still gets its count once its interval is over.
  failures.ReportDue();
  EXPECT_EQ(log.Messages(LogLevel::Error).back(), RepeatLine("player_resources", 99));
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
  failures.ReportDue();
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
}

TEST_F(SaveFailureLogTest, TheFirstWriteThatWorksAgainIsLoggedOnce) {
  for (int i = 0; i < 5; ++i) failures.Failed("gates_north", FULL);
  failures.Saved("gates_north");
  failures.Saved("gates_north");
  failures.Saved("quests_q_01");  // never failed: nothing to say
  EXPECT_EQ(log.Messages(LogLevel::Info),
            (std::vector<std::string>{"SaveSystem: gates_north is saved again after 5 failed writes."}));

  // Failing again once the interval is over is a first failure again.
  now += 10s;
  failures.ReportDue();
  failures.Failed("gates_north", FULL);
  failures.Saved("gates_north");
  EXPECT_EQ(log.Messages(LogLevel::Error),
            (std::vector<std::string>{FirstLine("gates_north"), FirstLine("gates_north")}));
  EXPECT_EQ(log.Messages(LogLevel::Info).back(),
            "SaveSystem: gates_north is saved again after 1 failed write.");
}

TEST_F(SaveFailureLogTest, AKeyThatFailsEveryOtherWriteStillGetsAtMostOneFailureLinePerInterval) {
  for (int i = 0; i < 300; ++i) {
    failures.Failed("farms_mill", FULL);
    failures.Saved("farms_mill");
    failures.ReportDue();
    now += 10ms;
  }
  // The first failure and its recovery; the healed failures after it wait for the next line.
  EXPECT_EQ(log.Entries().size(), 2u);
  now += 10s;
  failures.Failed("farms_mill", FULL);
  EXPECT_EQ(log.Messages(LogLevel::Error).back(), RepeatLine("farms_mill", 300));
}

}  // namespace
}  // namespace burrow
