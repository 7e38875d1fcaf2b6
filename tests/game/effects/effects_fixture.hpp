#pragma once
// A running engine with a HUD canvas (540 x 960 canvas units) and effect objects built the way their
// prefabs build them, so the tests drive the real components through whole frames of 1/60 s.

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/effects/effect_ui_root.hpp"

namespace burrow::test {

class EffectsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EffectsFixture() {
    Screen::Reset();
    Tweens::Get(engine);
    Assets::Get(engine);
    hud = &engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>(glm::vec2(540.0f, 960.0f));
  }
  ~EffectsFixture() override { Screen::Reset(); }

  Canvas& canvas() { return hud->canvas(); }
  UiNode& rearHud() { return *canvas().Layer(Canvas::kRearHudLayer); }
  UiNode& frontHud() { return *canvas().Layer(Canvas::kFrontHudLayer); }
  void Frame() { engine.Tick(kFrame); }
  // Whole frames covering `seconds` (rounded to the nearest frame).
  void Advance(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Frame();
  }

  // Frames until `seconds` of game time have passed since the engine started (set-ups in the tests
  // happen before the first frame, so this is the time since set-up).
  void RunUntil(float seconds) {
    while (engine.time().time() < seconds - 1e-4f) Frame();
  }

  // An object whose EffectUiRoot builds a fading group holding a wrapper holding a label, and hands
  // them to the effect T (BubbleController, LevelUpController) when it is first shown.
  template <typename T>
  T& FloatingText(std::string_view name = "Floating") {
    GameObject& go = engine.scene().CreateGameObject(std::string(name));
    GameObject* object = &go;
    go.AddComponent<EffectUiRoot>([object](UiNode& root) {
      auto* effect = object->GetComponent<T>();
      UiNode& group = root.CreateChild("Group");
      group.AddComponent<CanvasGroup>();
      UiNode& wrapper = group.CreateChild("Wrapper");
      UiNode& label = wrapper.CreateChild("Label");
      label.AddComponent<TextLabel>();
      effect->_fadingGroup = group.Ref();
      effect->_wrapper = wrapper.Ref();
      effect->_label = label.Ref();
    });
    return go.AddComponent<T>();
  }

  Engine engine;
  SceneCanvas* hud = nullptr;
};

}  // namespace burrow::test
