/*
 * Builds the quest window and the quest-completed window. Each factory creates an object with its
 * view, its animation and a WindowUiRoot callback; the widgets are made only when that callback is
 * run with a root node. It then hands the components to a builder, which lays out the shared
 * frame, fills the panel that the frame returns and stores refs to the nodes in the view, the
 * animation and, for a completed quest, the banner controller.
 */
#include "content/prefabs/quest_prefabs.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/effects/quest_complete_fx_controller.hpp"
#include "game/quests/quest_completed_window_view.hpp"
#include "game/quests/quest_window_view.hpp"
#include "game/ui/default_window_animation.hpp"
#include "game/ui/window_ui_root.hpp"

namespace burrow {
namespace {

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr UiColor kButton{0.16f, 0.19f, 0.27f, 1.0f};
constexpr UiColor kCollect{0.20f, 0.55f, 0.25f, 1.0f};
constexpr UiColor kBanner{0.95f, 0.72f, 0.18f, 1.0f};
constexpr float kTitleSize = 44.0f;
constexpr float kTextSize = 34.0f;

// The anchor doubles as the pivot, so offsets run from an edge or corner of the parent to the same
// one of the child: {0.5, 1} with y -40 puts the child's top 40 units below the parent's.
UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return node;
}

TextLabel& Label(UiNode& node, float fontSize) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(UiAlignment::MiddleCenter);
  return label;
}

// Pinned to the bottom centre, so position.y is the gap above the panel's bottom edge. Size comes
// before position here, unlike in Pinned, and both are vec2, so a swap still compiles.
UiNode& TextButton(UiNode& parent, std::string_view name, std::string_view text, UiColor colour,
                   glm::vec2 size, glm::vec2 position) {
  UiNode& node = Pinned(parent, name, {0.5f, 0.0f}, position, size);
  node.AddComponent<Image>().SetColor(colour);
  node.AddComponent<Button>();
  UiNode& label = node.CreateChild("Label");
  label.Transform().Stretch();
  Label(label, kTextSize).SetText(text);
  return node;
}

// The dimmed, tappable background and the centred panel every window shares; returns the panel.
template <typename TView>
UiNode& Frame(UiNode& root, TView& view, DefaultWindowAnimation& animation, glm::vec2 panelSize) {
  UiNode& background = root.CreateChild("Background");
  background.Transform().Stretch();
  auto& dim = background.AddComponent<Image>();
  dim.SetColor(kDim);
  dim.SetRaycastTarget(true);
  background.AddComponent<Button>();
  UiNode& content = Pinned(root, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
  auto& panel = content.AddComponent<Image>();
  panel.SetColor(kPanel);
  panel.SetRaycastTarget(true);  // taps on the panel must not reach the background
  // One background node serves the view as its blocker and the animation as both colour and
  // button, so it must keep its Image and its Button. TView has to have a blockerButton member.
  view.blockerButton = background.Ref();
  animation.contentWrapper = content.Ref();
  animation.backgroundColor = background.Ref();
  animation.backgroundButton = background.Ref();
  return content;
}

void BuildQuestWindow(UiNode& root, QuestWindowView& view, DefaultWindowAnimation& animation) {
  const glm::vec2 panelSize{900.0f, 1100.0f};
  UiNode& panel = Frame(root, view, animation, panelSize);
  // Measured down from the top of the panel, 1100 high: title 40 to 120, icon 150 to 370,
  // description 400 to 660, progress 690 to 760. The action buttons, 60 above the bottom, take 920
  // to 1040.
  UiNode& title = Pinned(panel, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {panelSize.x - 200.0f, 80.0f});
  Label(title, kTitleSize);
  view.titleLabel = title.Ref();
  UiNode& close = Pinned(panel, "Close", {1.0f, 1.0f}, {-30.0f, -30.0f}, {90.0f, 90.0f});
  close.AddComponent<Image>().SetColor(kButton);
  close.AddComponent<Button>();
  UiNode& cross = close.CreateChild("Label");
  cross.Transform().Stretch();
  Label(cross, kTitleSize).SetText("X");
  view.closeButton = close.Ref();
  UiNode& icon = Pinned(panel, "Icon", {0.5f, 1.0f}, {0.0f, -150.0f}, {220.0f, 220.0f});
  icon.AddComponent<Image>("Icons/Items/WormWhistle").SetColor(kUiWhite);
  view.icon = icon.Ref();
  UiNode& description =
      Pinned(panel, "Description", {0.5f, 1.0f}, {0.0f, -400.0f}, {panelSize.x - 100.0f, 260.0f});
  Label(description, kTextSize);
  view.descriptionLabel = description.Ref();
  UiNode& progress = Pinned(panel, "Progress", {0.5f, 1.0f}, {0.0f, -690.0f}, {panelSize.x - 100.0f, 70.0f});
  Label(progress, kTextSize);
  view.progressLabel = progress.Ref();
  // The three action buttons share one place: at most one of them shows at a time.
  view.startButton = TextButton(panel, "Start", "Start", kButton, {360.0f, 120.0f}, {0.0f, 60.0f}).Ref();
  view.searchButton = TextButton(panel, "Search", "Show me", kButton, {360.0f, 120.0f}, {0.0f, 60.0f}).Ref();
  view.collectButton =
      TextButton(panel, "Collect", "Collect", kCollect, {360.0f, 120.0f}, {0.0f, 60.0f}).Ref();
}

void BuildQuestCompletedWindow(UiNode& root, QuestCompletedWindowView& view,
                               DefaultWindowAnimation& animation, QuestCompleteFxController& banner) {
  UiNode& panel = Frame(root, view, animation, {900.0f, 520.0f});
  // The panel is a tap area too (the background is the window's own): a tap anywhere ends it.
  panel.AddComponent<Button>();
  view.tapArea = panel.Ref();
  UiNode& bannerNode = Pinned(panel, "Banner", {0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 200.0f});
  bannerNode.AddComponent<Image>().SetColor(kBanner);
  // Lets taps on the banner through to the panel's button beneath, so the banner leaves no dead
  // spot in the tap area.
  bannerNode.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  UiNode& heading = bannerNode.CreateChild("Heading");
  heading.Transform().Stretch();
  Label(heading, kTitleSize).SetText("Quest complete!");
  UiNode& badge = Pinned(bannerNode, "Icon", {0.0f, 0.5f}, {20.0f, 0.0f}, {140.0f, 140.0f});
  badge.AddComponent<Image>().SetColor(kUiWhite);
  // Heading and icon are children of the banner and so fade with it; the quest name is a child of
  // the panel and does not.
  banner._fadingGroup = bannerNode.Ref();
  banner._icon = badge.Ref();
  UiNode& name = Pinned(panel, "QuestName", {0.5f, 0.0f}, {0.0f, 80.0f}, {820.0f, 120.0f});
  Label(name, kTitleSize);
  view.questNameLabel = name.Ref();
}

GameObject& MakeQuestWindow(Scene& scene) {
  GameObject& go = scene.CreateGameObject(std::string(QuestWindowView::VIEW_NAME));
  GameObject* object = &go;
  // The callback looks the components up when it runs, because they are added after it; run any
  // earlier, it would find null and build nothing. It holds a raw pointer to the object, so it
  // must not be called once the object is gone.
  go.AddComponent<WindowUiRoot>([object](UiNode& root) {
    auto* view = object->GetComponent<QuestWindowView>();
    auto* animation = object->GetComponent<DefaultWindowAnimation>();
    if (view != nullptr && animation != nullptr) BuildQuestWindow(root, *view, *animation);
  });
  go.AddComponent<QuestWindowView>();
  go.AddComponent<DefaultWindowAnimation>();
  return go;
}

GameObject& MakeQuestCompletedWindow(Scene& scene) {
  GameObject& go = scene.CreateGameObject(std::string(QuestCompletedWindowView::VIEW_NAME));
  GameObject* object = &go;
  go.AddComponent<WindowUiRoot>([object](UiNode& root) {
    auto* view = object->GetComponent<QuestCompletedWindowView>();
    auto* animation = object->GetComponent<DefaultWindowAnimation>();
    auto* banner = object->GetComponent<QuestCompleteFxController>();
    if (view != nullptr && animation != nullptr && banner != nullptr)
      BuildQuestCompletedWindow(root, *view, *animation, *banner);
  });
  auto& view = go.AddComponent<QuestCompletedWindowView>();
  go.AddComponent<DefaultWindowAnimation>();
  // The view reference is still used after two more components were added, which relies on
  // AddComponent leaving existing components where they are.
  view.banner = Ref<QuestCompleteFxController>(&go.AddComponent<QuestCompleteFxController>());
  return go;
}

}  // namespace

void RegisterQuestPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kQuestWindowAddress), &MakeQuestWindow);
  assets.RegisterPrefab(std::string(kQuestCompletedWindowAddress), &MakeQuestCompletedWindow);
}

}  // namespace burrow
