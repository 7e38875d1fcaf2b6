/*
 * Breaks the shared test level in one place at a time and checks how much of the player still
 * works. Each test edits the level text, writes it to a temporary file, loads it and runs three
 * frames, then reads the captured log and the player manager's state. The level itself must still
 * load; the damage shows up as a logged error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "player_level_fixture.hpp"

namespace burrow::test {
namespace {

// The test level with one text replaced.
std::string LevelWith(const std::string& from, const std::string& to) {
  // Replaces only the first match. A text that is not found fails the test but leaves the level
  // whole, since replace at npos would throw.
  std::string text = PLAYER_LEVEL;
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class PlayerSceneFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { PersistentData::SetRoot(dir.Path()); }
  void TearDown() override {
    engine.Quit();
    PersistentData::SetRoot({});
  }
  PlayerManager& Load(const std::string& text) {
    const auto file = dir.Path() / "faulty.json";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // LoadLevel opens the file.
    std::ofstream(file) << text;
    EXPECT_TRUE(LoadLevel(engine, file.string()).loaded);
    engine.Run(3, FRAME);
    return *engine.scene().FindObjectOfType<PlayerManager>();
  }
  bool Logged(LogLevel level, const std::string& part) {
    for (const std::string& message : log.Messages(level)) {
      if (message.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Declared first and so destroyed last: the directory outlives the engine that stores its data
  // there.
  TempDir dir;
  LogCapture log;
  Engine engine;
};

TEST_F(PlayerSceneFaultsTest, AWormFieldNamingSomethingElseIsReportedAndThePlayerStaysInert) {
  PlayerManager& manager =
      Load(LevelWith(R"("_wormController": "Worm")", R"("_wormController": "CameraRig")"));
  EXPECT_TRUE(Logged(LogLevel::Error, "PlayerManager 'PlayerManager': field _wormController"));
  EXPECT_FALSE(manager.IsActiveManager());
  // The stick is held fully forward for 30 frames, yet the hero must not leave its start by any
  // amount.
  PlayerInput::Get(engine).joystick().SetHeldAxes({0.0f, 1.0f}, true);
  engine.Run(30, FRAME);
  EXPECT_EQ(manager.GetHeroController()->TransformCached().position(), glm::vec3(0.0f, 0.0f, -20.0f));
}

TEST_F(PlayerSceneFaultsTest, AMissingRespawnPointIsReportedAndOnlyThatActorStaysPutAtRespawn) {
  // The cut text takes its trailing comma along, which keeps the rest valid JSON.
  PlayerManager& manager = Load(LevelWith(R"("_heroRespawnPoint": "HeroRespawn", )", ""));
  EXPECT_TRUE(Logged(LogLevel::Error, "PlayerManager 'PlayerManager': field _heroRespawnPoint"));
  ASSERT_TRUE(manager.IsActiveManager());
  manager.RespawnHero();
  engine.Tick(FRAME);
  EXPECT_EQ(manager.GetHeroController()->TransformCached().position(), glm::vec3(0.0f, 0.0f, -20.0f));
  EXPECT_EQ(engine.scene().FindObjectOfType<WormController>()->transform().position(), glm::vec3(10, 0, 10));
}

TEST_F(PlayerSceneFaultsTest, WithoutACameraRigThePlayerSaysSoAndStaysInert) {
  PlayerManager& manager = Load(LevelWith(R"({"name": "CameraRig", "prefab": "Level/CameraRig"},)", ""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No camera controller found."));
  EXPECT_FALSE(manager.IsActiveManager());
}

}  // namespace
}  // namespace burrow::test
