/*
 * Builds the gate, the Goo farm, the farm's floating stock bar and the farm window out of
 * primitives and UI nodes, and registers each under its address. The makers only assemble objects
 * and fill in the refs and settings of their controllers and views; behaviour lives in those
 * components. The farm building stores the address of its floating view, not an object, so that
 * prefab has to be registered alongside it. The window's widgets are built later, from a callback,
 * once its view and animation are on the object.
 */
#include "content/prefabs/world_prefabs.hpp"

#include <string>

#include "content/prefabs/trigger_prefabs.hpp"
#include "content/prefabs/upgrade_cell_prefab.hpp"
#include "content/scene_fields/world_scene_fields.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/progress_bar_view.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/farms/farm_building_controller.hpp"
#include "game/farms/farm_view.hpp"
#include "game/farms/farm_window_view.hpp"
#include "game/gates/gate_controller.hpp"
#include "game/triggers/toggle_trigger.hpp"
#include "game/ui/default_window_animation.hpp"
#include "game/ui/window_ui_root.hpp"

namespace burrow {
namespace {

// Takes 0xRRGGBB and gives an opaque colour: 0x6B5B4E becomes 107, 91 and 78 over 255, about 0.42,
// 0.36 and 0.31. Bits above the lowest 24 are masked off.
Color Hex(unsigned rgb) {
  return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
               static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr UiColor kButton{0.16f, 0.19f, 0.27f, 1.0f};
// The same lime as Hex(0x9BE34A) on the goo and the zone ring, in the UI's colour type. Change
// them together to keep the bar matching the building.
constexpr UiColor kGoo{0x9B / 255.0f, 0xE3 / 255.0f, 0x4A / 255.0f, 1.0f};

// The passage a gate closes (the level's paths are 8 wide): the door spans it, the posts stand at its
// ends.
constexpr float kPassageWidth = 8.0f;
constexpr float kDoorHeight = 3.0f;
constexpr float kDoorDepth = 0.5f;
constexpr float kPostSide = 0.8f;
// The volume where the player's approach opens the door: deep enough on both sides that the door is
// down before he reaches it at full speed.
constexpr glm::vec3 kGateVolume{kPassageWidth + 2.0f * kPostSide, 3.0f, 6.0f};

constexpr float kVatDiameter = 3.0f;
constexpr float kVatHeight = 2.4f;
// Measured from the vat's centre. The footing's radius is 1.9, so a band 1.3 wide is left around
// it for the hero to stand in.
constexpr float kFarmZoneRadius = 3.2f;
constexpr float kFarmZoneDelay = 0.3f;

constexpr glm::vec2 kFarmBarSize{150.0f, 16.0f};
// Canvas units above the building's anchor, clear of the vat.
constexpr float kFarmBarOffset = 120.0f;

// The size goes to the mesh and the transform's scale is left alone, so localPosition is in the
// parent's units and marks the part's centre. That is why callers add half a height to rest a part
// on the ground. A part gets a renderer only, no collider.
GameObject& Part(GameObject& parent, std::string_view name, Primitive primitive, glm::vec3 size, Color color,
                 glm::vec3 localPosition) {
  GameObject& part = parent.scene().CreateGameObject(std::string(name), &parent.transform());
  part.transform().setLocalPosition(localPosition);
  part.AddComponent<MeshRenderer>(primitive, size).material().setColor(color);
  return part;
}

// Two rock posts and a stone door slab between them; the door sinks into the ground to open.
GameObject& MakeGate(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Gate");
  // Gives 0.5 * (8 + 0.8) = 4.4, so a post covers 4.0 to 4.8 and its inner face meets the end of
  // the door at 4.0.
  const float postX = 0.5f * (kPassageWidth + kPostSide);
  const Color rock = Hex(0x6B5B4E);
  for (const float side : {-1.0f, 1.0f}) {
    Part(go, side < 0.0f ? "PostLeft" : "PostRight", Primitive::Box,
         {kPostSide, kDoorHeight + 0.6f, kPostSide}, rock, {side * postX, 0.5f * (kDoorHeight + 0.6f), 0.0f});
    // The post's top is at 3.6 and the cap, centred at 3.72 and 0.25 tall, starts at 3.595,
    // sinking in just enough to leave no gap.
    Part(go, side < 0.0f ? "CapLeft" : "CapRight", Primitive::Box,
         {kPostSide + 0.2f, 0.25f, kPostSide + 0.2f}, Hex(0x574A3F),
         {side * postX, kDoorHeight + 0.72f, 0.0f});
  }
  // The door's own object moves; its slab sits on it so the door's local height 0 means shut.
  GameObject& door = scene.CreateGameObject("Door", &go.transform());
  Part(door, "Slab", Primitive::Box, {kPassageWidth, kDoorHeight, kDoorDepth}, Hex(0x6E7179),
       {0.0f, 0.5f * kDoorHeight, 0.0f});
  for (const float band : {0.8f, 2.2f}) {
    // Each band is 0.06 deeper than the slab, so it stands 0.03 proud on both faces and their
    // surfaces do not coincide and flicker. As children of the door, the bands move with it.
    Part(door, "Band", Primitive::Box, {kPassageWidth, 0.18f, kDoorDepth + 0.06f}, Hex(0x4F5259),
         {0.0f, band, 0.0f});
  }
  // A gold lock plate on both faces: a key opens this.
  for (const float face : {-1.0f, 1.0f}) {
    Part(door, "Lock", Primitive::Box, {0.5f, 0.5f, 0.05f}, Hex(0xE8C547),
         {0.0f, 1.5f, face * (0.5f * kDoorDepth + 0.03f)});
  }
  // The obstacle sits on the gate, not on the door, so moving the door does not move it. It
  // changes only through the ref the controller is given below. It is centred at half its height,
  // so its base is on the ground.
  auto& obstacle = go.AddComponent<NavMeshObstacle>(glm::vec3(kPassageWidth, kDoorHeight, 1.0f),
                                                    glm::vec3(0.0f, 0.5f * kDoorHeight, 0.0f));
  auto& volume = go.AddComponent<BoxCollider>(kGateVolume);
  // Lifts the box so it stands on the ground, from 0 to 3 high. It reaches 3 units out on each
  // side of the door and is 9.6 wide, posts included.
  volume.setCenter({0.0f, 0.5f * kGateVolume.y, 0.0f});
  // As a trigger it senses whoever enters without blocking the passage.
  volume.setIsTrigger(true);
  auto& gate = go.AddComponent<GateController>();
  gate._obstacle = Ref<NavMeshObstacle>(&obstacle);
  // Points at the door's transform, not the gate's, so the posts stay put when the door moves.
  gate._visuals = Ref<Transform>(&door.transform());
  return go;
}

// A dark green vat of lime Goo on a stone footing, with its interaction zone around it.
GameObject& MakeGooFarm(Scene& scene) {
  GameObject& go = scene.CreateGameObject("GooFarm");
  Part(go, "Footing", Primitive::Cylinder, {kVatDiameter + 0.8f, 0.3f, kVatDiameter + 0.8f}, Hex(0x8C8F96),
       {0.0f, 0.15f, 0.0f});
  // The parts stack up from the ground: the footing ends at 0.3, the vat runs from 0.3 to 2.7, and
  // the goo from 2.65 to 2.85, sunk slightly into the rim so no gap shows.
  Part(go, "Vat", Primitive::Cylinder, {kVatDiameter, kVatHeight, kVatDiameter}, Hex(0x3F6B3A),
       {0.0f, 0.3f + 0.5f * kVatHeight, 0.0f});
  Part(go, "Goo", Primitive::Cylinder, {kVatDiameter - 0.3f, 0.2f, kVatDiameter - 0.3f}, Hex(0x9BE34A),
       {0.0f, 0.3f + kVatHeight + 0.05f, 0.0f});
  // The pipe stands at x 1.8 with a radius of 0.175, so its near side is at 1.625, outside the
  // vat's wall at 1.5. It rises from the ground to 3.6, above the goo.
  Part(go, "Pipe", Primitive::Cylinder, {0.35f, 3.6f, 0.35f}, Hex(0x6E7179),
       {0.5f * kVatDiameter + 0.3f, 1.8f, 0.0f});
  // The trigger has its own child object, which the farm controller refers to as a whole below.
  GameObject& zone = scene.CreateGameObject("Zone", &go.transform());
  zone.AddComponent<SphereCollider>(kFarmZoneRadius).setIsTrigger(true);
  // A short wait, so walking past the vat does not flash its button.
  zone.AddComponent<ToggleTrigger>()._setting._triggerDelaySeconds = kFarmZoneDelay;
  // The ring takes the same radius as the collider, so the circle drawn is the area that reacts.
  AddZoneRing(scene, zone, kFarmZoneRadius, Hex(0x9BE34A));
  auto& farm = go.AddComponent<FarmBuildingController>();
  farm._farmViewPrefab = std::string(kFarmViewAddress);
  farm._ctaViewPrefab = std::string(kCtaButtonAddress);
  farm._triggerObject = Ref<GameObject>(&zone);
  farm._buildingName = "Goo Farm";
  farm._upgradeFilter = "WormFarm";
  return go;
}

// One point serves as both anchors and pivot, so offset is measured between matching points of
// parent and node. Anchor {1, 1} with offset {-30, -30} puts the node's top right corner 30 units
// in from the parent's. Y grows upwards, so offsets from a top edge are negative.
UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

// Returns the label, so a caller can go on to set its text or override the centred alignment.
TextLabel& Label(UiNode& node, float fontSize) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(UiAlignment::MiddleCenter);
  return label;
}

// A lime bar on a dark track; returns the view driving its fill.
ProgressBarView& Bar(GameObject& object, UiNode& parent, glm::vec2 size, glm::vec2 offset) {
  // The nodes go under parent but the ProgressBarView is added to object, so the view belongs to
  // whichever object the caller passes. Neither image takes raycasts, so the bar does not catch
  // taps.
  UiNode& track = Pinned(parent, "Track", {0.5f, 0.0f}, offset, size);
  auto& trackImage = track.AddComponent<Image>();
  trackImage.SetColor(kPanel);
  trackImage.SetRaycastTarget(false);
  UiNode& fill = track.CreateChild("Fill");
  fill.Transform().Stretch();
  auto& fillImage = fill.AddComponent<Image>();
  fillImage.SetColor(kGoo);
  fillImage.SetRaycastTarget(false);
  auto& bar = object.AddComponent<ProgressBarView>();
  // The fill starts stretched over the whole track; this hands it to the view that drives it.
  bar.SetProgressRect(fill);
  return bar;
}

// "n / 50" over a lime bar, over the farm building.
GameObject& MakeFarmView(Scene& scene) {
  GameObject& object = scene.CreateGameObject("FarmView");
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  UiNode* rear = canvas != nullptr ? canvas->canvas().Layer(Canvas::kRearHudLayer) : nullptr;
  // Without a main canvas or its rear layer the caller still gets a valid object, but one with no
  // FarmView component, so code using this prefab must allow for that.
  if (rear == nullptr) {
    Debug::LogWarningF("{0}: the scene has no canvas with a rear HUD layer; the view has no widgets",
                       kFarmViewAddress);
    return object;
  }
  UiElement& element = object.AddComponent<UiElement>(*rear, "FarmView");
  UiNode& root = *element.Node();
  // The height is 16 + 40 = 56: the bar takes the lowest 16, the text the top 36, and 4 are left
  // between.
  root.Transform().sizeDelta = {kFarmBarSize.x, kFarmBarSize.y + 40.0f};
  // Keeps the floating view from catching taps meant for what lies behind it.
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  ProgressBarView& bar = Bar(object, root, kFarmBarSize, {0.0f, 0.0f});
  UiNode& amount = Pinned(root, "Amount", {0.5f, 1.0f}, {0.0f, 0.0f}, {kFarmBarSize.x, 36.0f});
  Label(amount, 26.0f);
  auto& view = object.AddComponent<FarmView>();
  view.amountText = amount.Ref();
  view.progressBar = Ref<ProgressBarView>(&bar);
  auto& billboard = object.AddComponent<BillboardController>();
  // The billboard gets the root node, so bar and text move together.
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kFarmBarOffset);
  return object;
}

UiNode& TextButton(UiNode& parent, std::string_view name, std::string_view text, glm::vec2 size,
                   glm::vec2 anchoredPosition) {
  UiNode& node = Pinned(parent, name, {0.5f, 0.0f}, anchoredPosition, size);
  node.AddComponent<Image>().SetColor(kButton);
  node.AddComponent<Button>();
  UiNode& label = node.CreateChild("Label");
  label.Transform().Stretch();
  Label(label, 34.0f).SetText(text);
  return node;
}

// owner is the window's own object. It is needed besides root because the stock bar's view and the
// upgrade list are attached to the object, not to a UI node.
void BuildFarmWindow(GameObject& owner, UiNode& root, FarmWindowView& view,
                     DefaultWindowAnimation& animation) {
  const glm::vec2 panelSize{900.0f, 900.0f};
  UiNode& background = root.CreateChild("Background");
  background.Transform().Stretch();
  auto& dim = background.AddComponent<Image>();
  dim.SetColor(kDim);
  dim.SetRaycastTarget(true);
  background.AddComponent<Button>();
  UiNode& content = root.CreateChild("Content");
  RectTransform& rect = content.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = panelSize;
  auto& panel = content.AddComponent<Image>();
  panel.SetColor(kPanel);
  panel.SetRaycastTarget(true);  // taps on the panel must not reach the background
  view.blockerButton = background.Ref();
  animation.contentWrapper = content.Ref();
  animation.backgroundColor = background.Ref();
  // The same background node is the view's blocker and the animation's colour and button, so it
  // must keep both its Image and its Button.
  animation.backgroundButton = background.Ref();

  UiNode& title = Pinned(content, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {panelSize.x - 200.0f, 80.0f});
  Label(title, 44.0f);
  view.titleLabel = title.Ref();
  UiNode& close = Pinned(content, "Close", {1.0f, 1.0f}, {-30.0f, -30.0f}, {80.0f, 80.0f});
  close.AddComponent<Image>().SetColor(kButton);
  close.AddComponent<Button>();
  UiNode& cross = close.CreateChild("Label");
  cross.Transform().Stretch();
  Label(cross, 44.0f).SetText("X");
  view.closeButton = close.Ref();

  UiNode& stock = Pinned(content, "Stock", {0.5f, 1.0f}, {0.0f, -150.0f}, {panelSize.x - 120.0f, 120.0f});
  UiNode& icon = Pinned(stock, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f});
  icon.AddComponent<Image>("Icons/Resources/Goo").SetColor(kUiWhite);
  view.resourceIcon = icon.Ref();
  UiNode& amount = Pinned(stock, "Amount", {0.0f, 1.0f}, {120.0f, 0.0f}, {400.0f, 60.0f});
  // Overrides Label's centring so that the number starts beside the icon and does not shift as its
  // digits change.
  Label(amount, 40.0f).SetAlignment(UiAlignment::MiddleLeft);
  view.amountLabel = amount.Ref();
  view.progressBar = Ref<ProgressBarView>(&Bar(owner, stock, {400.0f, 28.0f}, {-40.0f, 12.0f}));
  // The row is 780 wide, so the bar ends at x 550 and this button starts at 580, leaving 30
  // between them.
  UiNode& collect = TextButton(stock, "Collect", "Collect", {220.0f, 96.0f}, {300.0f, 12.0f});
  view.collectButton = collect.Ref();

  // The list belongs to two trees: its object is a child of the window's object, while its UI node
  // sits inside the content panel and so moves with it.
  GameObject& listObject = owner.scene().CreateGameObject("Upgrades", &owner.transform());
  UiElement& list = listObject.AddComponent<UiElement>(content, "Upgrades");
  RectTransform& listRect = list.Node()->Transform();
  listRect.anchorMin = listRect.anchorMax = listRect.pivot = {0.5f, 0.0f};
  listRect.anchoredPosition = {0.0f, 40.0f};
  // As wide as the upgrade window's cells, which the farm's upgrades share.
  listRect.sizeDelta = {panelSize.x - 20.0f, 560.0f};
  // The layout group stacks the cells 12 apart, so unlike the options list the cells need not work
  // out their own positions.
  auto& layout = list.Node()->AddComponent<VerticalLayoutGroup>();
  layout.SetSpacing(12.0f);
  view.upgradeList = Ref<UiElement>(&list);
  view.upgradeCellTemplate = BuildUpgradeCell;
}

GameObject& MakeFarmWindow(Scene& scene) {
  GameObject& go = scene.CreateGameObject(std::string(FarmWindowView::VIEW_NAME));
  GameObject* object = &go;
  // The view and animation are added after this component, so they are looked up when the callback
  // runs; if either is missing then, the window stays without widgets.
  go.AddComponent<WindowUiRoot>([object](UiNode& root) {
    auto* view = object->GetComponent<FarmWindowView>();
    auto* animation = object->GetComponent<DefaultWindowAnimation>();
    if (view != nullptr && animation != nullptr) BuildFarmWindow(*object, root, *view, *animation);
  });
  go.AddComponent<FarmWindowView>();
  go.AddComponent<DefaultWindowAnimation>();
  return go;
}

}  // namespace

void RegisterWorldPrefabs(Assets& assets) {
  // The scene values are registered first, ahead of the prefabs whose objects they belong to.
  RegisterWorldSceneFields();
  assets.RegisterPrefab(std::string(kGateAddress), &MakeGate);
  assets.RegisterPrefab(std::string(kGooFarmAddress), &MakeGooFarm);
  assets.RegisterPrefab(std::string(kFarmViewAddress), &MakeFarmView);
  assets.RegisterPrefab(std::string(kFarmWindowAddress), &MakeFarmWindow);
}

}  // namespace burrow
