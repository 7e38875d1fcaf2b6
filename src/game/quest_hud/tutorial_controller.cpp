/*
 * Decides at start whether the first-run hint is due, instantiates its prefab and hands the view
 * this controller. The view later calls DismissUI, which stores 0 under the preference key. Start
 * reads a missing key as 1, so a fresh device shows the hint.
 */
#include "game/quest_hud/tutorial_controller.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "game/quest_hud/tutorial_view_controller.hpp"

namespace burrow {

void TutorialController::Start() {
  if (!_preferenceKey.empty() && Preferences::Shared().GetInt(_preferenceKey, 1) != 1) return;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  if (_hintTemplate.empty()) {
    Debug::LogWarningF("TutorialController '{0}': no hint template; the first-run hint is off",
                       gameObject().name());
    return;
  }
  // Without a HUD parent the hint hangs under this object's own transform.
  Transform* parent = _hudParent.Get();
  GameObject* hint =
      Assets::Get(*engine).Instantiate(_hintTemplate, parent != nullptr ? parent : &transform());
  if (hint == nullptr) return;
  auto* view = hint->GetComponent<TutorialViewController>();
  if (view == nullptr) {
    Debug::LogWarningF(
        "TutorialController: prefab '{0}' has no TutorialViewController; the first-run hint is off",
        _hintTemplate);
    // Without the view nothing would call DismissUI, so the instance is removed again.
    hint->scene().Destroy(*hint);
    return;
  }
  _hint = Ref<TutorialViewController>(view);
  view->Setup(*this);
}

void TutorialController::DismissUI() {
  if (!_preferenceKey.empty()) Preferences::Shared().SetInt(_preferenceKey, 0);
}

}  // namespace burrow
