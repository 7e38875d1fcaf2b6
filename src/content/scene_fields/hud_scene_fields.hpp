#pragma once
// The scene values level files may set on the HUD's components:
//
//   "components": {"POIController": {"_homeLocation": "Base/Vault", "_heroFollowOffset": [0, 0.1, 0],
//                                    "_heroOffCenter": 1.5, "_fadeInStartDist": 3, "_fadeDist": 2,
//                                    "_homeIcon": "Icons/Home", "_questColor": [1, 0.92, 0.02, 1]},
//                  "CameraAspectRatioController": {"GameSpaceCamera": "CameraRig/Pivot/Shake/Camera",
//                                                  "_baseAspectRatio": 1.777},
//                  "CanvasController": {"_canvasScaler": "MainCanvas"},
//                  "BillboardController": {"_offset": [0, 40]}}
//
// Sizes, offsets and distances must be finite (sizes and the ring radius not negative), colours four
// channels in 0..1, the base aspect ratio positive; anything else is refused with a message naming the
// object and field, and the component keeps its value.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterHudSceneFields();

}  // namespace burrow
