#pragma once
// Base of the components that keep a piece of UI out of the screen's notches and system bars. When
// it starts it measures the safe area once against the canvas its UI node belongs to, keeps the
// margins of the edges `_paddingMode` selects, and hands them to ApplyMaskedSafeArea. Later changes
// of the screen are not followed (phones keep their notch where it is).
//
// The component sits on a scene object and acts on one UI node, given when it is made (the node the
// object's prefab built for it); a node that is gone by then is reported and nothing happens.

#include "engine/scene/behaviour.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/ui/padding_mode.hpp"

namespace burrow {

class UiNode;

class AbstractSafeAreaHandler : public Behaviour {
 public:
  // Scene value: the edges to keep away from.
  PaddingMode _paddingMode = PaddingMode::None;

  UiNode* Node() const { return _node.Get(); }

  // Margins in whole canvas units (left, right, top, bottom), 0 on the edges not selected.
  virtual void ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) = 0;

 protected:
  explicit AbstractSafeAreaHandler(UiRef node) : _node(node) {}

  void Start() override;

 private:
  UiRef _node;
};

}  // namespace burrow
