#pragma once
// The standard easing curves of the tween library, with the formulas and defaults game programmers
// know (Penner's equations as the big engines' tween library writes them). An ease maps the time
// elapsed within a tween to the fraction of the change applied: 0 at the start, 1 at the end, and in
// between below 0 or above 1 for the overshooting eases (Back, Elastic).

#include <cstdint>
#include <functional>

namespace burrow {

enum class Ease : uint8_t {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuint = 10,
  OutQuint = 11,
  InOutQuint = 12,
  InBack = 13,
  OutBack = 14,
  InOutBack = 15,
  OutBounce = 16,
  OutElastic = 17,
  // Set implicitly by giving a tween a curve (a float(float) callable over 0..1).
  Custom = 18,
};

// A designer curve over normalised time: 0..1 in, fraction of the change out.
using EaseCurve = std::function<float(float)>;

namespace Easing {

// The ease new tweens get when none is set; sequences start Linear.
inline constexpr Ease kDefault = Ease::OutQuad;
// Overshoot of the Back eases (and amplitude of OutElastic) when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The fraction of the change at `time` seconds into a step of `duration` seconds (time is clamped to
// 0..duration; a zero duration gives 1). `overshootOrAmplitude` is the Back overshoot or the Elastic
// amplitude (amplitudes below 1 count as 1); `period` is the Elastic period in seconds, 0 meaning 0.3
// of the duration. Custom gives the linear fraction: curves are evaluated by their owner.
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
               float period = 0.0f);

}  // namespace Easing
}  // namespace burrow
