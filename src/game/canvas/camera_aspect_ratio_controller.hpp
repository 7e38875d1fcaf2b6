#pragma once
// How tall the device's display is against the 16:9 phone the level's camera was tuned on, read
// when the level wakes. A longer display pulls camera offsets out (ResModifier) and makes the UI
// scale by height; the controller also says which camera the HUD's floating widgets follow. A level
// has a single one, found through Instance() for as long as it lives.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

class CameraAspectRatioController final : public Behaviour {
 public:
  // Height over width of the display the level was tuned on (a 16:9 phone held upright).
  static constexpr float kDefaultBaseAspectRatio = 1.777f;

  // Set from the level file. Left empty, the HUD follows the level's main camera.
  Ref<SceneCamera> GameSpaceCamera;
  float _baseAspectRatio = kDefaultBaseAspectRatio;

  // The level's controller while it exists, else null.
  static CameraAspectRatioController* Instance();

  // Which camera places the HUD's floating widgets: GameSpaceCamera when set, otherwise the level's
  // main camera (usually the rig's), null without any. The main camera is found at most once per
  // frame, so a camera switched on mid-frame is used from the next frame, while one switched off or
  // destroyed is dropped right away.
  const SceneCamera* ProjectingCamera() const;

  // Display height over width, read in Awake.
  float AspectRatio() const { return _aspectRatio; }
  float ZoomMultiplier() const { return _zoomMultiplier; }
  // `vector` scaled by the zoom multiplier and `multiplier`: a camera offset fitted to this display.
  glm::vec3 ResModifier(const glm::vec3& vector, float multiplier) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float _aspectRatio = kDefaultBaseAspectRatio;
  float _zoomMultiplier = 0.0f;
  // Each floating widget asks for the camera in every late update, and the main-camera search visits
  // every object of the level: caching it per frame saves more than the widgets cost themselves.
  mutable Ref<SceneCamera> _mainCamera;
  mutable int64_t _mainCameraFrame = -1;
};

}  // namespace burrow
