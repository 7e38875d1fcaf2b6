/*
 * Checks that a UiElement ties a subtree of UI nodes to the life and activity of its game object.
 * The tests hang elements under one HUD layer, switch or destroy the objects, then look at the
 * nodes. Activity changes show at once, while destruction needs engine ticks before it can be
 * seen.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"

namespace burrow {
namespace {

class UiElementTest : public ::testing::Test {
 protected:
  void Tick() { engine.Tick(1.0f / 60.0f); }

  // Must stay the first member: hud is created in its scene and layer is taken from hud's canvas,
  // in declaration order.
  Engine engine;
  SceneCanvas& hud = engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>();
  UiNode& layer = *hud.canvas().Layer(Canvas::kFrontHudLayer);
};

TEST_F(UiElementTest, ItsSubtreeIsShownExactlyWhileTheObjectIsActiveAndTheElementEnabled) {
  GameObject& panel = engine.scene().CreateGameObject("Panel");
  GameObject& cell = engine.scene().CreateGameObject("Cell", &panel.transform());
  auto& panelUi = panel.AddComponent<UiElement>(layer, "Panel");
  // The panel's element has to exist by now, because ParentNode finds the node through the cell's
  // parent object and the result is dereferenced.
  auto& cellUi = cell.AddComponent<UiElement>(*UiElement::ParentNode(cell), "Cell");
  ASSERT_NE(cellUi.Node(), nullptr);
  EXPECT_EQ(cellUi.Node()->Parent(), panelUi.Node()) << "a child object's element hangs under its parent's";
  EXPECT_TRUE(cellUi.Node()->ActiveInHierarchy());

  panel.SetActive(false);
  EXPECT_FALSE(panelUi.Node()->ActiveSelf());
  EXPECT_FALSE(cellUi.Node()->ActiveInHierarchy());
  panel.SetActive(true);
  EXPECT_TRUE(cellUi.Node()->ActiveInHierarchy());
  // Disabling only the component switches off the cell's own node, although its game object stays
  // active.
  cellUi.setEnabled(false);
  EXPECT_FALSE(cellUi.Node()->ActiveSelf());
}

TEST_F(UiElementTest, AnElementMadeOnAnInactiveObjectStaysHiddenUntilTheObjectWakes) {
  GameObject& popup = engine.scene().CreateGameObject("Popup");
  popup.SetActive(false);
  auto& ui = popup.AddComponent<UiElement>(layer, "Popup");
  EXPECT_FALSE(ui.Node()->ActiveSelf());
  popup.SetActive(true);
  EXPECT_TRUE(ui.Node()->ActiveSelf());
}

TEST_F(UiElementTest, DestroyingTheObjectFreesItsSubtreeAndAnElementOutlivingItsCanvasIsSafe) {
  GameObject& panel = engine.scene().CreateGameObject("Panel");
  auto& ui = panel.AddComponent<UiElement>(layer, "Panel");
  // This node has no game object of its own, so it can only go as part of the element's subtree.
  const UiRef label = ui.Node()->CreateChild("Label").Ref();
  engine.scene().Destroy(panel);
  Tick();  // the object goes at the end of this frame, its nodes at the end of the next
  Tick();
  EXPECT_FALSE(label);

  GameObject& orphan = engine.scene().CreateGameObject("Orphan");
  auto& orphanUi = orphan.AddComponent<UiElement>(layer, "Orphan");
  engine.scene().Destroy(hud.gameObject());
  Tick();
  Tick();
  // The object outlives the canvas, and its element then reports null rather than a stale pointer.
  EXPECT_EQ(orphanUi.Node(), nullptr);
  orphan.SetActive(false);  // nothing left to hide: no crash
  engine.scene().Destroy(orphan);
  Tick();
}

}  // namespace
}  // namespace burrow
