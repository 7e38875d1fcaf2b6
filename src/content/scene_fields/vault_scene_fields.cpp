/*
 * Registers the scene keys of the vault's world objects. The vault point and the worm vault share
 * one template, RegisterVaultPoint, so both take the same keys under their own type names, and the
 * healing, cargo and effect controllers are registered singly. Setters check the value before they
 * write and return an empty string on success or a message on refusal.
 */
#include "content/scene_fields/vault_scene_fields.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/level/scene_fields.hpp"
#include "game/vault/cargo_resources_controller.hpp"
#include "game/vault/healing_controller.hpp"
#include "game/vault/vault_collect_controller.hpp"
#include "game/vault/vault_effect_controller.hpp"
#include "game/vault/worm_vault_controller.hpp"

namespace burrow {
namespace {

// Shared by SetNonNegative and SetVaultTime. It also answers for radii, so the wording names no
// unit.
constexpr const char* kNotATime = "expected a finite number of 0 or more";

// The member is a template argument, so each instance is a plain function that can be passed by
// address.
template <typename T, float T::*Member>
std::string SetNonNegative(T& component, float value) {
  if (!std::isfinite(value) || value < 0.0f) return kNotATime;
  component.*Member = value;
  return {};
}

// Tests both parts before storing, so a pair with one bad number changes nothing. Negative numbers
// are accepted, as an offset may point either way.
template <typename T, glm::vec2 T::*Member>
std::string SetFinitePair(T& component, const glm::vec2& value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) return "expected finite numbers";
  component.*Member = value;
  return {};
}

// Takes the float itself by reference, not a member pointer. The caller names the member through
// its T object, which works the same whether T declares the member or inherits it.
std::string SetVaultTime(float& member, float value) {
  if (!std::isfinite(value) || value < 0.0f) return kNotATime;
  member = value;
  return {};
}

template <typename T>
std::string SetMaxHUDItems(T& vault, int32_t value) {
  // 0 is refused as well as negative counts, so the stored limit always leaves room for one item
  // when it comes from a scene.
  if (value < 1) return "expected 1 or more";
  vault._maxHUDItems = value;
  return {};
}

// Member pointers of the vault point, as members of `T` (the point or the worm vault).
template <typename T, typename M>
constexpr M T::*Of(M VaultCollectController::*member) {
  // Relies on the built-in conversion from a pointer to a base class member to a pointer to a
  // derived class member. T must therefore be VaultCollectController or a class derived from it,
  // or this does not compile.
  return member;
}

// A key added here becomes available to the vault point and the worm vault alike. Of<T> gives each
// inherited member the pointer type that belongs to the registered class, and the lambdas reach
// the rest through the object.
template <typename T>
void RegisterVaultPoint(const char* typeName) {
  SceneFields::Register<T>(typeName)
      .Field("_flyingIconTemplate", Of<T>(&VaultCollectController::_flyingIconTemplate))
      .Field("_detailsBubbleTemplate", Of<T>(&VaultCollectController::_detailsBubbleTemplate))
      .Field("_burstParticlesTemplate", Of<T>(&VaultCollectController::_burstParticlesTemplate))
      .Field("_sparklesParticlesTemplate", Of<T>(&VaultCollectController::_sparklesParticlesTemplate))
      .template Property<int32_t>("_maxHUDItems", &SetMaxHUDItems<T>)
      .Field("_visuals", Of<T>(&VaultCollectController::_visuals))
      .template Property<float>(
          "_visualsInitialWait",
          [](T& vault, float value) { return SetVaultTime(vault._visualsInitialWait, value); })
      .template Property<glm::vec2>("_visualsDeformationMultiplier",
                                    [](T& vault, const glm::vec2& value) -> std::string {
                                      // The same rule as SetFinitePair: [0.8, 1.1] is stored, and
                                      // a pair with a part that is not finite is refused whole.
                                      if (!std::isfinite(value.x) || !std::isfinite(value.y))
                                        return "expected finite numbers";
                                      vault._visualsDeformationMultiplier = value;
                                      return {};
                                    })
      .Field("_decal", Of<T>(&VaultCollectController::_decal))
      .template Property<float>("_decalRadius",
                                [](T& vault, float value) { return SetVaultTime(vault._decalRadius, value); })
      .Field("_decalParticles", Of<T>(&VaultCollectController::_decalParticles))
      .Field("_shouldHealPlayer", Of<T>(&VaultCollectController::_shouldHealPlayer))
      .Field("_vaultEffect", Of<T>(&VaultCollectController::_vaultEffect));
}

}  // namespace

void RegisterVaultSceneFields() {
  // Registered as two types, so a value set under one name does not touch components of the other.
  RegisterVaultPoint<VaultCollectController>("VaultCollectController");
  RegisterVaultPoint<WormVaultController>("WormVaultController");
  SceneFields::Register<HealingController>("HealingController")
      .Field("_decal", &HealingController::_decal)
      .Property<float>("_decalRadius", &SetNonNegative<HealingController, &HealingController::_decalRadius>)
      .Field("_visuals", &HealingController::_visuals);
  SceneFields::Register<CargoResourcesController>("CargoResourcesController")
      .Field("_billboard", &CargoResourcesController::_billboard)
      .Property<glm::vec2>(
          "_billboardOffset",
          &SetFinitePair<CargoResourcesController, &CargoResourcesController::_billboardOffset>);
  // The wobble strength only has to be finite, so a negative strength is accepted, unlike the
  // radii above.
  SceneFields::Register<VaultEffectController>("VaultEffectController")
      .Field("_goo", &VaultEffectController::_goo)
      .Property<float>("_wobbleStrength", [](VaultEffectController& effect, float value) -> std::string {
        if (!std::isfinite(value)) return "expected a finite number";
        effect._wobbleStrength = value;
        return {};
      });
}

}  // namespace burrow
