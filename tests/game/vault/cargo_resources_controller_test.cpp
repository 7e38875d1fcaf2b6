#include <gtest/gtest.h>

#include "game/canvas/billboard_controller.hpp"
#include "game/mvvm/signal.hpp"
#include "game/vault/cargo_resources_controller.hpp"
#include "vault_fixture.hpp"

namespace burrow {
namespace {

// A player who can mount: the counter follows its mode changes.
class MountingPlayer final : public IPlayerManager {
 public:
  bool IsMounted() const override { return false; }
  const GameObject* HeroObject() const override { return nullptr; }
  const GameObject* WormObject() const override { return nullptr; }
  glm::vec3 ActorInControlPosition() const override { return glm::vec3(0.0f); }
  bool HasLockedOnTarget() const override { return false; }
  IObservable<bool>* MountChanges() override { return &mounts; }
  void RespawnHero() override {}
  void OnDamaged(float) override {}
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}

  Signal<bool> mounts;
};

class CargoCounterTest : public test::VaultFixture {
 protected:
  CargoCounterTest() { level.Get<HeroesSystem>().SetPlayerManager(&mounting); }
  // The counter listens to `mounting`, which goes before the fixture's scene: quit first.
  ~CargoCounterTest() override {
    engine.Quit();
    // Puts the fixture's own player back, so the system is not left pointing at `mounting` once
    // that is destroyed.
    level.Get<HeroesSystem>().SetPlayerManager(&player);
  }

  CargoResourcesController& StartCounter() {
    GameObject& go = engine.scene().CreateGameObject("CargoCounter");
    billboard = &go.AddComponent<BillboardController>();
    auto& controller = go.AddComponent<CargoResourcesController>();
    controller._billboard = Ref<BillboardController>(billboard);
    // Two heights, not an x and a y: 120 on foot and 220 when mounted. The billboard's own x stays
    // 0.
    controller._billboardOffset = {120.0f, 220.0f};
    billboard->SetOffset(0.0f, 120.0f);
    Frame();
    return controller;
  }

  MountingPlayer mounting;
  BillboardController* billboard = nullptr;
};

TEST_F(CargoCounterTest, CounterGlidesToTheHeightOfEachMode) {
  StartCounter();

  // From 120 to 220 the middle is 170, so the band from 140 to 200 leaves room for easing. After
  // 0.375 seconds in all the glide must be over.
  mounting.mounts.Notify(true);
  RunFor(0.175f);
  // On its way: neither at the start nor at the end.
  EXPECT_GT(billboard->Offset().y, 140.0f);
  EXPECT_LT(billboard->Offset().y, 200.0f);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(billboard->Offset().y, 220.0f);
  EXPECT_FLOAT_EQ(billboard->Offset().x, 0.0f);

  mounting.mounts.Notify(false);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(billboard->Offset().y, 120.0f);
}

TEST_F(CargoCounterTest, SwitchedOffItStopsWhereItIsAndNoLongerFollows) {
  CargoResourcesController& controller = StartCounter();
  mounting.mounts.Notify(true);
  RunFor(0.1f);

  controller.setEnabled(false);
  const float stopped = billboard->Offset().y;
  mounting.mounts.Notify(false);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(billboard->Offset().y, stopped);

  controller.setEnabled(true);
  // The change sent while the counter was off went unheard, so it is sent again to bring the
  // billboard down.
  mounting.mounts.Notify(false);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(billboard->Offset().y, 120.0f);
}

}  // namespace
}  // namespace burrow
