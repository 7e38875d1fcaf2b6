/*
 * Checks when the worm vault lets the hero unload and when its pad grows to full radius. Raising
 * the "WormVaultBonus" attribute unlocks the model at once, while the pad waits for the camera if
 * something observes the navigation requests. The tests place a controller, run frames, and
 * compare the model, the pad's radius and the cargo. CameraStandIn plays the camera, so a test
 * decides when it arrives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/camera/navigation_system.hpp"
#include "game/vault/worm_vault_controller.hpp"
#include "game/vault/worm_vault_model.hpp"
#include "vault_fixture.hpp"

namespace burrow {
namespace {

// A camera that takes every request and leaves its arrival to the test.
class CameraStandIn {
 public:
  explicit CameraStandIn(NavigationSystem& system) : _system(system) {
    // The constructor and the destructor both build the callback through Handed(), so the same
    // binding is removed that was added. It holds `this`, which is why copying is deleted.
    system.OnNavigateTo().Observe(Handed());
  }
  ~CameraStandIn() { _system.OnNavigateTo().RemoveObservation(Handed()); }
  CameraStandIn(const CameraStandIn&) = delete;
  CameraStandIn& operator=(const CameraStandIn&) = delete;

  std::vector<NavigateToEventPtr> requests;

 private:
  Callback<void(const NavigateToEventPtr&)> Handed() {
    return Callback<void(const NavigateToEventPtr&)>::Bind<&CameraStandIn::OnNavigateTo>(this);
  }
  void OnNavigateTo(const NavigateToEventPtr& request) { requests.push_back(request); }

  NavigationSystem& _system;
};

class WormVaultTest : public test::VaultFixture {
 protected:
  WormVaultController& StartWormVault() {
    WormVaultController& vault = Place<WormVaultController>("WormVault");
    // Both addresses are set before the frame that starts the controller.
    vault._flyingIconTemplate = test::kIconAddress;
    vault._detailsBubbleTemplate = test::kBubbleAddress;
    Frame();
    return vault;
  }
  // The fixture's "WormVaultUnlock" stat reads this attribute.
  void Unlock() { upgrades.Set("WormVaultBonus", 1.0f); }
  static float PadRadius(const WormVaultController& vault) { return vault.DecalAnimation().CurrentRadius(); }
};

TEST_F(WormVaultTest, StaysShutUntilItsStatTurnsPositive) {
  Resources().PlayerCollectResources("Scrap", 5);
  WormVaultController& vault = StartWormVault();
  RunFor(0.5f);
  ASSERT_NE(vault.Model(), nullptr);
  EXPECT_FALSE(vault.Model()->IsUnlocked().Value());
  EXPECT_FALSE(vault.CanInteract());
  EXPECT_FLOAT_EQ(PadRadius(vault), 0.0f);

  // Interacting with a shut vault must move nothing, so the 5 Scrap stay in the cargo.
  vault.Interact();
  EXPECT_EQ(Resources().CargoSize().Value(), 5);

  Unlock();
  EXPECT_TRUE(vault.Model()->IsUnlocked().Value());
  EXPECT_TRUE(vault.CanInteract());
  vault.Interact();
  EXPECT_EQ(Resources().CargoSize().Value(), 0);
  EXPECT_EQ(Resources().GetVaultResources("Scrap"), 5);
}

TEST_F(WormVaultTest, WithoutACameraThePadOpensAtOnceOnUnlock) {
  Resources().PlayerCollectResources("Scrap", 5);
  WormVaultController& vault = StartWormVault();

  Unlock();
  // Nobody observes the navigation requests in this test, so the pad has no arrival to wait for.
  RunFor(0.5f);
  EXPECT_NEAR(PadRadius(vault), 1.5f, 1e-4f);
}

TEST_F(WormVaultTest, ThePadOpensOnlyOnceTheCameraShowsTheVault) {
  NavigationSystem& navigation = level.Get<NavigationSystem>();
  CameraStandIn camera(navigation);
  Resources().PlayerCollectResources("Scrap", 5);
  WormVaultController& vault = StartWormVault();

  Unlock();
  // The level's frame would start the queued request in its late pass; this context has no level.
  navigation.OnLateUpdate(0.0f, test::kFrame);
  RunFor(0.5f);
  ASSERT_EQ(camera.requests.size(), 1u);
  EXPECT_EQ(camera.requests[0]->GetTransform().Get(), &vault.transform());
  // The model is unlocked by now, yet the pad stays at 0 until the request hears of the camera's
  // arrival.
  EXPECT_FLOAT_EQ(PadRadius(vault), 0.0f);

  camera.requests[0]->HandleCameraEntry();
  RunFor(0.5f);
  EXPECT_NEAR(PadRadius(vault), 1.5f, 1e-4f);
}

TEST_F(WormVaultTest, ALevelLockShutsAnUnlockedWormVault) {
  Resources().PlayerCollectResources("Scrap", 5);
  WormVaultController& vault = StartWormVault();
  Unlock();

  // The argument reads the other way round from the name: false shuts the vault and true lets it
  // work again.
  vault.SetLockActive(false);
  EXPECT_FALSE(vault.CanInteract());
  vault.SetLockActive(true);
  EXPECT_TRUE(vault.CanInteract());
}

TEST(WormVaultModelTest, EachModelFromTheSystemIsNew) {
  WormVaultSystem system;
  EXPECT_NE(&system.GetModel(), &system.GetModel());
  // Without attributes to read, the worm vault never opens.
  EXPECT_FALSE(system.GetModel().IsUnlocked().Value());
}

}  // namespace
}  // namespace burrow
