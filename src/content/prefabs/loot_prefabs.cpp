/*
 * Builds the ground loot and registers a builder for it under three addresses. A builder asks
 * LootObject for a root with its two controllers and an empty Model child, then hangs coloured
 * primitives on that child. The shapes go on the model and not on the root, because the model is
 * the transform the visual controller holds and turns.
 */
#include "content/prefabs/loot_prefabs.hpp"

#include <cmath>
#include <string>

#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/loot/loot_controller.hpp"
#include "game/loot/visual_loot_controller.hpp"

namespace burrow {
namespace {

// sRGB hex of the style guide, as the linear colour the renderers take.
Color Hex(unsigned rgb) {
  auto channel = [](unsigned value) {
    const float c = static_cast<float>(value) / 255.0f;
    // The standard sRGB decoding curve: a straight line near black, a power curve above it. The
    // byte 0x9B is 155 / 255 = 0.608 and comes out as about 0.33.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF), 1.0f};
}

void AddShape(Scene& scene, Transform& parent, const char* name, Primitive primitive, glm::vec3 size,
              Color color, glm::vec3 localPosition, glm::quat localRotation = Quaternion::Identity) {
  GameObject& part = scene.CreateGameObject(name, &parent);
  part.transform().setLocalPosition(localPosition);
  part.transform().setLocalRotation(localRotation);
  part.AddComponent<MeshRenderer>(primitive, size).material().setColor(color);
}

// The loot object and the model its visual controller turns; the caller adds the model's shapes.
GameObject& LootObject(Scene& scene, const char* name, Transform*& model) {
  GameObject& go = scene.CreateGameObject(name);
  GameObject& modelObject = scene.CreateGameObject("Model", &go.transform());
  // Lifted so the bob never sinks it into the ground.
  modelObject.transform().setLocalPosition({0.0f, 0.25f, 0.0f});
  // Handed back through the reference before the caller adds a shape; callers start from null and
  // dereference it straight after this call.
  model = &modelObject.transform();
  auto& visual = go.AddComponent<VisualLootController>();
  visual._model = Ref<Transform>(model);
  go.AddComponent<LootController>()._visualLootController = Ref<VisualLootController>(&visual);
  return go;
}

GameObject& ScrapPile(Scene& scene) {
  Transform* model = nullptr;
  GameObject& go = LootObject(scene, "Scrap_Pile", model);
  const Color steel = Hex(0xA7ADB5);
  AddShape(scene, *model, "Cube", Primitive::Box, glm::vec3(0.22f), steel, {-0.12f, 0.0f, 0.05f},
           Quaternion::Euler(0.0f, 20.0f, 0.0f));
  AddShape(scene, *model, "Cube", Primitive::Box, glm::vec3(0.18f), steel, {0.13f, 0.0f, -0.06f},
           Quaternion::Euler(0.0f, -35.0f, 0.0f));
  // Sits on the other two: their tops are at 0.11 and 0.09, and a cube of 0.16 centred at 0.17
  // reaches down to 0.09 before it is tilted.
  AddShape(scene, *model, "Cube", Primitive::Box, glm::vec3(0.16f), steel, {0.0f, 0.17f, 0.0f},
           Quaternion::Euler(25.0f, 45.0f, 10.0f));
  return go;
}

GameObject& Goo(Scene& scene) {
  Transform* model = nullptr;
  GameObject& go = LootObject(scene, "Goo", model);
  AddShape(scene, *model, "Blob", Primitive::Sphere, {0.42f, 0.22f, 0.42f}, Hex(0x9BE34A), glm::vec3(0.0f));
  return go;
}

GameObject& Item(Scene& scene) {
  Transform* model = nullptr;
  GameObject& go = LootObject(scene, "Item", model);
  // A gold token carrying a cyan gem: keys and crystals read as "an item" at a glance.
  AddShape(scene, *model, "Token", Primitive::Cylinder, {0.4f, 0.08f, 0.4f}, Hex(0xE8C547), glm::vec3(0.0f),
           Quaternion::Euler(90.0f, 0.0f, 0.0f));
  // The token is 0.08 thick and turned to face along Z, so its face is at -0.04. The gem spans
  // -0.14 to 0.02 and stands out on the -Z side.
  AddShape(scene, *model, "Gem", Primitive::Sphere, glm::vec3(0.16f), Hex(0x5FE1F2), {0.0f, 0.0f, -0.06f});
  return go;
}

}  // namespace

void RegisterLootPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kScrapPileLootAddress), ScrapPile);
  assets.RegisterPrefab(std::string(kGooLootAddress), Goo);
  assets.RegisterPrefab(std::string(kItemLootAddress), Item);
}

}  // namespace burrow
