/*
 * Builds what a player sees around an interaction zone: two HUD widgets and a marking on the
 * ground, plus a ready-made test zone. A widget builder finds its canvas layer, hangs a node tree
 * there, then adds a view and a billboard that refer into that tree; with no layer it stops early.
 * The ground ring comes from one shared function, which two builders here use and other code may
 * call for its own zones. Registration sets up the scene fields before the prefabs.
 */
#include "content/prefabs/trigger_prefabs.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "content/scene_fields/trigger_scene_fields.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/triggers/base_trigger_view.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/triggers/interaction_trigger.hpp"
#include "game/triggers/test_interactive_entity.hpp"
#include "game/ui/button_animation_behaviour.hpp"

namespace burrow {
namespace {

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kBadgeRed{0xE5 / 255.0f, 0x48 / 255.0f, 0x4D / 255.0f, 1.0f};
constexpr Color kRingWhite{1.0f, 1.0f, 1.0f, 0.9f};
// The test place wears the UI's positive green: nothing in the shipped level is that colour.
constexpr Color kTestAccent{0.0f, 1.0f, 2.0f / 255.0f, 1.0f};
constexpr float kDiscAlpha = 0.18f;
constexpr float kRingWidth = 0.12f;
constexpr int kRingPoints = 48;
// Just above the ground, so the marking is not lost in it.
constexpr float kMarkHeight = 0.03f;
constexpr float kRingViewSize = 64.0f;
constexpr float kCtaSize = 120.0f;
constexpr float kBadgeSize = 36.0f;
// Canvas units above the zone's centre: the ring sits over the hero standing in the zone, the
// button higher, clear of the cargo bar.
constexpr float kRingOffset = 110.0f;
constexpr float kCtaOffset = 170.0f;

// Anchors and pivot share the parent's middle, so the node stays centred whatever size the parent
// takes, and `size` is its full size because the anchors do not stretch it.
UiNode& Centred(UiNode& parent, std::string_view name, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = size;
  return node;
}

// For decoration: with the raycast target off, the picture does not catch pointer input meant for
// what lies beneath it.
Image& Picture(UiNode& node, UiColor color) {
  auto& image = node.AddComponent<Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

// Returns null both when the scene has no main canvas and when the canvas lacks the layer, so
// callers must check before building nodes. The address serves the warning text and plays no part
// in the lookup.
UiNode* Layer(Scene& scene, std::string_view layer, std::string_view address) {
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  UiNode* found = canvas != nullptr ? canvas->canvas().Layer(layer) : nullptr;
  if (found == nullptr)
    Debug::LogWarningF("{0}: the scene has no canvas with a {1} layer; the view has no widgets", address,
                       layer);
  return found;
}

GameObject& MakeTriggerView(Scene& scene) {
  GameObject& object = scene.CreateGameObject("TriggerView");
  UiNode* rear = Layer(scene, Canvas::kRearHudLayer, kTriggerViewAddress);
  // The object is still returned, because a builder has to give back a reference; it then carries
  // no view and no billboard, so code that looks for those components must cope with their
  // absence.
  if (rear == nullptr) return object;
  UiElement& element = object.AddComponent<UiElement>(*rear, "TriggerView");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = glm::vec2(kRingViewSize);
  // The whole widget lets pointer input through, so a ring drawn over the hero does not block
  // touches on the world.
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  UiNode& track = Centred(root, "Track", glm::vec2(kRingViewSize));
  Picture(track, kPanel);
  // 64 - 12 = 52 units, centred, which leaves 6 units of the track showing on each side as the
  // ring's border.
  UiNode& fill = Centred(root, "Fill", glm::vec2(kRingViewSize - 12.0f));
  Image& radial = Picture(fill, kUiWhite);
  radial.SetType(ImageType::Filled);
  radial.SetFillMethod(FillMethod::Radial360);
  radial.SetFillOrigin(2);  // from the top, as a clock's hand
  radial.SetFillClockwise(true);
  // Starts full, since the fill shows the wait that is left rather than the wait that has passed.
  radial.SetFillAmount(1.0f);
  object.AddComponent<BaseTriggerView>().SetProgressImage(radial);
  auto& billboard = object.AddComponent<BillboardController>();
  // The billboard is given the canvas node to move, not the scene object, and the offset is in
  // canvas units.
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kRingOffset);
  return object;
}

GameObject& MakeCtaButton(Scene& scene) {
  GameObject& object = scene.CreateGameObject("CtaButton");
  UiNode* front = Layer(scene, Canvas::kFrontHudLayer, kCtaButtonAddress);
  if (front == nullptr) return object;
  UiElement& element = object.AddComponent<UiElement>(*front, "CtaButton");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = glm::vec2(kCtaSize);
  // The button's own surface. The caption, badge and mark above it have their raycast targets
  // turned off, so a press on them falls through to this image; turning it off here too would
  // leave the button nothing to be pressed on.
  root.AddComponent<Image>().SetColor(kPanel);
  Button& button = root.AddComponent<Button>();
  UiNode& icon = root.CreateChild("Icon");
  icon.Transform().Stretch();
  auto& caption = icon.AddComponent<TextLabel>();
  caption.SetText("USE");
  caption.SetColor(kUiWhite);
  caption.SetFontSize(36.0f);
  caption.SetAlignment(UiAlignment::MiddleCenter);
  caption.SetRaycastTarget(false);
  UiNode& badge = root.CreateChild("Badge");
  RectTransform& badgeRect = badge.Transform();
  // Anchors and pivot all sit at the top right, so the badge's corner meets the button's corner
  // and its 36 units reach inwards, inside the button's 120.
  badgeRect.anchorMin = badgeRect.anchorMax = badgeRect.pivot = {1.0f, 1.0f};
  badgeRect.sizeDelta = glm::vec2(kBadgeSize);
  Picture(badge, kBadgeRed);
  UiNode& mark = badge.CreateChild("Mark");
  mark.Transform().Stretch();
  auto& label = mark.AddComponent<TextLabel>();
  label.SetText("!");
  label.SetColor(kUiWhite);
  label.SetFontSize(28.0f);
  label.SetAlignment(UiAlignment::MiddleCenter);
  label.SetRaycastTarget(false);
  // The view is wired after the tree is complete, because it takes references to the button and
  // badge made above.
  auto& view = object.AddComponent<CtaTriggerView>();
  view.SetButton(button);
  view.SetBadge(badge);
  object.AddComponent<ButtonAnimationBehaviour>(root.Ref());
  auto& billboard = object.AddComponent<BillboardController>();
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kCtaOffset);
  return object;
}

GameObject& MakeZoneRing(Scene& scene) {
  GameObject& object = scene.CreateGameObject("ZoneRingRoot");
  // Here the accent is white as well, so the disc matches the ring.
  AddZoneRing(scene, object, kInteractionZoneRadius, kRingWhite);
  return object;
}

GameObject& MakeTestInteractiveEntity(Scene& scene) {
  GameObject& object = scene.CreateGameObject("TestInteractiveEntity");
  // The collider and the visible ring take the same radius; change both together, or the marking
  // will lie about where the zone begins.
  object.AddComponent<SphereCollider>(kInteractionZoneRadius).setIsTrigger(true);
  object.AddComponent<TestInteractiveEntity>();
  auto& trigger = object.AddComponent<InteractionTrigger>();
  trigger._setting._triggerDelaySeconds = 1.0f;
  AddZoneRing(scene, object, kInteractionZoneRadius, kTestAccent);
  return object;
}

}  // namespace

// The accent tints the disc alone, and its alpha is dropped in favour of the fixed faint one, so a
// translucent accent looks no different from an opaque one. The mark is a child of the zone and so
// follows its position and scale. The collider is not touched: the caller must pass the radius
// that its own collider uses.
GameObject& AddZoneRing(Scene& scene, GameObject& zone, float radius, const Color& accent) {
  GameObject& mark = scene.CreateGameObject("ZoneRing", &zone.transform());
  auto& disc =
      mark.AddComponent<MeshRenderer>(Primitive::Disc, glm::vec3(2.0f * radius, 0.0f, 2.0f * radius));
  disc.setOffset({0.0f, kMarkHeight, 0.0f});
  disc.material().setColor({accent.r, accent.g, accent.b, kDiscAlpha});
  auto& ring = mark.AddComponent<LineRenderer>();
  ring.setUseWorldSpace(false);
  ring.setLoop(true);
  ring.setStartWidth(kRingWidth);
  ring.setEndWidth(kRingWidth);
  ring.setStartColor(kRingWhite);
  ring.setEndColor(kRingWhite);
  ring.setPositionCount(kRingPoints);
  for (int i = 0; i < kRingPoints; ++i) {
    // Even steps of 360 / 48 = 7.5 degrees. With a radius of 2, i = 24 gives half a turn, the
    // point x = -2, z = 0; no point repeats the first, because the loop setting joins the ends.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
    ring.SetPosition(i, {radius * std::cos(angle), kMarkHeight, radius * std::sin(angle)});
  }
  return mark;
}

void RegisterTriggerPrefabs(Assets& assets) {
  RegisterTriggerSceneFields();
  assets.RegisterPrefab(std::string(kTriggerViewAddress), &MakeTriggerView);
  assets.RegisterPrefab(std::string(kCtaButtonAddress), &MakeCtaButton);
  assets.RegisterPrefab(std::string(kZoneRingAddress), &MakeZoneRing);
  assets.RegisterPrefab(std::string(kTestInteractiveEntityAddress), &MakeTestInteractiveEntity);
}

}  // namespace burrow
