/*
 * Builds the upgrade buildings, the spend zone and their HUD pieces from primitives and UI nodes,
 * and registers a maker function under each address. The buildings share one skeleton, and the
 * floating HUD pieces share a helper that puts an element on a canvas layer and has a billboard
 * move it. World objects name their HUD pieces by address only, so the two sides meet through the
 * prefab registry. Views get references to the nodes made for them, and some also get a function
 * that makes further rows on demand. Without a suitable canvas layer, a floating piece is still
 * returned, but with its view unwired.
 */
#include "content/prefabs/building_prefabs.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "content/prefabs/upgrade_cell_prefab.hpp"
#include "content/scene_fields/building_scene_fields.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/buildings/price_view.hpp"
#include "game/buildings/spend_zone_price_display.hpp"
#include "game/buildings/upgrade_billboard_view.hpp"
#include "game/buildings/upgrade_building_controller.hpp"
#include "game/buildings/upgrade_window_view.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/economy_views/test_spendable_entity.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/triggers/spend_trigger.hpp"
#include "game/triggers/toggle_trigger.hpp"
#include "game/ui/default_window_animation.hpp"
#include "game/ui/window_ui_root.hpp"

namespace burrow {
namespace {

// Colour bytes are divided by 255 to reach the 0 to 1 range: 0x8A is 138, which gives a red of
// about 0.54.
constexpr Color kForgeBrown{0x8A / 255.0f, 0x42 / 255.0f, 0x2C / 255.0f, 1.0f};
constexpr Color kIron{0.25f, 0.25f, 0.28f, 1.0f};
constexpr Color kDenPurple{0x6E / 255.0f, 0x3F / 255.0f, 0x8F / 255.0f, 1.0f};
constexpr Color kDoorDark{0.12f, 0.08f, 0.10f, 1.0f};
constexpr Color kWorksGrey{0x8C / 255.0f, 0x8F / 255.0f, 0x96 / 255.0f, 1.0f};
constexpr Color kSteel{0xA7 / 255.0f, 0xAD / 255.0f, 0xB5 / 255.0f, 1.0f};
constexpr Color kGold{0xE8 / 255.0f, 0xC5 / 255.0f, 0x47 / 255.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Each building's zone wears its group's colour: the hero's teal, the worm's flesh, steel for harpoons.
constexpr Color kHeroTeal{0x1F / 255.0f, 0xA3 / 255.0f, 0x9A / 255.0f, 1.0f};
constexpr Color kWormFlesh{0xC7 / 255.0f, 0x76 / 255.0f, 0x6A / 255.0f, 1.0f};

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr UiColor kButton{0.16f, 0.19f, 0.27f, 1.0f};
constexpr UiColor kPositive{0.0f, 1.0f, 2.0f / 255.0f, 1.0f};
constexpr UiColor kBadgeRed{0xFD / 255.0f, 0x45 / 255.0f, 0x43 / 255.0f, 1.0f};

// A building opens its button after a short stand, so walking past does not flash it.
constexpr TriggerSetting kBuildingZoneSetting{
    ._triggerCooldown = 0.0f, ._triggerDelaySeconds = 0.3f, ._continuous = false};
// The spend zone pays a step every tenth of a second while the hero stands in it.
constexpr TriggerSetting kSpendZoneSetting{
    ._triggerCooldown = 0.1f, ._triggerDelaySeconds = 0.0f, ._continuous = true};

// Lifts the disc and the ring slightly off the ground, so they do not share a plane with a floor
// at the zone's own height and flicker against it.
constexpr float kMarkHeight = 0.03f;
constexpr float kRingWidth = 0.15f;
// Points lie 7.5 degrees apart; at a radius of 2 each straight piece is about 0.26 long, short
// enough to read as a circle.
constexpr int kRingPoints = 48;
constexpr float kDiscAlpha = 0.25f;

// ---- world pieces -------------------------------------------------------------------------------

GameObject& Part(Scene& scene, GameObject& parent, std::string_view name, Primitive primitive, glm::vec3 size,
                 glm::vec3 position, Color color) {
  // The position is relative to the parent and gives the centre of the shape, so a box 2.2 tall
  // stands on the ground at y 1.1. Only a renderer is added here, no collider.
  GameObject& part = scene.CreateGameObject(std::string(name), &parent.transform());
  part.transform().setLocalPosition(position);
  part.AddComponent<MeshRenderer>(primitive, size).material().setColor(color);
  return part;
}

// The zone's marking: a white ring with a faint disc in the accent colour.
void ZoneMark(Scene& scene, GameObject& zone, float radius, Color accent) {
  GameObject& mark = scene.CreateGameObject("Mark", &zone.transform());
  // The disc is sized by its diameter, 4 for a radius of 2, while the ring's points below use the
  // radius itself, so both mark the same circle.
  auto& disc =
      mark.AddComponent<MeshRenderer>(Primitive::Disc, glm::vec3(2.0f * radius, 0.0f, 2.0f * radius));
  disc.setOffset({0.0f, kMarkHeight, 0.0f});
  disc.material().setColor({accent.r, accent.g, accent.b, kDiscAlpha});
  auto& ring = mark.AddComponent<LineRenderer>();
  // The points are offsets from the zone's centre, so the ring goes along when the level moves or
  // turns the object it belongs to.
  ring.setUseWorldSpace(false);
  ring.setLoop(true);
  ring.setStartWidth(kRingWidth);
  ring.setEndWidth(kRingWidth);
  ring.setStartColor(kWhite);
  ring.setEndColor(kWhite);
  ring.setPositionCount(kRingPoints);
  for (int i = 0; i < kRingPoints; ++i) {
    // Dividing by the full count keeps the last point off the first: point 12 is at 90 degrees and
    // point 47 at 352.5, and the loop setting draws the closing piece back to 0.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
    ring.SetPosition(i, {radius * std::cos(angle), kMarkHeight, radius * std::sin(angle)});
  }
}

// The parts every upgrade building shares: the controller (its window title and group), the zone
// in front of the door (south, towards the camera), and the anchors of its billboard and button.
GameObject& Building(Scene& scene, std::string_view name, std::string_view filter, float roofHeight,
                     Color accent) {
  GameObject& go = scene.CreateGameObject(std::string(name));
  auto& building = go.AddComponent<UpgradeBuildingController>();
  building._buildingName = std::string(name);
  building._upgradeFilter = std::string(filter);
  // These are addresses, not objects, so the billboard and button prefabs must be registered under
  // the same constants before the controller can create them.
  building._billboardTemplate = std::string(kUpgradeBillboardAddress);
  building._ctaViewTemplate = std::string(kUpgradeCtaAddress);
  GameObject& billboardAnchor = scene.CreateGameObject("BillboardAnchor", &go.transform());
  // The anchor hangs 0.8 over the given roof height: at 3.0 for the forge, 2.8 for the den and 5.4
  // for the Harpoon Works.
  billboardAnchor.transform().setLocalPosition({0.0f, roofHeight + 0.8f, 0.0f});
  building._billboardAnchor = Ref<Transform>(&billboardAnchor.transform());
  GameObject& zone = scene.CreateGameObject("Zone", &go.transform());
  // With a radius of 2 the sphere runs from z -5.2 to -1.2, so it just reaches the forge's front
  // wall at -1.3 and leaves no gap at the door. Moving the zone or changing the radius shifts that
  // edge.
  zone.transform().setLocalPosition({0.0f, 0.0f, -3.2f});
  zone.AddComponent<SphereCollider>(kBuildingZoneRadius).setIsTrigger(true);
  zone.AddComponent<ToggleTrigger>()._setting = kBuildingZoneSetting;
  ZoneMark(scene, zone, kBuildingZoneRadius, accent);
  // The button is anchored to the zone and not to the roof, so it belongs to the place where the
  // hero stands.
  building._ctaAnchor = Ref<Transform>(&zone.transform());
  return go;
}

// A red-brown forge with a tall chimney and a dark anvil by its door.
GameObject& MakeForge(Scene& scene) {
  GameObject& go = Building(scene, "Forge", "Hero", 2.2f, kHeroTeal);
  Part(scene, go, "Body", Primitive::Box, {3.2f, 2.2f, 2.6f}, {0.0f, 1.1f, 0.0f}, kForgeBrown);
  Part(scene, go, "Chimney", Primitive::Cylinder, {0.6f, 2.2f, 0.6f}, {1.0f, 3.0f, 0.6f}, kForgeBrown);
  // The body's front face is at z -1.3, half of its depth of 2.6. The glow spans -1.335 to -1.285,
  // so it cuts through the face and stands out by 0.035 instead of being buried in the wall.
  Part(scene, go, "Glow", Primitive::Box, {1.0f, 0.6f, 0.05f}, {0.0f, 0.8f, -1.31f},
       {0.95f, 0.45f, 0.1f, 1.0f});
  Part(scene, go, "AnvilBase", Primitive::Box, {0.35f, 0.5f, 0.35f}, {-1.9f, 0.25f, -1.6f}, kIron);
  // The underside is at 0.495, a touch below the base's top at 0.5, so no gap shows between the
  // two.
  Part(scene, go, "AnvilTop", Primitive::Box, {0.9f, 0.25f, 0.4f}, {-1.9f, 0.62f, -1.6f}, kIron);
  return go;
}

// A purple burrow mound (half a sphere above the ground) with a dark door.
GameObject& MakeDen(Scene& scene) {
  GameObject& go = Building(scene, "Den", "Worm", 2.0f, kWormFlesh);
  // Centred at ground level with a diameter of 4, the sphere rises to 2, which is the roof height
  // passed to Building above.
  Part(scene, go, "Mound", Primitive::Sphere, {4.0f, 4.0f, 4.0f}, {0.0f, 0.0f, 0.0f}, kDenPurple);
  Part(scene, go, "Door", Primitive::Box, {1.2f, 1.3f, 0.3f}, {0.0f, 0.65f, -1.75f}, kDoorDark);
  return go;
}

// A grey tower with a tall pole, a harpoon (shaft and head) along it and a rope line to the ground.
GameObject& MakeHarpoonWorks(Scene& scene) {
  GameObject& go = Building(scene, "Harpoon Works", "Harpoon", 4.6f, kSteel);
  Part(scene, go, "Tower", Primitive::Box, {2.2f, 2.8f, 2.2f}, {0.0f, 1.4f, 0.0f}, kWorksGrey);
  // The pole's lower end is at 4.6 less half of 3.6, which is 2.8, the top of the tower. Its upper
  // end is at 6.4, just over the rope's start at 6.3.
  Part(scene, go, "Pole", Primitive::Cylinder, {0.2f, 3.6f, 0.2f}, {0.9f, 4.6f, 0.9f}, kIron);
  Part(scene, go, "Shaft", Primitive::Box, {0.12f, 0.12f, 2.4f}, {0.9f, 5.6f, -0.1f}, kSteel);
  // The shaft ends at z -1.3 and the head begins at -1.175, so they overlap by 0.125 and read as
  // one piece. Changing the length of either needs a matching shift.
  Part(scene, go, "Head", Primitive::Box, {0.35f, 0.35f, 0.45f}, {0.9f, 5.6f, -1.4f}, kSteel);
  GameObject& rope = scene.CreateGameObject("Rope", &go.transform());
  auto& line = rope.AddComponent<LineRenderer>();
  // Both ends are offsets from the building's origin, so the rope stays on the pole wherever the
  // building is placed or turned.
  line.setUseWorldSpace(false);
  line.setStartWidth(0.05f);
  line.setEndWidth(0.05f);
  line.setStartColor(kGold);
  line.setEndColor(kGold);
  line.setPositionCount(2);
  line.SetPosition(0, {0.9f, 6.3f, 0.9f});
  line.SetPosition(1, {1.6f, 0.0f, -1.2f});
  return go;
}

// A gold ring on the ground with the price floating over it.
GameObject& MakeSpendZone(Scene& scene) {
  GameObject& go = scene.CreateGameObject("SpendZone");
  go.AddComponent<SphereCollider>(kSpendZoneRadius).setIsTrigger(true);
  // Before the zone, so its view lets go of the zone's price first.
  go.AddComponent<SpendZonePriceDisplay>()._priceViewTemplate = std::string(kPriceViewAddress);
  go.AddComponent<TestSpendableEntity>();
  go.AddComponent<SpendTrigger>()._setting = kSpendZoneSetting;
  // The mark uses the same radius as the trigger collider, so the ring shows the area that takes
  // payment.
  ZoneMark(scene, go, kSpendZoneRadius, kGold);
  GameObject& anchor = scene.CreateGameObject("PriceAnchor", &go.transform());
  // Above the hero's head, so the price never hides him while he pays.
  anchor.transform().setLocalPosition({0.0f, 3.2f, 0.0f});
  // The display had to be added before the anchor existed, so it is fetched back here to receive
  // it.
  go.GetComponent<SpendZonePriceDisplay>()->_anchor = Ref<Transform>(&anchor.transform());
  return go;
}

// ---- UI pieces ----------------------------------------------------------------------------------

void Pin(RectTransform& rect, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  // One value for both anchors and the pivot ties a point of the node to the same point of its
  // parent. Anchor {1, 0.5} with offset {-10, 0} puts the node's right edge 10 inside the parent's
  // right edge, vertically centred. As the two anchors coincide, sizeDelta is the node's plain
  // size and does not depend on the parent.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
}

// Creates the child and then places it by the same rule as Pin. Pin alone serves nodes that a
// UiElement has already made, where a second child would be wrong.
UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

TextLabel& Label(UiNode& node, float fontSize, UiAlignment alignment = UiAlignment::MiddleCenter) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  return label;
}

// Raycasts are off by default, so icons and badges do not take taps meant for what lies beneath
// them. Buttons and the window's backdrops pass true because they have to catch taps.
Image& Picture(UiNode& node, std::string_view sprite, UiColor color, bool raycast = false) {
  auto& image = node.AddComponent<Image>(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(raycast);
  return image;
}

// The HUD layer of the scene's main canvas; null (with a warning naming the prefab) without one.
UiNode* CanvasLayer(Scene& scene, std::string_view layer, std::string_view address) {
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  // A missing canvas is caught before its layer is asked for, so both cases end in the same null
  // and the same single warning.
  UiNode* node = canvas != nullptr ? canvas->canvas().Layer(layer) : nullptr;
  if (node == nullptr)
    Debug::LogWarningF("{0}: the scene has no canvas with that HUD layer; no widgets", address);
  return node;
}

// A HUD view that floats over a world object: its element on `layer`, a billboard moving it.
UiElement* FloatingElement(GameObject& object, std::string_view layer, std::string_view address,
                           glm::vec2 size, glm::vec2 offset) {
  UiNode* parent = CanvasLayer(object.scene(), layer, address);
  // Returns before anything is added, so the object has neither an element nor a billboard.
  // Callers have to test for null before they touch the node.
  if (parent == nullptr) return nullptr;
  UiElement& element = object.AddComponent<UiElement>(*parent, object.name());
  element.Node()->Transform().sizeDelta = size;
  auto& billboard = object.AddComponent<BillboardController>();
  // The billboard moves the element's own node, so everything pinned beneath that node travels
  // with it.
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(offset.x, offset.y);
  return &element;
}

GameObject& MakeUpgradeBillboard(Scene& scene) {
  GameObject& object = scene.CreateGameObject("UpgradeBillboard");
  UiElement* element =
      FloatingElement(object, Canvas::kRearHudLayer, kUpgradeBillboardAddress, {90.0f, 90.0f}, {0.0f, 0.0f});
  // Added before the null test, so the prefab carries its view even without a canvas; the view's
  // node reference then stays unset.
  auto& view = object.AddComponent<UpgradeBillboardView>();
  if (element == nullptr) return object;
  UiNode& mark = Pinned(*element->Node(), "Notification", {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
  Picture(mark, "", kBadgeRed);
  Label(Pinned(mark, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}), 64.0f).SetText("!");
  view.notification = mark.Ref();
  return object;
}

GameObject& MakeUpgradeCta(Scene& scene) {
  GameObject& object = scene.CreateGameObject("UpgradeCta");
  UiElement* element =
      FloatingElement(object, Canvas::kFrontHudLayer, kUpgradeCtaAddress, {260.0f, 110.0f}, {0.0f, 160.0f});
  auto& view = object.AddComponent<CtaTriggerView>();
  // Leaves before the setters below, so without a layer the view is given neither a button nor a
  // badge.
  if (element == nullptr) return object;
  UiNode& root = *element->Node();
  // The image takes raycasts because it is the surface on which the Button of this node is tapped;
  // the badge's image leaves them alone.
  Picture(root, "", kButton, true);
  auto& button = root.AddComponent<Button>();
  Label(Pinned(root, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 100.0f}), 40.0f).SetText("Upgrade");
  // Pinned to the top right corner and pushed 10 outwards on both axes, so the badge overhangs the
  // button's edge.
  UiNode& badge = Pinned(root, "Badge", {1.0f, 1.0f}, {10.0f, 10.0f}, {44.0f, 44.0f});
  Picture(badge, "", kBadgeRed);
  Label(Pinned(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}), 34.0f).SetText("!");
  view.SetButton(button);
  view.SetBadge(badge);
  return object;
}

// One line of a price: the icon, the amount left and a green check mark once paid.
PriceEntryView* PriceEntry(UiElement& container) {
  UiNode* parent = container.Node();
  // A container without a node gives null and no half-made row, which whoever calls this through
  // the template has to expect.
  if (parent == nullptr) return nullptr;
  // Counted before this row adds its own node, so the first row sits at 0, the second 70 down and
  // the third 140 down. With rows 64 high that leaves a gap of 6.
  const float top = static_cast<float>(parent->ChildCount()) * 70.0f;
  GameObject& object =
      container.gameObject().scene().CreateGameObject("Entry", &container.gameObject().transform());
  UiElement& element = object.AddComponent<UiElement>(*parent, "Entry");
  UiNode& root = *element.Node();
  RectTransform& rect = root.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
  rect.anchoredPosition = {0.0f, -top};
  rect.sizeDelta = {220.0f, 64.0f};
  UiNode& icon = Pinned(root, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f});
  Picture(icon, "", kUiWhite);
  UiNode& amount = Pinned(root, "Amount", {1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 64.0f});
  Label(amount, 40.0f, UiAlignment::MiddleRight);
  UiNode& check = Pinned(root, "CheckMark", {1.0f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
  Label(check, 48.0f).SetText("\xE2\x9C\x93");  // a check mark
  check.GetComponent<TextLabel>()->SetColor(kPositive);
  // The check mark is pinned to the same right edge as the amount, so it starts hidden to keep the
  // two from overlapping.
  check.SetActive(false);
  auto& view = object.AddComponent<PriceEntryView>();
  view.icon = icon.Ref();
  view.amount = amount.Ref();
  view.checkMark = check.Ref();
  return &view;
}

GameObject& MakePriceView(Scene& scene) {
  GameObject& object = scene.CreateGameObject("PriceView");
  UiElement* element =
      FloatingElement(object, Canvas::kRearHudLayer, kPriceViewAddress, {256.0f, 256.0f}, {0.0f, 0.0f});
  auto& view = object.AddComponent<PriceView>();
  if (element == nullptr) return object;
  UiNode& root = *element->Node();
  // Larger than the frame by 30 and raised by 15, so it shows an even border of 15 on all four
  // sides: its top is at +15 and its bottom at -271, against 0 and -256 for the frame.
  UiNode& corner = Pinned(root, "InnerCorner", {0.5f, 1.0f}, {0.0f, 15.0f}, {286.0f, 286.0f});
  Picture(corner, "", {kGold.r, kGold.g, kGold.b, 0.6f});
  UiNode& frame = Pinned(root, "Frame", {0.5f, 1.0f}, {0.0f, 0.0f}, {256.0f, 256.0f});
  Picture(frame, "", kPanel);
  UiNode& label = Pinned(frame, "Label", {0.5f, 1.0f}, {0.0f, -10.0f}, {236.0f, 60.0f});
  Label(label, 32.0f);
  // The list is a game object under the view and also a node inside the frame. PriceEntry parents
  // each row to both, so the scene objects and the UI nodes stay nested in step.
  GameObject& list = scene.CreateGameObject("Entries", &object.transform());
  UiElement& entries = list.AddComponent<UiElement>(frame, "Entries");
  RectTransform& rect = entries.Node()->Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
  // The label above covers 10 to 70 from the frame's top, so the list starts 10 below it. It ends
  // at 240, which leaves 16 at the bottom of the 256 high frame.
  rect.anchoredPosition = {0.0f, -80.0f};
  rect.sizeDelta = {236.0f, 160.0f};
  view.priceLabel = label.Ref();
  view.frame = frame.Ref();
  view.innerCorner = corner.Ref();
  view.entryContainer = Ref<UiElement>(&entries);
  // The view is given the function itself, not a prefab address, because a row is built against a
  // particular container and comes back as its view.
  view.entryTemplate = PriceEntry;
  return object;
}

// A vault counter along the window's top.
ResourceCounterView* ResourceCounter(UiElement& container) {
  UiNode* parent = container.Node();
  if (parent == nullptr) return nullptr;
  constexpr glm::vec2 kCounter{220.0f, 70.0f};
  // The count is taken before this counter's node exists, so counters start at 0, 230 and 460.
  // Each is 220 wide, which leaves 10 between them.
  const float left = static_cast<float>(parent->ChildCount()) * (kCounter.x + 10.0f);
  GameObject& object =
      container.gameObject().scene().CreateGameObject("Resource", &container.gameObject().transform());
  UiElement& element = object.AddComponent<UiElement>(*parent, "Resource");
  UiNode& root = *element.Node();
  RectTransform& rect = root.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.5f};
  rect.anchoredPosition = {left, 0.0f};
  rect.sizeDelta = kCounter;
  Picture(root, "", kButton);
  UiNode& icon = Pinned(root, "Icon", {0.0f, 0.5f}, {8.0f, 0.0f}, {54.0f, 54.0f});
  Picture(icon, "", kUiWhite);
  UiNode& amount = Pinned(root, "Amount", {1.0f, 0.5f}, {-10.0f, 0.0f}, {140.0f, 70.0f});
  Label(amount, 36.0f, UiAlignment::MiddleRight);
  auto& view = object.AddComponent<ResourceCounterView>();
  view.icon = icon.Ref();
  view.amount = amount.Ref();
  return &view;
}

// The window's object: its widgets' root first (the view reads its widgets once they exist), then
// the view and its animation.
GameObject& MakeUpgradeWindow(Scene& scene) {
  GameObject& go = scene.CreateGameObject(std::string(UpgradeWindowView::VIEW_NAME));
  // The callback below holds a copy of this pointer, so it can run after this function has
  // returned, for as long as the object lives.
  GameObject* object = &go;
  go.AddComponent<WindowUiRoot>([object](UiNode& root) {
    // Looked up when the callback runs, since both components are added only after WindowUiRoot.
    // If either is absent at that moment, no widgets are built.
    auto* view = object->GetComponent<UpgradeWindowView>();
    auto* animation = object->GetComponent<DefaultWindowAnimation>();
    if (view == nullptr || animation == nullptr) return;
    UiNode& background = root.CreateChild("Background");
    background.Transform().Stretch();
    Picture(background, "", kDim, true);
    // This one node is handed out below as the view's blocker and as the animation's colour and
    // button node, so it needs both an image and a button.
    background.AddComponent<Button>();
    UiNode& content = Pinned(root, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 1500.0f});
    content.Transform().pivot = {0.5f, 0.5f};
    Picture(content, "", kPanel, true);  // taps on the panel must not reach the background
    view->blockerButton = background.Ref();
    animation->contentWrapper = content.Ref();
    animation->backgroundColor = background.Ref();
    animation->backgroundButton = background.Ref();
    // Measured from the top of the 1500 high panel, the title takes 30 to 110, the resources 130
    // to 200 and the cells 230 to 1330. The close button, pinned to the bottom, takes 1370 to
    // 1470. A taller part means moving those below it.
    UiNode& title = Pinned(content, "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {880.0f, 80.0f});
    Label(title, 48.0f);
    view->titleLabel = title.Ref();
    GameObject& resources = object->scene().CreateGameObject("Resources", &object->transform());
    UiElement& resourceRow = resources.AddComponent<UiElement>(content, "Resources");
    Pin(resourceRow.Node()->Transform(), {0.5f, 1.0f}, {0.0f, -130.0f}, {880.0f, 70.0f});
    view->resourceContainer = Ref<UiElement>(&resourceRow);
    view->resourceTemplate = ResourceCounter;
    // As with the resources, the object hangs under the window's object while its node goes into
    // the panel, so cells can be parented on both sides.
    GameObject& cells = object->scene().CreateGameObject("Cells", &object->transform());
    UiElement& cellList = cells.AddComponent<UiElement>(content, "Cells");
    Pin(cellList.Node()->Transform(), {0.5f, 1.0f}, {0.0f, -230.0f}, {880.0f, 1100.0f});
    view->cellContainer = Ref<UiElement>(&cellList);
    view->cellTemplate = BuildUpgradeCell;
    UiNode& close = Pinned(content, "Close", {0.5f, 0.0f}, {0.0f, 30.0f}, {340.0f, 100.0f});
    Picture(close, "", kButton, true);
    close.AddComponent<Button>();
    Label(Pinned(close, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {340.0f, 100.0f}), 34.0f).SetText("Close");
    view->closeButton = close.Ref();
  });
  go.AddComponent<UpgradeWindowView>();
  go.AddComponent<DefaultWindowAnimation>();
  return go;
}

}  // namespace

void RegisterBuildingPrefabs(Assets& assets) {
  RegisterBuildingSceneFields();
  // The makers are handed over as functions and not called here, so no canvas is needed yet; the
  // HUD pieces look for one when they are created.
  assets.RegisterPrefab(std::string(kForgeAddress), MakeForge);
  assets.RegisterPrefab(std::string(kDenAddress), MakeDen);
  assets.RegisterPrefab(std::string(kHarpoonWorksAddress), MakeHarpoonWorks);
  assets.RegisterPrefab(std::string(kSpendZoneAddress), MakeSpendZone);
  assets.RegisterPrefab(std::string(kUpgradeWindowAddress), MakeUpgradeWindow);
  assets.RegisterPrefab(std::string(kPriceViewAddress), MakePriceView);
  assets.RegisterPrefab(std::string(kUpgradeBillboardAddress), MakeUpgradeBillboard);
  assets.RegisterPrefab(std::string(kUpgradeCtaAddress), MakeUpgradeCta);
}

}  // namespace burrow
