/*
 * Checks what an engine tick does for a SceneCanvas: it takes over the screen size, lays out
 * groups and frees destroyed nodes. The tests change nodes, the screen or the activity of the
 * canvas object, then compare the state around a Tick. The last one follows a canvas in and out of
 * the runtime's list.
 */
#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_runtime.hpp"

namespace burrow {
namespace {

class UiRuntimeTest : public ::testing::Test {
 protected:
  // The resolution is static state that outlives the fixture, so without a reset one test's screen
  // size would reach the next.
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }

  Engine engine;
  SceneCanvas& hud = engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>();
};

TEST_F(UiRuntimeTest, DestroyedNodesLiveUntilTheEndOfTheirFrame) {
  UiNode& popup = hud.canvas().Layer(Canvas::kWindowsLayer)->CreateChild("Popup");
  const UiRef ref = popup.Ref();
  popup.Destroy();
  EXPECT_TRUE(ref) << "destruction is deferred";
  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(hud.canvas().PendingDestroyCount(), 0u);
}

TEST_F(UiRuntimeTest, LaysOutAndFollowsTheScreenEveryFrame) {
  UiNode& column = hud.canvas().Layer(Canvas::kFrontHudLayer)->CreateChild("Column");
  column.Transform().sizeDelta = {200.0f, 400.0f};
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(10.0f);
  UiNode& first = column.CreateChild("First");
  UiNode& second = column.CreateChild("Second");
  const glm::vec2 before = second.CanvasRect().Center();
  // New children share the same default placement, so equal centres mean the group has not run;
  // the tick below has to separate them.
  EXPECT_EQ(before, first.CanvasRect().Center()) << "nothing laid out yet";

  Screen::SetResolution(540, 960);
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(hud.canvas().ScreenSize(), glm::vec2(540.0f, 960.0f));
  EXPECT_NE(second.CanvasRect().Center(), first.CanvasRect().Center()) << "the group placed its children";

  hud.setFollowsScreen(false);
  Screen::SetResolution(1080, 1920);
  engine.Tick(1.0f / 60.0f);
  // Still the size from the previous tick, although the screen is now 1080 x 1920.
  EXPECT_EQ(hud.canvas().ScreenSize(), glm::vec2(540.0f, 960.0f));
}

TEST_F(UiRuntimeTest, OnlyLiveCanvasesRunAndMainSkipsTheOthers) {
  UiRuntime& runtime = UiRuntime::Get(engine);
  EXPECT_EQ(runtime.count(), 1u);
  EXPECT_EQ(SceneCanvas::Main(engine.scene()), &hud);

  hud.gameObject().SetActive(false);
  // The count drops as soon as the object is deactivated, with no tick in between.
  EXPECT_EQ(runtime.count(), 0u);
  EXPECT_EQ(SceneCanvas::Main(engine.scene()), nullptr);
  // The canvas can still be edited while inactive. The destroyed node stays queued until the first
  // tick after reactivation flushes it.
  UiNode& node = hud.canvas().Root().CreateChild("Late");
  const UiRef ref = node.Ref();
  node.Destroy();
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(ref) << "an inactive canvas is left alone";

  hud.gameObject().SetActive(true);
  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(ref);

  // A canvas destroyed with its object leaves the runtime without a dangling entry.
  engine.scene().Destroy(hud.gameObject());
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(runtime.count(), 0u);
  // Runs the runtime once more after the canvas is gone, when a leftover entry would be used.
  engine.Tick(1.0f / 60.0f);
}

}  // namespace
}  // namespace burrow
