#pragma once
// Scene values of the underground attack's pieces: the attack holes, the attack actor and the dive
// timer view.

namespace burrow {

void RegisterUndergroundSceneFields();

}  // namespace burrow
