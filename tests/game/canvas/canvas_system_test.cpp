/*
 * Checks how CanvasSystem finds the HUD layers, makes views from prefabs and keeps released ones
 * for reuse. A first request goes through the engine's assets and calls back in a later frame,
 * while a request that finds a kept view calls back before it returns. Kept views are counted by
 * address and layer together. The fixture registers one prefab and builds the main canvas that the
 * systems under test are given.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/ui/window_ui_root.hpp"

namespace burrow {
namespace {

class CanvasSystemTest : public ::testing::Test {
 protected:
  CanvasSystemTest() {
    Assets& assets = Assets::Get(engine);
    // A HUD view builds its widgets under the layer it is made on.
    assets.RegisterPrefab("Test/HudView", [](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("HudView");
      go.AddComponent<WindowUiRoot>([](UiNode& root) { root.CreateChild("Bar"); });
      return go;
    });
    GameObject& canvasObject = engine.scene().CreateGameObject("MainCanvas");
    sceneCanvas = &canvasObject.AddComponent<SceneCanvas>();
    // Added after SceneCanvas on the same object, whose canvas and layers it exposes.
    mainCanvas = &canvasObject.AddComponent<MainCanvasController>();
  }

  GameObject* Request(CanvasSystem& system, HudLayer layer, int& calls) {
    GameObject* made = nullptr;
    system.InstantiateView("Test/HudView", layer, [&made, &calls](GameObject& view) {
      made = &view;
      ++calls;
    });
    return made;
  }

  Engine engine;
  SceneCanvas* sceneCanvas = nullptr;
  MainCanvasController* mainCanvas = nullptr;
};

TEST_F(CanvasSystemTest, ReachesTheLayersOfTheMainCanvas) {
  CanvasSystem system(mainCanvas);
  EXPECT_EQ(system.GetMainCanvasController(), mainCanvas);
  // Pointers are compared, so the system must return the canvas's own layer nodes and not merely
  // similar ones.
  EXPECT_EQ(system.HUDRearLayer(), sceneCanvas->canvas().Layer(Canvas::kRearHudLayer));
  EXPECT_EQ(system.HUDFrontLayer(), sceneCanvas->canvas().Layer(Canvas::kFrontHudLayer));
  EXPECT_EQ(mainCanvas->CanvasRect(), &sceneCanvas->canvas().Root());
}

TEST_F(CanvasSystemTest, MakesAViewOnTheAskedLayerAndServesItAgainOnceHandedBack) {
  CanvasSystem system(mainCanvas);
  int calls = 0;
  GameObject* made = nullptr;
  system.InstantiateView("Test/HudView", HudLayer::Front, [&](GameObject& view) {
    made = &view;
    ++calls;
  });
  EXPECT_EQ(calls, 0);  // made at the start of a later frame
  engine.Tick(1.0f / 60.0f);
  ASSERT_EQ(calls, 1);
  UiNode* root = made->GetComponent<WindowUiRoot>()->Root();
  ASSERT_NE(root, nullptr);
  // The parent shows that the requested layer reached the prefab's builder.
  EXPECT_EQ(root->Parent(), system.HUDFrontLayer());

  system.ReleaseView("Test/HudView", HudLayer::Front, *made);
  // Were the view kept twice, two later requests would receive the same object.
  system.ReleaseView("Test/HudView", HudLayer::Front, *made);  // twice: still one kept
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(system.PooledCount("Test/HudView", HudLayer::Front), 1);
  EXPECT_EQ(system.PooledCount("Test/HudView", HudLayer::Rear), 0);

  GameObject* again = Request(system, HudLayer::Front, calls);
  EXPECT_EQ(again, made);  // at once, the same object
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(system.PooledCount("Test/HudView", HudLayer::Front), 0);

  // A kept view of the other layer is not served for this one.
  system.ReleaseView("Test/HudView", HudLayer::Front, *made);
  EXPECT_EQ(Request(system, HudLayer::Rear, calls), nullptr);
  engine.Tick(1.0f / 60.0f);
  // One call for the view made on the front layer, one for its reuse and one for the view made on
  // the rear layer.
  EXPECT_EQ(calls, 3);
}

TEST_F(CanvasSystemTest, AKeptViewDestroyedMeanwhileIsNotServed) {
  CanvasSystem system(mainCanvas);
  int calls = 0;
  Request(system, HudLayer::Rear, calls);
  engine.Tick(1.0f / 60.0f);
  GameObject* made = nullptr;
  // The first view was never released, so nothing is kept and this request has to make a second
  // one.
  system.InstantiateView("Test/HudView", HudLayer::Rear, [&](GameObject& view) { made = &view; });
  engine.Tick(1.0f / 60.0f);
  ASSERT_NE(made, nullptr);
  system.ReleaseView("Test/HudView", HudLayer::Rear, *made);
  // Destroyed while the pool still holds it. After the next frame it must neither be counted nor
  // handed out, so the last request finds nothing to serve at once.
  engine.scene().Destroy(*made);
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(system.PooledCount("Test/HudView", HudLayer::Rear), 0);
  EXPECT_EQ(Request(system, HudLayer::Rear, calls), nullptr);
}

TEST_F(CanvasSystemTest, WithoutACanvasOrAPrefabNoViewIsMadeAndTheAddressIsNamed) {
  // Has to exist before the requests, since it is there to catch the warnings they log.
  LogCapture log;
  // A system without a main canvas can be built and asked: it logs the refused address without
  // waiting for a frame and returns null for its layers.
  CanvasSystem none(nullptr);
  int calls = 0;
  Request(none, HudLayer::Rear, calls);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "view 'Test/HudView' not made"));
  EXPECT_EQ(none.HUDRearLayer(), nullptr);

  CanvasSystem system(mainCanvas);
  system.InstantiateView("Test/Nothing", HudLayer::Rear, [&](GameObject&) { ++calls; });
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Test/Nothing"));
  // One counter covers both failures: neither the missing canvas nor the unknown prefab may reach
  // the callback.
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace burrow
