#pragma once
// One resource icon flying from the vault to its HUD counter: where it starts and lands (anchored
// positions in the HUD layer), the counter it lands on, and how long it waits before it sets off so
// that a handful of icons leave one after another.

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view_model.hpp"

namespace burrow {

class ItemHUDViewModel final : public BaseViewModel<ItemHUDViewModel> {
 public:
  // `goTo` is the counter's node (it pulses when the icon lands); `delay` in seconds.
  ItemHUDViewModel(std::string iconAddress, glm::vec2 origin, glm::vec2 destination, UiRef goTo, float delay)
      : _iconAddress(std::move(iconAddress)),
        _origin(origin),
        _destination(destination),
        _goTo(goTo),
        _delay(delay) {}

  const std::string& IconAddress() const { return _iconAddress; }
  glm::vec2 Origin() const { return _origin; }
  glm::vec2 Destination() const { return _destination; }
  const UiRef& GoTo() const { return _goTo; }
  float Delay() const { return _delay; }

 private:
  std::string _iconAddress;
  glm::vec2 _origin;
  glm::vec2 _destination;
  UiRef _goTo;
  float _delay;
};

}  // namespace burrow
