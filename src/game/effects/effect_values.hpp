#pragma once
// Checks an effect's scene values before it plays: a missing widget or a duration that is not a
// number of seconds is logged with the object and the field, and the effect is skipped rather than
// played half-broken.
//
//   if (!EffectValues(*this, "BubbleController", "floating text").Node("_label", _label).Ok()) return;

#include <string>
#include <string_view>

#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class Component;

class EffectValues {
 public:
  // `type` names the component, `effect` what the player would have seen (for the message).
  EffectValues(const Component& owner, std::string_view type, std::string_view effect);

  // The node must exist.
  EffectValues& Node(std::string_view field, const UiRef& node);
  // The node must exist and hold a widget of type W.
  template <class W>
  EffectValues& Widget(std::string_view field, const UiRef& node) {
    const UiNode* found = node.Get();
    if (found == nullptr) return Fail(field, "names no widget");
    if (found->GetComponent<W>() == nullptr) return Fail(field, "names a node without the widget it needs");
    return *this;
  }
  // Zero or more seconds.
  EffectValues& Duration(std::string_view field, float seconds);
  // Any finite number (offsets, distances).
  EffectValues& Finite(std::string_view field, float value);
  // A finite number above zero (sizes, densities).
  EffectValues& Positive(std::string_view field, float value);

  bool Ok() const { return _ok; }

 private:
  EffectValues& Fail(std::string_view field, std::string_view problem);

  std::string _object;
  std::string_view _type;
  std::string_view _effect;
  bool _ok = true;
};

}  // namespace burrow
