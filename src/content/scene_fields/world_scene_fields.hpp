#pragma once
// How level files set the fields of the world's objects: gates and farm buildings.

namespace burrow {

void RegisterWorldSceneFields();

}  // namespace burrow
