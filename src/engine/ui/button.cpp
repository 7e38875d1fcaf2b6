/*
 * Runs a button's click and pointer-down listeners by id, so a callback may change the lists or
 * destroy the button midway. Both lists share the same add, remove and invoke helpers; Click and
 * PointerDown differ in the check made before Invoke. A UiSubscription keeps a node reference and
 * an id, and Reset uses them to find the listener again.
 */
#include "engine/ui/button.hpp"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {
namespace {

UiListenerId NextListenerId() {
  // One counter serves all buttons, and the increment comes first, so ids start at 1 and 0 stays
  // free to mean none.
  static UiListenerId next = 0;
  return ++next;
}

}  // namespace

bool Button::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(Node()).interactable;
}

UiListenerId Button::Add(std::vector<Listener>& listeners, std::function<void()> listener) {
  // Calling an empty std::function throws, so it is turned away here; a subscription built from
  // the 0 has nothing to remove.
  if (!listener) return 0;
  const UiListenerId id = NextListenerId();
  listeners.push_back(Listener{id, std::move(listener)});
  return id;
}

bool Button::Remove(std::vector<Listener>& listeners, UiListenerId id) {
  const auto it =
      std::find_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; });
  if (it == listeners.end()) return false;
  listeners.erase(it);
  return true;
}

void Button::Invoke(std::vector<Listener> Button::*list) {
  // Snapshot the ids: a listener may add or remove listeners, close the window, or even end the
  // level and take the whole canvas with it.
  const UiRef self = Node().Ref();
  std::vector<UiListenerId> ids;
  ids.reserve((this->*list).size());
  for (const Listener& listener : this->*list) ids.push_back(listener.id);
  for (const UiListenerId id : ids) {
    // This must come before the list is read: the previous callback may have freed this button,
    // and the list with it.
    if (!self) return;
    const auto& listeners = this->*list;
    const auto it =
        std::find_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; });
    // An earlier callback in this run removed this listener.
    if (it == listeners.end()) continue;
    const std::function<void()> callback = it->callback;  // the listener may remove itself
    callback();
  }
}

UiListenerId Button::AddClickListener(std::function<void()> listener) {
  return Add(_click, std::move(listener));
}

bool Button::RemoveClickListener(UiListenerId id) {
  return Remove(_click, id);
}

UiListenerId Button::AddPointerDownListener(std::function<void()> listener) {
  return Add(_pointerDown, std::move(listener));
}

bool Button::RemovePointerDownListener(UiListenerId id) {
  return Remove(_pointerDown, id);
}

void Button::RemoveAllListeners() {
  _click.clear();
  _pointerDown.clear();
}

UiSubscription Button::SubscribeClick(std::function<void()> listener) {
  return UiSubscription(Node().Ref(), AddClickListener(std::move(listener)));
}

UiSubscription Button::SubscribePointerDown(std::function<void()> listener) {
  return UiSubscription(Node().Ref(), AddPointerDownListener(std::move(listener)));
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  Invoke(&Button::_click);
  return true;
}

bool Button::PointerDown() {
  if (!IsActiveAndEnabled()) return false;
  Invoke(&Button::_pointerDown);
  return true;
}

UiSubscription::UiSubscription(UiSubscription&& other) noexcept
    : _node(std::exchange(other._node, UiRef{})), _id(std::exchange(other._id, 0)) {}

UiSubscription& UiSubscription::operator=(UiSubscription&& other) noexcept {
  if (this != &other) {
    // Drop the current listener first, or it would stay registered with its id lost.
    Reset();
    _node = std::exchange(other._node, UiRef{});
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

void UiSubscription::Reset() {
  UiNode* node = _node.Get();
  // The id is cleared before the search, so a Reset set off again while the callback is being
  // destroyed finds 0 and stops.
  const UiListenerId id = std::exchange(_id, 0);
  _node = UiRef{};
  if (node == nullptr || id == 0) return;
  // Ids are unique across buttons, so whichever button of the node holds it is the right one.
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    if (auto* button = dynamic_cast<Button*>(&node->ComponentAt(i))) {
      if (button->RemoveClickListener(id) || button->RemovePointerDownListener(id)) return;
    }
  }
}

}  // namespace burrow
