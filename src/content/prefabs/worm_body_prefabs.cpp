#include "content/prefabs/worm_body_prefabs.hpp"

#include <cmath>
#include <string>

#include "content/scene_fields/worm_body_scene_fields.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/splines/spline_container.hpp"
#include "game/worm/skinned_segment_controller.hpp"
#include "game/worm/worm_body_controller.hpp"

namespace burrow {
namespace {

using Handler = SkinnedSegmentController::Handler;

// At bone scale 1 the spheres overlap a little at the default spacing of one unit, so the chain reads
// as one tube; the head is 1.6 wide, the body a little slimmer.
constexpr float BONE_DIAMETER = 1.35f;
constexpr float BONE_SPACING = 0.5f;
constexpr glm::vec3 RING_SIZE{1.45f, 0.16f, 1.45f};

constexpr const char* FLESH_MATERIAL = "Worm";
constexpr const char* RING_MATERIAL = "Worm/Rings";

float SrgbToLinear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

Color FromSrgb(unsigned rgb) {
  const auto channel = [rgb](int shift) {
    return SrgbToLinear(static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f);
  };
  return {channel(16), channel(8), channel(0), 1.0f};
}

Material* SharedMaterial(const char* name, unsigned rgb) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return nullptr;  // drawn in the default white; nothing runs without an engine
  Material& material = MaterialLibrary::Get(*engine).GetOrCreate(name);
  material.setColor(FromSrgb(rgb));
  return &material;
}

GameObject& MakeBone(Scene& scene, Transform& segment, const char* name, float z, Material* flesh,
                     SkinnedSegmentController& controller, Handler handler) {
  GameObject& bone = scene.CreateGameObject(name, &segment);
  bone.transform().setLocalPosition({0.0f, 0.0f, z});
  auto& skin = bone.AddComponent<MeshRenderer>(Primitive::Sphere, glm::vec3(BONE_DIAMETER));
  skin.setSharedMaterial(flesh);
  controller._renderers[static_cast<std::size_t>(handler)] = &skin;
  return bone;
}

GameObject& MakeSegment(Scene& scene) {
  Material* flesh = SharedMaterial(FLESH_MATERIAL, 0xC7766Au);
  Material* rings = SharedMaterial(RING_MATERIAL, 0xE3A08Fu);
  GameObject& go = scene.CreateGameObject("BodySegment");
  auto& segment = go.AddComponent<SkinnedSegmentController>();
  // The segment looks from the head toward the tail (+Z), so the back bone sits behind its centre.
  segment._back =
      &MakeBone(scene, go.transform(), "Back", -BONE_SPACING, flesh, segment, Handler::Back).transform();
  GameObject& middle = MakeBone(scene, go.transform(), "Middle", 0.0f, flesh, segment, Handler::Middle);
  segment._middle = &middle.transform();
  segment._front =
      &MakeBone(scene, go.transform(), "Front", BONE_SPACING, flesh, segment, Handler::Front).transform();

  // A ring across the body at the middle bone: a flat cylinder turned to lie across the track.
  GameObject& ring = scene.CreateGameObject("Ring", &middle.transform());
  ring.transform().setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  ring.AddComponent<MeshRenderer>(Primitive::Cylinder, RING_SIZE).setSharedMaterial(rings);
  return go;
}

GameObject& MakeBody(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Body");
  AddWormBody(go);
  return go;
}

}  // namespace

WormBodyController& AddWormBody(GameObject& object) {
  auto& container = object.AddComponent<SplineContainer>();
  auto& body = object.AddComponent<WormBodyController>();
  body._splineContainer = &container;
  body._segmentTemplate = std::string(kWormBodySegmentAddress);
  return body;
}

void RegisterWormBodyPrefabs(Assets& assets) {
  RegisterWormBodySceneFields();
  assets.RegisterPrefab(std::string(kWormBodySegmentAddress), &MakeSegment);
  assets.RegisterPrefab(std::string(kWormBodyAddress), &MakeBody);
}

}  // namespace burrow
