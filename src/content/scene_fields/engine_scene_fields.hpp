#pragma once
// The scene values level files may set on the engine's own components (colliders, navigation agents
// and obstacles, the camera, the animator, renderers and effects, the canvas), under their type names:
//
//   "components": {"NavMeshAgent": {"speed": 4, "stoppingDistance": 0.5, "areaMask": 1},
//                  "BoxCollider": {"size": [4, 2, 4], "isTrigger": true}}
//
// Values go through the components' setters, so they are checked as code setting them would be.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterEngineSceneFields();

}  // namespace burrow
