/*
 * Drives the gate system in a started level with real items, experience and saves. Tests change
 * the world through Items and Progress or call Open, then read the model from GetModel or the
 * record named "gates_" plus the gate id. Start comes before any system is asked for.
 */
#include "game/gates/gates_system.hpp"

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "game/gates/world_level.hpp"

namespace burrow::test {
namespace {

TEST(GatesSystemTest, AGateWaitsForItsItemAndItsLevel) {
  WorldLevel level;
  level.Start();
  GateModel* bridge = level.Gates().GetModel("gate_bridge");
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(level.Gates().GetModel("gate_bridge"), bridge) << "one model per gate";
  level.Progress().Receive(300);
  EXPECT_FALSE(bridge->IsActive()) << "level reached, item missing";
  level.Items().PlayerCollectItem("bridge_pass", 1);
  EXPECT_TRUE(bridge->IsActive());

  GateModel* north = level.Gates().GetModel("gate_north_L5");
  ASSERT_NE(north, nullptr);
  EXPECT_FALSE(north->IsActive()) << "no item needed, level 5 not reached";
  // The total of 2300 is well past the 500 that level 5 needs; with no item named, the level alone
  // decides.
  level.Progress().Receive(2000);
  EXPECT_TRUE(north->IsActive());
}

TEST(GatesSystemTest, ARemainOpenGateIsSavedOpenAndStartsOpen) {
  WorldLevel level;
  level.Start();
  // Neither the item nor the level is met here: Open does not ask for them, and it saves at once.
  level.Gates().Open("gate_bridge");
  EXPECT_EQ(level.saved.File("gates_gate_bridge"), R"({"isOpen":true})");
  level.Stop();

  // The saves stay in the same WorldLevel across Stop and Start. The model is fetched again
  // afterwards, as it belongs to the newly started level.
  level.Start();
  GateModel* bridge = level.Gates().GetModel("gate_bridge");
  ASSERT_NE(bridge, nullptr);
  EXPECT_TRUE(bridge->IsOpen().Value());
}

TEST(GatesSystemTest, EveryChangeOfTheModelWritesItsRecord) {
  WorldLevel level;
  level.Start();
  ASSERT_NE(level.Gates().GetModel("gate_ridge"), nullptr);
  EXPECT_FALSE(level.saved.File("gates_gate_ridge").has_value()) << "nothing changed yet";
  // Picking up the key changes a condition, not the door, yet that is enough to write a record.
  level.Items().PlayerCollectItem("rusty_key", 1);
  EXPECT_EQ(level.saved.File("gates_gate_ridge"), R"({"isOpen":false})");
  level.Gates().Open("gate_ridge");
  EXPECT_EQ(level.saved.File("gates_gate_ridge"), R"({"isOpen":false})")
      << "an ordinary gate never stays open";
}

TEST(GatesSystemTest, AGateWithoutARowIsReportedByIdAndGetsNoModel) {
  WorldLevel level;
  level.Start();
  LogCapture log;
  EXPECT_EQ(level.Gates().GetModel("gate_nowhere"), nullptr);
  // Open must also cope with an unknown id, where there is no model to open.
  level.Gates().Open("gate_nowhere");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "gate_nowhere"));
}

}  // namespace
}  // namespace burrow::test
