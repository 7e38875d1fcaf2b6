#pragma once
// A running engine with a HUD canvas at scale factor 2 (a 1080 x 1920 screen showing a 540 x 960
// canvas) and a helper that fakes the phone's notches, as a device would report them before the
// level starts.

#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow::test {

class SafeAreaFixture : public ::testing::Test {
 protected:
  static constexpr float kScale = 2.0f;

  SafeAreaFixture() {
    Screen::Reset();
    hud = &engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>(glm::vec2(540.0f, 960.0f));
  }
  ~SafeAreaFixture() override { Screen::Reset(); }

  // Insets in screen pixels from each edge.
  static void Notch(float left, float bottom, float right, float top) {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    Screen::SetSafeArea({left, bottom, width - left - right, height - bottom - top});
  }

  Canvas& canvas() { return hud->canvas(); }
  UiNode& frontHud() { return *canvas().Layer(Canvas::kFrontHudLayer); }
  void Frame() { engine.Tick(1.0f / 60.0f); }

  Engine engine;
  SceneCanvas* hud = nullptr;
};

}  // namespace burrow::test
