#pragma once
// Tweens of UI nodes and widgets, as game code writes them: DOAnchorPos(node, target, 0.3f),
// DOFade(group, 0, 0.2f), DOFillAmount(image, 0.5f, 0.4f). Each is made on the tweens of
// Engine::Current() and guarded by the node, so it dies silently once the node is freed (a widget
// lives exactly as long as its node). Without a live engine they log an error and return an empty
// handle. Positions are anchored positions in canvas units; scales are the node's local scale.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/tween.hpp"
#include "engine/ui/ui_color.hpp"

namespace burrow {

class CanvasGroup;
class Image;
class TextLabel;
class UiNode;

// The guard that ends a tween when `node` is freed (for tweens built by hand on a node's values).
TweenGuard GuardOf(const UiNode& node);

// Move.
Tween DOAnchorPos(UiNode& node, glm::vec2 end, float duration);
Tween DOAnchorPosX(UiNode& node, float end, float duration);
Tween DOAnchorPosY(UiNode& node, float end, float duration);

// Scale.
Tween DOScale(UiNode& node, glm::vec3 end, float duration);
Tween DOScale(UiNode& node, float end, float duration);

// Punches of the scale / the anchored position (see Tweens::Punch): the button press pop.
Tween DOPunchScale(UiNode& node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchAnchorPos(UiNode& node, glm::vec2 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

// Hops of the anchored position to `end` in numJumps arcs `power` units high (see Tweens::Jump).
Tween DOJumpAnchorPos(UiNode& node, glm::vec2 end, float power, int numJumps, float duration);

// Fades: the group's alpha, or the widget colour's alpha (its other channels are kept).
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(Image& image, float endAlpha, float duration);
Tween DOFade(TextLabel& label, float endAlpha, float duration);

// Colours, alpha included.
Tween DOColor(Image& image, UiColor end, float duration);
Tween DOColor(TextLabel& label, UiColor end, float duration);

// The fill amount of a filled image (0..1).
Tween DOFillAmount(Image& image, float end, float duration);

}  // namespace burrow
