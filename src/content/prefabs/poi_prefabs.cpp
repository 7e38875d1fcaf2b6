#include "content/prefabs/poi_prefabs.hpp"

#include <string>

#include "content/scene_fields/hud_scene_fields.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/poi/poi_controller.hpp"
#include "game/poi/poi_view.hpp"
#include "game/ui/ui_container.hpp"
#include "game/ui/window_ui_root.hpp"

namespace burrow {
namespace {

constexpr float kLabelFontSize = 30.0f;
constexpr glm::vec2 kLabelSize{180.0f, 48.0f};
constexpr float kIconSide = 44.0f;
// Canvas units above the arrow, so the text does not sit on the arrow's head.
constexpr glm::vec2 kLabelOffset{0.0f, 36.0f};

// The label's widgets: a centred wrapper that fades as a whole, the icon at its left and the
// distance filling the rest.
void BuildLabel(UiNode& root, POIView& view, BillboardController& billboard) {
  UiNode& wrapper = root.CreateChild("Wrapper");
  wrapper.Transform().sizeDelta = kLabelSize;
  wrapper.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  UiNode& icon = wrapper.CreateChild("Icon");
  RectTransform& iconRect = icon.Transform();
  iconRect.anchorMin = iconRect.anchorMax = iconRect.pivot = {0.0f, 0.5f};
  iconRect.sizeDelta = glm::vec2(kIconSide);
  icon.AddComponent<Image>();
  UiNode& text = wrapper.CreateChild("Distance");
  RectTransform& textRect = text.Transform();
  textRect.Stretch();
  textRect.SetOffsetMin({kIconSide, 0.0f});
  auto& label = text.AddComponent<TextLabel>();
  label.SetFontSize(kLabelFontSize);
  label.SetAlignment(UiAlignment::MiddleCenter);
  view.distanceText = text.Ref();
  view.icon = icon.Ref();
  view.fadingGroup = wrapper.Ref();
  billboard._wrapper = wrapper.Ref();
}

GameObject& MakeArrow(Scene& scene) {
  GameObject& go = scene.CreateGameObject("POIArrow");
  auto& view = go.AddComponent<POIView>();
  // Flat in the arrow's local XY plane, pointing along +X: the controller lays it on the ground.
  GameObject& shape = scene.CreateGameObject("Arrow", &go.transform());
  auto& renderer = shape.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(0.7f, 0.35f, 0.02f));
  view.arrowRenderer = Ref<MeshRenderer>(&renderer);
  GameObject& label = scene.CreateGameObject("ArrowLabel", &go.transform());
  POIView* viewPtr = &view;
  GameObject* labelObject = &label;
  label.AddComponent<WindowUiRoot>([viewPtr, labelObject](UiNode& root) {
    if (auto* billboard = labelObject->GetComponent<BillboardController>())
      BuildLabel(root, *viewPtr, *billboard);
  });
  auto& billboard = label.AddComponent<BillboardController>();
  billboard.SetOffset(kLabelOffset.x, kLabelOffset.y);
  view.billboard = Ref<BillboardController>(&billboard);
  return go;
}

GameObject& MakeController(Scene& scene) {
  GameObject& go = scene.CreateGameObject("POIController");
  // The arrows' labels find the rear HUD layer through it (set when the controller starts).
  go.AddComponent<UiContainer>();
  auto& controller = go.AddComponent<POIController>();
  controller._arrowPrefab = std::string(kPOIArrowAddress);
  return go;
}

}  // namespace

void RegisterPoiPrefabs(Assets& assets) {
  RegisterHudSceneFields();
  assets.RegisterPrefab(std::string(kPOIArrowAddress), &MakeArrow);
  assets.RegisterPrefab(std::string(kPOIControllerAddress), &MakeController);
}

}  // namespace burrow
