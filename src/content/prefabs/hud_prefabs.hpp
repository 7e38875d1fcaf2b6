#pragma once
// The level HUD's widgets: each builder makes one piece's widget tree under the node it is given and
// wires the piece's view, which sits on a new scene object (the object owns the widgets through its
// UiElement). Node names are read by outside checks, so they are part of the interface:
//   front HUD: Header/PlayerLevel/{LevelText,XpText,XpBar}, Header/Vault/{Scrap,Goo}/{Icon,Amount},
//              Health/Hearts/Heart<n>, Health/HpText, Drawer/Grip, Drawer/Panel/List/Row<n>
//   cargo:     CargoView/{Bar,Amount}
// Look: dark panels (#1E2230 at 85 %) with white text; level top-left, vault top-right, hearts under
// the level, the drawer on the right edge.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

class CargoView;
class GameObject;
class HealthView;
class LevelHudView;
class ResourceDrawerView;
class Scene;
class UiNode;
class VaultResourcesView;

inline constexpr std::string_view kCargoViewAddress = "UI/CargoView";

// "Header": a strip across the top of `frontHud` for the level and vault pieces.
UiNode& BuildHeader(UiNode& frontHud);
// "PlayerLevel" in the header's upper-left corner.
LevelHudView& BuildPlayerLevel(Scene& scene, UiNode& header);
// "Vault" in the header's upper-right corner: a Scrap and a Goo counter.
VaultResourcesView& BuildVault(Scene& scene, UiNode& header);
// "Health" under the level: the heart row (hearts made as the maximum asks) and the "HP" label.
HealthView& BuildHealth(Scene& scene, UiNode& frontHud);
// "Drawer" on the right edge: the grip button (with its press animation) and the sliding panel.
ResourceDrawerView& BuildResourceDrawer(Scene& scene, UiNode& frontHud);
// The cargo bar's widgets under `object`'s new "CargoView" node below `parent`, and its view.
CargoView& BuildCargoView(GameObject& object, UiNode& parent);

// Registers "UI/CargoView": a scene object with its UiElement under the main canvas's rear HUD layer
// and a CargoView. Without a canvas the object is made bare and a warning says why.
void RegisterHudPrefabs(Assets& assets);

}  // namespace burrow
