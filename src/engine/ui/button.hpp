#pragma once
// A tappable UI node: call-to-action buttons, price buttons, window close buttons and the tap-away
// backgrounds. The canvas calls it when a pointer goes down on it (pointer-down listeners: press
// feedback such as the punch animation) and when a press is released over the same button
// (click listeners, only while interactable). A button's own rectangle catches taps even without
// an image; a non-interactable button still catches them, so taps never fall through a greyed-out
// button to whatever lies behind it.
//
// Listeners are identified by the id AddXxxListener returns (RemoveXxxListener takes it back), or
// held by a UiSubscription that removes its listener when it goes. Listeners added or removed
// while listeners run take effect from the next event; a removed one is not called any more.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/ui_component.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

// Unique among every button's listeners; 0 means none.
using UiListenerId = uint64_t;

class UiSubscription;

class Button final : public UiComponent {
 public:
  Button() = default;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Its own switch, active and enabled, and no enclosing canvas group forbids interaction.
  bool IsInteractable() const;

  UiListenerId AddClickListener(std::function<void()> listener);
  bool RemoveClickListener(UiListenerId id);
  size_t ClickListenerCount() const { return _click.size(); }
  UiListenerId AddPointerDownListener(std::function<void()> listener);
  bool RemovePointerDownListener(UiListenerId id);
  size_t PointerDownListenerCount() const { return _pointerDown.size(); }
  void RemoveAllListeners();

  // Like AddXxxListener, but the returned record removes the listener when it is destroyed.
  [[nodiscard]] UiSubscription SubscribeClick(std::function<void()> listener);
  [[nodiscard]] UiSubscription SubscribePointerDown(std::function<void()> listener);

  // What the canvas calls. Click runs the click listeners when interactable and reports whether it
  // did; PointerDown runs the pointer-down listeners when active and enabled (a greyed-out button
  // still reacts to the finger).
  bool Click();
  bool PointerDown();

 private:
  friend class UiSubscription;
  struct Listener {
    UiListenerId id;
    std::function<void()> callback;
  };
  static UiListenerId Add(std::vector<Listener>& listeners, std::function<void()> listener);
  static bool Remove(std::vector<Listener>& listeners, UiListenerId id);
  void Invoke(std::vector<Listener> Button::*list);

  bool _interactable = true;
  std::vector<Listener> _click;
  std::vector<Listener> _pointerDown;
};

// Owns one button listener: removes it when reset or destroyed, if the button's node still exists.
class UiSubscription {
 public:
  UiSubscription() = default;
  ~UiSubscription() { Reset(); }
  UiSubscription(UiSubscription&& other) noexcept;
  UiSubscription& operator=(UiSubscription&& other) noexcept;
  UiSubscription(const UiSubscription&) = delete;
  UiSubscription& operator=(const UiSubscription&) = delete;

  void Reset();
  UiListenerId Id() const { return _id; }

 private:
  friend class Button;
  UiSubscription(UiRef node, UiListenerId id) : _node(node), _id(id) {}

  UiRef _node;
  UiListenerId _id = 0;
};

}  // namespace burrow
