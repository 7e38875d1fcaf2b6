/*
 * Registers the scene keys of three safe-area components and of the button press animation, with a
 * check for each value that has a limit. Setters test first and write last, returning an empty
 * string on success and a message on refusal. Several take the member pointer as a template
 * argument, so one body serves many members while each instance is still an ordinary function that
 * can be handed to Property.
 */
#include "content/scene_fields/ui_scene_fields.hpp"

#include <cmath>
#include <string>

#include <glm/vec4.hpp>

#include "engine/level/scene_fields.hpp"
#include "game/ui/button_animation_behaviour.hpp"
#include "game/ui/padding_mode.hpp"
#include "game/ui/safe_area_layout_group_padder.hpp"
#include "game/ui/safe_area_rect_transform_bounder.hpp"
#include "game/ui/safe_area_transform_with_background.hpp"

namespace burrow {
namespace {

template <typename Handler>
std::string SetPaddingMode(Handler& handler, int32_t mode) {
  // The mask finds bits that belong to no edge. 10 is Left 2 plus Top 8 and passes, while 0 also
  // passes and means no edge.
  if (mode < 0 || (mode & ~kAllPaddingModes) != 0) {
    return "expected a sum of the edges Left 2, Right 4, Top 8, Bottom 16";
  }
  handler._paddingMode = static_cast<PaddingMode>(mode);
  return {};
}

template <UiColor SafeAreaTransformWithBackground::*Member>
std::string SetColor(SafeAreaTransformWithBackground& handler, const glm::vec4& color) {
  for (int i = 0; i < 4; ++i) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. All four channels are tested before the colour is stored, so a bad one never
    // leaves it half changed.
    if (!(color[i] >= 0.0f && color[i] <= 1.0f)) return "expected four channels from 0 to 1";
  }
  handler.*Member = color;
  return {};
}

using Animation = ButtonAnimationBehaviour;

// Compares with the known values before the cast, so the enum cannot receive a number that names
// no animation; 2 is refused.
std::string SetAnimationType(Animation& button, int32_t type) {
  if (type != static_cast<int32_t>(UIAnimationType::EXPAND_SCALE) &&
      type != static_cast<int32_t>(UIAnimationType::MOVE_UP)) {
    return "expected 0 (EXPAND_SCALE) or 1 (MOVE_UP)";
  }
  button.animationType = static_cast<UIAnimationType>(type);
  return {};
}

template <float Animation::*Member>
std::string SetDuration(Animation& button, float seconds) {
  // Infinity passes the comparison with 0, so the finite test has to stand beside it.
  if (!std::isfinite(seconds) || seconds < 0.0f) return "expected a time of 0 seconds or more";
  button.*Member = seconds;
  return {};
}

// For factors and powers, where negative numbers are accepted as well.
template <float Animation::*Member>
std::string SetFinite(Animation& button, float value) {
  if (!std::isfinite(value)) return "expected a finite number";
  button.*Member = value;
  return {};
}

std::string SetElasticity(Animation& button, float elasticity) {
  // Needs no separate finite test: NaN fails both comparisons and the infinities fall outside the
  // range. The ends 0 and 1 are accepted.
  if (!(elasticity >= 0.0f && elasticity <= 1.0f)) return "expected an elasticity from 0 to 1";
  button.elasticity = elasticity;
  return {};
}

std::string SetVibrato(Animation& button, int vibrato) {
  if (vibrato < 0) return "expected a vibrato of 0 or more";
  button.vibrato = vibrato;
  return {};
}

std::string SetNumJumps(Animation& button, int jumps) {
  // The lowest count is 1 here, not 0 as for vibrato, so a scene cannot ask for a jump animation
  // without a jump.
  if (jumps < 1) return "expected 1 jump or more";
  button.numJumps = jumps;
  return {};
}

}  // namespace

void RegisterUiSceneFields() {
  SceneFields::Register<SafeAreaLayoutGroupPadder>("SafeAreaLayoutGroupPadder")
      .Property<int32_t>("_paddingMode", &SetPaddingMode<SafeAreaLayoutGroupPadder>);
  SceneFields::Register<SafeAreaRectTransformBounder>("SafeAreaRectTransformBounder")
      .Property<int32_t>("_paddingMode", &SetPaddingMode<SafeAreaRectTransformBounder>);
  // Each colour key gets its own instance of SetColor, so the pointer in the template argument
  // decides which side is written and must match the key beside it.
  SceneFields::Register<SafeAreaTransformWithBackground>("SafeAreaTransformWithBackground")
      .Property<int32_t>("_paddingMode", &SetPaddingMode<SafeAreaTransformWithBackground>)
      .Property<glm::vec4>("_topBackgroundColor",
                           &SetColor<&SafeAreaTransformWithBackground::_topBackgroundColor>)
      .Property<glm::vec4>("_bottomBackgroundColor",
                           &SetColor<&SafeAreaTransformWithBackground::_bottomBackgroundColor>)
      .Property<glm::vec4>("_leftBackgroundColor",
                           &SetColor<&SafeAreaTransformWithBackground::_leftBackgroundColor>)
      .Property<glm::vec4>("_rightBackgroundColor",
                           &SetColor<&SafeAreaTransformWithBackground::_rightBackgroundColor>);
  // These keys have no leading underscore, unlike the safe-area ones, because they follow the
  // member names of the button component.
  SceneFields::Register<ButtonAnimationBehaviour>("ButtonAnimationBehaviour")
      .Field("isAnimated", &ButtonAnimationBehaviour::isAnimated)
      .Property<int32_t>("animationType", &SetAnimationType)
      .Property<float>("scaleDuration", &SetDuration<&Animation::scaleDuration>)
      .Property<int>("vibrato", &SetVibrato)
      .Property<float>("elasticity", &SetElasticity)
      .Property<float>("scaleFactor", &SetFinite<&Animation::scaleFactor>)
      .Property<float>("jumpDuration", &SetDuration<&Animation::jumpDuration>)
      .Property<float>("jumpPower", &SetFinite<&Animation::jumpPower>)
      .Property<int>("numJumps", &SetNumJumps);
}

}  // namespace burrow
