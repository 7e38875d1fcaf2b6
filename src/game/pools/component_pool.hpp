#pragma once
// A pool of scene components: an idle instance's object is hidden (inactive) and shown again when
// it is taken.

#include "engine/scene/game_object.hpp"
#include "game/pools/base_pool.hpp"

namespace burrow {

template <typename T>
class ComponentPool final : public BasePool<T> {
 protected:
  void GetPrepare(T& instance) override { instance.gameObject().SetActive(true); }
  void PutPrepare(T& instance) override { instance.gameObject().SetActive(false); }
};

}  // namespace burrow
