#pragma once
// The scene values level files may set on the worm's body:
//
//   "components": {"WormBodyController": {"_segmentTemplate": "Worm/BodySegment", "_segmentLength": 1.1,
//                                         "_segmentSizeMultiplier": 0.9, "_yPositionOffset": -0.2,
//                                         "_splineContainer": "Worm/Body"}}
//
// A size multiplier must be above 0 (refused with a message otherwise, the default stays); a segment
// length not above 0 is taken as 1 by the body itself when it starts, with a warning.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterWormBodySceneFields();

}  // namespace burrow
