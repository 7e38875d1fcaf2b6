/*
 * Checks the gate model by itself, with hand-switched fakes in place of the item and level
 * systems. GateRig builds a model from a config row, the two fakes and an optional saved record,
 * and counts its notifications. Tests flip a fake or call Open, then read the model or the count.
 */
#include "game/gates/gate_model.hpp"

#include <gtest/gtest.h>

#include "game/gates/fake_requirement.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

struct GateRig {
  explicit GateRig(bool shouldRemainOpen, std::optional<GateSaveData> saved = std::nullopt)
      : row("gate_bridge", "bridge_pass", 3, shouldRemainOpen),
        model("gate_bridge", row, item, level, saved) {
    // Observing starts once the model is built, so its starting state is not counted. The callback
    // holds this rig's address, so a rig must stay where it was made.
    model.Observe(Callback<void(const IGateModel&)>::Bind<&GateRig::OnChanged>(this));
  }
  void OnChanged(const IGateModel&) { ++notifications; }

  // The model is constructed from the row and both fakes, so they must be declared above it;
  // members are initialised in this order and destroyed in reverse.
  GateConfigEntry row;
  FakeRequirement item;
  FakeLevelLock level;
  GateModel model;
  int notifications = 0;
};

struct ActiveCase {
  const char* what;
  bool hasItem;
  bool levelReached;
  bool active;
};

class GateActiveTest : public testing::TestWithParam<ActiveCase> {};

TEST_P(GateActiveTest, NeedsBothTheItemAndTheLevel) {
  GateRig rig(false);
  rig.item.Set(GetParam().hasItem);
  rig.level.Set(GetParam().levelReached);
  EXPECT_EQ(rig.model.IsActive(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Conditions, GateActiveTest,
                         testing::Values(ActiveCase{"neither", false, false, false},
                                         ActiveCase{"level reached, item missing", false, true, false},
                                         ActiveCase{"item held, level short", true, false, false},
                                         ActiveCase{"both", true, true, true}),
                         NameFromWhat{});

TEST(GateModelTest, EveryConditionChangeNotifies) {
  GateRig rig(true);
  rig.item.Set(true);
  rig.level.Set(true);
  rig.model.Open();
  // One notification each for the item, the level and the opening.
  EXPECT_EQ(rig.notifications, 3);
}

TEST(GateModelTest, OnlyARemainOpenGateStaysOpen) {
  GateRig ordinary(false);
  ordinary.model.Open();
  EXPECT_FALSE(ordinary.model.IsOpen().Value());
  EXPECT_EQ(ordinary.notifications, 0);

  GateRig remainOpen(true);
  remainOpen.model.Open();
  EXPECT_TRUE(remainOpen.model.IsOpen().Value());
  EXPECT_TRUE(remainOpen.model.GetSaveData().isOpen);
}

TEST(GateModelTest, StartsFromItsRecord) {
  // The temporary rig lives until the end of the full expression, so its model is still valid when
  // Value is read.
  EXPECT_TRUE(GateRig(true, GateSaveData{true}).model.IsOpen().Value());
  EXPECT_FALSE(GateRig(true, GateSaveData{false}).model.IsOpen().Value());
  EXPECT_FALSE(GateRig(true).model.IsOpen().Value());
}

}  // namespace
}  // namespace burrow::test
