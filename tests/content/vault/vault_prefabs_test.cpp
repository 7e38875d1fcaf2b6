/*
 * Checks the vault and healing prefabs as the asset registry builds them: their zones, the parts
 * they must have wired, and which field values they accept. The fixture registers the prefabs with
 * its own engine first, since Build looks them up by address. Tests then read a component directly
 * or write it by field name through the scene field setter, whose answer is an error text. No
 * frame is ticked, so what they see comes from building and setting alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/prefabs/vault_prefabs.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/interaction_trigger.hpp"
#include "game/vault/healing_controller.hpp"
#include "game/vault/vault_collect_controller.hpp"
#include "game/vault/worm_vault_controller.hpp"
#include "support/case_name.hpp"
#include "support/scene_field_setter.hpp"

namespace burrow {
namespace {

class VaultPrefabsTest : public ::testing::Test {
 protected:
  VaultPrefabsTest() { RegisterVaultPrefabs(Assets::Get(engine)); }

  GameObject& Build(std::string_view address) {
    GameObject* made = Assets::Get(engine).Instantiate(address);
    EXPECT_NE(made, nullptr) << address;
    return *made;
  }
  // Empty text means the value was taken; anything else says why it was refused.
  std::string Set(std::string_view component, const std::string& field, const nlohmann::json& value,
                  Component& target) {
    return test::SetSceneField(component, field, value, target, &engine.scene());
  }

  Engine engine;
};

// A prefab address and the radius its trigger sphere must have.
struct ZoneCase {
  const char* what;
  std::string_view address;
  float radius;
};

class VaultZonePrefabTest : public VaultPrefabsTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(VaultZonePrefabTest, SitsOnATriggerZoneOfItsRadiusWithAPadThatOpensToIt) {
  const ZoneCase& c = GetParam();
  GameObject& go = Build(c.address);
  const auto* collider = go.GetComponent<SphereCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->isTrigger());
  EXPECT_FLOAT_EQ(collider->radius(), c.radius);
  // The component found picks the checks: both vaults take this branch, the healing spot the
  // other. A vault that lost its controller would fall through and fail there for want of a
  // HealingController.
  if (auto* vault = go.GetComponent<VaultCollectController>()) {
    EXPECT_NE(go.GetComponent<InteractionTrigger>(), nullptr);
    EXPECT_NE(vault->_decal.Get(), nullptr);
    EXPECT_NE(vault->_decalParticles.Get(), nullptr);
    EXPECT_NE(vault->_visuals.Get(), nullptr);
    // A vault's pad opens exactly as wide as its zone.
    EXPECT_FLOAT_EQ(vault->_decalRadius, c.radius);
    EXPECT_EQ(vault->_maxHUDItems, 10);
    EXPECT_FALSE(vault->_flyingIconTemplate.empty());
    EXPECT_FALSE(vault->_detailsBubbleTemplate.empty());
  } else {
    auto* spot = go.GetComponent<HealingController>();
    ASSERT_NE(spot, nullptr);
    EXPECT_NE(go.GetComponent<CtaTrigger>(), nullptr);
    EXPECT_NE(spot->_decal.Get(), nullptr);
    EXPECT_NE(spot->_visuals.Get(), nullptr);
    // The healing pad may be wider than its zone but not narrower.
    EXPECT_GE(spot->_decalRadius, c.radius);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, VaultZonePrefabTest,
                         ::testing::Values(ZoneCase{"home vault point", kVaultPointAddress, kVaultZoneRadius},
                                           ZoneCase{"worm vault", kWormVaultAddress, kWormVaultZoneRadius},
                                           ZoneCase{"healing spot", kHealingSpotAddress, kHealingZoneRadius}),
                         test::NameFromWhat());

TEST_F(VaultPrefabsTest, TheWormVaultIsAVaultPointThatWaitsForItsUpgrade) {
  GameObject& go = Build(kWormVaultAddress);
  auto* vault = go.GetComponent<WormVaultController>();
  ASSERT_NE(vault, nullptr);
  // The one reference checked here on top of those every vault place is checked for.
  EXPECT_NE(vault->_vaultEffect.Get(), nullptr);
}

TEST_F(VaultPrefabsTest, VaultValuesAreSetAndBadOnesKeepTheDefault) {
  GameObject& go = Build(kVaultPointAddress);
  VaultCollectController& vault = *go.GetComponent<VaultCollectController>();
  struct Case {
    const char* field;
    nlohmann::json value;
    bool ok;
  };
  // The rows run in order on one vault. For the fields with both kinds of value, the good one
  // comes first, so a refused value has something to spoil: after 12, both 0 and "ten" must leave
  // 12 standing.
  const Case cases[] = {
      {"_shouldHealPlayer", true, true},
      {"_maxHUDItems", 12, true},
      {"_maxHUDItems", 0, false},
      {"_maxHUDItems", "ten", false},
      {"_visualsInitialWait", 0.1, true},
      {"_visualsInitialWait", -1, false},
      {"_decalRadius", 2.5, true},
      {"_decalRadius", 1e39, false},  // past the float range: infinite
      {"_visualsDeformationMultiplier", nlohmann::json::array({0.7, 1.2}), true},
      {"_visualsDeformationMultiplier", nlohmann::json::array({0.7, 1e39}), false},
      {"_flyingIconTemplate", "UI/ItemHUD", true},
  };
  for (const Case& c : cases) {
    // Names the field and value in a failure, as all rows share the same check.
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    const std::string error = Set("VaultCollectController", c.field, c.value, vault);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
  // Read only after the whole table has run, so these show that accepted values were stored and
  // that later refusals did not touch them.
  EXPECT_TRUE(vault._shouldHealPlayer);
  EXPECT_EQ(vault._maxHUDItems, 12);
  EXPECT_FLOAT_EQ(vault._visualsInitialWait, 0.1f);
  EXPECT_FLOAT_EQ(vault._decalRadius, 2.5f);
  // Only y can tell: the refused pair has the same 0.7 for x, and its y of 1e39 is beyond the
  // largest float, about 3.4e38.
  EXPECT_FLOAT_EQ(vault._visualsDeformationMultiplier.y, 1.2f);
}

TEST_F(VaultPrefabsTest, TheWormVaultTakesTheVaultPointsValuesUnderItsOwnName) {
  GameObject& go = Build(kWormVaultAddress);
  WormVaultController& vault = *go.GetComponent<WormVaultController>();
  // The fields are the vault point's, but they must also be reachable under the derived
  // component's name.
  EXPECT_EQ(Set("WormVaultController", "_maxHUDItems", 6, vault), "");
  EXPECT_EQ(vault._maxHUDItems, 6);
  EXPECT_NE(Set("WormVaultController", "_decalRadius", -2, vault), "");
  // The refused -2 leaves the radius the prefab was built with.
  EXPECT_FLOAT_EQ(vault._decalRadius, kWormVaultZoneRadius);
}

TEST_F(VaultPrefabsTest, HealingSpotRefusesANegativeRadius) {
  GameObject& go = Build(kHealingSpotAddress);
  HealingController& spot = *go.GetComponent<HealingController>();
  // Taken from the prefab, so the check holds whatever default it carries.
  const float before = spot._decalRadius;
  EXPECT_NE(Set("HealingController", "_decalRadius", -1, spot), "");
  EXPECT_FLOAT_EQ(spot._decalRadius, before);
  // A good value after the bad one shows that the field refuses negatives, not every write.
  EXPECT_EQ(Set("HealingController", "_decalRadius", 2, spot), "");
  EXPECT_FLOAT_EQ(spot._decalRadius, 2.0f);
}

}  // namespace
}  // namespace burrow
