#pragma once
// The scene values of the worm's harpoon launchers and their hooks.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterHarpoonSceneFields();

}  // namespace burrow
