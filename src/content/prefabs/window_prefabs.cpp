/*
 * Builds the confirmation, options list and cheat windows in code and registers them, with the
 * windows controller, as prefabs. Each window's maker goes through WindowObject, which leaves a
 * callback on the object; when it runs, Frame lays out the shared background, panel and title, and
 * the maker's own lambda adds the rest and hands node refs to the view. The controller finds
 * windows through a list pairing each view's name with a prefab address, so an address must be the
 * same in that list and where the prefab is registered.
 */
#include "content/prefabs/window_prefabs.hpp"

#include "content/prefabs/building_prefabs.hpp"

#include <string>

#include "content/prefabs/quest_prefabs.hpp"
#include "content/prefabs/world_prefabs.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/cheats/cheat_window_view.hpp"
#include "game/economy_views/upgrade_window_view_model.hpp"
#include "game/farms/farm_window_view.hpp"
#include "game/quests/quest_completed_window_view.hpp"
#include "game/quests/quest_window_view.hpp"
#include "game/ui/confirmation_window_view.hpp"
#include "game/ui/default_window_animation.hpp"
#include "game/ui/options_list_window_view.hpp"
#include "game/ui/ui_container.hpp"
#include "game/ui/window_ui_root.hpp"
#include "game/ui/windows_controller.hpp"

namespace burrow {
namespace {

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr UiColor kButton{0.16f, 0.19f, 0.27f, 1.0f};
constexpr float kTitleSize = 44.0f;
constexpr float kTextSize = 34.0f;

// A child pinned to the top centre of its parent, `top` units down.
UiNode& TopCentre(UiNode& parent, std::string_view name, glm::vec2 size, float top) {
  // Both anchors and the pivot are one point, so sizeDelta is the node's actual size. Y grows
  // upwards, hence the minus: a top of 140 puts the node's upper edge 140 units below the
  // parent's.
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
  rect.anchoredPosition = {0.0f, -top};
  rect.sizeDelta = size;
  return node;
}

// Returns the node rather than the label so callers can chain Ref() for the view. The text stays
// unset here; whoever holds the ref fills it in.
UiNode& Label(UiNode& node, float fontSize) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(UiAlignment::MiddleCenter);
  return node;
}

// A button with a white label filling it; returns the button's node.
UiNode& TextButton(UiNode& parent, std::string_view name, glm::vec2 size, glm::vec2 anchoredPosition) {
  // Pinned by its bottom centre, so anchoredPosition.y is the gap between the parent's lower edge
  // and the button's.
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.0f};
  rect.anchoredPosition = anchoredPosition;
  rect.sizeDelta = size;
  node.AddComponent<Image>().SetColor(kButton);
  node.AddComponent<Button>();
  // This must stay the button's first child: the window makers reach the label through Child(0).
  UiNode& text = node.CreateChild("Label");
  text.Transform().Stretch();
  Label(text, kTextSize);
  return node;
}

// The parts every window shares: the tappable dimmed background, the centred content panel and the
// title across its top. Wires the view's blocker button and title and the animation's widgets;
// returns the panel.
template <typename TView>
UiNode& Frame(UiNode& root, TView& view, DefaultWindowAnimation& animation, glm::vec2 panelSize) {
  // Created before the content so that the panel is the later sibling and lies over it.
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
  // The one background node plays three parts: the view's blocker button, the colour the animation
  // works on and the button the animation uses. It therefore needs both its Image and its Button.
  view.blockerButton = background.Ref();
  animation.contentWrapper = content.Ref();
  animation.backgroundColor = background.Ref();
  animation.backgroundButton = background.Ref();
  // In an 860 wide panel the title is 780 wide, 40 clear on each side. It runs from 40 to 120
  // units down, which is why the windows start their own content at 140.
  view.titleLabel = Label(TopCentre(content, "Title", {panelSize.x - 80.0f, 80.0f}, 40.0f), kTitleSize).Ref();
  return content;
}

// A window object: the widgets' root first (the others read their widgets when they wake), then
// the view and its animation; `build` makes the widgets.
template <typename TView, typename Build>
GameObject& WindowObject(Scene& scene, std::string_view name, Build build) {
  GameObject& go = scene.CreateGameObject(std::string(name));
  GameObject* object = &go;
  // The view and animation are added only after this component, so the callback looks them up when
  // it runs instead of taking references now. If either is absent at that moment nothing is built,
  // and the view's refs stay unset. The callback holds a plain pointer to the object, so it must
  // not be run once the object is gone.
  go.AddComponent<WindowUiRoot>([object, build](UiNode& root) {
    auto* view = object->GetComponent<TView>();
    auto* animation = object->GetComponent<DefaultWindowAnimation>();
    if (view != nullptr && animation != nullptr) build(root, *view, *animation);
  });
  go.AddComponent<TView>();
  go.AddComponent<DefaultWindowAnimation>();
  return go;
}

GameObject& ConfirmWindow(Scene& scene) {
  return WindowObject<ConfirmationWindowView>(
      scene, ConfirmationWindowView::VIEW_NAME,
      [](UiNode& root, ConfirmationWindowView& view, DefaultWindowAnimation& animation) {
        UiNode& panel = Frame(root, view, animation, {860.0f, 600.0f});
        view.descriptionLabel =
            Label(TopCentre(panel, "Description", {780.0f, 240.0f}, 140.0f), kTextSize).Ref();
        // With 340 wide buttons centred at -190 and 190, the pair covers -360 to -20 and 20 to
        // 360, leaving 40 between them.
        UiNode& confirm = TextButton(panel, "Confirm", {340.0f, 110.0f}, {-190.0f, 50.0f});
        UiNode& cancel = TextButton(panel, "Cancel", {340.0f, 110.0f}, {190.0f, 50.0f});
        view.confirmButton = confirm.Ref();
        // Button and label go to the view as separate refs, so it can set each caption without
        // knowing the button's layout.
        view.confirmLabel = confirm.Child(0).Ref();
        view.cancelButton = cancel.Ref();
        view.cancelLabel = cancel.Child(0).Ref();
      });
}

GameObject& OptionsList(Scene& scene) {
  return WindowObject<OptionsListWindowView>(
      scene, OptionsListWindowView::VIEW_NAME,
      [](UiNode& root, OptionsListWindowView& view, DefaultWindowAnimation& animation) {
        UiNode& panel = Frame(root, view, animation, {860.0f, 1200.0f});
        UiNode& cells = TopCentre(panel, "Cells", {780.0f, 1020.0f}, 140.0f);
        view.cellContainer = cells.Ref();
        // The view gets a function rather than a ready-made cell, and each call appends one more
        // cell to the container it is given.
        view.cellTemplate = [](UiNode& container) {
          // The cell's place comes from the number of children already there: the first sits at
          // 10, the second at 130, the third at 250, with 20 between 100 tall cells. The container
          // must therefore hold nothing but cells. Eight of them fit in its 1020 units, the last
          // ending at 950.
          const float top = 10.0f + static_cast<float>(container.ChildCount()) * 120.0f;
          UiNode& cell = TopCentre(container, "Cell", {760.0f, 100.0f}, top);
          cell.AddComponent<Image>().SetColor(kButton);
          cell.AddComponent<Button>();
          UiNode& text = cell.CreateChild("Label");
          text.Transform().Stretch();
          Label(text, kTextSize);
          return OptionsListCellWidgets{cell.Ref(), text.Ref()};
        };
      });
}

// One row per heading and cheat, stacked downwards: a heading's title across the row, or a cheat's
// button (its name) with its tooltip beside it.
CheatCellWidgets CheatCell(UiNode& container) {
  constexpr float kRowHeight = 80.0f;
  // Rows are placed by child count, as in the options list: row 0 at 0, row 1 at 80. Each is 72
  // tall, leaving 8 between rows, and fifteen fill the 1200 unit list.
  const float top = static_cast<float>(container.ChildCount()) * kRowHeight;
  UiNode& row = TopCentre(container, "Cell", {880.0f, kRowHeight - 8.0f}, top);
  // Every row gets both the full-width title and the button with its tooltip, overlapping; the
  // returned refs let the caller tell a heading from a cheat.
  UiNode& title = row.CreateChild("Title");
  title.Transform().Stretch();
  Label(title, kTextSize);
  UiNode& button = row.CreateChild("Button");
  RectTransform& buttonRect = button.Transform();
  buttonRect.anchorMin = buttonRect.anchorMax = buttonRect.pivot = {0.0f, 0.5f};
  buttonRect.sizeDelta = {320.0f, kRowHeight - 8.0f};
  button.AddComponent<Image>().SetColor(kButton);
  button.AddComponent<Button>();
  UiNode& name = button.CreateChild("Name");
  name.Transform().Stretch();
  Label(name, 28.0f);
  UiNode& tooltip = row.CreateChild("Tooltip");
  RectTransform& tooltipRect = tooltip.Transform();
  tooltipRect.anchorMin = tooltipRect.anchorMax = tooltipRect.pivot = {1.0f, 0.5f};
  // The 320 wide button on the left and this 540 on the right leave 20 between them in the 880
  // wide row.
  tooltipRect.sizeDelta = {540.0f, kRowHeight - 8.0f};
  Label(tooltip, 22.0f);
  // The refs are all of one type, so the compiler would not notice two swapped. The order is that
  // of the struct's fields, not the order the nodes were made in.
  return CheatCellWidgets{row.Ref(), title.Ref(), name.Ref(), tooltip.Ref(), button.Ref()};
}

// The cheat system's rows fill the list; the window brings the frame, the title and a close button.
GameObject& CheatWindow(Scene& scene) {
  return WindowObject<CheatWindowView>(
      scene, CheatWindowView::VIEW_NAME,
      [](UiNode& root, CheatWindowView& view, DefaultWindowAnimation& animation) {
        UiNode& panel = Frame(root, view, animation, {960.0f, 1500.0f});
        view.listContainer = TopCentre(panel, "List", {880.0f, 1200.0f}, 140.0f).Ref();
        view.cellTemplate = CheatCell;
        // The list ends 1340 units down the 1500 panel and this button's top is at 1370, so the
        // two stay 30 apart.
        view.closeButton = TextButton(panel, "Close", {340.0f, 100.0f}, {0.0f, 30.0f}).Ref();
        // The caption is fixed, so it is set here, whereas the confirmation window passes its
        // label refs to the view.
        if (UiNode* close = view.closeButton.Get())
          close->Child(0).GetComponent<TextLabel>()->SetText("Close");
      });
}

}  // namespace

void ListGameWindows(WindowsController& controller) {
  // The whole list is passed in one call. Only the first three addresses are registered below; the
  // farm window's comes from RegisterWorldPrefabs, so that must be called too before the farm
  // window can be made.
  controller.settings.SetWindows({
      WindowEntry(std::string(ConfirmationWindowView::VIEW_NAME), std::string(kConfirmWindowAddress)),
      WindowEntry(std::string(OptionsListWindowView::VIEW_NAME), std::string(kOptionsListAddress)),
      WindowEntry(std::string(CheatWindowView::VIEW_NAME), std::string(kCheatWindowAddress)),
      WindowEntry(std::string(UpgradeWindowViewModel::WINDOW_NAME), std::string(kUpgradeWindowAddress)),
      WindowEntry(std::string(FarmWindowView::VIEW_NAME), std::string(kFarmWindowAddress)),
      WindowEntry(std::string(QuestWindowView::VIEW_NAME), std::string(kQuestWindowAddress)),
      WindowEntry(std::string(QuestCompletedWindowView::VIEW_NAME),
                  std::string(kQuestCompletedWindowAddress)),
  });
}

void RegisterWindowPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kConfirmWindowAddress), ConfirmWindow);
  assets.RegisterPrefab(std::string(kOptionsListAddress), OptionsList);
  assets.RegisterPrefab(std::string(kCheatWindowAddress), CheatWindow);
  assets.RegisterPrefab(std::string(kWindowsControllerAddress), [](Scene& scene) -> GameObject& {
    GameObject& go = scene.CreateGameObject("WindowsController");
    go.AddComponent<SceneCanvas>();
    go.AddComponent<UiContainer>();
    // The list is filled before the object is handed back, so a controller made from this prefab
    // already has its windows listed.
    ListGameWindows(go.AddComponent<WindowsController>());
    return go;
  });
}

}  // namespace burrow
