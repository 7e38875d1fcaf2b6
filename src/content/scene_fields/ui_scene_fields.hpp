#pragma once
// The scene values level files may set on the safe-area components and the button press animation:
//
//   "components": {"SafeAreaTransformWithBackground": {"_paddingMode": 8,
//                                                      "_topBackgroundColor": [0, 0, 0, 1]},
//                  "ButtonAnimationBehaviour": {"animationType": 1, "jumpPower": 20}}
//
// `_paddingMode` is a sum of Left 2, Right 4, Top 8, Bottom 16; colours have four channels in 0..1;
// `animationType` is 0 (EXPAND_SCALE) or 1 (MOVE_UP); times are finite and not negative, vibrato not
// negative, elasticity in 0..1, at least one jump, factors and powers finite. Anything else is
// refused with a message naming the object and field, and the component keeps its value.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterUiSceneFields();

}  // namespace burrow
