/*
 * Builds the enemy health bar and the quest marker as game objects whose widgets live in the main
 * canvas's rear HUD layer. A builder first asks RearLayer for that layer and stops with a bare
 * object if there is none. Otherwise a UiElement ties the object to a node, the helpers fill that
 * node, and a BillboardController receives it as its wrapper. Loot cells are not made up front:
 * LootCell is handed to EnemyView as a template and adds one cell per call.
 */
#include "content/prefabs/enemy_hud_prefabs.hpp"

#include <string>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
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
#include "game/enemies/enemy_view.hpp"
#include "game/hud/resource_counter_view.hpp"

namespace burrow {
namespace {

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kDanger{0xE5 / 255.0f, 0x48 / 255.0f, 0x4D / 255.0f, 1.0f};
constexpr UiColor kKeyGold{0xE8 / 255.0f, 0xC5 / 255.0f, 0x47 / 255.0f, 1.0f};
// Thin: many enemies can be hurt at once, and the bars must not hide the fight under them.
constexpr glm::vec2 kBarSize{110.0f, 14.0f};
constexpr float kLootCell = 30.0f;
// Canvas units above the target point (which is already over the head).
constexpr float kBarOffset = 20.0f;
// Larger than the bar's offset by 50 units, to keep the marker clear of a bar over the same enemy.
constexpr float kMarkerOffset = 70.0f;

UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  // The pivot equals the anchor, so the same point of node and parent meet: {1.0, 0.5} with no
  // offset puts the node's right edge flush on the parent's right edge.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

Image& Picture(UiNode& node, std::string_view sprite, UiColor color) {
  auto& image = node.AddComponent<Image>(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(false);  // taps go through to the joystick
  return image;
}

TextLabel& Label(UiNode& node, float fontSize, UiColor color) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(color);
  label.SetFontSize(fontSize);
  label.SetAlignment(UiAlignment::MiddleCenter);
  return label;
}

// The rear HUD layer of the scene's main canvas; null (and warned about) without one.
UiNode* RearLayer(Scene& scene, std::string_view address) {
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  // A missing canvas and a missing layer both end as null here and share the one warning below.
  UiNode* rear = canvas != nullptr ? canvas->canvas().Layer(Canvas::kRearHudLayer) : nullptr;
  if (rear == nullptr)
    Debug::LogWarningF("{0}: the scene has no canvas with a rear HUD layer; the view has no widgets",
                       address);
  return rear;
}

// One sure drop beside the bar: its icon and amount, laid out by the loot row.
EnemyView::ResourceView* LootCell(UiElement& container) {
  UiNode* parent = container.Node();
  if (parent == nullptr) return nullptr;
  // The count is read before the cell is added, so the first cell is Resource0.
  const std::string name = "Resource" + std::to_string(parent->ChildCount());
  GameObject& object =
      container.gameObject().scene().CreateGameObject(name, &container.gameObject().transform());
  // The object hangs under the container's object and its node under the container's node, which
  // keeps both trees in the same shape.
  UiElement& element = object.AddComponent<UiElement>(*parent, name);
  UiNode& root = *element.Node();
  // 2.2 cells are 66 units: the icon takes 30 from the left and the amount 36 from the right,
  // filling the width without overlap.
  root.Transform().sizeDelta = {2.2f * kLootCell, kLootCell};
  UiNode& icon = Pinned(root, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kLootCell));
  Picture(icon, "", kUiWhite);
  UiNode& amount = Pinned(root, "Amount", {1.0f, 0.5f}, {0.0f, 0.0f}, {1.2f * kLootCell, kLootCell});
  Label(amount, 22.0f, kUiWhite).SetAlignment(UiAlignment::MiddleLeft);
  auto& view = object.AddComponent<ResourceCounterView>();
  view.icon = icon.Ref();
  view.amount = amount.Ref();
  return &view;
}

GameObject& MakeHealthBar(Scene& scene) {
  GameObject& object = scene.CreateGameObject("EnemyHealthBar");
  UiNode* rear = RearLayer(scene, kEnemyHealthBarAddress);
  // The bare object has no EnemyView, so whoever makes a bar must cope with not finding one.
  if (rear == nullptr) return object;
  UiElement& element = object.AddComponent<UiElement>(*rear, "EnemyHealthBar");
  UiNode& root = *element.Node();
  // 14 for the track pinned to the bottom plus 30 for the loot row pinned to the top, 44 in all,
  // so the two stack without overlapping.
  root.Transform().sizeDelta = {kBarSize.x, kBarSize.y + kLootCell};
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  // The track first, so the fill is drawn over it.
  UiNode& track = Pinned(root, "Track", {0.5f, 0.0f}, {0.0f, 0.0f}, kBarSize);
  Picture(track, "", kPanel);
  UiNode& fill = track.CreateChild("Fill");
  // Stretched over the whole track, the fill starts as a full bar; the progress view then works on
  // this rect.
  fill.Transform().Stretch();
  Picture(fill, "", kDanger);
  auto& bar = object.AddComponent<ProgressBarView>();
  bar.SetProgressRect(fill);

  GameObject& lootObject = scene.CreateGameObject("Loot", &object.transform());
  UiElement& loot = lootObject.AddComponent<UiElement>(root, "Loot");
  RectTransform& lootRect = loot.Node()->Transform();
  lootRect.anchorMin = lootRect.anchorMax = lootRect.pivot = {0.5f, 1.0f};
  // 110 + 4 * 30 gives 230 units, wider than the bar and centred over it. Three cells of 66 with
  // two gaps of 4 need 206 and fit; a fourth would need 276.
  lootRect.sizeDelta = {kBarSize.x + 4.0f * kLootCell, kLootCell};
  auto& layout = loot.Node()->AddComponent<HorizontalLayoutGroup>();
  layout.SetSpacing(4.0f);
  layout.SetChildAlignment(UiAlignment::MiddleCenter);

  auto& view = object.AddComponent<EnemyView>();
  view._progressBar = Ref<ProgressBarView>(&bar);
  view._lootContainer = Ref<UiElement>(&loot);
  view._resourceViewTemplate = LootCell;
  auto& billboard = object.AddComponent<BillboardController>();
  // The billboard gets the root node, so track and loot move together.
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kBarOffset);
  return object;
}

GameObject& MakeQuestMarker(Scene& scene) {
  GameObject& object = scene.CreateGameObject("QuestMarker");
  UiNode* rear = RearLayer(scene, kQuestMarkerAddress);
  if (rear == nullptr) return object;
  UiElement& element = object.AddComponent<UiElement>(*rear, "QuestMarker");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = {56.0f, 56.0f};
  // The plate is on the root and the mark on a child, so the "!" is drawn over it.
  Picture(root, "", kPanel);
  UiNode& mark = root.CreateChild("Mark");
  mark.Transform().Stretch();
  Label(mark, 48.0f, kKeyGold).SetText("!");
  auto& billboard = object.AddComponent<BillboardController>();
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kMarkerOffset);
  return object;
}

}  // namespace

void RegisterEnemyHudPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kEnemyHealthBarAddress), &MakeHealthBar);
  assets.RegisterPrefab(std::string(kQuestMarkerAddress), &MakeQuestMarker);
}

}  // namespace burrow
