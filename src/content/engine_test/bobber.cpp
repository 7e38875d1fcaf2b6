/*
 * Starts an endless yoyo tween whose far end is fixed from the local height found at Start.
 */
#include "content/engine_test/bobber.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace burrow {

void Bobber::Start() {
  Transform& t = transform();
  DOLocalMoveY(t, t.localPosition().y + _height, _period)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace burrow
