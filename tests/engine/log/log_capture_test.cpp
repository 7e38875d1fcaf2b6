/*
 * Checks that a log capture records messages with their level while it exists, and that rich-text
 * tags are turned into console output.
 */
#include <gtest/gtest.h>

#include "engine/log/debug.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

TEST(LogCaptureTest, RecordsLevelAndTextUntilDestroyed) {
  {
    // The inner block ends this capture's life before the next one is made.
    LogCapture capture;
    Debug::Log("hello");
    Debug::LogWarningF("careful {0}", 3);
    Debug::LogError("boom");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "careful 3"));
    // Level and text must match in the same entry; the text alone is not enough.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "careful 3"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    capture.Clear();
    EXPECT_EQ(capture.Entries().size(), 0u);
  }
  // A new capture starts empty and does not see messages logged before it.
  LogCapture later;
  EXPECT_TRUE(later.Entries().empty());
}

}  // namespace
}  // namespace burrow

#include "engine/log/rich_text.hpp"

namespace burrow {
namespace {

// "a<b " and "x < y" hold a bare less-than sign that opens no known tag, so it must stay in the
// text.
TEST(RichTextTest, ColourTagsBecomeEscapesOnATerminalAndVanishElsewhere) {
  const std::string message = "<color=yellow>LevelController: configs init in 3 ms</color> a<b <b>bold</b>";
  EXPECT_EQ(RichTextForConsole(message, false), "LevelController: configs init in 3 ms a<b bold");
  // 33 selects yellow and 39 restores the default text colour. The bold tags vanish here too,
  // without an escape.
  EXPECT_EQ(RichTextForConsole(message, true),
            "\x1b[33mLevelController: configs init in 3 ms\x1b[39m a<b bold");
  EXPECT_EQ(RichTextForConsole("x < y", false), "x < y");
}

}  // namespace
}  // namespace burrow
