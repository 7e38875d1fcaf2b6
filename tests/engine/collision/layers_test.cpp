/*
 * Checks the mapping between layer names, layer numbers and mask bits. LayerMask is a static
 * front: with no engine it knows the built-in names, and once an engine exists it also answers
 * with the names given to that engine's Physics. SetName reports a refusal by returning false and
 * logging the reason.
 */
#include <gtest/gtest.h>

#include "engine/collision/layer_mask.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

TEST(Layers, BuiltInNamesWorkWithoutAnyEngine) {
  // A precondition, not a result: an engine left over from elsewhere could add its own names to
  // the lookups below.
  ASSERT_EQ(Engine::Current(), nullptr);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Characters"), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  // A number beyond the last layer, 31, yields an empty name, just as an unnamed layer does.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // Each layer sets the bit of its own number: bits 0 and 4 make 1 + 16 = 17.
  EXPECT_EQ(LayerMask::GetMask("Default", "Water"), (1u << 0) | (1u << 4));
  EXPECT_EQ(LayerMask::GetMask(), 0u);
}

TEST(Layers, TheGameNamesItsOwnLayersOnItsPhysics) {
  Engine engine;
  LayerNames& names = Physics::Get(engine).layers();
  EXPECT_TRUE(names.SetName(8, "Characters"));
  EXPECT_TRUE(names.SetName(3, "Loot"));
  EXPECT_EQ(LayerMask::NameToLayer("Characters"), 8);
  EXPECT_EQ(LayerMask::LayerToName(3), "Loot");
  EXPECT_EQ(LayerMask::GetMask("Default", "Characters"), (1u << 0) | (1u << 8));

  LogCapture log;
  EXPECT_FALSE(names.SetName(0, "Ground"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Layer 0 is the built-in layer 'Default' and keeps its name."));
  EXPECT_FALSE(names.SetName(9, "Characters"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Layer name 'Characters' is already used by layer 8."));
  EXPECT_FALSE(names.SetName(32, "Far"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Layer 32 does not exist"));
  // The refused duplicate must not have been stored: layer 9 is still unnamed.
  EXPECT_EQ(LayerMask::LayerToName(9), "");

  // A misspelt layer adds nothing, and says so once rather than every frame.
  log.Clear();
  EXPECT_EQ(LayerMask::GetMask("Charaters", "Default"), 1u);
  EXPECT_EQ(LayerMask::GetMask("Charaters"), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Layer 'Charaters' is not defined; it adds nothing to the mask."));

  EXPECT_TRUE(names.SetName(8, ""));  // unnamed again
  EXPECT_EQ(LayerMask::NameToLayer("Characters"), -1);
}

}  // namespace
}  // namespace burrow
