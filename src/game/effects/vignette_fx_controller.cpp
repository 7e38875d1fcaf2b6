/*
 * Tints a full-screen image and lets it return to its base look, animating colour and edge density
 * side by side in one sequence. PlayDamage and PlayHealing only pack their settings, with the
 * field names used for checking, into a Tint; PlaySequence does the work for both. The base look
 * is captured once by VignetteImage, and each tint ends on it.
 */
#include "game/effects/vignette_fx_controller.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/effects/effect_values.hpp"

namespace burrow {

void VignetteFxController::Awake() {
  VignetteImage();
}

void VignetteFxController::OnDisable() {
  _sequence.Kill();
}

void VignetteFxController::PlayDamage() {
  PlaySequence(Tint{"damage vignette", "_damageInDuration", "_damageHoldDuration", "_damageOutDuration",
                    "_damageEdgeDensity", _damageColor, _damageInDuration, _damageHoldDuration,
                    _damageOutDuration, _damageEdgeDensity});
}

void VignetteFxController::PlayHealing() {
  PlaySequence(Tint{"healing vignette", "_healingInDuration", "_healingHoldDuration", "_healingOutDuration",
                    "_healingEdgeDensity", _healingColor, _healingInDuration, _healingHoldDuration,
                    _healingOutDuration, _healingEdgeDensity});
}

Image* VignetteFxController::VignetteImage() {
  UiNode* node = _vignetteImage.Get();
  Image* image = node != nullptr ? node->GetComponent<Image>() : nullptr;
  // Read once only: a later call can come in the middle of a tint, whose colour would then become
  // the one to return to.
  if (image != nullptr && !_baseRead) {
    _baseColor = image->Color();
    _baseEdgeDensity = image->PixelsPerUnitMultiplier();
    _baseRead = true;
  }
  return image;
}

void VignetteFxController::PlaySequence(const Tint& tint) {
  _sequence.Kill();
  const bool valid = EffectValues(*this, "VignetteFxController", tint.effect)
                         .Widget<Image>("_vignetteImage", _vignetteImage)
                         .Duration(tint.inField, tint.in)
                         .Duration(tint.holdField, tint.hold)
                         .Duration(tint.outField, tint.out)
                         .Positive(tint.densityField, tint.density)
                         .Ok();
  Tweens* tweens = Tweens::Current();
  // Also captures the base look if Awake found no image, so it must run before the tweens below
  // change anything.
  Image* image = VignetteImage();
  if (!valid || tweens == nullptr || image == nullptr) return;
  const UiRef node = _vignetteImage;
  // Holds the node reference rather than the Image pointer and looks the image up for each value,
  // so a node destroyed during the tween is skipped.
  auto density = [node](float value) {
    UiNode* alive = node.Get();
    Image* target = alive != nullptr ? alive->GetComponent<Image>() : nullptr;
    if (target != nullptr) target->SetPixelsPerUnitMultiplier(value);
  };
  _sequence = tweens->CreateSequence().SetTarget(gameObject());
  _sequence.Append(DOColor(*image, tint.color, tint.in))
      .AppendInterval(tint.hold)
      .Append(DOColor(*image, _baseColor, tint.out));
  // Starts from the density the image has now, which may be that of an interrupted tint.
  _sequence.Insert(0.0f, tweens->Virtual(image->PixelsPerUnitMultiplier(), tint.density, tint.in, density));
  // Begins with the colour's way back: with the default damage times at 0.08 + 0.1 = 0.18 s,
  // ending at 0.63 s.
  _sequence.Insert(tint.in + tint.hold, tweens->Virtual(tint.density, _baseEdgeDensity, tint.out, density));
}

}  // namespace burrow
