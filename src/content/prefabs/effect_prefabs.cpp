/*
 * Builds the widget trees of the feedback effects in code and registers the builders under their
 * addresses. A builder makes a game object, gives it an EffectUiRoot with a callback, then adds
 * the controller or view. The callback creates the nodes under the root it receives, looks the
 * component up on the object and stores refs to the nodes in it. AddScreenVignette stands apart:
 * it builds straight under a given parent and is not registered.
 */
#include "content/prefabs/effect_prefabs.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/effects/bubble_controller.hpp"
#include "game/effects/burst_detail_view.hpp"
#include "game/effects/effect_ui_root.hpp"
#include "game/effects/item_hud_view.hpp"
#include "game/effects/level_up_controller.hpp"
#include "game/effects/vignette_fx_controller.hpp"

namespace burrow {
namespace {

// The style guide's sRGB colours, as the UI takes them.
constexpr UiColor Hex(unsigned rgb, float alpha = 1.0f) {
  // Each byte is only scaled to 0..1, so the values stay sRGB: 0xE5484D gives 229/255, 72/255 and
  // 77/255, about 0.90, 0.28 and 0.30.
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr UiColor kDamageRed = Hex(0xE5484D);
constexpr UiColor kHealGreen = Hex(0x5BD66A);
constexpr float kNumberSize = 44.0f;
constexpr float kBadgeSize = 52.0f;

UiNode& Centred(UiNode& parent, std::string_view name, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  // With both anchors and the pivot at the middle, sizeDelta is the node's full size and
  // anchoredPosition is an offset from the parent's centre.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = size;
  return node;
}

TextLabel& Label(UiNode& node, float fontSize) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetFontSize(fontSize);
  label.SetColor(kUiWhite);
  label.SetAlignment(UiAlignment::MiddleCenter);
  return label;
}

// Floating widgets never catch the player's taps.
CanvasGroup& PassThrough(UiNode& node) {
  auto& group = node.AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  group.SetInteractable(false);
  return group;
}

// A group that fades, a wrapper inside it that moves and scales, a label inside that.
struct FloatingText {
  UiRef group;
  UiRef wrapper;
  UiRef label;
};

// All three nodes get the same size, so they share one centre and scaling the wrapper grows the
// text about its middle. Fading the group takes everything under it along.
FloatingText BuildFloatingText(UiNode& root, glm::vec2 size, float fontSize) {
  UiNode& group = Centred(root, "Group", size);
  PassThrough(group);
  UiNode& wrapper = Centred(group, "Wrapper", size);
  UiNode& label = Centred(wrapper, "Label", size);
  Label(label, fontSize);
  return {group.Ref(), wrapper.Ref(), label.Ref()};
}

GameObject& Bubble(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Bubble");
  GameObject* object = &go;
  // The callback holds the object, not the controller, because the controller is added only after
  // this call. It has to run after that; run earlier, it finds no controller and leaves the root
  // empty.
  go.AddComponent<EffectUiRoot>([object](UiNode& root) {
    auto* bubble = object->GetComponent<BubbleController>();
    if (bubble == nullptr) return;
    const FloatingText text = BuildFloatingText(root, {240.0f, 64.0f}, kNumberSize);
    bubble->_fadingGroup = text.group;
    bubble->_wrapper = text.wrapper;
    bubble->_label = text.label;
  });
  go.AddComponent<BubbleController>();
  return go;
}

GameObject& LevelUpBadge(Scene& scene) {
  GameObject& go = scene.CreateGameObject("LevelUpBadge");
  GameObject* object = &go;
  go.AddComponent<EffectUiRoot>([object](UiNode& root) {
    auto* badge = object->GetComponent<LevelUpController>();
    if (badge == nullptr) return;
    const FloatingText text = BuildFloatingText(root, {220.0f, 80.0f}, kBadgeSize);
    // A gold plate behind the level so it reads as a badge, not a number.
    UiNode* wrapper = text.wrapper.Get();
    // The plate sits on the wrapper itself, so it moves, scales and fades with the level.
    auto& plate = wrapper->AddComponent<Image>();
    plate.SetColor(Hex(0xE8C547, 0.9f));
    plate.SetRaycastTarget(false);
    // BuildFloatingText leaves the label white; dark text is needed to stand out on the gold.
    if (UiNode* label = text.label.Get()) label->GetComponent<TextLabel>()->SetColor(Hex(0x1E2230));
    badge->_fadingGroup = text.group;
    badge->_wrapper = text.wrapper;
    badge->_label = text.label;
  });
  go.AddComponent<LevelUpController>();
  return go;
}

GameObject& BurstDetail(Scene& scene) {
  GameObject& go = scene.CreateGameObject("BurstDetail");
  GameObject* object = &go;
  go.AddComponent<EffectUiRoot>([object](UiNode& root) {
    auto* view = object->GetComponent<BurstDetailView>();
    if (view == nullptr) return;
    UiNode& group = Centred(root, "Group", {220.0f, 72.0f});
    PassThrough(group);
    UiNode& wrapper = Centred(group, "IconWrapper", {64.0f, 64.0f});
    // The group spans -110 to 110. The icon, 64 wide around -70, covers -102 to -38; the quantity,
    // 140 wide around 40, covers -30 to 110. That leaves a gap of 8 between them, so a change to
    // one size or offset needs the others checked.
    wrapper.Transform().anchoredPosition = {-70.0f, 0.0f};
    UiNode& icon = Centred(wrapper, "Icon", {64.0f, 64.0f});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    UiNode& quantity = Centred(group, "Quantity", {140.0f, 72.0f});
    quantity.Transform().anchoredPosition = {40.0f, 0.0f};
    // Left alignment keeps the first digit beside the icon however long the number is.
    Label(quantity, kNumberSize).SetAlignment(UiAlignment::MiddleLeft);
    view->_fadingGroup = group.Ref();
    view->_iconWrapper = wrapper.Ref();
    view->_icon = icon.Ref();
    view->_quantityLabel = quantity.Ref();
  });
  go.AddComponent<BurstDetailView>();
  return go;
}

GameObject& ItemHUD(Scene& scene) {
  GameObject& go = scene.CreateGameObject("ItemHUD");
  GameObject* object = &go;
  go.AddComponent<EffectUiRoot>([object](UiNode& root) {
    auto* view = object->GetComponent<ItemHUDView>();
    if (view == nullptr) return;
    // The root itself carries the group here, as this widget has no node between root and icon.
    PassThrough(root);
    UiNode& icon = Centred(root, "Icon", {72.0f, 72.0f});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    view->_icon = icon.Ref();
  });
  go.AddComponent<ItemHUDView>();
  return go;
}

}  // namespace

void RegisterEffectPrefabs(Assets& assets) {
  assets.RegisterSprite(std::string(kVignetteSprite));
  assets.RegisterPrefab(std::string(kBubbleAddress), Bubble);
  assets.RegisterPrefab(std::string(kLevelUpBadgeAddress), LevelUpBadge);
  assets.RegisterPrefab(std::string(kBurstDetailAddress), BurstDetail);
  assets.RegisterPrefab(std::string(kItemHUDAddress), ItemHUD);
}

// Each call adds another image and another controller, so call it once per screen.
VignetteFxController& AddScreenVignette(GameObject& host, UiNode& parent) {
  UiNode& node = parent.CreateChild("Vignette");
  node.Transform().Stretch();
  auto& image = node.AddComponent<Image>(kVignetteSprite);
  // Clear at rest; fading to a clear red keeps the damage tint from passing through grey.
  image.SetColor(UiColor{kDamageRed.r, kDamageRed.g, kDamageRed.b, 0.0f});
  image.SetRaycastTarget(false);
  auto& vignette = host.AddComponent<VignetteFxController>();
  vignette._vignetteImage = node.Ref();
  // The same red as at rest, so a damage tint changes alpha alone, from 0 to 0.7.
  vignette._damageColor = UiColor{kDamageRed.r, kDamageRed.g, kDamageRed.b, 0.7f};
  vignette._healingColor = UiColor{kHealGreen.r, kHealGreen.g, kHealGreen.b, 0.55f};
  return vignette;
}

}  // namespace burrow
