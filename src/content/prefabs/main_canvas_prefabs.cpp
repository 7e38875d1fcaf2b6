/*
 * Assembles the whole screen UI of a level as one object and registers its builder. The builder
 * first makes the canvas and the controllers on the root, then fills the front HUD layer with the
 * header, health, drawer, buttons, quest HUD and cargo warning, and finally adds the vignette. As
 * pieces are made, references to them are stored in the level view, the main canvas controller and
 * the feedback controller, which is how those reach the nodes. Creation order matters, since later
 * steps look up components and children made earlier.
 */
#include "content/prefabs/main_canvas_prefabs.hpp"

#include <string>

#include "content/prefabs/effect_prefabs.hpp"
#include "content/prefabs/hud_prefabs.hpp"
#include "content/prefabs/quest_hud_prefabs.hpp"
#include "content/prefabs/window_prefabs.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/canvas_controller.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/effects/player_feedback_controller.hpp"
#include "game/effects/vignette_fx_controller.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/hud/health_view.hpp"
#include "game/hud/level_hud_view.hpp"
#include "game/hud/level_view.hpp"
#include "game/hud/resource_drawer_view.hpp"
#include "game/hud/vault_resources_view.hpp"
#include "game/ui/button_animation_behaviour.hpp"
#include "game/ui/padding_mode.hpp"
#include "game/ui/safe_area_transform_with_background.hpp"
#include "game/ui/ui_container.hpp"
#include "game/ui/windows_controller.hpp"

namespace burrow {
namespace {

// UI colours keep the hex bytes as plain fractions, with no linear conversion: 0xFD is stored as
// about 0.992.
constexpr UiColor kPanel{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 0.85f};
constexpr UiColor kWarning{0xFD / 255.0f, 0x45 / 255.0f, 0x43 / 255.0f, 1.0f};

// One point serves as both anchors and pivot, so the node keeps a fixed size and the offset runs
// from the parent's point to the same point of the node. With anchor {0, 0.5} and x offset 30, the
// node's left edge lies 30 units inside the parent's left edge.
UiNode& Pinned(UiNode& parent, std::string_view name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  UiNode& node = parent.CreateChild(name);
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

TextLabel& Label(UiNode& node, std::string_view text, float fontSize, UiColor color = kUiWhite) {
  auto& label = node.AddComponent<TextLabel>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(fontSize);
  label.SetAlignment(UiAlignment::MiddleCenter);
  // Text takes no raycasts, so a caption stretched over a button does not catch the press meant
  // for it.
  label.SetRaycastTarget(false);
  return label;
}

// A square panel button with a caption, pressed with the HUD's press animation (on `host`).
UiNode& HudButton(GameObject& host, UiNode& parent, std::string_view name, std::string_view caption,
                  glm::vec2 anchor, glm::vec2 offset) {
  UiNode& node = Pinned(parent, name, anchor, offset, {150.0f, 150.0f});
  node.AddComponent<Image>().SetColor(kPanel);
  node.AddComponent<Button>();
  // Must stay the first child: MakeMainCanvas reaches the icon and its caption through Child(0).
  UiNode& icon = node.CreateChild("Icon");
  icon.Transform().Stretch();
  Label(icon, caption, 40.0f);
  // The behaviour lives on the canvas object and is told its node, so the host carries one of them
  // per button.
  host.AddComponent<ButtonAnimationBehaviour>(node.Ref());
  return node;
}

GameObject& MakeMainCanvas(Scene& scene) {
  GameObject& go = scene.CreateGameObject("MainCanvas");
  Canvas& canvas = go.AddComponent<SceneCanvas>().canvas();
  auto& main = go.AddComponent<MainCanvasController>();
  // Looks up the SceneCanvas added above, so that component has to exist before this line.
  go.AddComponent<CanvasController>()._canvasScaler = Ref<SceneCanvas>(go.GetComponent<SceneCanvas>());
  go.AddComponent<CameraAspectRatioController>();
  go.AddComponent<UiContainer>(canvas.Layer(Canvas::kWindowsLayer)->Ref());
  ListGameWindows(go.AddComponent<WindowsController>());

  UiNode& front = *canvas.Layer(Canvas::kFrontHudLayer);
  // Built before the level and the vault, which are both placed inside it.
  UiNode& header = BuildHeader(front);
  // The header keeps below a notch, over a black bar where the notch is.
  go.AddComponent<SafeAreaTransformWithBackground>(header.Ref())._paddingMode = PaddingMode::Top;
  auto& view = go.AddComponent<LevelView>();
  view.levelHudView = Ref<LevelHudView>(&BuildPlayerLevel(scene, header));
  auto& vault = BuildVault(scene, header);
  view.vaultView = Ref<VaultResourcesView>(&vault);
  // Counters that are unset or have no UiElement are skipped, so the list may end up shorter than
  // RESOURCE_COUNT.
  for (size_t i = 0; i < VaultResourcesViewModel::RESOURCE_COUNT; ++i) {
    if (const ResourceCounterView* counter = vault.counters[i].Get())
      if (auto* element = counter->GetComponent<UiElement>())
        main._headerResourceViews.push_back(element->NodeRef());
  }
  view.healthView = Ref<HealthView>(&BuildHealth(scene, front));
  view.drawerView = Ref<ResourceDrawerView>(&BuildResourceDrawer(scene, front));

  UiNode& questButton = HudButton(go, front, "QuestDrawerButton", "Q", {0.0f, 0.5f}, {30.0f, 200.0f});
  view.questDrawerButton = questButton.Ref();
  view.questDrawerIcon = questButton.Child(0).Ref();
  view.cheatButton = HudButton(go, front, "CheatButton", "Cheats", {0.0f, 0.0f}, {30.0f, 420.0f}).Ref();
  if (TextLabel* caption = view.cheatButton.Get()->Child(0).GetComponent<TextLabel>())
    caption->SetFontSize(28.0f);

  BuildQuestHud(go, front, view);

  UiNode& warning = Pinned(front, "CargoFullWarning", {0.5f, 0.5f}, {0.0f, 260.0f}, {600.0f, 90.0f});
  // Starts fully transparent and lets raycasts through, so the waiting message does not block the
  // controls beneath it.
  warning.AddComponent<CanvasGroup>(0.0f).SetBlocksRaycasts(false);
  Label(warning, "Cargo full!", 56.0f, kWarning);
  view.cargoFullWarning = warning.Ref();

  // The vignette goes over the whole HUD, under the windows.
  auto& feedback = go.AddComponent<PlayerFeedbackController>();
  feedback.SetHudLayers(*canvas.Layer(Canvas::kRearHudLayer), front);
  VignetteFxController& vignette = AddScreenVignette(go, front);
  feedback._vignette = Ref<VignetteFxController>(&vignette);
  // _cameraFx stays unset: the shake belongs to the camera rig, made after the canvas, and the
  // feedback finds it on the first blow.
  main._screenVignette = vignette._vignetteImage;
  return go;
}

}  // namespace

void RegisterMainCanvasPrefab(Assets& assets) {
  assets.RegisterPrefab(std::string(kMainCanvasAddress), MakeMainCanvas);
}

}  // namespace burrow
