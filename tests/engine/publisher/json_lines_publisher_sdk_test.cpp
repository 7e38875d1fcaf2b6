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
  JsonLinesPublisherSdk sdk(dir.Path() / "data");
  sdk.Setup();
  sdk.LogEvent("level_up", SdkParameters{{"player_level", 2}, {"level", 2}});
  sdk.MiniLevelCompleted();

  std::ifstream in(sdk.path());
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["call"], "Setup");
  EXPECT_EQ(lines[1]["name"], "level_up");
  EXPECT_EQ(lines[1]["parameters"].dump(), R"({"player_level":2,"level":2})");
  EXPECT_EQ(lines[2]["call"], "MiniLevelCompleted");
}

TEST(PublisherSdkTest, InstalledSdkReceivesCallsAndSilentOneIsTheDefault) {
  PublisherSdk::Instance().Setup();  // nothing installed: harmless
  auto recording = std::make_unique<RecordingPublisherSdk>();
  auto* raw = recording.get();
  auto previous = PublisherSdk::Install(std::move(recording));
  PublisherSdk::Instance().MissionStarted(7, {});
  ASSERT_EQ(raw->calls.size(), 1u);
  EXPECT_EQ(raw->calls[0].kind, "MissionStarted");
  EXPECT_EQ(raw->calls[0].name, "7");
  PublisherSdk::Install(std::move(previous));
}

}  // namespace
}  // namespace burrow
