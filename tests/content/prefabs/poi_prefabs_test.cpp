/*
 * Builds the point-of-interest controller from its registered prefab in a live engine, gives it
 * one drop to the hero's left and reads back the arrow that results. The constructor lays out a
 * main canvas and an angled camera first, then publishes a context whose canvas system points at
 * that main canvas. Frames are ticked by hand, because the checks read the arrow as it stands
 * after the controller has had a frame with the drop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/prefabs/poi_prefabs.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/poi/poi_controller.hpp"
#include "game/poi/poi_view.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// The shipped arrow, made by the shipped ring controller, over a running level's canvas.
class POIPrefabsTest : public ::testing::Test {
 protected:
  POIPrefabsTest() {
    Tweens::Get(engine);
    Assets& assets = Assets::Get(engine);
    RegisterPoiPrefabs(assets);
    GameObject& canvasObject = engine.scene().CreateGameObject("MainCanvas");
    sceneCanvas = &canvasObject.AddComponent<SceneCanvas>();
    auto& mainCanvas = canvasObject.AddComponent<MainCanvasController>();
    GameObject& cameraObject = engine.scene().CreateGameObject("Camera");
    // The camera sits above and behind the origin and looks down at it, so a drop at negative x
    // appears on the left of the screen.
    cameraObject.transform().setPosition({0.0f, 15.0f, -8.0f});
    cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<SceneCamera>();
    // AddComponent returns before GameSpaceCamera is assigned, so both steps sit inside one build
    // bracket.
    engine.scene().BeginBuild();
    engine.scene().CreateGameObject("Shape").AddComponent<CameraAspectRatioController>().GameSpaceCamera =
        Ref<SceneCamera>(&camera);
    engine.scene().EndBuild();
    // Storage is rooted in the temporary directory, which keeps this fixture's files apart from
    // real saves.
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false))
        .Add(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{})))
        .Add(std::make_unique<CanvasSystem>(&mainCanvas))
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
  }
  // Releases the level context while the context it was built over still exists.
  ~POIPrefabsTest() override { levelContext->Release(); }

  // Members are destroyed in reverse order, so the engine outlives the contexts declared after it.
  Engine engine;
  test::TempDir dir;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  SceneCanvas* sceneCanvas = nullptr;
};

TEST_F(POIPrefabsTest, ADropArrowShowsItsDistanceTintAndFadeOnARearHudLabel) {
  GameObject* made = Assets::Get(engine).Instantiate(kPOIControllerAddress);
  ASSERT_NE(made, nullptr);
  auto* controller = made->GetComponent<POIController>();
  ASSERT_NE(controller, nullptr);
  Transform& hero = engine.scene().CreateGameObject("Hero").transform();
  controller->SetHeroTransform(&hero);
  // With no follow offset the distance is measured from the hero itself, which gives exactly 5 for
  // a drop at x = -5.
  controller->_heroFollowOffset = glm::vec3(0.0f);
  controller->_fadeInStartDist = 3.0f;
  controller->_fadeDist = 4.0f;
  engine.Tick(1.0f / 60.0f);
  Transform& drop = engine.scene().CreateGameObject("Drop").transform();
  drop.setPosition({-5.0f, 0.0f, 0.0f});
  controller->AddDrop(drop);
  // The drop is added between frames, so the controller needs this tick to fill in the arrow's
  // text, tint and fade.
  engine.Tick(1.0f / 60.0f);

  const POIData* record = controller->DropArrow(drop);
  ASSERT_NE(record, nullptr);
  POIView* view = record->View.Get();
  ASSERT_NE(view, nullptr);
  auto* text = view->distanceText.Get()->GetComponent<TextLabel>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "5.0");
  // The text colour keeps full alpha; the fade is carried by the canvas group checked below.
  EXPECT_EQ(text->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(view->arrowRenderer->material().color().r, 1.0f);
  // The fade starts at 3 and spans 4, so at distance 5 the alpha is (5 - 3) / 4 = 0.5.
  EXPECT_FLOAT_EQ(view->fadingGroup.Get()->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_EQ(view->LabelScale(), POIView::kFlippedLabelScale);
  // The label hangs on the rear HUD, upright, and floats over the arrow.
  UiNode* wrapper = view->fadingGroup.Get();
  EXPECT_TRUE(wrapper->IsChildOf(*sceneCanvas->canvas().Layer(Canvas::kRearHudLayer)));
  EXPECT_GT(wrapper->Transform().localScale.x, 0.0f);
  EXPECT_GT(wrapper->Transform().localScale.y, 0.0f);
  EXPECT_LT(wrapper->Transform().anchoredPosition.x, 0.0f);  // the drop lies to the left
}

}  // namespace
}  // namespace burrow
