#pragma once
// A UI canvas that belongs to a scene object: the HUD or a menu a prefab builds. While the component is
// live (enabled on an active object) the engine's UiRuntime lays its canvas out after every frame's
// late update, keeps it the size of the Screen (unless told otherwise) and frees its destroyed nodes
// at the end of the frame, so game code only builds and changes widgets. The canvas lives exactly as
// long as this component.

#include <memory>

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/ui/canvas.hpp"

namespace burrow {

class Scene;
class UiRuntime;

class SceneCanvas final : public Behaviour {
 public:
  // The reference resolution the canvas scales to the screen (a phone held upright by default).
  explicit SceneCanvas(glm::vec2 referenceResolution = {1080.0f, 1920.0f});
  ~SceneCanvas() override;

  Canvas& canvas() { return *_canvas; }
  const Canvas& canvas() const { return *_canvas; }

  // Whether every frame sets the canvas to the Screen's size (default true). Off: the owner sets it.
  bool followsScreen() const { return _followsScreen; }
  void setFollowsScreen(bool follow) { _followsScreen = follow; }

  // Laid out and flushed by the engine now (live, with an engine running).
  bool isInRuntime() const { return _runtime != nullptr; }

  // The first live SceneCanvas in scene order, for the app to draw and route pointers to; null when
  // the scene has none.
  static SceneCanvas* Main(const Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiRuntime;

  std::unique_ptr<Canvas> _canvas;
  bool _followsScreen = true;
  UiRuntime* _runtime = nullptr;  // set while registered
  size_t _runtimeIndex = 0;
};

}  // namespace burrow
