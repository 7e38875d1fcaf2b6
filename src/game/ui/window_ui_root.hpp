#pragma once
// The widgets of a window, which live on a canvas rather than in the scene: when the window's
// object wakes, this makes a full-screen node under the nearest UiContainer of its parents (named
// after the object) and hands it to the prefab's builder, which makes the window's widgets and
// tells the window's components where they are. The node goes when the object is destroyed, so a
// closed window leaves no widget behind.
//
// Add it first on the window's object: components wake in the order they were added, and the
// others read their widgets in their own Awake.

#include <functional>
#include <utility>

#include "engine/scene/behaviour.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class UiNode;

class WindowUiRoot final : public Behaviour {
 public:
  using Builder = std::function<void(UiNode& root)>;
  explicit WindowUiRoot(Builder builder) : _builder(std::move(builder)) {}

  // Null before Awake, without a container, or once the window is gone.
  UiNode* Root() const { return _root.Get(); }
  // Marks the widgets for destruction now, so the canvas frees them at the end of this frame
  // rather than one frame after the object goes.
  void DestroyWidgets();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Builder _builder;
  UiRef _root;
};

}  // namespace burrow
