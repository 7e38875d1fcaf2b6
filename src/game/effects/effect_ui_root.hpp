#pragma once
// The widgets of an effect made on demand: a floating number or a flying icon does not know which
// HUD layer it will show on until it is set up, so its prefab hands over a builder and the widgets
// are made under the node it is first shown on. Later calls only move them. The widgets follow the
// object's enable state and go with the object.

#include <functional>
#include <utility>

#include "engine/scene/behaviour.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

class EffectUiRoot final : public Behaviour {
 public:
  using Builder = std::function<void(UiNode& root)>;
  explicit EffectUiRoot(Builder builder) : _builder(std::move(builder)) {}

  // The root node under `parent` (made and built on the first call; moved there on later ones). The
  // root is anchored at the parent's centre with no size of its own, so anchored positions of what it
  // holds read as positions in the parent.
  UiNode& AttachTo(UiNode& parent);
  // Null before the first AttachTo and once the widgets are gone.
  UiNode* Root() const { return _root.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Builder _builder;
  UiRef _root;
};

}  // namespace burrow
