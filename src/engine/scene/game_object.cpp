#include "engine/scene/game_object.hpp"

#include <algorithm>
#include <array>

#include "engine/scene/scene.hpp"

namespace burrow {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
  _transform = &AddComponent<Transform>();
}

GameObject::~GameObject() {
  // The transform goes last: other components may still read it while they are torn down.
  while (_components.size() > 1) _components.pop_back();
  _components.clear();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component* added = component.get();
  _components.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(added)) _scene->OnBehaviourAdded(*behaviour);
}

void GameObject::RemoveComponent(Component& component) {
  auto it = std::find_if(_components.begin(), _components.end(),
                         [&](const auto& owned) { return owned.get() == &component; });
  if (it != _components.end()) _components.erase(it);
}

void GameObject::RefreshActive() {
  const Transform* parent = _transform->parent();
  const bool active = _activeSelf && (parent == nullptr || parent->gameObject().activeInHierarchy());
  if (active != _activeInHierarchy) {
    _activeInHierarchy = active;
    // By index: a callback may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(_components[i].get());
      if (behaviour == nullptr || behaviour->_destroyed) continue;
      if (active && !behaviour->_awoken) {
        _scene->OnBehaviourAdded(*behaviour);
      } else if (behaviour->_awoken) {
        _scene->SetLive(*behaviour, active && behaviour->_enabled && _activeInHierarchy);
      }
      if (_activeInHierarchy != active) return;  // a callback switched us again; it has refreshed
    }
  }
  // A copy: callbacks may re-parent children while we walk them. Kept on the stack for the usual
  // handful, so showing or hiding a pooled object (a shell, a marker) allocates nothing.
  const std::vector<Transform*>& live = _transform->children();
  if (live.size() > kInlineChildren) {
    const std::vector<Transform*> children = live;
    RefreshChildren(children.data(), children.size());
    return;
  }
  std::array<Transform*, kInlineChildren> children;
  const size_t count = live.size();
  std::copy(live.begin(), live.end(), children.begin());
  RefreshChildren(children.data(), count);
}

void GameObject::RefreshChildren(Transform* const* children, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    Transform* child = children[i];
    if (child->parent() == _transform) child->gameObject().RefreshActive();
  }
}

}  // namespace burrow
