/*
 * Checks how canvas groups combine alpha, interactability and raycast blocking down a node tree.
 * Drawn alphas are collected by visiting the canvas, while Resolve gives the combined state of one
 * node, and the two must agree.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

// Keyed by name, so nodes within a test need distinct names. A node that is not drawn gets no
// entry; look for it with count, because operator[] would insert a 0.
std::map<std::string, float> DrawnAlphas(const Canvas& canvas) {
  std::map<std::string, float> alphas;
  canvas.Visit([&alphas](const UiNode& node, const UiVisual& visual) { alphas[node.Name()] = visual.alpha; });
  return alphas;
}

TEST(CanvasGroupTest, AlphaMultipliesDownTheTree) {
  Canvas canvas(test::kScreen, test::kScreen);
  UiNode& cargo = canvas.Layer(Canvas::kRearHudLayer)->CreateChild("cargo");
  UiNode& bar = cargo.CreateChild("bar");
  UiNode& label = bar.CreateChild("label");
  auto& outer = cargo.AddComponent<CanvasGroup>(0.5f);
  auto& inner = bar.AddComponent<CanvasGroup>(0.4f);

  auto alphas = DrawnAlphas(canvas);
  EXPECT_FLOAT_EQ(alphas["RearHUD"], 1.0f);
  EXPECT_FLOAT_EQ(alphas["cargo"], 0.5f);
  // 0.5 from cargo times 0.4 from bar; the label has no group and inherits the product.
  EXPECT_FLOAT_EQ(alphas["bar"], 0.2f);
  EXPECT_FLOAT_EQ(alphas["label"], 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::Resolve(label).alpha, 0.2f);

  // Two groups on one node multiply as well.
  bar.AddComponent<CanvasGroup>(0.5f);
  EXPECT_FLOAT_EQ(DrawnAlphas(canvas)["label"], 0.1f);

  // A group that ignores its parents starts afresh; a disabled group counts for nothing.
  inner.SetIgnoreParentGroups(true);
  // The parent's 0.5 drops out, but the second group on the same node still multiplies: 0.4 x 0.5
  // = 0.2.
  EXPECT_FLOAT_EQ(DrawnAlphas(canvas)["label"], 0.2f);
  inner.SetIgnoreParentGroups(false);
  outer.SetEnabled(false);
  EXPECT_FLOAT_EQ(DrawnAlphas(canvas)["label"], 0.2f);
  // The label reads 0.2 here as well, so cargo returning to 1 is what shows the outer group is
  // off.
  EXPECT_FLOAT_EQ(DrawnAlphas(canvas)["cargo"], 1.0f);

  // Hidden nodes are not drawn at all.
  bar.SetActive(false);
  alphas = DrawnAlphas(canvas);
  EXPECT_EQ(alphas.count("bar"), 0u);
  EXPECT_EQ(alphas.count("label"), 0u);
}

TEST(CanvasGroupTest, FlagsCombineAndAlphaIsClamped) {
  Canvas canvas;
  UiNode& window = canvas.Layer(Canvas::kWindowsLayer)->CreateChild("window");
  UiNode& content = window.CreateChild("content");
  auto& group = window.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  content.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  UiGroupState state = CanvasGroup::Resolve(content);
  EXPECT_FALSE(state.interactable);
  EXPECT_FALSE(state.blocksRaycasts);
  content.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  state = CanvasGroup::Resolve(content);
  // The interaction ban came from the window and is now ignored; the raycast flag is the content's
  // own and stays.
  EXPECT_TRUE(state.interactable);
  EXPECT_FALSE(state.blocksRaycasts);

  // NaN must become 0: kept as it is, it would spread through each product below it.
  for (const auto& [given, kept] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.25f, 0.25f},
                                    std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    group.SetAlpha(given);
    EXPECT_EQ(group.Alpha(), kept) << given;
  }
}

}  // namespace
}  // namespace burrow
