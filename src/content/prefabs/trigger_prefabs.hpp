#pragma once
// What interaction zones look like: the wait ring over a zone (rear HUD layer), the call-to-action
// button (front HUD layer), and the ring a zone wears on the ground. Node names read by outside
// checks:
//   TriggerView/Track, TriggerView/Fill     the ring's back and its radial fill (the wait left)
//   CtaButton/Icon, CtaButton/Badge         the button's caption and its badge

#include <string_view>

#include "engine/assets/assets.hpp"
#include "engine/render/color.hpp"

namespace burrow {

class GameObject;
class Scene;

inline constexpr std::string_view kTriggerViewAddress = "UI/TriggerView";
inline constexpr std::string_view kCtaButtonAddress = "UI/CtaButton";
// A bare zone ring, to be placed as a child of a zone in a level.
inline constexpr std::string_view kZoneRingAddress = "Level/ZoneRing";
// A TestInteractiveEntity on an InteractionTrigger of radius kInteractionZoneRadius (waits 1 s).
inline constexpr std::string_view kTestInteractiveEntityAddress = "Level/TestInteractiveEntity";

inline constexpr float kInteractionZoneRadius = 2.0f;

// Puts the ground ring of a zone of `radius` under `zone`: a white ring over a faint disc of the
// zone's `accent`, as every zone wears one.
GameObject& AddZoneRing(Scene& scene, GameObject& zone, float radius, const Color& accent);

// Registers the addresses above and the trigger scene fields. Without a canvas a view prefab is
// made bare and a warning says why.
void RegisterTriggerPrefabs(Assets& assets);

}  // namespace burrow
