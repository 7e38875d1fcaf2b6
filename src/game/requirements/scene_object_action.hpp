#pragma once
// One thing a level designer asks to happen when a lock opens: a scene object switched on or off.
// A target that is gone by then is skipped.

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

struct SceneObjectAction {
  Ref<GameObject> _target;
  bool _activate = true;

  void Run() const {
    if (GameObject* target = _target.Get()) target->SetActive(_activate);
  }
};

}  // namespace burrow
