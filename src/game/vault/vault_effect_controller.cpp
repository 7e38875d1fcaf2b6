#include "game/vault/vault_effect_controller.hpp"

#include "engine/tween/transform_tweens.hpp"

namespace burrow {

void VaultEffectController::PlayGooAnimation() {
  Transform* goo = _goo.Get();
  if (goo == nullptr) return;
  // A wobble still playing is finished first, so the goo never drifts from its resting size.
  _tween.Kill(true);
  _tween = DOPunchScale(*goo, glm::vec3(_wobbleStrength, -_wobbleStrength, _wobbleStrength), WOBBLE_DURATION,
                        6, 0.6f);
}

void VaultEffectController::OnDestroy() {
  _tween.Kill();
}

}  // namespace burrow
