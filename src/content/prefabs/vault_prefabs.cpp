/*
 * Builds the places where a hero unloads or heals: a trigger zone on the root, a controller beside
 * it, and a separate child that holds the building's shapes. The two vault builders share one
 * dressing step, which adds the pad and sparkles and fills in the controller's references; the
 * healing spot wires a smaller set by itself. Pads are made with no width, and the controller is
 * told the radius to use. Colours are written as hex and converted on the way to the renderers.
 */
#include "content/prefabs/vault_prefabs.hpp"

#include <cmath>
#include <string>

#include "content/prefabs/effect_prefabs.hpp"
#include "content/scene_fields/vault_scene_fields.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/interaction_trigger.hpp"
#include "game/vault/healing_controller.hpp"
#include "game/vault/vault_collect_controller.hpp"
#include "game/vault/vault_effect_controller.hpp"
#include "game/vault/worm_vault_controller.hpp"

namespace burrow {
namespace {

// sRGB hex of the style guide, as the linear colour the renderers take.
Color Hex(unsigned rgb, float alpha = 1.0f) {
  // Bytes up to 10 take the straight part of the curve and the rest take the power: 0x80 is 0.502
  // as sRGB but about 0.216 as linear light, while 0 and 0xFF stay at 0 and 1.
  auto channel = [](unsigned value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  // For 0xE8C547 the shifts pick out E8 as red, C5 as green and 47 as blue. Alpha is passed
  // through unconverted, since it is coverage and not light.
  return {channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF), alpha};
}

constexpr unsigned kGold = 0xE8C547;
constexpr unsigned kHealGreen = 0x5BD66A;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kVaultWall = 0x8A7A66;
constexpr unsigned kBurrowEarth = 0x6B5B4E;
constexpr unsigned kGoo = 0x9BE34A;
constexpr float kPadAlpha = 0.45f;
// Just above the ground, so the pads are not lost in it.
constexpr float kPadHeight = 0.03f;

// Each part gets an object of its own under the parent. The renderer is returned so that a caller
// can still reach the part, as the worm vault does for its goo.
MeshRenderer& AddShape(Scene& scene, Transform& parent, const char* name, Primitive primitive, glm::vec3 size,
                       Color color, glm::vec3 localPosition) {
  GameObject& part = scene.CreateGameObject(name, &parent);
  part.transform().setLocalPosition(localPosition);
  auto& renderer = part.AddComponent<MeshRenderer>(primitive, size);
  renderer.material().setColor(color);
  return renderer;
}

// A pad projected down onto the ground, shut until its controller opens it.
Decal& AddPad(Scene& scene, GameObject& parent, unsigned rgb) {
  GameObject& pad = scene.CreateGameObject("Pad", &parent.transform());
  pad.transform().setLocalPosition({0.0f, kPadHeight, 0.0f});
  // A quarter turn about x points the decal's forward axis at the ground; unturned, it would
  // project sideways.
  pad.transform().setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto& decal = pad.AddComponent<Decal>();
  // Zero width and height keep the pad unseen at first; 0.3 is how deep the projection reaches.
  decal.setSize({0.0f, 0.0f, 0.3f});
  decal.material().setColor(Hex(rgb, kPadAlpha));
  return decal;
}

ParticleEffect& AddPadSparkles(Scene& scene, GameObject& parent, unsigned rgb, float radius) {
  GameObject& sparkles = scene.CreateGameObject("PadSparkles", &parent.transform());
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.loop = false;
  settings.duration = 0.4f;
  settings.startLifetime = 0.8f;
  settings.startSpeed = 1.5f;
  settings.startSize = 0.2f;
  settings.startColor = Hex(rgb);
  // Negative gravity makes the sparkles drift upwards instead of falling.
  settings.gravityModifier = -0.2f;
  settings.rateOverTime = 0.0f;
  settings.bursts = {ParticleBurst{0.0f, 20}};
  settings.shapeRadius = radius;
  settings.simulationSpace = ParticleSimulationSpace::World;
  return sparkles.AddComponent<ParticleEffect>(settings);
}

// Works with any trigger type that has a `_setting` holding the delay. The collider goes on before
// the trigger, so it is already there when the trigger component is added.
template <typename TTrigger>
TTrigger& AddZone(GameObject& go, float radius, float delay) {
  go.AddComponent<SphereCollider>(radius).setIsTrigger(true);
  auto& trigger = go.AddComponent<TTrigger>();
  trigger._setting._triggerDelaySeconds = delay;
  return trigger;
}

// The parts every vault point shares: its pad, the pad's sparkles, the building's visuals.
void DressVaultPoint(Scene& scene, GameObject& go, VaultCollectController& vault, float radius,
                     Transform& visuals) {
  // Taking the base controller type lets the plain vault and the worm vault share this code. The
  // object must already have its controller and visuals.
  vault._decal = Ref<Decal>(&AddPad(scene, go, kGold));
  vault._decalRadius = radius;
  vault._decalParticles = Ref<ParticleEffect>(&AddPadSparkles(scene, go, kGold, radius));
  vault._visuals = Ref<Transform>(&visuals);
  vault._flyingIconTemplate = std::string(kItemHUDAddress);
  vault._detailsBubbleTemplate = std::string(kBurstDetailAddress);
}

GameObject& MakeVaultPoint(Scene& scene) {
  GameObject& go = scene.CreateGameObject("VaultPoint");
  AddZone<InteractionTrigger>(go, kVaultZoneRadius, kVaultZoneDelay);
  auto& vault = go.AddComponent<VaultCollectController>();
  GameObject& visuals = scene.CreateGameObject("Visuals", &go.transform());
  // A squat vault 3 × 2 × 3 with a gold top, standing at the back of its pad.
  AddShape(scene, visuals.transform(), "Body", Primitive::Box, {3.0f, 1.7f, 3.0f}, Hex(kVaultWall),
           {0.0f, 0.85f, 0.0f});
  // The body is 1.7 high and stands on the ground, so the lid, 0.3 thick and centred at 1.85,
  // spans 1.7 to 2.0 and sits exactly on it.
  AddShape(scene, visuals.transform(), "Top", Primitive::Box, {3.2f, 0.3f, 3.2f}, Hex(kGold),
           {0.0f, 1.85f, 0.0f});
  AddShape(scene, visuals.transform(), "Door", Primitive::Box, {1.0f, 1.2f, 0.1f}, Hex(kGold, 0.9f),
           {0.0f, 0.6f, -1.52f});
  // Moves the building back by half its depth: the body's front face goes from z = -1.5 to 0 and
  // the door's centre to -0.02, leaving the front half of the pad clear to stand on.
  visuals.transform().setLocalPosition({0.0f, 0.0f, 1.5f});
  DressVaultPoint(scene, go, vault, kVaultZoneRadius, visuals.transform());
  vault._maxHUDItems = 10;
  return go;
}

GameObject& MakeWormVault(Scene& scene) {
  GameObject& go = scene.CreateGameObject("WormVault");
  AddZone<InteractionTrigger>(go, kWormVaultZoneRadius, kVaultZoneDelay);
  auto& vault = go.AddComponent<WormVaultController>();
  GameObject& visuals = scene.CreateGameObject("Visuals", &go.transform());
  // A burrow mound with a gold rim and a vat of goo the unloads splash into.
  AddShape(scene, visuals.transform(), "Mound", Primitive::Sphere, {5.0f, 3.0f, 5.0f}, Hex(kBurrowEarth),
           {0.0f, 0.5f, 0.0f});
  AddShape(scene, visuals.transform(), "Rim", Primitive::Cylinder, {2.6f, 0.3f, 2.6f}, Hex(kGold),
           {0.0f, 2.0f, 0.0f});
  // Spans 2.0 to 2.2 in height while the rim ends at 2.15, so the goo shows 0.05 above it. Its
  // renderer is kept because the effect controller needs the transform.
  MeshRenderer& goo = AddShape(scene, visuals.transform(), "Goo", Primitive::Cylinder, {2.2f, 0.2f, 2.2f},
                               Hex(kGoo), {0.0f, 2.1f, 0.0f});
  visuals.transform().setLocalPosition({0.0f, 0.0f, 3.0f});
  auto& effect = go.AddComponent<VaultEffectController>();
  effect._goo = Ref<Transform>(&goo.transform());
  // The worm vault's own link, set here because the shared dressing step knows nothing of it.
  vault._vaultEffect = Ref<VaultEffectController>(&effect);
  DressVaultPoint(scene, go, vault, kWormVaultZoneRadius, visuals.transform());
  vault._maxHUDItems = 10;
  return go;
}

GameObject& MakeHealingSpot(Scene& scene) {
  GameObject& go = scene.CreateGameObject("HealingSpot");
  // Uses the call-to-action trigger where the vaults use the plain interaction trigger.
  AddZone<CtaTrigger>(go, kHealingZoneRadius, kHealingZoneDelay);
  auto& spot = go.AddComponent<HealingController>();
  GameObject& visuals = scene.CreateGameObject("Visuals", &go.transform());
  AddShape(scene, visuals.transform(), "Disc", Primitive::Disc,
           {2.0f * kHealingZoneRadius, 0.0f, 2.0f * kHealingZoneRadius}, Hex(kHealGreen),
           {0.0f, kPadHeight, 0.0f});
  // The two bars are the same box turned by a quarter, crossing at the centre. They span 0.02 to
  // 0.10 in height, so they stand out above the disc at 0.03.
  AddShape(scene, visuals.transform(), "CrossLong", Primitive::Box, {0.35f, 0.08f, 1.4f}, Hex(kWhite),
           {0.0f, 0.06f, 0.0f});
  AddShape(scene, visuals.transform(), "CrossShort", Primitive::Box, {1.4f, 0.08f, 0.35f}, Hex(kWhite),
           {0.0f, 0.06f, 0.0f});
  spot._decal = Ref<Decal>(&AddPad(scene, go, kHealGreen));
  // Wider than the green disc by 0.3, so that a pad opened to this radius shows as a rim around
  // it.
  spot._decalRadius = kHealingZoneRadius + 0.3f;
  spot._visuals = Ref<Transform>(&visuals.transform());
  return go;
}

}  // namespace

// One call sets up both the level-file values and the three prefabs that use them, so a caller
// cannot register one without the other.
void RegisterVaultPrefabs(Assets& assets) {
  RegisterVaultSceneFields();
  assets.RegisterPrefab(std::string(kVaultPointAddress), &MakeVaultPoint);
  assets.RegisterPrefab(std::string(kHealingSpotAddress), &MakeHealingSpot);
  assets.RegisterPrefab(std::string(kWormVaultAddress), &MakeWormVault);
}

}  // namespace burrow
