#pragma once
// The screen's coloured edge when the hero is hurt (red) or healed (green): the full-screen vignette
// image eases to the effect's colour and border, holds, and eases back to how it looked when the
// component was created. A new tint replaces the running one at once, carrying on from the colour and
// border it had reached.

#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class Image;

class VignetteFxController final : public Behaviour {
 public:
  // Scene values, in declaration order: the node of the full-screen vignette image, then per effect
  // its colour, its in, hold and out times (seconds) and its edge density (the image's pixel density
  // multiplier at the peak: higher is a thinner border).
  UiRef _vignetteImage;
  UiColor _healingColor{0.357f, 0.839f, 0.416f, 0.55f};
  float _healingInDuration = 0.2f;
  float _healingHoldDuration = 0.15f;
  float _healingOutDuration = 0.5f;
  float _healingEdgeDensity = 1.5f;
  UiColor _damageColor{0.898f, 0.282f, 0.302f, 0.7f};
  float _damageInDuration = 0.08f;
  float _damageHoldDuration = 0.1f;
  float _damageOutDuration = 0.45f;
  float _damageEdgeDensity = 1.0f;

  void PlayDamage();
  void PlayHealing();

  // The running tint (inactive when none).
  const Sequence& RunningSequence() const { return _sequence; }
  // The look the tints return to: the image's colour and density when the component was created.
  const UiColor& BaseColor() const { return _baseColor; }
  float BaseEdgeDensity() const { return _baseEdgeDensity; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct Tint {
    const char* effect;
    const char* inField;
    const char* holdField;
    const char* outField;
    const char* densityField;
    UiColor color;
    float in;
    float hold;
    float out;
    float density;
  };

  void PlaySequence(const Tint& tint);
  // The image, reading the base look the first time one is found.
  Image* VignetteImage();

  Sequence _sequence;
  UiColor _baseColor{1.0f, 1.0f, 1.0f, 0.0f};
  float _baseEdgeDensity = 1.0f;
  bool _baseRead = false;
};

}  // namespace burrow
