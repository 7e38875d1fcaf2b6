/*
 * Builds a small HUD in code when it wakes and keeps a UiRef to each node that is used later. A
 * click on the button runs OnPing, which raises the count and rewrites the counter label. The refs
 * are resolved on each use, so both OnPing and SetCoverShown skip a node that is gone.
 */
#include "content/engine_test/engine_test_hud.hpp"

#include <fmt/format.h>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {
namespace {

// Pinned to the bottom centre of its parent, `bottom` canvas units up.
void PlaceBottomCentre(UiNode& node, glm::vec2 size, float bottom) {
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  rect.anchoredPosition = {0.0f, bottom};
  rect.sizeDelta = size;
}

}  // namespace

void EngineTestHud::Awake() {
  auto* host = GetComponent<SceneCanvas>();
  // Returning here leaves the refs unset, so SetCoverShown later does nothing.
  if (host == nullptr) {
    Debug::LogWarningF("{0}: EngineTestHud needs a SceneCanvas on the same object", gameObject().name());
    return;
  }
  Canvas& canvas = host->canvas();

  UiNode& backdrop = canvas.Layer(Canvas::kRearHudLayer)->CreateChild("Backdrop");
  backdrop.Transform().Stretch();
  auto& shade = backdrop.AddComponent<Image>();
  shade.SetColor({0.0f, 0.0f, 0.0f, 0.15f});
  shade.SetRaycastTarget(true);
  _backdrop = backdrop.Ref();

  UiNode& front = *canvas.Layer(Canvas::kFrontHudLayer);
  UiNode& button = front.CreateChild("PingButton");
  PlaceBottomCentre(button, {300.0f, 110.0f}, 60.0f);
  button.AddComponent<Image>().SetColor({0.2f, 0.6f, 1.0f, 1.0f});
  // The handler calls through `this`, so it must not run after the HUD is gone; the subscription
  // is kept as a member.
  _click = button.AddComponent<Button>().SubscribeClick([this] { OnPing(); });
  UiNode& label = button.CreateChild("Label");
  label.Transform().Stretch();
  label.AddComponent<TextLabel>(_buttonText);
  _button = button.Ref();

  UiNode& counter = front.CreateChild("Clicks");
  RectTransform& rect = counter.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
  rect.anchoredPosition = {0.0f, -80.0f};
  rect.sizeDelta = {600.0f, 80.0f};
  counter.AddComponent<TextLabel>("Clicks: 0");
  _counter = counter.Ref();

  UiNode& cover = canvas.Layer(Canvas::kWindowsLayer)->CreateChild("Cover");
  // The cover reaches 30 units past the button on every side: it spans heights 30 to 200 against
  // 60 to 170, and is 360 wide against 300.
  PlaceBottomCentre(cover, {360.0f, 170.0f}, 30.0f);
  cover.AddComponent<Image>().SetRaycastTarget(true);
  cover.SetActive(false);
  _cover = cover.Ref();
}

void EngineTestHud::SetCoverShown(bool shown) {
  if (UiNode* node = _cover.Get()) node->SetActive(shown);
}

void EngineTestHud::OnPing() {
  // The count goes up even when the label can no longer be updated.
  ++_clicks;
  if (UiNode* node = _counter.Get()) {
    if (auto* text = node->GetComponent<TextLabel>()) text->SetText(fmt::format("Clicks: {0}", _clicks));
  }
}

}  // namespace burrow
