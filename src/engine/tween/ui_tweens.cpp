/*
 * Tweens the positions, scales, colours, alphas and fill amounts of UI nodes and widgets by
 * wrapping each target in a getter and a setter for the Tweens builders. Every DO function ends up
 * in Guarded, which finds the current engine's tweens, runs a small callback that builds the
 * tween, and attaches the node's guard. That guard packs the node's reference into a 64-bit key
 * and unpacks it again to ask whether the node still exists. The getters and setters hold bare
 * addresses, so they rely on the guard being attached.
 */
#include "engine/tween/ui_tweens.hpp"

#include <bit>
#include <cstdint>

#include "engine/log/debug.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {
namespace {

// GuardOf and NodeAlive convert with bit_cast, which requires equal sizes; this gives a readable
// error if UiRef ever changes size.
static_assert(sizeof(UiRef) == sizeof(uint64_t), "a node reference travels as the guard's key");

// Looks the node up through its reference instead of touching its address, so it can be asked
// after the node is gone.
bool NodeAlive(uint64_t key) {
  return std::bit_cast<UiRef>(key).Get() != nullptr;
}

// Makes the tween on the current engine and guards it by the node, so it never outlives it. The
// getters and setters below capture the node's (or widget's) address only: the guard stops the tween
// before they could reach a freed node.
template <typename Build>
Tween Guarded(const UiNode& node, Build&& build) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    Debug::LogError("Tween: no engine is running; the UI tween was not made");
    return {};
  }
  // `build` runs before this function returns, so the callers' lambdas may capture their
  // parameters by reference. The getters and setters they hand on live longer and must capture
  // only the node or widget that way.
  return build(*tweens).SetGuard(GuardOf(node));
}

// `n` is itself a reference, so the lambda refers to the node and not to this function's
// parameter, and stays valid after the return.
Tweens::Getter<glm::vec2> GetAnchored(UiNode& n) {
  return [&n] { return n.Transform().anchoredPosition; };
}
Tweens::Setter<glm::vec2> SetAnchored(UiNode& n) {
  return [&n](glm::vec2 v) { n.Transform().anchoredPosition = v; };
}
// The anchored position as a vector in the plane z = 0, for the 3D punch and jump paths.
Tweens::Getter<glm::vec3> GetAnchored3(UiNode& n) {
  return [&n] { return glm::vec3(n.Transform().anchoredPosition, 0.0f); };
}
// Dropping z loses nothing: the getter supplies 0, and the punch and jump callers below pass 0 for
// z too.
Tweens::Setter<glm::vec3> SetAnchored3(UiNode& n) {
  return [&n](glm::vec3 v) { n.Transform().anchoredPosition = glm::vec2(v); };
}
Tweens::Getter<glm::vec3> GetScale(UiNode& n) {
  return [&n] { return n.Transform().localScale; };
}
Tweens::Setter<glm::vec3> SetScale(UiNode& n) {
  return [&n](glm::vec3 v) { n.Transform().localScale = v; };
}

// Works for any widget with Node(), Color() and SetColor(). The colour is read and written whole,
// and ToAlpha changes only its alpha.
template <typename Widget>
Tween Fade(Widget& widget, float endAlpha, float duration) {
  return Guarded(widget.Node(), [&](Tweens& tweens) {
    return tweens.ToAlpha([&widget] { return widget.Color(); },
                          [&widget](glm::vec4 c) { widget.SetColor(c); }, endAlpha, duration);
  });
}

template <typename Widget>
Tween Colour(Widget& widget, UiColor end, float duration) {
  return Guarded(widget.Node(), [&](Tweens& tweens) {
    // T is spelled out because it cannot be deduced from a lambda. All four channels are written,
    // so a fade running on the same widget competes with this tween for the alpha.
    return tweens.To<glm::vec4>([&widget] { return widget.Color(); },
                                [&widget](glm::vec4 c) { widget.SetColor(c); }, end, duration);
  });
}

}  // namespace

TweenGuard GuardOf(const UiNode& node) {
  return TweenGuard{&NodeAlive, std::bit_cast<uint64_t>(node.Ref())};
}

Tween DOAnchorPos(UiNode& node, glm::vec2 end, float duration) {
  return Guarded(node, [&](Tweens& tweens) {
    return tweens.To<glm::vec2>(GetAnchored(node), SetAnchored(node), end, duration);
  });
}
// Drives x alone and reads y back at each step, so an X and a Y tween with different durations can
// run on one node together.
Tween DOAnchorPosX(UiNode& node, float end, float duration) {
  return Guarded(node, [&](Tweens& tweens) {
    return tweens.ToAxis(GetAnchored(node), SetAnchored(node), Axis::X, end, duration);
  });
}
Tween DOAnchorPosY(UiNode& node, float end, float duration) {
  return Guarded(node, [&](Tweens& tweens) {
    return tweens.ToAxis(GetAnchored(node), SetAnchored(node), Axis::Y, end, duration);
  });
}

Tween DOScale(UiNode& node, glm::vec3 end, float duration) {
  return Guarded(node, [&](Tweens& tweens) {
    return tweens.To<glm::vec3>(GetScale(node), SetScale(node), end, duration);
  });
}
Tween DOScale(UiNode& node, float end, float duration) {
  // Sets all three components, z included: 0.5 becomes (0.5, 0.5, 0.5).
  return DOScale(node, glm::vec3(end), duration);
}

// The punch is an offset to the scale, not a factor. From scale 1, a punch of 0.2 on each axis
// over 0.3 s with the default vibrato and elasticity makes 3 legs: 1.2, about 0.87, then back to
// 1.
Tween DOPunchScale(UiNode& node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Guarded(node, [&](Tweens& tweens) {
    return tweens.Punch(GetScale(node), SetScale(node), punch, duration, vibrato, elasticity);
  });
}
Tween DOPunchAnchorPos(UiNode& node, glm::vec2 punch, float duration, int vibrato, float elasticity) {
  return Guarded(node, [&](Tweens& tweens) {
    return tweens.Punch(GetAnchored3(node), SetAnchored3(node), glm::vec3(punch, 0.0f), duration, vibrato,
                        elasticity);
  });
}

Tween DOJumpAnchorPos(UiNode& node, glm::vec2 end, float power, int numJumps, float duration) {
  return Guarded(node, [&](Tweens& tweens) {
    // The jump path rises along y, which is the canvas's up as well.
    return tweens.Jump(GetAnchored3(node), SetAnchored3(node), glm::vec3(end, 0.0f), power, numJumps,
                       duration);
  });
}

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
  return Guarded(group.Node(), [&](Tweens& tweens) {
    // A group's alpha is a plain float rather than part of a colour, so this uses To and not the
    // Fade helper.
    return tweens.To<float>([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
                            endAlpha, duration);
  });
}
Tween DOFade(Image& image, float endAlpha, float duration) {
  return Fade(image, endAlpha, duration);
}
Tween DOFade(TextLabel& label, float endAlpha, float duration) {
  return Fade(label, endAlpha, duration);
}

Tween DOColor(Image& image, UiColor end, float duration) {
  return Colour(image, end, duration);
}
Tween DOColor(TextLabel& label, UiColor end, float duration) {
  return Colour(label, end, duration);
}

// `end` is passed on as given, without clamping it to 0..1 here, and each step goes through
// SetFillAmount.
Tween DOFillAmount(Image& image, float end, float duration) {
  return Guarded(image.Node(), [&](Tweens& tweens) {
    return tweens.To<float>([&image] { return image.FillAmount(); },
                            [&image](float f) { image.SetFillAmount(f); }, end, duration);
  });
}

}  // namespace burrow
