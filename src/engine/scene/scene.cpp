#include "engine/scene/scene.hpp"

#include <algorithm>
#include <span>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

bool RunsBefore(const Behaviour* a, int aOrder, uint64_t aSequence, int bOrder, uint64_t bSequence) {
  (void)a;
  return aOrder != bOrder ? aOrder < bOrder : aSequence < bSequence;
}

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
  DestroyAll();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  // The constructor is private to the scene, which owns every game object.
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject& created = *object;
  created._sceneIndex = _objects.size();
  _objects.push_back(std::move(object));
  if (parent != nullptr) created.transform().SetParent(parent, false);
  return created;
}

void Scene::Destroy(GameObject& object) {
  if (object._destroying) return;
  object._destroying = true;
  _destroyQueue.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Debug::LogWarningF("Can't destroy the Transform of '{0}'; destroy the game object instead.",
                       component.gameObject().name());
    return;
  }
  _componentDestroyQueue.emplace_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
  DestroyNow(object);
}

void Scene::EndBuild() {
  if (_buildDepth == 0) return;
  if (--_buildDepth > 0) return;
  auto pending = std::move(_pendingWake);
  _pendingWake.clear();
  for (auto& ref : pending) {
    Behaviour* behaviour = ref.Get();
    if (behaviour != nullptr && behaviour->gameObject().activeInHierarchy()) Wake(*behaviour);
  }
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : _objects) {
    if (object->activeInHierarchy() && object->name() == name) return object.get();
  }
  return nullptr;
}

void Scene::OnBehaviourAdded(Behaviour& behaviour) {
  if (!behaviour.gameObject().activeInHierarchy()) return;
  if (_buildDepth > 0) {
    _pendingWake.emplace_back(&behaviour);
    return;
  }
  Wake(behaviour);
}

void Scene::Wake(Behaviour& behaviour) {
  if (behaviour._awoken || behaviour._destroyed) return;
  behaviour._awoken = true;
  behaviour._executionOrder = behaviour.ExecutionOrder();
  behaviour._sequence = _nextSequence++;
  if (!_behaviours.empty()) {
    const Behaviour* last = _behaviours.back();
    if (RunsBefore(&behaviour, behaviour._executionOrder, behaviour._sequence, last->_executionOrder,
                   last->_sequence)) {
      _needsSort = true;
    }
  }
  _behaviours.push_back(&behaviour);
  // Appended in order, or rebuilt at the sort.
  for (PassList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) list->members.push_back(&behaviour);
  behaviour.Awake();
  if (behaviour._enabled && !behaviour._destroyed && behaviour.gameObject().activeInHierarchy()) {
    SetLive(behaviour, true);
  }
}

void Scene::SetLive(Behaviour& behaviour, bool live) {
  if (behaviour._live == live) return;
  behaviour._live = live;
  if (live && !behaviour._started) ++_startsPending;
  if (live) {
    behaviour.OnEnable();
  } else {
    behaviour.OnDisable();
  }
}

void Scene::SortIfNeeded() {
  if (_needsCompact) {
    const auto destroyed = [](const Behaviour* b) { return b->_destroyed; };
    std::erase_if(_behaviours, destroyed);
    for (PassList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
      std::erase_if(list->members, destroyed);
    _needsCompact = false;
  }
  if (!_needsSort) return;
  std::sort(_behaviours.begin(), _behaviours.end(), [](const Behaviour* a, const Behaviour* b) {
    return RunsBefore(a, a->_executionOrder, a->_sequence, b->_executionOrder, b->_sequence);
  });
  _needsSort = false;
  RebuildPassLists();
}

void Scene::RebuildPassLists() {
  for (PassList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) {
    list->members.clear();
    for (Behaviour* behaviour : _behaviours) {
      if ((behaviour->_emptyPasses & list->pass) == 0) list->members.push_back(behaviour);
    }
    list->shrink = false;
  }
}

template <typename Fn>
void Scene::ForEachLive(Fn&& fn) {
  SortIfNeeded();
  // Behaviours that join during the pass are appended past `count` and wait for the next pass.
  const size_t count = _behaviours.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = _behaviours[i];
    if (behaviour->_live && !behaviour->_destroyed) fn(*behaviour);
  }
}

template <typename Fn>
void Scene::RunPass(PassList& list, Fn&& fn) {
  SortIfNeeded();
  // Behaviours that join during the pass are appended past `count` and wait for the next pass.
  const size_t count = list.members.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = list.members[i];
    if (!behaviour->_live || behaviour->_destroyed || !behaviour->_started) continue;
    fn(*behaviour);
    if ((behaviour->_emptyPasses & list.pass) != 0) list.shrink = true;
  }
  if (!list.shrink) return;
  std::erase_if(list.members,
                [pass = list.pass](const Behaviour* b) { return (b->_emptyPasses & pass) != 0; });
  list.shrink = false;
}

void Scene::RunFixedUpdate() {
  RunPass(_fixedUpdaters, [](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::RunStart() {
  // Whatever goes live during the pass counts towards the next one.
  if (_startsPending == 0) return;
  _startsPending = 0;
  ForEachLive([](Behaviour& b) {
    if (b._started) return;
    b._started = true;
    b.Start();
  });
}

void Scene::RunUpdate() {
  RunPass(_updaters, [](Behaviour& b) { b.Update(); });
}

void Scene::RunLateUpdate() {
  RunPass(_lateUpdaters, [](Behaviour& b) { b.LateUpdate(); });
}

void Scene::FlushDestroyed() {
  // Callbacks may ask for more destruction; keep going until the frame is clean.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    auto components = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    for (auto& ref : components) {
      if (Component* component = ref.Get()) DestroyComponentNow(*component);
    }
    auto objects = std::move(_destroyQueue);
    _destroyQueue.clear();
    std::vector<Ref<GameObject>> doomed;
    for (auto& ref : objects) {
      if (GameObject* object = ref.Get()) RunDestroyCallbacks(*object, doomed);
    }
    FreeDestroyed(doomed);
  }
}

void Scene::DestroyComponentNow(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (behaviour->_destroyed) return;
    SetLive(*behaviour, false);
    behaviour->_destroyed = true;
    if (behaviour->_awoken) behaviour->OnDestroy();
    std::erase(_behaviours, behaviour);
    for (PassList* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) std::erase(list->members, behaviour);
    std::erase_if(_pendingWake, [&](const Ref<Behaviour>& r) { return r.Id() == behaviour->Id(); });
  }
  component.gameObject().RemoveComponent(component);
}

void Scene::DestroyNow(GameObject& root) {
  std::vector<Ref<GameObject>> doomed;
  RunDestroyCallbacks(root, doomed);
  FreeDestroyed(doomed);
}

void Scene::RunDestroyCallbacks(GameObject& root, std::vector<Ref<GameObject>>& doomed) {
  // Children first, as the engines do: a parent's OnDestroy may still find its children's data.
  std::vector<GameObject*> tree;
  auto collect = [&](auto&& self, GameObject& object) -> void {
    object._destroying = true;
    for (Transform* child : object.transform().children()) self(self, child->gameObject());
    tree.push_back(&object);
  };
  collect(collect, root);
  const size_t first = doomed.size();
  doomed.insert(doomed.end(), tree.begin(), tree.end());
  const std::span<Ref<GameObject>> refs(doomed.begin() + static_cast<std::ptrdiff_t>(first), doomed.end());

  for (auto& ref : refs) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    for (size_t i = 0; i < object->_components.size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object->_components[i].get());
      if (behaviour != nullptr && !behaviour->_destroyed) SetLive(*behaviour, false);
    }
  }
  for (auto& ref : refs) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    for (size_t i = 0; i < object->_components.size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object->_components[i].get());
      if (behaviour == nullptr || behaviour->_destroyed) continue;
      behaviour->_destroyed = true;
      _needsCompact = true;
      if (behaviour->_awoken) behaviour->OnDestroy();
    }
  }

  GameObject* alive = Ref<GameObject>(&root).Get();
  if (alive == nullptr) return;
  if (Transform* parent = alive->transform().parent()) {
    auto& siblings = parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &alive->transform()), siblings.end());
    alive->transform()._parent = nullptr;
    alive->transform().MarkChanged();
  }
}

void Scene::FreeDestroyed(std::vector<Ref<GameObject>>& doomed) {
  // One sweep of the behaviour list for the whole batch (destroyed behaviours stay allocated until
  // here, so the list never points at freed memory): freeing a thousand objects in one frame costs
  // one pass, not a thousand.
  SortIfNeeded();
  std::erase_if(_pendingWake, [](const Ref<Behaviour>& r) { return !r || r->_destroyed; });
  for (auto& ref : doomed) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    // Detach children so the tree never points at freed memory while we free bottom-up.
    object->transform()._children.clear();
    const size_t index = object->_sceneIndex;
    if (index != _objects.size() - 1) {
      std::swap(_objects[index], _objects.back());
      _objects[index]->_sceneIndex = index;
    }
    _objects.pop_back();
  }
  doomed.clear();
}

void Scene::SendApplicationQuit() {
  if (_quitting) return;
  _quitting = true;
  // Newest first, like the destruction that follows: whatever was created first (the level's
  // entry point, which others lean on) hears of the quit after everything that depends on it.
  SortIfNeeded();
  // Weak handles: a quit handler may destroy other objects on the spot.
  const std::vector<Ref<Behaviour>> behaviours(_behaviours.begin(), _behaviours.end());
  for (auto it = behaviours.rbegin(); it != behaviours.rend(); ++it) {
    Behaviour* behaviour = it->Get();
    if (behaviour != nullptr && behaviour->_live && !behaviour->_destroyed) behaviour->OnApplicationQuit();
  }
}

void Scene::DestroyAll() {
  std::vector<Ref<GameObject>> roots;
  for (const auto& object : _objects) {
    if (object->transform().parent() == nullptr) roots.emplace_back(object.get());
  }
  // Newest root first: the objects created first are the ones later objects lean on.
  std::vector<Ref<GameObject>> doomed;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (GameObject* object = it->Get()) RunDestroyCallbacks(*object, doomed);
  }
  FreeDestroyed(doomed);
  _destroyQueue.clear();
  _componentDestroyQueue.clear();
}

}  // namespace burrow
