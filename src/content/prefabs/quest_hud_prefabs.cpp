/*
 * Builds the quests' figures and HUD widgets from primitives and UI nodes. Registered factories
 * make the elder, his marker, his button and the first-run hint on demand, while BuildQuestHud
 * adds the drawer and the toast straight to an existing canvas. The elder and the tutorial
 * controller hold the other prefabs by address only, using the constants registered here.
 * Factories with widgets look up the canvas layer when they run; without it they still return an
 * object with its view, whose widget refs are left unassigned.
 */
#include "content/prefabs/quest_hud_prefabs.hpp"

#include <string>

#include "engine/collision/sphere_collider.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/hud/level_view.hpp"
#include "game/pools/id_component.hpp"
#include "game/quest_guidance/quest_billboard_view.hpp"
#include "game/quest_guidance/quest_cta_trigger_view.hpp"
#include "game/quest_guidance/quest_giver_controller.hpp"
#include "game/quest_guidance/quest_giver_view.hpp"
#include "game/quest_hud/quest_drawer_item_view.hpp"
#include "game/quest_hud/quest_drawer_view.hpp"
#include "game/quest_hud/quest_toast_view.hpp"
#include "game/quest_hud/tutorial_controller.hpp"
#include "game/quest_hud/tutorial_view_controller.hpp"
#include "game/triggers/toggle_trigger.hpp"

namespace burrow {
namespace {

// World tints, written as hex bytes divided by 255 to reach the 0 to 1 range: 0x9E is 158, so the
// robe's red is about 0.62.
constexpr Color kRobe{0x9E / 255.0f, 0x3B / 255.0f, 0x22 / 255.0f, 1.0f};
constexpr Color kSkin{0xD9 / 255.0f, 0xB0 / 255.0f, 0x8C / 255.0f, 1.0f};
constexpr Color kBeard{0.95f, 0.95f, 0.92f, 1.0f};
constexpr Color kStaff{0x5A / 255.0f, 0x3E / 255.0f, 0x26 / 255.0f, 1.0f};
constexpr Color kZone{0xE8 / 255.0f, 0xC5 / 255.0f, 0x47 / 255.0f, 0.25f};

constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kButton{0.16f, 0.19f, 0.27f, 1.0f};
constexpr UiColor kBadgeGold{0xE8 / 255.0f, 0xC5 / 255.0f, 0x47 / 255.0f, 1.0f};
constexpr UiColor kBadgeRed{0xFD / 255.0f, 0x45 / 255.0f, 0x43 / 255.0f, 1.0f};

// The giver opens his button after a short stand, so walking past does not flash it.
constexpr TriggerSetting kElderZoneSetting{
    ._triggerCooldown = 0.0f, ._triggerDelaySeconds = 0.3f, ._continuous = false};

// The step from one row's top to the next, not a row's own height: DrawerItem makes rows 6 units
// shorter, 66, which leaves the gap between them.
constexpr float kDrawerItemHeight = 72.0f;
constexpr float kDrawerWidth = 420.0f;

GameObject& Part(Scene& scene, GameObject& parent, std::string_view name, Primitive primitive, glm::vec3 size,
                 glm::vec3 position, Color color) {
  GameObject& part = scene.CreateGameObject(std::string(name), &parent.transform());
  part.transform().setLocalPosition(position);
  part.AddComponent<MeshRenderer>(primitive, size).material().setColor(color);
  return part;
}

// Anchor and pivot share one point, so the offset runs from that point of the parent to the same
// point of the child. With anchor {1, 1} and offset {10, 10} the child's top right corner lies 10
// units beyond the parent's on both axes.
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

// Raycasts are off unless asked for, so a badge laid over a button does not take the tap meant for
// the button.
Image& Picture(UiNode& node, UiColor color, bool raycast = false) {
  auto& image = node.AddComponent<Image>("");
  image.SetColor(color);
  image.SetRaycastTarget(raycast);
  return image;
}

// Gives the object its own node on a HUD layer and a billboard with that node as its wrapper. Size
// comes before offset here, the reverse of Pinned, and both are vec2, so a swap still compiles.
// Returns null after a warning when the canvas or layer is absent; neither component is added
// then, and the caller must not go on to build widgets.
UiElement* FloatingElement(GameObject& object, std::string_view layer, std::string_view address,
                           glm::vec2 size, glm::vec2 offset) {
  SceneCanvas* canvas = SceneCanvas::Main(object.scene());
  UiNode* parent = canvas != nullptr ? canvas->canvas().Layer(layer) : nullptr;
  if (parent == nullptr) {
    Debug::LogWarningF("{0}: the scene has no canvas with that HUD layer; no widgets", address);
    return nullptr;
  }
  UiElement& element = object.AddComponent<UiElement>(*parent, object.name());
  element.Node()->Transform().sizeDelta = size;
  auto& billboard = object.AddComponent<BillboardController>();
  billboard._wrapper = element.NodeRef();
  billboard.SetOffset(offset.x, offset.y);
  return &element;
}

// A robed old man, taller than the hero and in rust red where the hero wears teal.
GameObject& MakeElder(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Elder");
  auto& id = go.AddComponent<IdComponent>();
  id._id = "elder";
  id._useCustomId = true;
  // Robe and staff are centred at half their height so that they stand on the object's origin: 1.7
  // high at y 0.85, 2.4 high at y 1.2. Face and beard are pushed towards negative Z, which makes
  // that his front.
  Part(scene, go, "Robe", Primitive::Cylinder, {1.0f, 1.7f, 1.0f}, {0.0f, 0.85f, 0.0f}, kRobe);
  Part(scene, go, "Hood", Primitive::Sphere, {0.75f, 0.75f, 0.75f}, {0.0f, 1.95f, 0.0f}, kRobe);
  Part(scene, go, "Face", Primitive::Sphere, {0.45f, 0.45f, 0.45f}, {0.0f, 1.95f, -0.22f}, kSkin);
  Part(scene, go, "Beard", Primitive::Box, {0.35f, 0.5f, 0.15f}, {0.0f, 1.6f, -0.4f}, kBeard);
  Part(scene, go, "Staff", Primitive::Cylinder, {0.1f, 2.4f, 0.1f}, {0.65f, 1.2f, -0.2f}, kStaff);

  GameObject& ctaAnchor = scene.CreateGameObject("CtaAnchor", &go.transform());
  ctaAnchor.transform().setLocalPosition({0.0f, 2.6f, 0.0f});
  GameObject& zone = scene.CreateGameObject("Trigger", &go.transform());
  // On the side he faces. With radius 2 and its centre at z -2.2 the zone runs from -4.2 to -0.2,
  // so it ends just short of his origin.
  zone.transform().setLocalPosition({0.0f, 0.0f, -2.2f});
  zone.AddComponent<SphereCollider>(kElderZoneRadius).setIsTrigger(true);
  zone.AddComponent<ToggleTrigger>()._setting = kElderZoneSetting;
  // The disc is sized by diameter, hence twice the collider's radius: the drawn circle, 4 across,
  // matches the area that triggers.
  auto& disc = zone.AddComponent<MeshRenderer>(
      Primitive::Disc, glm::vec3(2.0f * kElderZoneRadius, 0.0f, 2.0f * kElderZoneRadius));
  // Raised a little so that it does not share a plane with ground at the same height, where the
  // two would flicker.
  disc.setOffset({0.0f, 0.03f, 0.0f});
  disc.material().setColor(kZone);

  auto& view = go.AddComponent<QuestGiverView>();
  view._trigger = Ref<GameObject>(&zone);
  auto& giver = go.AddComponent<QuestGiverController>();
  giver._idComponent = Ref<IdComponent>(&id);
  giver._view = Ref<QuestGiverView>(&view);
  // Button and marker are stored as prefab addresses, not objects, so they must stay registered
  // under these same constants.
  giver._questCtaTemplate = std::string(kQuestCtaAddress);
  giver._ctaAnchor = Ref<Transform>(&ctaAnchor.transform());
  giver._questMarkerTemplate = std::string(kQuestGiverMarkerAddress);
  return go;
}

GameObject& MakeQuestGiverMarker(Scene& scene) {
  GameObject& object = scene.CreateGameObject("QuestGiverMarker");
  UiElement* element = FloatingElement(object, Canvas::kRearHudLayer, kQuestGiverMarkerAddress,
                                       {80.0f, 80.0f}, {0.0f, 190.0f});
  // Added before the null check, so the returned object has its view even when no widgets could be
  // made.
  auto& view = object.AddComponent<QuestBillboardView>();
  if (element == nullptr) return object;
  UiNode& badge = Pinned(*element->Node(), "Badge", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
  Picture(badge, kBadgeGold);
  Label(Pinned(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f}), 60.0f).SetText("!");
  view.badge = badge.Ref();
  return object;
}

GameObject& MakeQuestCta(Scene& scene) {
  GameObject& object = scene.CreateGameObject("QuestCta");
  UiElement* element =
      FloatingElement(object, Canvas::kFrontHudLayer, kQuestCtaAddress, {260.0f, 110.0f}, {0.0f, 120.0f});
  auto& view = object.AddComponent<QuestCtaTriggerView>();
  if (element == nullptr) return object;
  UiNode& root = *element->Node();
  // The root itself is the button, so its picture has to take raycasts, unlike the badge's.
  Picture(root, kButton, true);
  root.AddComponent<Button>();
  Label(Pinned(root, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 100.0f}), 40.0f).SetText("Quest");
  UiNode& badge = Pinned(root, "Badge", {1.0f, 1.0f}, {10.0f, 10.0f}, {44.0f, 44.0f});
  Picture(badge, kBadgeRed);
  Label(Pinned(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}), 34.0f).SetText("!");
  view.button = root.Ref();
  view.badge = badge.Ref();
  return object;
}

GameObject& MakeTutorialHint(Scene& scene) {
  GameObject& object = scene.CreateGameObject("TutorialHint");
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  UiNode* front = canvas != nullptr ? canvas->canvas().Layer(Canvas::kFrontHudLayer) : nullptr;
  auto& hint = object.AddComponent<TutorialViewController>();
  if (front == nullptr) {
    Debug::LogWarningF("{0}: the scene has no canvas with a front HUD layer; no widgets",
                       kTutorialHintAddress);
    return object;
  }
  UiElement& element = object.AddComponent<UiElement>(*front, "TutorialHint");
  UiNode& root = *element.Node();
  root.Transform().Stretch();
  // The hint is stretched over the whole layer, so it must let raycasts through or it would block
  // the very drag it asks for. It starts at alpha 0.
  root.AddComponent<CanvasGroup>(0.0f).SetBlocksRaycasts(false);
  Label(Pinned(root, "Text", {0.5f, 0.3f}, {0.0f, 0.0f}, {700.0f, 90.0f}), 56.0f).SetText("Drag to move");
  // Anchor and pivot are both 0.3 high, so the text, 90 high, reaches 27 below the anchor line,
  // while the pointer, 120 high, has its top at -140 + 84 = -56. That leaves 29 units between
  // them.
  UiNode& pointer = Pinned(root, "Pointer", {0.5f, 0.3f}, {0.0f, -140.0f}, {120.0f, 120.0f});
  Picture(pointer, kBadgeGold);
  Label(Pinned(pointer, "Hand", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}), 72.0f).SetText("^");
  hint._canvasGroup = root.Ref();
  hint._pointer = pointer.Ref();
  return object;
}

// One row of the drawer: name, task and count, the badge and the show-target button (the whole row).
QuestDrawerItemView* DrawerItem(UiNode& parent, GameObject& owner, std::string_view name) {
  GameObject& object = owner.scene().CreateGameObject(std::string(name), &owner.transform());
  UiElement& element = object.AddComponent<UiElement>(parent, name);
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = {kDrawerWidth, kDrawerItemHeight - 6.0f};
  Picture(root, kButton, true);
  root.AddComponent<Button>();
  // The name and task boxes start at x 16 and are 350 wide, ending at 366; the badge starts at 420
  // - 12 - 36 = 372, so they stop 6 units short of it.
  UiNode& title = Pinned(root, "Name", {0.0f, 1.0f}, {16.0f, -4.0f}, {kDrawerWidth - 70.0f, 30.0f});
  Label(title, 26.0f, UiAlignment::MiddleLeft);
  UiNode& task = Pinned(root, "Task", {0.0f, 0.0f}, {16.0f, 4.0f}, {kDrawerWidth - 70.0f, 30.0f});
  Label(task, 24.0f, UiAlignment::MiddleLeft);
  UiNode& badge = Pinned(root, "Badge", {1.0f, 0.5f}, {-12.0f, 0.0f}, {36.0f, 36.0f});
  Picture(badge, kBadgeRed);
  Label(Pinned(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f}), 28.0f).SetText("!");
  auto& view = object.AddComponent<QuestDrawerItemView>();
  view.nameLabel = title.Ref();
  view.taskLabel = task.Ref();
  view.badge = badge.Ref();
  view.showTargetButton = root.Ref();
  return &view;
}

}  // namespace

void RegisterQuestHudPrefabs(Assets& assets) {
  assets.RegisterPrefab(std::string(kElderAddress), MakeElder);
  assets.RegisterPrefab(std::string(kQuestGiverMarkerAddress), MakeQuestGiverMarker);
  assets.RegisterPrefab(std::string(kQuestCtaAddress), MakeQuestCta);
  assets.RegisterPrefab(std::string(kTutorialHintAddress), MakeTutorialHint);
}

void BuildQuestHud(GameObject& canvas, UiNode& front, LevelView& view) {
  Scene& scene = canvas.scene();

  // The drawer hangs below the quest-drawer button on the left edge.
  GameObject& drawerObject = scene.CreateGameObject("QuestDrawer", &canvas.transform());
  UiElement& drawerElement = drawerObject.AddComponent<UiElement>(front, "QuestDrawer");
  UiNode& panel = *drawerElement.Node();
  RectTransform& rect = panel.Transform();
  // Anchored to the middle of the left edge but with the pivot at the panel's own top, so that any
  // height it is given extends downwards from y 110. It starts with no height and at alpha 0.
  rect.anchorMin = rect.anchorMax = {0.0f, 0.5f};
  rect.pivot = {0.0f, 1.0f};
  rect.anchoredPosition = {30.0f, 110.0f};
  rect.sizeDelta = {kDrawerWidth, 0.0f};
  panel.AddComponent<CanvasGroup>(0.0f);
  Picture(panel, kPanel);
  auto& scroll = panel.AddComponent<ScrollRect>();
  scroll.SetHorizontal(false);
  GameObject& listObject = scene.CreateGameObject("Items", &drawerObject.transform());
  UiElement& list = listObject.AddComponent<UiElement>(panel, "Items");
  list.Node()->Transform().Stretch();
  // The panel both owns the scroll area and is its viewport, which is why the drawer's panel and
  // scrollRect refs below name the same node.
  scroll.SetViewport(&panel);
  scroll.SetContent(list.Node());
  auto& drawer = drawerObject.AddComponent<QuestDrawerView>();
  drawer.panel = panel.Ref();
  drawer.scrollRect = panel.Ref();
  drawer.listContainer = Ref<UiElement>(&list);
  drawer.itemHeight = kDrawerItemHeight;
  // Makes one row and places it at the list's top left, below the rows already there. It captures
  // nothing, so it can be called after this function has returned.
  drawer.itemTemplate = [](UiElement& container) -> QuestDrawerItemView* {
    UiNode* parent = container.Node();
    if (parent == nullptr) return nullptr;
    QuestDrawerItemView* item =
        DrawerItem(*parent, container.gameObject(), "Item" + std::to_string(parent->ChildCount()));
    if (auto* element = item->GetComponent<UiElement>()) {
      RectTransform& itemRect = element->Node()->Transform();
      itemRect.anchorMin = itemRect.anchorMax = itemRect.pivot = {0.0f, 1.0f};
      // The new row is already counted here, hence the minus one. With two rows present, the third
      // is named Item2 before it is added; the count is then 3 and y is -72 * 2 = -144.
      itemRect.anchoredPosition = {0.0f, -kDrawerItemHeight * static_cast<float>(parent->ChildCount() - 1)};
    }
    return item;
  };
  view.questDrawerView = Ref<QuestDrawerView>(&drawer);

  // The toast pops up at the top centre, under the header.
  GameObject& toastObject = scene.CreateGameObject("QuestToast", &canvas.transform());
  UiElement& toastElement = toastObject.AddComponent<UiElement>(front, "QuestToast");
  UiNode& toastRoot = *toastElement.Node();
  RectTransform& toastRect = toastRoot.Transform();
  toastRect.anchorMin = toastRect.anchorMax = toastRect.pivot = {0.5f, 1.0f};
  toastRect.anchoredPosition = {0.0f, -230.0f};
  toastRect.sizeDelta = {kDrawerWidth, kDrawerItemHeight};
  QuestDrawerItemView* toastItem = DrawerItem(toastRoot, toastObject, "Item");
  auto& toast = toastObject.AddComponent<QuestToastView>();
  toast.root = toastRoot.Ref();
  toast.itemView = Ref<QuestDrawerItemView>(toastItem);
  view.questToastView = Ref<QuestToastView>(&toast);

  // The controller sits on the canvas object and gets only the hint's address and a parent for it;
  // no hint is made here.
  auto& tutorial = canvas.AddComponent<TutorialController>();
  tutorial._hintTemplate = std::string(kTutorialHintAddress);
  tutorial._hudParent = Ref<Transform>(&canvas.transform());
}

}  // namespace burrow
