/*
 * Animates the first-run hint and watches how far the hero has moved. Setup hides the hint and
 * starts the entry sequence, while Update looks for the hero and measures his distance from
 * _startPosition. Once that reaches _dismissDistance, Dismiss informs the controller, plays the
 * exit sequence and destroys the object. Both sequences share _sequence, so the running one is
 * killed before the next is built.
 */
#include "game/quest_hud/tutorial_view_controller.hpp"

#include <glm/geometric.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/quest_hud/tutorial_controller.hpp"

namespace burrow {

void TutorialViewController::Inject(Injector& in) {
  in(_heroesSystem);
}

void TutorialViewController::Setup(TutorialController& controller) {
  _controller = Ref<TutorialController>(&controller);
  SetAlpha(0.0f);
  SetPointerScale(0.0f);
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  _sequence.Kill();
  _sequence = tweens->CreateSequence().SetTarget(gameObject());
  if (auto* group = _canvasGroup ? _canvasGroup.Get()->GetComponent<CanvasGroup>() : nullptr)
    _sequence.Append(DOFade(*group, 1.0f, FADE_IN_SECONDS).SetDelay(_initialWait));
  // Inserted at 0 to run alongside the fade instead of after it. With the default wait of 1
  // second, the fade spans 1.0 to 2.5 and the pointer 1.65 to 2.15.
  if (UiNode* pointer = _pointer.Get())
    _sequence.Insert(0.0f, DOScale(*pointer, 1.0f, POINTER_IN_SECONDS)
                               .SetEase(Ease::OutBack)
                               .SetDelay(_initialWait + POINTER_IN_LAG_SECONDS));
}

void TutorialViewController::OnStart() {
  TakeHero();
}

void TutorialViewController::TakeHero() {
  // Runs every frame until dismissal; once _hero is set this return keeps the first recorded
  // position from being overwritten.
  if (_hero || _heroesSystem == nullptr) return;
  const IPlayerManager* manager = _heroesSystem->PlayerManager();
  const GameObject* hero = manager != nullptr ? manager->HeroObject() : nullptr;
  if (hero == nullptr) return;
  _hero = Ref<Transform>(const_cast<Transform*>(&hero->transform()));
  _startPosition = hero->transform().position();
}

void TutorialViewController::Update() {
  if (_dismissed) return;
  TakeHero();
  const Transform* hero = _hero.Get();
  if (hero == nullptr || !_startPosition) return;
  // Straight-line distance, not path length: with the default 1.5, walking a circle back to the
  // start does not count.
  if (glm::distance(hero->position(), *_startPosition) >= _dismissDistance) Dismiss();
}

void TutorialViewController::Dismiss() {
  if (TutorialController* controller = _controller.Get()) controller->DismissUI();
  // Stops Update from dismissing again on each frame of the fade-out.
  _dismissed = true;
  _sequence.Kill();
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    gameObject().scene().Destroy(gameObject());
    return;
  }
  _sequence = tweens->CreateSequence().SetTarget(gameObject());
  if (auto* group = _canvasGroup ? _canvasGroup.Get()->GetComponent<CanvasGroup>() : nullptr)
    _sequence.Append(DOFade(*group, 0.0f, FADE_OUT_SECONDS));
  // Shrinks from 0.3 to 0.6 seconds, ending together with the fade.
  if (UiNode* pointer = _pointer.Get())
    _sequence.Insert(0.0f, DOScale(*pointer, 0.0f, POINTER_OUT_SECONDS)
                               .SetEase(Ease::InBack)
                               .SetDelay(POINTER_OUT_DELAY_SECONDS));
  // The completion callback looks the object up through a Ref, so it does nothing if the object
  // has already gone.
  Ref<GameObject> self(&gameObject());
  _sequence.OnComplete([self] {
    if (GameObject* object = self.Get()) object->scene().Destroy(*object);
  });
}

void TutorialViewController::SetAlpha(float alpha) {
  if (UiNode* node = _canvasGroup.Get()) {
    if (auto* group = node->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
  }
}

void TutorialViewController::SetPointerScale(float scale) {
  if (UiNode* pointer = _pointer.Get()) pointer->Transform().localScale = glm::vec3(scale, scale, 1.0f);
}

}  // namespace burrow
