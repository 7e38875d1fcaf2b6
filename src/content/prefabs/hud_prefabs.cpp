/*
 * Builds the level HUD's widget trees in code and hands their nodes to view components. The level,
 * vault, health and drawer builders share one path: ElementObject makes a scene object with a
 * UiElement, its node is pinned and filled with pictures, labels and bars, and references to those
 * nodes go into a view on the same object. BuildHeader has to run before the level and vault
 * builders, which hang their pieces under its node. Hearts and drawer rows are left to functions
 * stored in the views as templates. The cargo bar is built inside a registered prefab instead and
 * placed by a billboard.
 */
#include "content/prefabs/hud_prefabs.hpp"

#include "game/canvas/billboard_controller.hpp"

#include <string>

#include "engine/log/debug.hpp"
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
#include "game/hud/cargo_view.hpp"
#include "game/hud/health_view.hpp"
#include "game/hud/heart_view.hpp"
#include "game/hud/level_hud_view.hpp"
#include "game/hud/resource_counter_view.hpp"
#include "game/hud/resource_drawer_view.hpp"
#include "game/hud/vault_resources_view.hpp"
#include "game/ui/button_animation_behaviour.hpp"
#include "game/vault/cargo_resources_controller.hpp"

namespace burrow {
namespace {

// The bytes of the colour as shares of 255, so 0x1E (30) becomes about 0.118; the last value is
// the opacity.
constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kTrack{0.0f, 0.0f, 0.0f, 0.5f};
constexpr UiColor kXpFill{0.0f, 1.0f, 2.0f / 255.0f, 1.0f};  // the positive green
constexpr float kMargin = 30.0f;

// Pins `rect` at `anchor` of its parent (pivot there too), `offset` away, `size` large.
void Pin(RectTransform& rect, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  // With both anchors on one point the parent's size plays no part, so sizeDelta is the plain
  // width and height. Offsets count right and up: anchor {0, 1} with {30, -30} puts the top-left
  // corner 30 in from the parent's left edge and 30 below its top.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
}

UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  Pin(node.Transform(), anchor, offset, size);
  return node;
}

TextLabel& Label(UiNode& node, float fontSize, UiAlignment alignment = UiAlignment::MiddleCenter) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  return label;
}

Image& Picture(UiNode& node, std::string_view sprite, UiColor color = kUiWhite) {
  auto& image = node.AddComponent<Image>(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(false);  // the HUD lets taps through to the joystick
  return image;
}

// Starts at a fill of 0, so the bar looks empty until its amount is set.
Image& HorizontalFill(UiNode& node, std::string_view sprite, UiColor color) {
  Image& image = Picture(node, sprite, color);
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(0.0f);
  return image;
}

// A scene object whose UiElement hangs `name` under `parent`; a child of `owner` when given, so it
// goes with it.
UiElement& ElementObject(Scene& scene, UiNode& parent, std::string_view name, GameObject* owner = nullptr) {
  // Two trees grow side by side: `parent` decides where the widgets hang, `owner` whose scene
  // object this one belongs to. Pass an owner for nested pieces, or they would outlive the piece
  // they are part of.
  GameObject& object =
      scene.CreateGameObject(std::string(name), owner != nullptr ? &owner->transform() : nullptr);
  return object.AddComponent<UiElement>(parent, name);
}

// An icon and an amount side by side, the counter view wired to them.
ResourceCounterView& Counter(UiElement& element, glm::vec2 size) {
  // The caller pins the root, and `size` must be the size it was pinned at, since the inner widths
  // are worked out from it. For 240 by 90 the icon is 70 square and spans 10 to 80, and the amount
  // is 140 wide and spans 90 to 230.
  UiNode& root = *element.Node();
  Picture(root, "", kPanel);
  Picture(Pinned(root, "Icon", {0.0f, 0.5f}, {10.0f, 0.0f}, {size.y - 20.0f, size.y - 20.0f}), "");
  UiNode& amount = Pinned(root, "Amount", {1.0f, 0.5f}, {-10.0f, 0.0f}, {size.x - size.y - 10.0f, size.y});
  Label(amount, 40.0f, UiAlignment::MiddleRight);
  auto& view = element.gameObject().AddComponent<ResourceCounterView>();
  // Picture returned the image, not its node, so the icon is found again by the name given above;
  // the two names must stay equal.
  view.icon = root.FindChild("Icon")->Ref();
  view.amount = amount.Ref();
  return view;
}

// Template for one heart, appended to the row. Returns null when the container has no node to hang
// it under.
HeartView* Heart(UiElement& container) {
  UiNode* parent = container.Node();
  if (parent == nullptr) return nullptr;
  constexpr float kSize = 64.0f;
  // The child count before the new heart is added serves as its index, so name and position must
  // be read before ElementObject adds the node. The first is Heart0 at x 0, then Heart1 at 72 and
  // Heart2 at 144. This holds as long as the container has no other children.
  const std::string name = "Heart" + std::to_string(parent->ChildCount());
  const float x = static_cast<float>(parent->ChildCount()) * (kSize + 8.0f);
  Scene& scene = container.gameObject().scene();
  UiElement& element = ElementObject(scene, *parent, name, &container.gameObject());
  UiNode& root = *element.Node();
  Pin(root.Transform(), {0.0f, 0.5f}, {x, 0.0f}, {kSize, kSize});
  Picture(root, "UI/Heart", kTrack);  // the empty outline
  UiNode& fill = root.CreateChild("Fill");
  fill.Transform().Stretch();
  HorizontalFill(fill, "UI/Heart", kUiWhite);
  auto& view = element.gameObject().AddComponent<HeartView>();
  view.fill = fill.Ref();
  return &view;
}

// Template for one drawer row, numbered by child count as the hearts are, but stacked downwards:
// Row0 at the top, Row1 90 below it, Row2 at 180. Returns null when the container has no node.
ResourceCounterView* DrawerRow(UiElement& container) {
  UiNode* parent = container.Node();
  if (parent == nullptr) return nullptr;
  constexpr glm::vec2 kRow{260.0f, 80.0f};
  const float top = static_cast<float>(parent->ChildCount()) * (kRow.y + 10.0f);
  UiElement& element = ElementObject(container.gameObject().scene(), *parent,
                                     "Row" + std::to_string(parent->ChildCount()), &container.gameObject());
  Pin(element.Node()->Transform(), {0.5f, 1.0f}, {0.0f, -top}, kRow);
  return &Counter(element, kRow);
}

}  // namespace

UiNode& BuildHeader(UiNode& frontHud) {
  UiNode& header = frontHud.CreateChild("Header");
  RectTransform& rect = header.Transform();
  // The anchors span the parent's full width, so a sizeDelta of 0 across means exactly as wide as
  // the parent, while 200 is the plain height, hanging down from the top edge.
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.anchoredPosition = {0.0f, 0.0f};
  rect.sizeDelta = {0.0f, 200.0f};
  return header;
}

LevelHudView& BuildPlayerLevel(Scene& scene, UiNode& header) {
  UiElement& element = ElementObject(scene, header, "PlayerLevel");
  UiNode& root = *element.Node();
  Pin(root.Transform(), {0.0f, 1.0f}, {kMargin, -kMargin}, {460.0f, 130.0f});
  Picture(root, "", kPanel);
  UiNode& level = Pinned(root, "LevelText", {0.0f, 0.5f}, {10.0f, 0.0f}, {110.0f, 110.0f});
  Label(level, 56.0f);
  UiNode& xp = Pinned(root, "XpText", {1.0f, 1.0f}, {-10.0f, -10.0f}, {320.0f, 50.0f});
  Label(xp, 32.0f, UiAlignment::MiddleLeft);
  // The track first, so the filled bar is drawn over it.
  Picture(Pinned(root, "XpTrack", {1.0f, 0.0f}, {-10.0f, 20.0f}, {320.0f, 30.0f}), "", kTrack);
  // Same anchor, offset and size as the track; change both together or the bar no longer covers
  // it.
  UiNode& bar = Pinned(root, "XpBar", {1.0f, 0.0f}, {-10.0f, 20.0f}, {320.0f, 30.0f});
  HorizontalFill(bar, "", kXpFill);
  auto& view = element.gameObject().AddComponent<LevelHudView>();
  view.levelText = level.Ref();
  view.xpText = xp.Ref();
  view.xpBar = bar.Ref();
  return view;
}

VaultResourcesView& BuildVault(Scene& scene, UiNode& header) {
  constexpr glm::vec2 kCounter{240.0f, 90.0f};
  UiElement& element = ElementObject(scene, header, "Vault");
  UiNode& root = *element.Node();
  // Room for two counters and the gap of 20: 500 wide, with the counters at x 0 and 260. The width
  // is not derived from RESOURCE_COUNT.
  Pin(root.Transform(), {1.0f, 1.0f}, {-kMargin, -kMargin}, {2.0f * kCounter.x + 20.0f, kCounter.y});
  auto& view = element.gameObject().AddComponent<VaultResourcesView>();
  // The order is that of the view's counters, and the strings become node names. A higher
  // RESOURCE_COUNT needs a name here too, as an unfilled entry would be a null pointer.
  const char* names[VaultResourcesViewModel::RESOURCE_COUNT] = {"Scrap", "Goo"};
  for (size_t i = 0; i < VaultResourcesViewModel::RESOURCE_COUNT; ++i) {
    UiElement& counter = ElementObject(scene, root, names[i], &element.gameObject());
    Pin(counter.Node()->Transform(), {0.0f, 0.5f}, {static_cast<float>(i) * (kCounter.x + 20.0f), 0.0f},
        kCounter);
    view.counters[i] = &Counter(counter, kCounter);
  }
  return view;
}

HealthView& BuildHealth(Scene& scene, UiNode& frontHud) {
  UiElement& element = ElementObject(scene, frontHud, "Health");
  UiNode& root = *element.Node();
  // The level panel starts 30 below the top and is 130 high, so it ends at 160; 190 leaves another
  // margin of 30. The number is written out, so it does not follow a change of kMargin or of that
  // panel's height.
  Pin(root.Transform(), {0.0f, 1.0f}, {kMargin, -190.0f}, {460.0f, 130.0f});
  UiElement& hearts = ElementObject(scene, root, "Hearts", &element.gameObject());
  Pin(hearts.Node()->Transform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {460.0f, 64.0f});
  UiNode& hp = Pinned(root, "HpText", {0.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 50.0f});
  Label(hp, 32.0f, UiAlignment::MiddleLeft);
  auto& view = element.gameObject().AddComponent<HealthView>();
  view.heartsContainer = &hearts;
  // The function itself is stored, not a heart: no heart exists until the view calls it with a
  // container.
  view.heartTemplate = Heart;
  view.hpText = hp.Ref();
  return view;
}

ResourceDrawerView& BuildResourceDrawer(Scene& scene, UiNode& frontHud) {
  constexpr float kWidth = 300.0f;
  UiElement& element = ElementObject(scene, frontHud, "Drawer");
  UiNode& root = *element.Node();
  Pin(root.Transform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 600.0f});
  // Pinned by its right edge and shifted right by its own width, so it starts just past the
  // drawer's right edge; an offset of 0 would bring it fully in. The view gets the same kWidth as
  // drawerWidth, which keeps the two in step.
  UiNode& panel = Pinned(root, "Panel", {1.0f, 0.5f}, {kWidth, 0.0f}, {kWidth, 600.0f});
  panel.AddComponent<Image>().SetColor(kPanel);
  UiElement& list = ElementObject(scene, panel, "List", &element.gameObject());
  list.Node()->Transform().Stretch();
  UiNode& grip = Pinned(root, "Grip", {1.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 200.0f});
  // Not made with Picture, which would switch off the raycast target that the button's taps need.
  grip.AddComponent<Image>().SetColor(kPanel);
  grip.AddComponent<Button>();
  UiNode& highlight = grip.CreateChild("Highlight");
  highlight.Transform().Stretch();
  // The group starts at 0, so the highlight is hidden at first. The picture's own alpha of 0.25
  // keeps it a faint tint even with the group at full strength.
  highlight.AddComponent<CanvasGroup>(0.0f);
  Picture(highlight, "", kUiWhite).SetAlpha(0.25f);
  auto& view = element.gameObject().AddComponent<ResourceDrawerView>();
  view.panel = panel.Ref();
  view.gripButton = grip.Ref();
  view.gripGroup = highlight.Ref();
  view.listContainer = &list;
  view.rowTemplate = DrawerRow;
  view.drawerWidth = kWidth;
  element.gameObject().AddComponent<ButtonAnimationBehaviour>(grip.Ref());
  return view;
}

CargoView& BuildCargoView(GameObject& object, UiNode& parent) {
  // The element goes on the caller's object, so that the prefab's object itself carries both the
  // widgets and the view.
  UiElement& element = object.AddComponent<UiElement>(parent, "CargoView");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = {220.0f, 60.0f};
  root.AddComponent<CanvasGroup>();
  // Bar and amount are both pinned to the centre; it is this layout that sets them side by side.
  // Their widths and the spacing, 140 + 8 + 72, fill the root's 220 exactly.
  auto& layout = root.AddComponent<HorizontalLayoutGroup>();
  layout.SetSpacing(8.0f);
  layout.SetChildAlignment(UiAlignment::MiddleCenter);
  UiNode& bar = Pinned(root, "Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 40.0f});
  HorizontalFill(bar, "UI/CargoBar", kUiWhite);
  UiNode& amount = Pinned(root, "Amount", {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 40.0f});
  Label(amount, 30.0f);
  auto& view = object.AddComponent<CargoView>();
  view.bar = bar.Ref();
  view.amount = amount.Ref();
  view.group = root.Ref();
  view.layout = root.Ref();
  return view;
}

namespace {

// Canvas units above the hero's feet.
constexpr float kCargoOffsetOnFoot = 260.0f;
constexpr float kCargoOffsetMounted = 380.0f;

}  // namespace

void RegisterHudPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kCargoViewAddress), [](Scene& scene) -> GameObject& {
    GameObject& object = scene.CreateGameObject("CargoView");
    SceneCanvas* canvas = SceneCanvas::Main(scene);
    UiNode* rear = canvas != nullptr ? canvas->canvas().Layer(Canvas::kRearHudLayer) : nullptr;
    if (rear == nullptr) {
      Debug::LogWarning(
          "UI/CargoView: the scene has no canvas with a rear HUD layer; the cargo bar has no widgets");
      // A prefab has to return an object, so a bare one is handed back. Leaving here also keeps
      // the code below from reading a UiElement that was never added.
      return object;
    }
    BuildCargoView(object, *rear);
    // It floats over the hero's head (canvas units above his feet).
    auto& billboard = object.AddComponent<BillboardController>();
    // Needs BuildCargoView to have run, as that adds the UiElement looked up here.
    billboard._wrapper = object.GetComponent<UiElement>()->NodeRef();
    billboard.SetOffset(0.0f, kCargoOffsetOnFoot);
    // Riding, the hero sits on the worm's back: the bar rises with him.
    auto& height = object.AddComponent<CargoResourcesController>();
    height._billboard = Ref<BillboardController>(&billboard);
    // On foot first, mounted second: 260, or 120 higher at 380.
    height._billboardOffset = {kCargoOffsetOnFoot, kCargoOffsetMounted};
    return object;
  });
}

}  // namespace burrow
