// Draws real scenes with the OpenGL renderer and reads the pixels back (under Xvfb when there is no
// display, see xvfb_child.hpp).
#ifndef BURROW_APP_ABSENT
#include "app/shell/frame_renderer.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/desktop_shell.hpp"
#include "app/shell/level_ground.hpp"
#include "app/shell/pointer_router.hpp"
#include "app/shell/view_camera.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "xvfb_child.hpp"

namespace burrow {
namespace {

// A small window with the app's renderer over an engine, the way the desktop run wires them.
class FrameRendererTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    if (!test::InXvfbChild()) return;
    std::string reason;
    _shell = DesktopShell::Open(kWidth, kHeight, reason);
    ASSERT_NE(_shell, nullptr) << reason;
    Screen::SetResolution(_shell->window().drawableWidth(), _shell->window().drawableHeight());
    _engine = std::make_unique<Engine>("Drawn");
    _renderer = &_engine->AddService<FrameRenderer>(_shell->window(), _shell->renderer(), _shell->imgui(),
                                                    _router, _joystick);
    _renderer->AttachTo(*_engine);
  }
  void TearDown() override {
    if (_engine) _engine->Quit();
    _engine.reset();
    _shell.reset();
  }

  GameObject& Place(const char* name, const glm::vec3& position) {
    GameObject& object = _engine->scene().CreateGameObject(name);
    object.transform().setPosition(position);
    return object;
  }
  Material& Paint(const Color& color) {
    _materials.push_back(std::make_unique<Material>());
    _materials.back()->setColor(color);
    return *_materials.back();
  }
  // The drawn pixel where a world point lands.
  glm::vec3 PixelAt(const FramePixels& pixels, const glm::vec3& world) const {
    const glm::vec3 screen = _renderer->camera().WorldToScreenPoint(world);
    const int x = static_cast<int>(screen.x);
    const int y = static_cast<int>(screen.y);  // both bottom-up
    EXPECT_TRUE(x >= 0 && x < pixels.width && y >= 0 && y < pixels.height) << x << "," << y;
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
    if (at + 2 >= pixels.rgba.size()) return glm::vec3(0.0f);
    return glm::vec3(pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2]) / 255.0f;
  }
  FramePixels DrawFrame() {
    _engine->Tick(1.0f / 60.0f);  // the renderer draws in the frame's render hook
    return _shell->window().ReadBackBuffer();
  }

  std::unique_ptr<DesktopShell> _shell;
  DynamicJoystick _joystick;
  PointerRouter _router{_joystick, nullptr};
  std::unique_ptr<Engine> _engine;
  FrameRenderer* _renderer = nullptr;
  std::vector<std::unique_ptr<Material>> _materials;
};

// Which channel stands out: the colour a stand-in was drawn in, whatever the lighting did to it.
bool Reads(const glm::vec3& pixel, int channel) {
  const float other = std::max(pixel[(channel + 1) % 3], pixel[(channel + 2) % 3]);
  return pixel[channel] > other + 0.2f;
}

TEST_F(FrameRendererTest, EveryKindOfRendererIsDrawnInItsColourAndWhatIsOutOfViewIsCulled) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  // The view camera looks at the origin from the south and above; each stand-in gets its own spot.
  GameObject& box = Place("Box", {-7.0f, 1.0f, 2.0f});
  box.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(4.0f)).setSharedMaterial(&Paint({1, 0, 0, 1}));

  GameObject& ring = Place("Ring", {7.0f, 0.05f, 2.0f});
  ring.transform().setRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));  // facing down onto the ground
  auto& decal = ring.AddComponent<Decal>();
  decal.setSize({5.0f, 5.0f, 2.0f});
  decal.setSharedMaterial(&Paint({0, 0, 1, 1}));

  GameObject& rope = Place("Rope", {0.0f, 0.0f, 0.0f});
  auto& line = rope.AddComponent<LineRenderer>();
  const std::vector<glm::vec3> points = {{-6.0f, 0.2f, -9.0f}, {6.0f, 0.2f, -9.0f}};
  line.setPositionCount(2);
  line.SetPositions(points);
  line.setStartWidth(1.5f);
  line.setEndWidth(1.5f);
  line.setStartColor({0, 1, 0, 1});
  line.setEndColor({0, 1, 0, 1});

  ParticleEffect::Settings sparks;
  sparks.playOnAwake = false;
  sparks.rateOverTime = 0.0f;
  sparks.startSpeed = 0.0f;
  sparks.shapeRadius = 0.0f;
  sparks.startSize = 4.0f;
  sparks.startColor = {1, 1, 0, 1};
  GameObject& spark = Place("Spark", {0.0f, 2.0f, 8.0f});
  spark.AddComponent<ParticleEffect>(sparks).Emit(1);

  GameObject& far = Place("FarAway", {400.0f, 0.0f, -400.0f});
  far.AddComponent<MeshRenderer>(Primitive::Sphere).setSharedMaterial(&Paint({1, 0, 0, 1}));

  const FramePixels pixels = DrawFrame();
  ASSERT_EQ(pixels.width, kWidth);
  EXPECT_EQ(_renderer->lastDrawn(), 4u);
  EXPECT_EQ(_renderer->lastCulled(), 1u);
  EXPECT_TRUE(Reads(PixelAt(pixels, {-7.0f, 3.0f, 2.0f}), 0)) << "the box's top, red";
  EXPECT_TRUE(Reads(PixelAt(pixels, {7.0f, 0.05f, 2.0f}), 2)) << "the ring, blue";
  EXPECT_TRUE(Reads(PixelAt(pixels, {0.0f, 0.2f, -9.0f}), 1)) << "the line, green";
  const glm::vec3 sparkPixel = PixelAt(pixels, {0.0f, 2.0f, 8.0f});
  EXPECT_TRUE(sparkPixel.r > 0.8f && sparkPixel.g > 0.8f && sparkPixel.b < 0.4f) << "the spark, yellow";
}

// A scene with a main camera is seen through it, wherever the rig put it; without one (the camera's
// object switched off) the desktop's own view takes over.
TEST_F(FrameRendererTest, TheScenesMainCameraIsTheViewWhileItIsThere) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  // Far from the middle of the map, where the desktop view cannot see.
  GameObject& box = Place("Box", {200.0f, 1.0f, 200.0f});
  box.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(2.0f)).setSharedMaterial(&Paint({1, 0, 0, 1}));
  GameObject& rig = Place("Rig", {200.0f, 8.0f, 190.0f});
  rig.transform().setRotation(Quaternion::LookRotation(glm::vec3(0.0f, -7.0f, 10.0f)));
  rig.AddComponent<SceneCamera>().camera().setFieldOfView(40.0f);

  FramePixels pixels = DrawFrame();
  EXPECT_TRUE(_renderer->drawsSceneCamera());
  EXPECT_EQ(_renderer->camera().position(), glm::vec3(200.0f, 8.0f, 190.0f));
  EXPECT_EQ(_renderer->camera().fieldOfView(), 40.0f);
  EXPECT_EQ(_renderer->lastDrawn(), 1u);
  EXPECT_TRUE(box.GetComponent<MeshRenderer>()->isVisible()) << "visibility is judged from the same camera";
  EXPECT_TRUE(Reads(PixelAt(pixels, {200.0f, 2.0f, 200.0f}), 0)) << "the box's top, red";

  // The rig moves: the next frame follows it.
  rig.transform().setPosition({200.0f, 8.0f, 185.0f});
  pixels = DrawFrame();
  EXPECT_EQ(_renderer->camera().position(), glm::vec3(200.0f, 8.0f, 185.0f));

  rig.SetActive(false);
  pixels = DrawFrame();
  EXPECT_FALSE(_renderer->drawsSceneCamera());
  EXPECT_EQ(_renderer->camera().position(), ViewCamera::HighAngle().position());
  EXPECT_EQ(_renderer->lastCulled(), 1u);
  EXPECT_FALSE(box.GetComponent<MeshRenderer>()->isVisible());
}

// The scene's HUD is drawn over the world, in screen pixels with y up as the canvas has it.
TEST_F(FrameRendererTest, TheScenesCanvasIsDrawnOverTheWorld) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  auto& hud = Place("Hud", glm::vec3(0.0f)).AddComponent<SceneCanvas>(glm::vec2(kWidth, kHeight));
  UiNode& panel = hud.canvas().Layer(Canvas::kFrontHudLayer)->CreateChild("Panel");
  panel.Transform().anchorMin = {0.0f, 0.0f};  // the bottom-left corner, 80 x 60 units
  panel.Transform().anchorMax = {0.0f, 0.0f};
  panel.Transform().sizeDelta = {80.0f, 60.0f};
  panel.Transform().anchoredPosition = {40.0f, 30.0f};
  panel.AddComponent<Image>().SetColor(UiColor{1.0f, 0.0f, 1.0f, 1.0f});

  const FramePixels pixels = DrawFrame();
  const auto at = [&](int x, int y) {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
    return glm::ivec3(pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2]);
  };
  ASSERT_EQ(pixels.width, kWidth);
  EXPECT_EQ(at(40, 30), glm::ivec3(255, 0, 255)) << "inside the panel";
  EXPECT_NE(at(40, kHeight - 30), glm::ivec3(255, 0, 255)) << "the top-left corner is world";
}

// The ground reads like the map: each walkable surface in the colour of its area, a surface listed
// later drawn over the one it overlaps, and walls as rock.
TEST_F(FrameRendererTest, WalkableSurfacesAreTintedByTheirArea) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  LevelFile level;
  const auto square = [](float x0, float z0, float x1, float z1) {
    return std::vector<glm::vec2>{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
  };
  level.surfaces.push_back(LevelSurface{"sea", 16, 0.0f, square(-30.0f, -20.0f, 30.0f, 20.0f)});
  level.surfaces.push_back(LevelSurface{"base", 32, 0.0f, square(2.0f, -6.0f, 14.0f, 6.0f)});
  level.surfaces.push_back(LevelSurface{"patch", 2, 0.0f, square(-14.0f, -6.0f, -4.0f, 6.0f)});
  level.walls.push_back(LevelWall{"rock", {0.0f, 1.0f, 12.0f}, {4.0f, 2.0f, 4.0f}, 0.0f});
  _renderer->SetGround(LevelGroundBuilder::Build(level));

  const FramePixels pixels = DrawFrame();
  const glm::vec3 sea = PixelAt(pixels, {-20.0f, 0.0f, -10.0f});
  const glm::vec3 base = PixelAt(pixels, {8.0f, 0.0f, 0.0f});
  const glm::vec3 patch = PixelAt(pixels, {-9.0f, 0.0f, 0.0f});
  const glm::vec3 rock = PixelAt(pixels, {0.0f, 2.0f, 12.0f});
  // Lighting scales the colours; their balance stays.
  const auto balance = [](const glm::vec3& c) { return c / std::max(c.r + c.g + c.b, 1e-3f); };
  const auto near = [&](const glm::vec3& pixel, int area) {
    const glm::vec3 expected = balance(glm::vec3(LevelGroundBuilder::AreaColor(area)));
    return glm::distance(balance(pixel), expected) < 0.04f;
  };
  EXPECT_TRUE(near(sea, 16)) << "sand sea";
  EXPECT_TRUE(near(base, 32)) << "the platform listed after the sea covers it";
  EXPECT_TRUE(near(patch, 2)) << "forbidden patch";
  EXPECT_FALSE(near(rock, 16)) << "the wall stands on the sea";
  EXPECT_GT(glm::distance(balance(sea), balance(base)), 0.05f);
}

}  // namespace
}  // namespace burrow
#endif
