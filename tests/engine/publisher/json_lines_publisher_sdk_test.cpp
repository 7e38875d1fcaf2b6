/*
 * Checks that calls on the JSON-lines SDK come out as one JSON object per line, in call order, and
 * that the SDK reached through the global instance can be swapped. The file tests build an SDK on
 * a temporary folder, make calls and read the file back, either parsed or as raw text. The swap
 * test changes process-wide state, so it ends by putting back what it found.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/publisher/json_lines_publisher_sdk.hpp"
#include "engine/publisher/recording_publisher_sdk.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

TEST(PublisherSdkTest, JsonLinesWritesOneObjectPerCallInOrder) {
  test::TempDir dir;
  // The test does not create the "data" folder, so the SDK has to, before its file can be opened
  // there.
  JsonLinesPublisherSdk sdk(dir.Path() / "data");
  sdk.Setup();
  sdk.LogEvent("level_up", SdkParameters{{"player_level", 2}, {"level", 2}});
  sdk.MiniLevelCompleted();

  std::ifstream in(sdk.path());
  std::vector<nlohmann::ordered_json> lines;
  // parse throws on a line that is not one whole JSON value, so split or merged lines fail here.
  // The ordered type keeps keys as written, which the dump below depends on.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["call"], "Setup");
  EXPECT_EQ(lines[1]["name"], "level_up");
  // Parameters keep the order of the call: sorted keys would put "level" before "player_level".
  EXPECT_EQ(lines[1]["parameters"].dump(), R"({"player_level":2,"level":2})");
  EXPECT_EQ(lines[2]["call"], "MiniLevelCompleted");
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every call's exact line, read while the SDK is still alive (the file stays open, each line is
// flushed as it is written).
TEST(PublisherSdkTest, JsonLinesWritesEachCallAsItsExactLineAtOnce) {
  test::TempDir dir;
  JsonLinesPublisherSdk sdk(dir.Path());
  const SdkParameters level{{"player_level", 1}};
  sdk.LogEvent("level_up", SdkParameters{{"player_level", 2}, {"level", 2}});
  // Quotes in a name have to be escaped, and empty parameters are still written, as {}.
  sdk.LogEvent("say \"hi\"", {});
  sdk.MissionStarted(1, level);
  sdk.MissionCompleted(level);
  sdk.MiniLevelStarted(3, {});
  sdk.MiniLevelCompleted();
  sdk.SetUserProperties({{"user_id", "u1"}});
  EXPECT_EQ(Lines(sdk.path()),
            (std::vector<std::string>{
                R"({"call":"LogEvent","name":"level_up","parameters":{"player_level":2,"level":2}})",
                R"({"call":"LogEvent","name":"say \"hi\"","parameters":{}})",
                R"({"call":"MissionStarted","missionId":1,"parameters":{"player_level":1}})",
                R"({"call":"MissionCompleted","parameters":{"player_level":1}})",
                R"({"call":"MiniLevelStarted","miniLevelId":3,"parameters":{}})",
                R"({"call":"MiniLevelCompleted"})",
                R"({"call":"SetUserProperties","properties":{"user_id":"u1"}})"}));
}

// A second SDK on the same folder (the next run) adds to what the first wrote.
TEST(PublisherSdkTest, JsonLinesAppendsToAnEarlierRunsFile) {
  test::TempDir dir;
  // The temporary SDK is destroyed at the end of the statement, so the first run is over before
  // the second SDK opens the file.
  JsonLinesPublisherSdk(dir.Path()).MiniLevelCompleted();
  JsonLinesPublisherSdk(dir.Path()).Setup();
  EXPECT_EQ(Lines(dir.Path() / "analytics.jsonl"),
            (std::vector<std::string>{R"({"call":"MiniLevelCompleted"})", R"({"call":"Setup"})"}));
}

TEST(PublisherSdkTest, InstalledSdkReceivesCallsAndSilentOneIsTheDefault) {
  PublisherSdk::Instance().Setup();  // nothing installed: harmless
  auto recording = std::make_unique<RecordingPublisherSdk>();
  auto* raw = recording.get();
  // Install takes ownership and hands back the SDK it replaces; raw stays usable only as long as
  // the recorder is installed.
  auto previous = PublisherSdk::Install(std::move(recording));
  PublisherSdk::Instance().MissionStarted(7, {});
  ASSERT_EQ(raw->calls.size(), 1u);
  EXPECT_EQ(raw->calls[0].kind, "MissionStarted");
  EXPECT_EQ(raw->calls[0].name, "7");
  // Without this, later tests in the same process would go on reporting to the recorder.
  PublisherSdk::Install(std::move(previous));
}

}  // namespace
}  // namespace burrow
