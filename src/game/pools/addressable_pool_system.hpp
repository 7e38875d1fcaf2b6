#pragma once
// Base of every system that spawns scene objects from asset addresses (enemies, loot, hero drops,
// projectiles, effects): one pool per address, new instances made asynchronously when a pool is
// empty, placed under the system's container.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/ref.hpp"
#include "game/frame/base_system.hpp"
#include "game/pools/component_pool.hpp"

namespace burrow {

template <typename T>
class AddressablePoolSystem : public BaseSystem {
 public:
  ~AddressablePoolSystem() override = 0;

 protected:
  // `poolContainer` parents every new instance; null places them at the scene root.
  explicit AddressablePoolSystem(Transform* poolContainer) : _poolContainer(poolContainer) {}

  // Serves an idle instance of the address at once (shown again, setupObject called before this
  // returns), or starts making a new one and calls setupObject when it exists. Put everything that
  // depends on the instance inside setupObject.
  void RenderPooledObject(const std::string& address, std::function<void(T&)> setupObject) {
    if (PoolHas(address)) {
      T& instance = PoolGet(address);
      if (setupObject) setupObject(instance);
      return;
    }
    InstantiateNew(address, std::move(setupObject));
  }

  // Starts making a new instance from the template at the address. On failure a warning names the
  // address and nothing is called.
  void InstantiateNew(const std::string& address, std::function<void(T&)> onComplete) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
      Debug::LogWarningF("Can't create '{0}': no engine is running", address);
      return;
    }
    Transform* container = _poolContainer.Get();
    Assets::Get(*engine).InstantiateAsync(
        address, container,
        [address, onComplete = std::move(onComplete)](GameObject& made) {
          T* component = made.GetComponentInChildren<T>(true);
          if (component == nullptr) {
            Debug::LogWarningF("Asset at address '{0}' has no {1} component", address, typeid(T).name());
            return;
          }
          if (onComplete) onComplete(*component);
        },
        [](std::string_view failed) {
          Debug::LogWarningF("Failed to create an object from address '{0}'", failed);
        });
  }

  bool PoolHas(std::string_view id) const {
    auto it = _pools.find(id);
    return it != _pools.end() && !it->second.IsEmpty();
  }
  // Requires PoolHas(id).
  T& PoolGet(std::string_view id) { return _pools.find(id)->second.Get(); }
  // Returns an instance to the pool of the address it was made from; it is deactivated.
  void PoolPut(const std::string& id, T& pooledBehaviour) { _pools[id].Put(pooledBehaviour); }

  Transform* PoolContainer() const { return _poolContainer.Get(); }

 private:
  std::map<std::string, ComponentPool<T>, std::less<>> _pools;
  Ref<Transform> _poolContainer;
};

template <typename T>
AddressablePoolSystem<T>::~AddressablePoolSystem() = default;

}  // namespace burrow
