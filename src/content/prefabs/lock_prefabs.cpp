/*
 * Builds the labels that float over locked objects and registers them together with the lock
 * controllers. Each view prefab asks RearLayer for the canvas layer to hang under, builds its
 * widgets there, wires them into a view and ends with FloatOver, which ties the node to a
 * billboard. Without that layer the object comes back bare, with neither widgets nor view.
 * QuestLabel is shared: it is the whole of the quest lock and the right-hand part of the item
 * lock.
 */
#include "content/prefabs/lock_prefabs.hpp"

#include <string>

#include "content/scene_fields/lock_scene_fields.hpp"
#include "engine/log/debug.hpp"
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
#include "game/requirements/item_lock_through_quest_view.hpp"
#include "game/requirements/level_lock_controller.hpp"
#include "game/requirements/level_lock_view.hpp"
#include "game/requirements/quest_lock_controller.hpp"
#include "game/requirements/quest_lock_view.hpp"

namespace burrow {
namespace {

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kKeyGold{0xE8 / 255.0f, 0xC5 / 255.0f, 0x47 / 255.0f, 1.0f};
// Height of all three labels, and also the side of the square key in the item lock.
constexpr float kRowHeight = 44.0f;
constexpr float kIconSize = 32.0f;
// Canvas units above the locked object's origin: clear of a building's roof from the high camera.
constexpr float kLabelOffset = 90.0f;

UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  // Anchors and pivot share one point, so `size` is the plain size and `offset` runs from that
  // point of the parent to the same point of the node.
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

TextLabel& Label(UiNode& node, float fontSize, UiAlignment alignment) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetColor(kUiWhite);
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  label.SetRaycastTarget(false);
  return label;
}

// The rear HUD layer of the scene's main canvas; null (and warned about) without one.
UiNode* RearLayer(Scene& scene, std::string_view address) {
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  // A missing canvas and a canvas without the layer both end as null here, so callers have one
  // case to test.
  UiNode* rear = canvas != nullptr ? canvas->canvas().Layer(Canvas::kRearHudLayer) : nullptr;
  if (rear == nullptr)
    Debug::LogWarningF("{0}: the scene has no canvas with a rear HUD layer; the view has no widgets",
                       address);
  return rear;
}

// The dark panel a label's pieces sit on: hidden as a whole once the lock opens.
UiNode& Content(UiNode& root) {
  UiNode& content = root.CreateChild("Content");
  // Stretched over the root, so the panel takes whatever size the caller gives the root.
  content.Transform().Stretch();
  Picture(content, "", kPanel);
  return content;
}

// Needs an element that already has its node, so it is called once the widgets are built.
void FloatOver(GameObject& object, UiElement& element) {
  auto& billboard = object.AddComponent<BillboardController>();
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(0.0f, kLabelOffset);
}

GameObject& MakeLevelLock(Scene& scene) {
  GameObject& object = scene.CreateGameObject("LevelLock");
  UiNode* rear = RearLayer(scene, kLevelLockViewAddress);
  // Nothing below can be built without a layer. The object returned has no UiElement, view or
  // billboard, so whoever creates the prefab may not count on finding them.
  if (rear == nullptr) return object;
  UiElement& element = object.AddComponent<UiElement>(*rear, "LevelLock");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = {124.0f, kRowHeight};
  // The group covers the whole subtree, so no piece of the label can catch a tap meant for the
  // joystick.
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  UiNode& content = Content(root);
  Picture(Pinned(content, "Padlock", {0.0f, 0.5f}, {6.0f, 0.0f}, glm::vec2(kIconSize)), "UI/Padlock",
          kKeyGold);
  // The pieces run left to right by hand-set offsets: the padlock from 6 to 38, "Lv" from 42 to 76
  // and the number from 76 to 120, in a root 124 wide. A wider piece means moving those after it
  // and widening the root.
  Label(Pinned(content, "Lv", {0.0f, 0.5f}, {42.0f, 0.0f}, {34.0f, kRowHeight}), 22.0f,
        UiAlignment::MiddleLeft)
      .SetText("Lv");
  UiNode& level = Pinned(content, "Level", {0.0f, 0.5f}, {76.0f, 0.0f}, {44.0f, kRowHeight});
  Label(level, 28.0f, UiAlignment::MiddleLeft);
  auto& view = object.AddComponent<LevelLockView>();
  // The view gets the content node rather than the root, so hiding the label leaves alone the root
  // that the billboard holds.
  view.content = content.Ref();
  view.levelText = level.Ref();
  FloatOver(object, element);
  return object;
}

// The quest's name on its panel, under `parent`; `object` gets the view.
QuestLockView& QuestLabel(GameObject& object, UiNode& parent, std::string_view name, glm::vec2 size) {
  UiElement& element = object.AddComponent<UiElement>(parent, name);
  UiNode& root = *element.Node();
  // Only the size is set; anchors and position are left to the caller, since the label may hang
  // from the layer or inside another label.
  root.Transform().sizeDelta = size;
  UiNode& content = Content(root);
  UiNode& text = content.CreateChild("Name");
  text.Transform().Stretch();
  Label(text, 22.0f, UiAlignment::MiddleCenter);
  auto& view = object.AddComponent<QuestLockView>();
  view.content = content.Ref();
  view.questNameText = text.Ref();
  return view;
}

GameObject& MakeQuestLock(Scene& scene) {
  GameObject& object = scene.CreateGameObject("QuestLock");
  UiNode* rear = RearLayer(scene, kQuestLockViewAddress);
  if (rear == nullptr) return object;
  QuestLabel(object, *rear, "QuestLock", {220.0f, kRowHeight});
  // QuestLabel returns the view and adds the element on the way, so it is fetched back from the
  // object. The raycast group is added here because in the item lock the outer root's group
  // already covers the label.
  UiElement& element = *object.GetComponent<UiElement>();
  element.Node()->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  FloatOver(object, element);
  return object;
}

GameObject& MakeItemLockThroughQuest(Scene& scene) {
  GameObject& object = scene.CreateGameObject("ItemLockThroughQuest");
  UiNode* rear = RearLayer(scene, kItemLockThroughQuestViewAddress);
  if (rear == nullptr) return object;
  UiElement& element = object.AddComponent<UiElement>(*rear, "ItemLockThroughQuest");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = {270.0f, kRowHeight};
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  // Built without the Content helper, so the key stands on no panel; the quest label beside it
  // brings its own.
  UiNode& content = root.CreateChild("Content");
  content.Transform().Stretch();
  Picture(Pinned(content, "Key", {0.0f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kRowHeight)), "UI/Key", kKeyGold);
  // The quest label gets a child object of its own, with its own UiElement and view, and goes when
  // the parent goes. Its widgets hang under the outer content, so hiding that hides key and quest
  // name together.
  GameObject& questObject = scene.CreateGameObject("QuestLock", &object.transform());
  QuestLockView& quest = QuestLabel(questObject, content, "QuestLock", {220.0f, kRowHeight});
  RectTransform& questRect = questObject.GetComponent<UiElement>()->Node()->Transform();
  // Moves the label to the right edge. The key takes 44 on the left and the label 220 on the right
  // of 270, which leaves a gap of 6.
  questRect.anchorMin = questRect.anchorMax = questRect.pivot = {1.0f, 0.5f};
  auto& view = object.AddComponent<ItemLockThroughQuestView>();
  view.content = content.Ref();
  view.questLockView = Ref<QuestLockView>(&quest);
  FloatOver(object, element);
  return object;
}

}  // namespace

void RegisterLockPrefabs(Assets& assets) {
  RegisterLockSceneFields();
  // The two controllers are plain scene objects and need no canvas; only the three view prefabs
  // below look for one.
  assets.RegisterPrefab(std::string(kLevelLockControllerAddress), [](Scene& scene) -> GameObject& {
    GameObject& object = scene.CreateGameObject("LevelLockController");
    object.AddComponent<LevelLockController>();
    return object;
  });
  assets.RegisterPrefab(std::string(kQuestLockControllerAddress), [](Scene& scene) -> GameObject& {
    GameObject& object = scene.CreateGameObject("QuestLockController");
    object.AddComponent<QuestLockController>();
    return object;
  });
  assets.RegisterPrefab(std::string(kLevelLockViewAddress), &MakeLevelLock);
  assets.RegisterPrefab(std::string(kQuestLockViewAddress), &MakeQuestLock);
  assets.RegisterPrefab(std::string(kItemLockThroughQuestViewAddress), &MakeItemLockThroughQuest);
}

}  // namespace burrow
