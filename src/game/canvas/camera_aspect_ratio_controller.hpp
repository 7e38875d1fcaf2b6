#pragma once
// The shape of the phone's screen, measured once when the scene wakes: taller screens than the one
// the level was framed for zoom the camera out (ResModifier) and scale the canvas by its height.
// It also names the game camera, the one HUD billboards project world objects with. One per scene,
// reachable as Instance() while it exists.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

class CameraAspectRatioController final : public Behaviour {
 public:
  // Height over width of the screen the level was framed for (a 16:9 phone held upright).
  static constexpr float kDefaultBaseAspectRatio = 1.777f;

  // Scene values. Unset, the camera is the scene's main camera.
  Ref<SceneCamera> GameSpaceCamera;
  float _baseAspectRatio = kDefaultBaseAspectRatio;

  // The live controller of the scene; null when there is none.
  static CameraAspectRatioController* Instance();

  // The camera HUD pieces project the world with: GameSpaceCamera, else the scene's main camera
  // (the level's rig, wherever the level file puts it); null when the scene has none. The main
  // camera is looked up once a frame: a camera switched on mid-frame takes over from the next one,
  // one switched off or destroyed at once.
  const SceneCamera* ProjectingCamera() const;

  // Screen height over width, measured when the controller woke.
  float AspectRatio() const { return _aspectRatio; }
  float ZoomMultiplier() const { return _zoomMultiplier; }
  // `vector` × zoom multiplier × `multiplier`: how far a camera offset stretches on this screen.
  glm::vec3 ResModifier(const glm::vec3& vector, float multiplier) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float _aspectRatio = kDefaultBaseAspectRatio;
  float _zoomMultiplier = 0.0f;
  // Every billboard asks for the camera every late frame, and finding the main camera walks the
  // scene's objects: the walk cost more than all the billboards' own work.
  mutable Ref<SceneCamera> _mainCamera;
  mutable int64_t _mainCameraFrame = -1;
};

}  // namespace burrow
