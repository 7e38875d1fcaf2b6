#pragma once
// The camera of a scene object: a Camera whose pose is the object's world pose (its forward is the view
// direction), with its own lens (field of view, clip planes, aspect). Camera rigs move the object; the
// app draws the frame from SceneCamera::Main(scene), and the render world decides visibility from it.
//
// Several cameras may exist (a cut-scene camera beside the rig's); Main is the first live one marked
// main, in scene order, so switching cameras is switching objects on and off. Enabled cameras keep
// themselves in a list so Main, asked by many views each frame, never walks the scene for the usual
// single candidate.

#include "engine/camera/camera.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

class Scene;

class SceneCamera final : public Behaviour {
 public:
  SceneCamera() = default;
  ~SceneCamera() override;

  // The camera, placed where the object stands now. The reference lives as long as this component;
  // its pose is refreshed from the transform on every call, so set the lens here and move the object.
  Camera& camera();
  const Camera& camera() const;

  // Whether Main may pick this camera (default true).
  bool isMain() const { return _main; }
  void setMain(bool main) { _main = main; }

  // The scene's main camera: the first enabled SceneCamera marked main on an active object; null when
  // there is none (the app then keeps its own view).
  static SceneCamera* Main(const Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SyncPose() const;
  void Forget();

  mutable Camera _camera;
  bool _main = true;
};

}  // namespace burrow
