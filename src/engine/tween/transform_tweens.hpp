#pragma once
// Tweens of a Transform, as game code writes them: DOMove(transform(), target, 0.5f).SetEase(...).
// Each is made on the tweens of Engine::Current() and bound to the transform, so it dies silently
// with its object. Without a live engine they log an error and return an empty handle.
// Positions and rotations are world ones unless the name says Local; angles are Euler degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tween.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {

class Transform;

Tween DOMove(Transform& transform, glm::vec3 end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, glm::vec3 end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

// Local scale.
Tween DOScale(Transform& transform, glm::vec3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);

Tween DORotate(Transform& transform, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, glm::vec3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateQuaternion(Transform& transform, glm::quat end, float duration);

// Hops to `end` in numJumps arcs `power` high (see Tweens::Jump).
Tween DOJump(Transform& transform, glm::vec3 end, float power, int numJumps, float duration);
Tween DOLocalJump(Transform& transform, glm::vec3 end, float power, int numJumps, float duration);

// Punches of the local scale / local position (see Tweens::Punch).
Tween DOPunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Shakes of the local position (see Tweens::Shake).
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// Kills the running tweens bound to the object (see Tweens::Kill); returns how many.
int DOKill(const Object& target, bool complete = false);

}  // namespace burrow
