#pragma once
// The engine's asset registry: addresses of prefabs (object builders) and sprites. Instantiating and
// loading a sprite by address are asynchronous, as on a phone where assets stream in: the object or
// picture arrives at the start of a later frame. An unknown address fails with a warning naming it, and the
// set-up callback is never called.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

// Names one asynchronous sprite load; 0 means none.
using SpriteLoadId = uint64_t;

// Builds one object (with its children and components) in the scene and returns its root. The
// registry wraps every call in a scene build, so components wake only once all of them exist.
using PrefabFactory = std::function<GameObject&(Scene& scene)>;

class Assets final : public EngineService {
 public:
  // Finds the engine's registry, adding it on first use.
  static Assets& Get(Engine& engine);

  int Order() const override { return -1000; }
  void OnFrameStart(Engine& engine) override;

  // Registers or replaces the builder of an address.
  void RegisterPrefab(std::string address, PrefabFactory factory);
  bool HasPrefab(std::string_view address) const;
  // Sprites are drawn by the app; the game only needs to know an address exists.
  void RegisterSprite(std::string address);
  bool HasSprite(std::string_view address) const;

  // Builds the prefab now, under parent (null: at the scene root), keeping the prefab's local pose.
  // Returns null and logs a warning when the address is unknown.
  GameObject* Instantiate(std::string_view address, Transform* parent = nullptr);

  using Completion = std::function<void(GameObject&)>;
  using Failure = std::function<void(std::string_view address)>;
  // Builds the prefab at the start of the next frame and calls onComplete with it. On an unknown
  // address, onFailed is called (when given; the caller reports it) or a warning naming the address is
  // logged; onComplete is never called. A parent destroyed meanwhile means the scene root.
  void InstantiateAsync(std::string address, Transform* parent, Completion onComplete,
                        Failure onFailed = nullptr);
  // Requests not yet served.
  size_t pendingCount() const { return _pending.size(); }

  using SpriteLoaded = std::function<void(std::string_view address, bool found)>;
  // Loads the sprite at the start of the next frame and then calls onLoaded with whether the address
  // is a registered sprite; an unknown address also logs a warning naming it, the first time it is
  // asked for (a list of icons or a window opened again would otherwise repeat it every time). The
  // call never comes once the load was cancelled (a widget that no longer wants the picture, or is
  // gone).
  SpriteLoadId LoadSpriteAsync(std::string address, SpriteLoaded onLoaded);
  // Harmless for a load that completed or was cancelled already.
  void CancelSpriteLoad(SpriteLoadId id);
  size_t pendingSpriteLoadCount() const { return _pendingSprites.size(); }

 private:
  struct Request {
    std::string address;
    Ref<Transform> parent;
    bool hasParent = false;
    Completion onComplete;
    Failure onFailed;
  };

  struct SpriteRequest {
    SpriteLoadId id;
    std::string address;
    SpriteLoaded onLoaded;
  };

  void ServeSprites();
  GameObject* Build(Scene& scene, std::string_view address, Transform* parent);

  Engine* _engine = nullptr;
  std::map<std::string, PrefabFactory, std::less<>> _prefabs;
  std::set<std::string, std::less<>> _sprites;
  std::set<std::string, std::less<>> _missingSpritesReported;
  std::vector<Request> _pending;
  std::vector<Request> _serving;
  std::vector<SpriteRequest> _pendingSprites;
  std::vector<SpriteRequest> _servingSprites;
  SpriteLoadId _lastSpriteLoad = 0;
};

}  // namespace burrow
