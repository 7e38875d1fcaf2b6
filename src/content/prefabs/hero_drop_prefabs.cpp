#include "content/prefabs/hero_drop_prefabs.hpp"

#include <cmath>
#include <string>

#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/decal.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/hero_drops/hero_drop_controller.hpp"
#include "game/hero_drops/hero_drop_view.hpp"
#include "game/triggers/interaction_trigger.hpp"

namespace burrow {
namespace {

// sRGB hex of the style guide, as the linear colour the renderers take.
Color Hex(unsigned rgb) {
  auto channel = [](unsigned value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF), 1.0f};
}

// The hero's teal says "yours"; the beacon is the danger red of a countdown running out.
constexpr unsigned kHeroTeal = 0x1FA39A;
constexpr unsigned kTrimWhite = 0xFFFFFF;
constexpr unsigned kDangerRed = 0xE5484D;
constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
// Canvas units above the drop's position, clear of the beacon's top.
constexpr float kTimerOffset = 90.0f;
constexpr glm::vec2 kTimerSize{84.0f, 34.0f};
// Wide enough to step on while riding past; a short stand so a fight's pass over it is no pick-up.
constexpr float kZoneRadius = 1.5f;
constexpr float kCollectDelay = 0.5f;

void AddShape(Scene& scene, Transform& parent, const char* name, Primitive primitive, glm::vec3 size,
              unsigned rgb, glm::vec3 localPosition, glm::quat localRotation = Quaternion::Identity) {
  GameObject& part = scene.CreateGameObject(name, &parent);
  part.transform().setLocalPosition(localPosition);
  part.transform().setLocalRotation(localRotation);
  part.AddComponent<MeshRenderer>(primitive, size).material().setColor(Hex(rgb));
}

GameObject& MakeHeroDrop(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Hero_Drop");
  Transform& model = scene.CreateGameObject("Model", &go.transform()).transform();
  // A squat sack of cargo, tied at the top, with the trim's strap round it.
  AddShape(scene, model, "Sack", Primitive::Sphere, {0.9f, 0.7f, 0.8f}, kHeroTeal, {0.0f, 0.35f, 0.0f});
  AddShape(scene, model, "Flap", Primitive::Sphere, {0.45f, 0.3f, 0.4f}, kHeroTeal, {0.0f, 0.75f, 0.0f});
  AddShape(scene, model, "Strap", Primitive::Cylinder, {0.92f, 0.08f, 0.82f}, kTrimWhite,
           {0.0f, 0.45f, 0.0f});
  // A thin pole with a light on top, seen from across the map.
  AddShape(scene, model, "Beacon", Primitive::Cylinder, {0.06f, 1.6f, 0.06f}, kTrimWhite,
           {0.35f, 0.8f, -0.2f});
  AddShape(scene, model, "Light", Primitive::Sphere, glm::vec3(0.22f), kDangerRed, {0.35f, 1.65f, -0.2f});
  go.AddComponent<HeroDropController>()._heroDropViewTemplate = std::string(kHeroDropViewAddress);
  // The zone the hero stands in to get his cargo back, marked by the white ring of every zone.
  GameObject& zone = scene.CreateGameObject("Zone", &go.transform());
  zone.AddComponent<SphereCollider>(kZoneRadius).setIsTrigger(true);
  zone.AddComponent<InteractionTrigger>()._setting._triggerDelaySeconds = kCollectDelay;
  GameObject& ring = scene.CreateGameObject("Ring", &zone.transform());
  ring.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
  ring.transform().setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto& decal = ring.AddComponent<Decal>();
  decal.setSize({2.0f * kZoneRadius, 2.0f * kZoneRadius, 1.0f});
  decal.material().setColor({1.0f, 1.0f, 1.0f, 0.7f});
  return go;
}

GameObject& MakeHeroDropView(Scene& scene) {
  GameObject& object = scene.CreateGameObject("HeroDropView");
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  UiNode* rear = canvas != nullptr ? canvas->canvas().Layer(Canvas::kRearHudLayer) : nullptr;
  if (rear == nullptr) {
    Debug::LogWarningF("{0}: the scene has no canvas with a rear HUD layer; the view has no widgets",
                       kHeroDropViewAddress);
    return object;
  }
  UiElement& element = object.AddComponent<UiElement>(*rear, "HeroDropView");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = kTimerSize;
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  auto& panel = root.AddComponent<Image>("");
  panel.SetColor(kPanel);
  panel.SetRaycastTarget(false);  // taps go through to the joystick
  UiNode& timer = root.CreateChild("Timer");
  timer.Transform().Stretch();
  auto& label = timer.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(24.0f);
  label.SetAlignment(UiAlignment::MiddleCenter);
  object.AddComponent<HeroDropView>()._timerText = timer.Ref();
  auto& billboard = object.AddComponent<BillboardController>();
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kTimerOffset);
  return object;
}

}  // namespace

void RegisterHeroDropPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kHeroDropAddress), &MakeHeroDrop);
  assets.RegisterPrefab(std::string(kHeroDropViewAddress), &MakeHeroDropView);
}

}  // namespace burrow
