/*
 * Runs the safe-area components inside a ticking engine and checks where their UI nodes land and
 * what gets logged. A test fakes the notch, attaches a component to a scene object that refers to
 * a HUD node, sets the component's fields and only then ticks, because the margins are measured
 * once, at the component's start. Notch insets are screen pixels, while the expected rectangles
 * are in canvas units, half as large at scale 2. The y axis points up, so a top margin lowers a
 * node's upper edge.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/ui/safe_area_layout_group_padder.hpp"
#include "game/ui/safe_area_rect_transform_bounder.hpp"
#include "game/ui/safe_area_transform_with_background.hpp"
#include "safe_area_fixture.hpp"

namespace burrow {
namespace {

constexpr PaddingMode kAllEdges =
    PaddingMode::Left | PaddingMode::Right | PaddingMode::Top | PaddingMode::Bottom;

class SafeAreaComponentsTest : public test::SafeAreaFixture {
 protected:
  // The level's header: 120 units tall across the top of the front HUD.
  SafeAreaTransformWithBackground& Header(PaddingMode mode) {
    UiNode& node = frontHud().CreateChild("Header");
    RectTransform& rect = node.Transform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 120.0f};
    // Overwritten by each call, so a test that makes two headers has to save the first pointer
    // itself.
    header = &node;
    // The component sits on a scene object of its own and reaches the UI node through a reference,
    // so the node can go away before the component does.
    auto& component =
        engine.scene().CreateGameObject("Header").AddComponent<SafeAreaTransformWithBackground>(node.Ref());
    component._paddingMode = mode;
    return component;
  }

  UiNode* header = nullptr;
};

TEST_F(SafeAreaComponentsTest, HeaderMovesBelowTheNotchOverABlackBar) {
  Notch(0, 0, 0, 132);  // 66 units at scale 2
  auto& component = Header(kAllEdges);
  Frame();

  EXPECT_EQ(header->CanvasRect(), (UiRect{{0, 774}, {540, 894}}));
  UiNode* bar = component.Background(UiEdge::Top);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Name(), "Top Background");
  // The bar is a sibling of the header, so moving the header down leaves the bar against the
  // screen edge.
  EXPECT_EQ(bar->Parent(), header->Parent());
  EXPECT_EQ(bar->CanvasRect(), (UiRect{{0, 894}, {540, 960}})) << "exactly the strip the header gave up";
  ASSERT_NE(bar->GetComponent<Image>(), nullptr);
  EXPECT_EQ(bar->GetComponent<Image>()->Color(), kUiBlack);
  for (UiEdge edge : {UiEdge::Bottom, UiEdge::Left, UiEdge::Right}) {
    EXPECT_EQ(component.Background(edge), nullptr) << "no margin, no bar";
  }
}

TEST_F(SafeAreaComponentsTest, WithoutANotchOrWithItsEdgeClearedNothingMoves) {
  Header(kAllEdges);
  Frame();
  EXPECT_EQ(header->CanvasRect(), (UiRect{{0, 840}, {540, 960}}));
  EXPECT_EQ(frontHud().ChildCount(), 1u) << "no bar was made";

  Notch(0, 0, 0, 132);
  UiNode* first = header;
  // The second header comes with its own component, which starts in the next tick and does meet
  // the notch; the first component has started already.
  Header(PaddingMode::Left | PaddingMode::Right | PaddingMode::Bottom);
  Frame();
  EXPECT_EQ(header->CanvasRect(), (UiRect{{0, 840}, {540, 960}})) << "Top cleared: the notch is ignored";
  EXPECT_EQ(first->CanvasRect(), (UiRect{{0, 840}, {540, 960}}))
      << "the margins were measured once, at start";
  // The two children are the two headers; a bar would make a third.
  EXPECT_EQ(frontHud().ChildCount(), 2u);
}

TEST_F(SafeAreaComponentsTest, EveryEdgeGetsItsOwnColourAndBarsAreReusedWhenAppliedAgain) {
  // The arguments run left, bottom, right, top; halved, the margins are 20, 10, 30 and 66 units.
  Notch(40, 20, 60, 132);
  auto& component = Header(kAllEdges);
  component._leftBackgroundColor = {1, 0, 0, 1};
  component._rightBackgroundColor = {0, 1, 0, 1};
  component._bottomBackgroundColor = {0, 0, 1, 1};
  Frame();

  // The side bars run the full height and the top and bottom bars the full width, so they overlap
  // in the corners. The top bar shows the default black, since only the other three colours are
  // set above.
  const struct {
    UiEdge edge;
    const char* name;
    UiColor color;
    UiRect rect;
  } bars[] = {
      {UiEdge::Top, "Top Background", kUiBlack, {{0, 894}, {540, 960}}},
      {UiEdge::Bottom, "Bottom Background", {0, 0, 1, 1}, {{0, 0}, {540, 10}}},
      {UiEdge::Left, "Left Background", {1, 0, 0, 1}, {{0, 0}, {20, 960}}},
      {UiEdge::Right, "Right Background", {0, 1, 0, 1}, {{510, 0}, {540, 960}}},
  };
  for (const auto& expected : bars) {
    SCOPED_TRACE(expected.name);
    UiNode* bar = component.Background(expected.edge);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Name(), expected.name);
    EXPECT_EQ(bar->GetComponent<Image>()->Color(), expected.color);
    EXPECT_EQ(bar->CanvasRect(), expected.rect);
  }
  // The bottom margin of 10 does not touch the header: it hangs from the top edge, so only left,
  // right and top count.
  EXPECT_EQ(header->CanvasRect(), (UiRect{{20, 774}, {510, 894}}));

  const size_t children = frontHud().ChildCount();
  // Here the order is left, right, top, bottom and the unit is the canvas unit, so the top bar
  // becomes 960 - 930 = 30 tall with no division by the scale.
  component.ApplyMaskedSafeArea({0, 0, 30, 0});
  EXPECT_EQ(frontHud().ChildCount(), children) << "the existing bars are reused";
  EXPECT_EQ(component.Background(UiEdge::Top)->CanvasRect(), (UiRect{{0, 930}, {540, 960}}));
}

TEST_F(SafeAreaComponentsTest, PadderGrowsTheGroupsPaddingAndItsChildrenMoveIn) {
  Notch(40, 0, 0, 132);
  UiNode& row = frontHud().CreateChild("Counters");
  row.Transform().Stretch();
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetPadding({5, 5, 10, 0});
  UiNode& coins = row.CreateChild("Coins");
  coins.Transform().sizeDelta = {100.0f, 50.0f};
  auto& padder =
      engine.scene().CreateGameObject("Counters").AddComponent<SafeAreaLayoutGroupPadder>(row.Ref());
  padder.SetLayoutGroup(group);
  padder._paddingMode = PaddingMode::Left | PaddingMode::Top;
  Frame();

  // Left is 5 + 40 / 2 = 25 and top is 10 + 132 / 2 = 76; right and bottom are not in the mode and
  // keep 5 and 0. The child's upper edge is then 960 - 76 = 884.
  EXPECT_EQ(group.Padding(), (UiRectOffset{25, 5, 76, 0}));
  EXPECT_EQ(coins.CanvasRect(), (UiRect{{25, 834}, {125, 884}})) << "upper-left placement inside the padding";
}

TEST_F(SafeAreaComponentsTest, PadderWithoutAGroupSaysSoAndChangesNothing) {
  Notch(0, 0, 0, 132);
  UiNode& row = frontHud().CreateChild("Counters");
  auto& padder =
      engine.scene().CreateGameObject("Counters").AddComponent<SafeAreaLayoutGroupPadder>(row.Ref());
  padder._paddingMode = kAllEdges;
  // Created before the tick so that it catches the error logged there; comparing the whole list
  // also rules out a second error.
  LogCapture log;
  Frame();
  EXPECT_EQ(
      log.Messages(LogLevel::Error),
      std::vector<std::string>{
          "[SafeAreaLayoutGroupPadder]-This padder doesn't actually have a layout group to make use of! You "
          "should attach a group or delete this component."});
}

TEST_F(SafeAreaComponentsTest, AComponentWhoseNodeIsGoneReportsItAndSkips) {
  Notch(0, 0, 0, 132);
  UiNode& node = frontHud().CreateChild("Header");
  auto& bounder =
      engine.scene().CreateGameObject("Header").AddComponent<SafeAreaRectTransformBounder>(node.Ref());
  bounder._paddingMode = kAllEdges;
  // The node is destroyed and flushed before the first tick, so the component finds its reference
  // empty when it starts. `node` must not be used after this.
  node.Destroy();
  canvas().FlushDestroyed();
  LogCapture log;
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Header: the safe-area component has no UI node"));
}

}  // namespace
}  // namespace burrow
