#pragma once
// The phone's screen shape, taken once when the level wakes and compared with the upright 16:9 phone
// our camera framing was set up on: a taller phone needs the camera a little further back, and the
// HUD sizes itself by height there. It also names the camera that floating HUD widgets track. One per
// level, reachable through Instance() while it lives.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

class CameraAspectRatioController final : public Behaviour {
 public:
  // The framing reference: a 16:9 phone held upright (its height divided by its width).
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

  // This phone's height divided by its width, taken in Awake.
  float AspectRatio() const { return _aspectRatio; }
  float ZoomMultiplier() const { return _zoomMultiplier; }
  // A camera offset stretched for this phone: how much further back a tall screen sits, times
  // `multiplier`, applied to `vector`.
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
