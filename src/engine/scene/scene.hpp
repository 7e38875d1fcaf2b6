#pragma once
// One loaded level: owns its game objects, keeps the live behaviours in execution order and runs the
// per-frame passes the engine asks for. Destruction is deferred to the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

class Scene {
 public:
  explicit Scene(std::string name = "Main");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  // A new active root object with a Transform.
  GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);

  // Marks the object (and its subtree) or one component for destruction at the end of the frame.
  // Asking twice is harmless; the transform cannot be destroyed alone.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroys at once; for teardown and tools, never from inside a pass over the same objects.
  void DestroyImmediate(GameObject& object);

  // While a build is open, Awake / OnEnable of added behaviours wait until the outermost build ends,
  // so a prefab's components all exist before any of them wakes.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();

  // The first root-to-leaf match by object name among active objects, or null.
  GameObject* Find(std::string_view name) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : _objects) {
      if (!includeInactive && !object->activeInHierarchy()) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : _objects) {
      if (!includeInactive && !object->activeInHierarchy()) continue;
      object->GetComponents<T>(found);
    }
    return found;
  }
  size_t objectCount() const { return _objects.size(); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

  // Engine passes, in the frame order. Behaviours joined during a pass wait for the next one.
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  // Destroys everything asked for this frame (OnDisable, OnDestroy, then the memory).
  void FlushDestroyed();
  // OnApplicationQuit on every live behaviour (once), newest first; then DestroyAll tears the
  // scene down.
  void SendApplicationQuit();
  // Destroys every object at once (OnDisable, OnDestroy), children before parents, newest root
  // first, so objects made early (and leaned on by later ones) go last.
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Behaviour;

  // Lifecycle delivery, called by game objects and behaviours.
  void Wake(Behaviour& behaviour);
  void SetLive(Behaviour& behaviour, bool live);
  void OnBehaviourAdded(Behaviour& behaviour);
  void SortIfNeeded();
  template <typename Fn>
  void ForEachLive(Fn&& fn);
  // The behaviours one update pass calls, in execution order: those whose callback for it has not
  // turned out empty.
  struct PassList {
    std::uint8_t pass;
    std::vector<Behaviour*> members;
    bool shrink = false;  // a member's callback turned out empty
  };
  template <typename Fn>
  void RunPass(PassList& list, Fn&& fn);
  void RebuildPassLists();
  void DestroyNow(GameObject& object);
  // Destruction in two halves, so a batch of objects is swept from the behaviour list once:
  // OnDisable / OnDestroy for a tree (its objects are appended to `doomed`), then the memory.
  void RunDestroyCallbacks(GameObject& root, std::vector<Ref<GameObject>>& doomed);
  void FreeDestroyed(std::vector<Ref<GameObject>>& doomed);
  void DestroyComponentNow(Component& component);

  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Behaviour*> _behaviours;  // awake behaviours, in (execution order, arrival) order
  PassList _fixedUpdaters{Behaviour::kFixedUpdatePass, {}};
  PassList _updaters{Behaviour::kUpdatePass, {}};
  PassList _lateUpdaters{Behaviour::kLateUpdatePass, {}};
  // Behaviours that went live unstarted since the last start pass: most frames start nothing.
  size_t _startsPending = 0;
  bool _needsSort = false;
  bool _needsCompact = false;
  uint64_t _nextSequence = 1;
  int _buildDepth = 0;
  std::vector<Ref<Behaviour>> _pendingWake;
  std::vector<Ref<GameObject>> _destroyQueue;
  std::vector<Ref<Component>> _componentDestroyQueue;
  bool _quitting = false;
};

}  // namespace burrow
