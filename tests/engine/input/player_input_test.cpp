#include "engine/input/player_input.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

// Reads the player's stick the way game code does, every frame.
class StickReader final : public Behaviour {
 public:
  void Update() override {
    const IJoystick& stick = PlayerInput::Get(*Engine::Current()).stick();
    horizontal.push_back(stick.horizontal());
    released.push_back(stick.releasedThisFrame());
  }
  std::vector<float> horizontal;
  std::vector<bool> released;
};

TEST(PlayerInputTest, AScriptDrivesTheStickThatBehavioursReadEachFrame) {
  Engine engine;
  auto& reader = engine.scene().CreateGameObject("reader").AddComponent<StickReader>();
  PlayerInput::Get(engine).PlayScript(JoystickScript().Hold(0.05, {1.0f, 0.0f}).Release(0.09));
  engine.Run(10, 0.02f);  // frames at 0, 0.02, ... unscaled seconds since the script began
  ASSERT_EQ(reader.horizontal.size(), 10u);
  EXPECT_EQ(reader.horizontal[2], 0.0f);  // 0.04 s
  EXPECT_EQ(reader.horizontal[3], 1.0f);  // 0.06 s
  EXPECT_EQ(reader.horizontal[5], 0.0f);  // 0.10 s: let go at 0.09
  EXPECT_TRUE(reader.released[5]);
  EXPECT_FALSE(reader.released[6]);  // released for one frame only
  EXPECT_FALSE(PlayerInput::Get(engine).playingScript());
}

TEST(PlayerInputTest, AnAttachedJoystickIsTheOneReadAndItsFramesBeginWithTheEngines) {
  DynamicJoystick platform;  // outlives the engine, as the desktop shell's does
  Engine engine;
  PlayerInput::Get(engine).Attach(platform);
  auto& reader = engine.scene().CreateGameObject("reader").AddComponent<StickReader>();
  engine.Run(1);
  platform.PointerDown({100.0f, 100.0f});
  platform.PointerDrag({100.0f + DynamicJoystick::kDefaultHandleRadius, 100.0f});
  engine.Run(1);
  platform.PointerUp();
  engine.Run(2);
  EXPECT_EQ(reader.horizontal, (std::vector<float>{0.0f, 1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(reader.released, (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace burrow
