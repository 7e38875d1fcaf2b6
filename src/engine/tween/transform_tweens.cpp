/*
 * Builds tweens that move, rotate, scale, punch and shake a transform, and kills them by target.
 * The makers pick world or local accessors and pass a builder to Bound, which runs it on the
 * current tween store and ties the result to the transform. The accessor lambdas refer to the
 * transform without owning it, so that tie is what keeps them from being used after it is
 * destroyed. They are only handed over here, never called.
 */
#include "engine/tween/transform_tweens.hpp"

#include "engine/log/debug.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {
namespace {

using Vec3Getter = Tweens::Getter<glm::vec3>;
using Vec3Setter = Tweens::Setter<glm::vec3>;
using QuatGetter = Tweens::Getter<glm::quat>;
using QuatSetter = Tweens::Setter<glm::quat>;

// Makes the tween on the current engine and binds it to the transform, so it never outlives it.
template <typename Build>
Tween Bound(Transform& transform, Build&& build) {
  // Looked up anew at each call, so a tween goes to whichever store is current at that moment.
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    Debug::LogError("Tween: no engine is running; the transform tween was not made");
    // Settings chained onto an empty handle do nothing, so callers can write the whole chain
    // without a check.
    return {};
  }
  // The builder runs before Bound returns, which is why the callers' lambdas may capture their
  // arguments by reference.
  return build(*tweens).SetTarget(transform);
}

// The lambdas capture only the transform's address, so they fit std::function's inline storage.
Vec3Getter GetPosition(Transform& t, bool local) {
  // The space is decided once here, not at every read. Getter and setter must be asked for with
  // the same flag, or a tween would read one space and write the other.
  if (local) return [&t] { return t.localPosition(); };
  return [&t] { return t.position(); };
}
Vec3Setter SetPosition(Transform& t, bool local) {
  if (local) return [&t](glm::vec3 v) { t.setLocalPosition(v); };
  return [&t](glm::vec3 v) { t.setPosition(v); };
}
Vec3Getter GetScale(Transform& t) {
  return [&t] { return t.localScale(); };
}
// Takes no space flag, unlike the position and rotation accessors: both scale tweens work on the
// local scale.
Vec3Setter SetScale(Transform& t) {
  return [&t](glm::vec3 v) { t.setLocalScale(v); };
}
// Rotations pass as quaternions even for the Euler tweens, since Rotate hands these same accessors
// to ToEuler.
QuatGetter GetRotation(Transform& t, bool local) {
  if (local) return [&t] { return t.localRotation(); };
  return [&t] { return t.rotation(); };
}
QuatSetter SetRotation(Transform& t, bool local) {
  if (local) return [&t](glm::quat q) { t.setLocalRotation(q); };
  return [&t](glm::quat q) { t.setRotation(q); };
}

// `end` has to be in the same space as the accessors: with local set it is a point in the parent's
// space.
Tween Move(Transform& t, bool local, glm::vec3 end, float duration) {
  return Bound(t, [&](Tweens& tweens) {
    return tweens.To<glm::vec3>(GetPosition(t, local), SetPosition(t, local), end, duration);
  });
}

// The accessors still carry the whole vector; the axis tells ToAxis which component `end` belongs
// to.
Tween MoveAxis(Transform& t, bool local, Axis axis, float end, float duration) {
  return Bound(t, [&](Tweens& tweens) {
    return tweens.ToAxis(GetPosition(t, local), SetPosition(t, local), axis, end, duration);
  });
}

Tween Rotate(Transform& t, bool local, glm::vec3 endEuler, float duration, RotateMode mode) {
  return Bound(t, [&](Tweens& tweens) {
    return tweens.ToEuler(GetRotation(t, local), SetRotation(t, local), endEuler, duration, mode);
  });
}

// numJumps is passed on unchecked; JumpPlugin turns a count below 1 into 1.
Tween Jump(Transform& t, bool local, glm::vec3 end, float power, int numJumps, float duration) {
  return Bound(t, [&](Tweens& tweens) {
    return tweens.Jump(GetPosition(t, local), SetPosition(t, local), end, power, numJumps, duration);
  });
}

}  // namespace

Tween DOMove(Transform& transform, glm::vec3 end, float duration) {
  return Move(transform, false, end, duration);
}
Tween DOMoveX(Transform& transform, float end, float duration) {
  return MoveAxis(transform, false, Axis::X, end, duration);
}
Tween DOMoveY(Transform& transform, float end, float duration) {
  return MoveAxis(transform, false, Axis::Y, end, duration);
}
Tween DOMoveZ(Transform& transform, float end, float duration) {
  return MoveAxis(transform, false, Axis::Z, end, duration);
}
// The goal is fixed relative to the parent, so a moving parent carries the path along, whereas the
// goal of DOMove stays put in the world.
Tween DOLocalMove(Transform& transform, glm::vec3 end, float duration) {
  return Move(transform, true, end, duration);
}
Tween DOLocalMoveX(Transform& transform, float end, float duration) {
  return MoveAxis(transform, true, Axis::X, end, duration);
}
Tween DOLocalMoveY(Transform& transform, float end, float duration) {
  return MoveAxis(transform, true, Axis::Y, end, duration);
}
Tween DOLocalMoveZ(Transform& transform, float end, float duration) {
  return MoveAxis(transform, true, Axis::Z, end, duration);
}

Tween DOScale(Transform& transform, glm::vec3 end, float duration) {
  return Bound(transform, [&](Tweens& tweens) {
    return tweens.To<glm::vec3>(GetScale(transform), SetScale(transform), end, duration);
  });
}
// The one number fills all three components, so proportions are not kept: a scale of (1, 2, 1)
// sent to 2 ends at (2, 2, 2), not (2, 4, 2).
Tween DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, glm::vec3(end), duration);
}

Tween DORotate(Transform& transform, glm::vec3 endEuler, float duration, RotateMode mode) {
  return Rotate(transform, false, endEuler, duration, mode);
}
Tween DOLocalRotate(Transform& transform, glm::vec3 endEuler, float duration, RotateMode mode) {
  return Rotate(transform, true, endEuler, duration, mode);
}
// Goes through To on quaternions instead of ToEuler, so there is no RotateMode to choose.
Tween DOLocalRotateQuaternion(Transform& transform, glm::quat end, float duration) {
  return Bound(transform, [&](Tweens& tweens) {
    return tweens.To<glm::quat>(GetRotation(transform, true), SetRotation(transform, true), end, duration);
  });
}

Tween DOJump(Transform& transform, glm::vec3 end, float power, int numJumps, float duration) {
  return Jump(transform, false, end, power, numJumps, duration);
}
Tween DOLocalJump(Transform& transform, glm::vec3 end, float power, int numJumps, float duration) {
  return Jump(transform, true, end, power, numJumps, duration);
}

Tween DOPunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Bound(transform, [&](Tweens& tweens) {
    return tweens.Punch(GetScale(transform), SetScale(transform), punch, duration, vibrato, elasticity);
  });
}
// Working on the local position means the punch vector follows the parent's axes, and a moving
// parent still carries the object meanwhile.
Tween DOPunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Bound(transform, [&](Tweens& tweens) {
    return tweens.Punch(GetPosition(transform, true), SetPosition(transform, true), punch, duration, vibrato,
                        elasticity);
  });
}

// The strength goes on as a single number, where DOScale would spread it into a vector first.
Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut, ShakeRandomnessMode mode) {
  return Bound(transform, [&](Tweens& tweens) {
    return tweens.Shake(GetPosition(transform, true), SetPosition(transform, true), duration, strength,
                        vibrato, randomness, fadeOut, mode);
  });
}
Tween DOShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                      bool fadeOut, ShakeRandomnessMode mode) {
  return Bound(transform, [&](Tweens& tweens) {
    return tweens.Shake(GetPosition(transform, true), SetPosition(transform, true), duration, strength,
                        vibrato, randomness, fadeOut, mode);
  });
}

// With no current store there is nothing to kill, so this answers 0 quietly where the makers log
// an error.
int DOKill(const Object& target, bool complete) {
  Tweens* tweens = Tweens::Current();
  return tweens != nullptr ? tweens->Kill(target, complete) : 0;
}

}  // namespace burrow
