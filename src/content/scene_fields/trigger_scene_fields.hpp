#pragma once
// The scene values of the interaction zones, so levels and prefabs time each zone:
//   "InteractionTrigger": {"_triggerDelaySeconds": 1, "_triggerCooldown": 0, "_continuous": false,
//                          "_checkIfCanTick": true}
// and the same timing fields for "CtaTrigger", "SpendTrigger" and "ToggleTrigger". A negative time
// is taken as 0 when the zone starts, with a warning naming the zone.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterTriggerSceneFields();

}  // namespace burrow
