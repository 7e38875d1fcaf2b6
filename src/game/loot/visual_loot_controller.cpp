/*
 * Animates the loot's model from a few stored values that Update combines once per frame. OnEnable
 * and LootCollected start a scale change, SetFlightProgress stores the arc offset, and Update
 * advances the scale, turns the model and sets its height. The height is rebuilt from the base
 * height each frame, so bob and arc do not add up over time.
 */
#include "game/loot/visual_loot_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"

namespace burrow {

void VisualLootController::OnEnable() {
  _arcOffset = 0.0f;
  _scale = 0.0f;
  if (Transform* model = _model.Get()) {
    TakeBaseHeight(*model);
    model->setLocalScale(glm::vec3(0.0f));
  }
  StartScale(1.0f);
}

void VisualLootController::TakeBaseHeight(const Transform& model) {
  // Once: a pooled loot comes back mid-bob, and its resting height is the one it was made with.
  if (_baseHeightTaken) return;
  _baseHeight = model.localPosition().y;
  _baseHeightTaken = true;
}

void VisualLootController::LootCollected() {
  StartScale(0.0f);
}

void VisualLootController::SetFlightProgress(float progress) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  // A parabola that is 0 at both ends: with _arcHeight 0.8, p = 0.25 gives 0.6 and p = 0.5 the
  // full 0.8.
  _arcOffset = _arcHeight * 4.0f * p * (1.0f - p);
}

void VisualLootController::StartScale(float to) {
  // Starting from the present scale keeps a pick-up during the grow-in smooth: at 0.4 the model
  // shrinks from 0.4.
  _scaleFrom = _scale;
  _scaleTo = to;
  _scaleElapsed = 0.0f;
}

void VisualLootController::AdvanceScale(float deltaTime) {
  if (_scale == _scaleTo) return;
  _scaleElapsed += deltaTime;
  const float t = _scaleDuration > 0.0f ? std::min(_scaleElapsed / _scaleDuration, 1.0f) : 1.0f;
  // The end takes the target itself, so the equality test above stops further work.
  _scale = t >= 1.0f ? _scaleTo : _scaleFrom + (_scaleTo - _scaleFrom) * _scaleCurve.Evaluate(t);
}

void VisualLootController::Update() {
  Transform* model = _model.Get();
  Engine* engine = Engine::Current();
  if (model == nullptr || engine == nullptr) return;
  TakeBaseHeight(*model);
  const float deltaTime = engine->time().deltaTime();
  AdvanceScale(deltaTime);
  model->setLocalScale(glm::vec3(_scale));
  model->setLocalRotation(Quaternion::AngleAxis(_rotationSpeed * deltaTime, glm::vec3(0.0f, 1.0f, 0.0f)) *
                          model->localRotation());
  const float bob = _moveAmplitude * std::sin(static_cast<float>(engine->time().time()) * _moveSpeed);
  glm::vec3 position = model->localPosition();
  position.y = _baseHeight + bob + _arcOffset;
  model->setLocalPosition(position);
}

}  // namespace burrow
