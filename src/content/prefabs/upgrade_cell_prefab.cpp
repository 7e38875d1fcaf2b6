/*
 * Builds one row of an upgrade list as canvas nodes, then adds two views that hold references to
 * those nodes. No upgrade data is read here: texts, icons and price stay unset, and the caller
 * fills them through the returned view. Rows stack downwards by counting the children already in
 * the container, so cells have to be added in the order they should appear.
 */
#include "content/prefabs/upgrade_cell_prefab.hpp"

#include <string_view>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/buildings/price_button_view.hpp"

namespace burrow {
namespace {

constexpr UiColor kButton{0.16f, 0.19f, 0.27f, 1.0f};
constexpr UiColor kRowShade{1.0f, 1.0f, 1.0f, 0.06f};

// The same point serves as anchor and pivot, so an offset is measured between matching corners or
// edges. The price button, with anchor (1, 0) and offset (-15, 15), ends 15 units in from the
// cell's right and bottom edges.
UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

TextLabel& Label(UiNode& node, float fontSize, UiAlignment alignment) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  return label;
}

void Picture(UiNode& node, UiColor color, bool raycast = false) {
  auto& image = node.AddComponent<Image>("");
  image.SetColor(color);
  image.SetRaycastTarget(raycast);
}

}  // namespace

// One cell of the upgrade window: icon, title, level, description and the buy button, a faint
// shade on every other row.
UpgradeCellView* BuildUpgradeCell(UiElement& container) {
  UiNode* parent = container.Node();
  if (parent == nullptr) return nullptr;
  constexpr glm::vec2 kCell{880.0f, 170.0f};
  // Counted before this cell's node is added: with two cells present, top is 2 * 180 = 360. Any
  // other child of the container counts as a full row too, and would push the cell down.
  const float top = static_cast<float>(parent->ChildCount()) * (kCell.y + 10.0f);
  GameObject& object =
      container.gameObject().scene().CreateGameObject("Cell", &container.gameObject().transform());
  UiElement& element = object.AddComponent<UiElement>(*parent, "Cell");
  UiNode& root = *element.Node();
  RectTransform& rect = root.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
  // Canvas y grows upwards, so moving down the list is negative.
  rect.anchoredPosition = {0.0f, -top};
  rect.sizeDelta = kCell;
  UiNode& shade = root.CreateChild("RowBackground");
  shade.Transform().Stretch();
  Picture(shade, kRowShade);
  UiNode& icon = Pinned(root, "Icon", {0.0f, 0.5f}, {15.0f, 0.0f}, {130.0f, 130.0f});
  Picture(icon, kUiWhite);
  UiNode& title = Pinned(root, "Title", {0.0f, 1.0f}, {165.0f, -10.0f}, {420.0f, 50.0f});
  Label(title, 38.0f, UiAlignment::MiddleLeft);
  // The title ends at 165 + 420 = 585, and this begins at 590, so the two do not overlap.
  UiNode& level = Pinned(root, "Level", {0.0f, 1.0f}, {590.0f, -10.0f}, {260.0f, 50.0f});
  Label(level, 30.0f, UiAlignment::MiddleRight);
  UiNode& description = Pinned(root, "Description", {0.0f, 0.0f}, {165.0f, 15.0f}, {420.0f, 80.0f});
  Label(description, 28.0f, UiAlignment::MiddleLeft);
  UiNode& button = Pinned(root, "PriceButton", {1.0f, 0.0f}, {-15.0f, 15.0f}, {240.0f, 90.0f});
  // The one picture in the cell that takes pointer input; the others let a press through to
  // whatever is behind them.
  Picture(button, kButton, true);
  button.AddComponent<Button>();
  UiNode& iconFrame = Pinned(button, "IconContainer", {0.0f, 0.5f}, {10.0f, 0.0f}, {64.0f, 64.0f});
  UiNode& priceIcon = Pinned(iconFrame, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
  Picture(priceIcon, kUiWhite);
  UiNode& price = Pinned(button, "Price", {1.0f, 0.5f}, {-10.0f, 0.0f}, {150.0f, 80.0f});
  Label(price, 38.0f, UiAlignment::MiddleRight);

  auto& view = object.AddComponent<UpgradeCellView>();
  view.icon = icon.Ref();
  view.title = title.Ref();
  view.level = level.Ref();
  view.description = description.Ref();
  view.rowBackground = shade.Ref();
  auto& buy = object.AddComponent<PriceButtonView>();
  buy.button = button.Ref();
  buy.priceText = price.Ref();
  buy.icon = priceIcon.Ref();
  buy.iconContainer = iconFrame.Ref();
  // The price view sits on the same object, and this link lets a caller reach it from the returned
  // cell view.
  view.priceButton = Ref<PriceButtonView>(&buy);
  return &view;
}

}  // namespace burrow
