/*
 * Checks which camera decides what the renderers count as visible. The view attached to an engine
 * uses its own camera until the scene has one, switches on a tick, and returns to its own after
 * the scene's camera is destroyed. Visibility is read after a tick.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/scene_view.hpp"

#include <gtest/gtest.h>

#include "app/shell/view_camera.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace burrow {
namespace {

// No window needed: the view decides what the game's renderers count as on screen.
class SceneViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(1280, 720); }
  void TearDown() override { Screen::Reset(); }

  MeshRenderer& AddBox(const glm::vec3& position) {
    GameObject& object = engine.scene().CreateGameObject("Box");
    object.transform().setPosition(position);
    return object.AddComponent<MeshRenderer>();
  }

  Engine engine;
  // Built from engine, so it must stay declared after it. Being a reference, it does not own the
  // view.
  SceneView& view = SceneView::AttachTo(engine);
};

TEST_F(SceneViewTest, RenderersAreVisibleFromTheScenesMainCameraWhileItIsThere) {
  MeshRenderer& middle = AddBox({0.0f, 0.0f, 0.0f});
  MeshRenderer& far = AddBox({200.0f, 1.0f, 200.0f});
  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(view.usesSceneCamera());
  EXPECT_EQ(view.camera().position(), ViewCamera::HighAngle().position());
  EXPECT_TRUE(middle.isVisible());
  EXPECT_FALSE(far.isVisible());

  GameObject& rig = engine.scene().CreateGameObject("Rig");
  rig.transform().setPosition({200.0f, 8.0f, 190.0f});
  // From (200, 8, 190) the direction (0, -7, 10) leads exactly to the far box at (200, 1, 200),
  // while the middle box lies behind the camera.
  rig.transform().setRotation(Quaternion::LookRotation(glm::vec3(0.0f, -7.0f, 10.0f)));
  rig.AddComponent<SceneCamera>();
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(view.usesSceneCamera());
  EXPECT_TRUE(far.isVisible());
  EXPECT_FALSE(middle.isVisible());

  // Destroyed: the view goes back to the desktop's, and nothing points at the camera that went.
  engine.scene().Destroy(rig);
  // Two ticks give the destroyed camera time to go and visibility time to be worked out again.
  engine.Tick(1.0f / 60.0f);
  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(view.usesSceneCamera());
  EXPECT_EQ(RenderWorld::Get(engine).camera(), &view.camera());
  EXPECT_TRUE(middle.isVisible());
  EXPECT_FALSE(far.isVisible());
}

TEST_F(SceneViewTest, QuittingLeavesTheRenderWorldWithoutACamera) {
  RenderWorld& world = RenderWorld::Get(engine);
  EXPECT_EQ(&SceneView::AttachTo(engine), &view) << "one view per engine";
  ASSERT_EQ(world.camera(), &view.camera());
  engine.Quit();
  // The engine still exists here, so quitting itself must clear the pointer, not the engine's
  // destruction.
  EXPECT_EQ(world.camera(), nullptr);
}

}  // namespace
}  // namespace burrow
#endif
