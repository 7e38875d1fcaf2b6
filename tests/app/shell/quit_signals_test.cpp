#ifndef BURROW_APP_ABSENT
#include "app/shell/quit_signals.hpp"

#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

namespace burrow {
namespace {

// Each case runs in a child (death tests fork), so the handlers never touch the test runner.
class QuitSignalsTest : public ::testing::TestWithParam<int> {};

// The first signal is a request the frame loop answers; the process lives on to quit cleanly. The
// same signal echoed at once (a process group signalled after the program) is that request again;
// one that comes later is a second request and ends the process at once.
TEST_P(QuitSignalsTest, FirstSignalAsksSecondEndsAtOnce) {
  const int signal = GetParam();
  EXPECT_EXIT(
      {
        QuitSignals::Install();
        if (QuitSignals::Requested()) _exit(10);
        raise(signal);
        if (!QuitSignals::Requested() || QuitSignals::Signal() != signal) _exit(11);
        raise(signal);
        if (!QuitSignals::Requested()) _exit(12);
        usleep((QuitSignals::kRepeatWindowMs + 50) * 1000);
        raise(signal);
        _exit(13);  // the second request should not come back here
      },
      ::testing::ExitedWithCode(128 + signal), "");
}

// A different signal is a different request, however soon it comes.
TEST(QuitSignalsRequestTest, OtherSignalEndsAtOnce) {
  EXPECT_EXIT(
      {
        QuitSignals::Install();
        raise(SIGTERM);
        raise(SIGINT);
        _exit(1);
      },
      ::testing::ExitedWithCode(128 + SIGINT), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           switch (info.param) {
                             case SIGTERM:
                               return std::string("Term");
                             case SIGINT:
                               return std::string("Int");
                             default:
                               return std::string("Hup");
                           }
                         });

TEST(QuitSignalsRequestTest, NamesTheSignalThatAsked) {
  EXPECT_EXIT(
      {
        QuitSignals::Install();
        raise(SIGHUP);
        _exit(std::string(QuitSignals::SignalName()) == "SIGHUP" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// `nohup burrow` ignores hang-ups on purpose; the game keeps playing through one.
TEST(QuitSignalsRequestTest, IgnoredSignalStaysIgnored) {
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        QuitSignals::Install();
        raise(SIGHUP);
        raise(SIGHUP);
        _exit(QuitSignals::Requested() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace burrow
#endif
