#include <gtest/gtest.h>

#include "game/canvas/billboard_controller.hpp"
#include "game/vault/cargo_resources_controller.hpp"
#include "vault_fixture.hpp"

namespace burrow {
namespace {

class CargoCounterTest : public test::VaultFixture {};

TEST_F(CargoCounterTest, CounterGlidesToTheHeightOfEachMode) {
  GameObject& go = engine.scene().CreateGameObject("CargoCounter");
  auto& billboard = go.AddComponent<BillboardController>();
  auto& controller = go.AddComponent<CargoResourcesController>();
  controller._billboard = Ref<BillboardController>(&billboard);
  controller._billboardOffset = {120.0f, 220.0f};
  billboard.SetOffset(0.0f, 120.0f);
  Frame();

  controller.OnMountedChanged(true);
  RunFor(0.175f);
  // On its way: neither at the start nor at the end.
  EXPECT_GT(billboard.Offset().y, 140.0f);
  EXPECT_LT(billboard.Offset().y, 200.0f);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(billboard.Offset().y, 220.0f);
  EXPECT_FLOAT_EQ(billboard.Offset().x, 0.0f);

  controller.OnMountedChanged(false);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(billboard.Offset().y, 120.0f);
}

}  // namespace
}  // namespace burrow
