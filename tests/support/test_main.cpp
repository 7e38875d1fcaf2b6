// The main of every test executable: the console shows warnings and errors only, so test output
// stays readable; tests that check messages attach a LogCapture.
#include <gtest/gtest.h>

#include "engine/log/debug.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  burrow::Debug::SetConsoleLevel(burrow::LogLevel::Error);
  return RUN_ALL_TESTS();
}
