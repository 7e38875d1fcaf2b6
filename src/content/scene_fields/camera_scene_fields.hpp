#pragma once
// The scene values level files may set on the camera rig and on the objects the camera may be sent to:
//
//   "components": {"CameraFollowController": {"_camera": "CameraRig/Pivot/Shake/Camera",
//                                             "_cameraPivot": "CameraRig/Pivot", "_offset": [0, 14, 0],
//                                             "_navigationTravelTime": 1.2},
//                  "CameraTargetProvider": {"_cameraTarget": "Gate/Arch", "_popWhenOnScreen": true}}
//
// Times must be finite and not negative, and the offset finite; others are refused with a message and
// the rig keeps its default.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterCameraSceneFields();

}  // namespace burrow
