/*
 * Builds the hero drop and its countdown from their prefabs in a bare engine and checks how the
 * parts are wired together. The drop names the countdown's prefab by address, and its zone leads
 * back to the drop's controller. The countdown hangs its timer on the scene canvas's rear HUD
 * layer, so a canvas has to exist before the view is made; without one the object comes without
 * its view component and a warning is logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/hero_drop_prefabs.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/hero_drops/hero_drop_controller.hpp"
#include "game/hero_drops/hero_drop_model.hpp"
#include "game/hero_drops/hero_drop_view.hpp"
#include "game/hero_drops/hero_drop_view_model.hpp"
#include "game/triggers/interaction_trigger.hpp"

namespace burrow {
namespace {

class HeroDropPrefabsTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs, and the addresses must be registered
  // before Make can use them.
  HeroDropPrefabsTest() { RegisterHeroDropPrefabs(Assets::Get(engine)); }

  GameObject* Make(std::string_view address) { return Assets::Get(engine).Instantiate(address); }

  Engine engine;
};

TEST_F(HeroDropPrefabsTest, TheDropIsATealSackWithARedBeaconAskingForItsCountdown) {
  GameObject* drop = Make(kHeroDropAddress);
  ASSERT_NE(drop, nullptr);
  auto* controller = drop->GetComponent<HeroDropController>();
  ASSERT_NE(controller, nullptr);
  // The controller holds an address, not a view, so this comparison is what ties the two prefabs
  // together.
  EXPECT_EQ(controller->_heroDropViewTemplate, kHeroDropViewAddress);
  // A drop fresh from its prefab, with no further setup, can already be used but shows no badge.
  EXPECT_TRUE(controller->CanInteract());
  EXPECT_FALSE(controller->ShowBadge().Value());
  Transform* model = drop->transform().Find("Model");
  ASSERT_NE(model, nullptr);
  for (const char* part : {"Sack", "Flap", "Strap", "Beacon", "Light"}) {
    Transform* shape = model->Find(part);
    ASSERT_NE(shape, nullptr) << part;
    EXPECT_NE(shape->gameObject().GetComponent<MeshRenderer>(), nullptr) << part;
  }
  const Transform* light = model->Find("Light");
  EXPECT_GT(light->position().y, 1.5f) << "the beacon stands above the sack";
  Transform* zone = drop->transform().Find("Zone");
  ASSERT_NE(zone, nullptr);
  auto* trigger = zone->gameObject().GetComponent<InteractionTrigger>();
  ASSERT_NE(trigger, nullptr);
  // The trigger lies on a child object and must find the controller on the drop itself, not merely
  // one of the same type.
  EXPECT_EQ(trigger->GetParentObject(), controller) << "the zone uses the drop it lies on";
  auto* collider = zone->gameObject().GetComponent<SphereCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->isTrigger());
}

TEST_F(HeroDropPrefabsTest, TheCountdownSitsOnTheRearHudAndReadsLikeATimer) {
  // Must come before Make, which looks for the rear HUD layer while building the view.
  engine.scene().CreateGameObject("MainCanvas").AddComponent<SceneCanvas>();
  GameObject* view = Make(kHeroDropViewAddress);
  ASSERT_NE(view, nullptr);
  auto* dropView = view->GetComponent<HeroDropView>();
  ASSERT_NE(dropView, nullptr);
  ASSERT_NE(view->GetComponent<BillboardController>(), nullptr);
  UiNode* timer = dropView->_timerText.Get();
  ASSERT_NE(timer, nullptr);
  UiNode* rear = SceneCanvas::Main(engine.scene())->canvas().Layer(Canvas::kRearHudLayer);
  ASSERT_NE(rear, nullptr);
  // Two steps up from the timer: first the view's own node, then the layer.
  EXPECT_EQ(timer->Parent()->Parent(), rear) << "RearHUD/HeroDropView/Timer";
  EXPECT_EQ(timer->Name(), "Timer");

  // The label drops the fraction instead of rounding: 59.5 seconds reads 59s, and after 59.2 more
  // pass the remaining 0.3 reads 0s. No engine frame runs in between, so the label follows the
  // model's tick directly.
  HeroDropModel model(59.5f, {});
  dropView->Setup(std::make_unique<HeroDropViewModel>(model));
  EXPECT_EQ(timer->GetComponent<TextLabel>()->Text(), "59s");
  model.Tick(59.2f);
  EXPECT_EQ(timer->GetComponent<TextLabel>()->Text(), "0s");
  // The view model was built on the local model, which ends with this test while the view lives on
  // in the engine, so it has to go first.
  dropView->DestroyViewModel();
}

TEST_F(HeroDropPrefabsTest, WithoutACanvasTheCountdownIsMadeBareAndSaysWhy) {
  // Capturing must begin before Make, because the warning is logged while the view is built.
  LogCapture log;
  GameObject* view = Make(kHeroDropViewAddress);
  ASSERT_NE(view, nullptr);
  // The object itself is not null, so a caller has to check for the component as well.
  EXPECT_EQ(view->GetComponent<HeroDropView>(), nullptr);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "UI/HeroDropView: the scene has no canvas with a rear HUD layer"));
}

}  // namespace
}  // namespace burrow
