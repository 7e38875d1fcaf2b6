/*
 * Checks which node a pointer hits and which button then receives the press or click. The fixture
 * stacks two buttons on the same spot in different layers, and their listeners record names in two
 * vectors that the tests compare. Cases alter the front button and tap the centre, so the recorded
 * name tells whether the tap was taken, swallowed or passed to the button behind. Later tests
 * cover order within a layer, press and release pairing, masks, and listeners that change or
 * outlive their button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/text_label.hpp"
#include "support/case_name.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

using test::CentredChild;
using test::kScreen;

// The middle of a 1000 x 2000 canvas. Screen and reference are the same size, so one pixel is one
// canvas unit.
constexpr glm::vec2 kCentre{500.0f, 1000.0f};

// A HUD button in the rear layer and a window button in the windows layer, both over the centre.
class ButtonHitTest : public ::testing::Test {
 protected:
  // The image gives the node something to hit and the button reacts to it. The listeners own a
  // copy of the name, since a string_view could dangle by the time they run.
  Button& MakeButton(UiNode& parent, std::string_view name, glm::vec2 offset = {0, 0},
                     glm::vec2 size = {200, 200}) {
    UiNode& node = CentredChild(parent, name, offset, size);
    node.AddComponent<Image>("UI/button");
    Button& button = node.AddComponent<Button>();
    button.AddClickListener([this, name = std::string(name)] { clicks.push_back(name); });
    button.AddPointerDownListener([this, name = std::string(name)] { presses.push_back(name); });
    return button;
  }

  // The canvas comes first because the two buttons below are created inside it during member
  // initialisation.
  Canvas canvas{kScreen, kScreen};
  std::vector<std::string> clicks;
  std::vector<std::string> presses;
  Button& hud = MakeButton(*canvas.Layer(Canvas::kRearHudLayer), "hud");
  Button& window = MakeButton(*canvas.Layer(Canvas::kWindowsLayer), "window");
};

// The setup changes the front button's side only. An expected "hud" means the tap fell through,
// and an empty list with overUi set means it was swallowed.
struct CoverCase {
  const char* what;
  std::function<void(Button& front)> setUp;
  std::vector<std::string> expectedClicks;
  bool overUi;
};

void PrintTo(const CoverCase& c, std::ostream* out) {
  *out << c.what;
}

class ButtonCover : public ButtonHitTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ButtonCover, FrontLayerTakesTheTapUnlessItCannot) {
  GetParam().setUp(window);
  const UiPointerResult result = canvas.Tap(kCentre);
  EXPECT_EQ(clicks, GetParam().expectedClicks) << GetParam().what;
  EXPECT_EQ(result.overUi, GetParam().overUi);
  // The result must report a click exactly when a listener recorded one.
  EXPECT_EQ(result.clicked, !GetParam().expectedClicks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Layers, ButtonCover,
    ::testing::Values(
        CoverCase{"front layer wins", [](Button&) {}, {"window"}, true},
        CoverCase{"inactive node", [](Button& b) { b.Node().SetActive(false); }, {"hud"}, true},
        CoverCase{"inactive ancestor", [](Button& b) { b.Node().Parent()->SetActive(false); }, {"hud"}, true},
        CoverCase{"disabled button and image",
                  [](Button& b) {
                    // Both go off because an enabled image would still catch the tap by itself, as
                    // the plain image case shows.
                    b.SetEnabled(false);
                    b.Node().GetComponent<Image>()->SetEnabled(false);
                  },
                  {"hud"},
                  true},
        CoverCase{"non-interactable swallows the tap", [](Button& b) { b.SetInteractable(false); }, {}, true},
        CoverCase{"group forbids interaction",
                  [](Button& b) { b.Node().Parent()->AddComponent<CanvasGroup>().SetInteractable(false); },
                  {},
                  true},
        CoverCase{"invisible and not blocking",
                  [](Button& b) {
                    // Zero alpha alone does not let taps through, as the next case shows; clearing
                    // the raycast flag does.
                    auto& group = b.Node().AddComponent<CanvasGroup>(0.0f);
                    group.SetBlocksRaycasts(false);
                  },
                  {"hud"},
                  true},
        CoverCase{"invisible but still blocking",
                  [](Button& b) { b.Node().AddComponent<CanvasGroup>(0.0f); },
                  {"window"},
                  true},
        CoverCase{"being destroyed", [](Button& b) { b.Node().Destroy(); }, {"hud"}, true},
        CoverCase{"moved away",
                  [](Button& b) {
                    // The button is 200 wide, so its rectangle now runs from 700 to 900 and misses
                    // the tap at 500.
                    b.Node().Transform().anchoredPosition = {300, 0};
                  },
                  {"hud"},
                  true},
        CoverCase{"plain image in front blocks",
                  [](Button& b) {
                    // Added after the window button and therefore drawn in front of it. It has no
                    // button on itself or above it, so the tap stops here without a click.
                    CentredChild(*b.Node().Parent(), "blocker", {0, 0}, {50, 50}).AddComponent<Image>();
                  },
                  {},
                  true},
        CoverCase{
            "image that lets taps through",
            [](Button& b) {
              auto& image = CentredChild(*b.Node().Parent(), "glow", {0, 0}, {50, 50}).AddComponent<Image>();
              image.SetRaycastTarget(false);
            },
            {"window"},
            true}),
    test::NameFromWhat());

TEST_F(ButtonHitTest, NothingUnderThePointerIsNotOverUi) {
  window.Node().SetActive(false);
  // The HUD button covers (400, 900) to (600, 1100), well away from this point. The layers span
  // the whole canvas but carry nothing to hit, so they do not count as UI.
  const UiPointerResult result = canvas.Tap({20.0f, 20.0f});
  EXPECT_FALSE(result.overUi);
  EXPECT_EQ(result.target, nullptr);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonHitTest, SiblingsAndChildrenInFrontWinWithinALayer) {
  UiNode& windows = *canvas.Layer(Canvas::kWindowsLayer);
  MakeButton(windows, "later sibling");
  canvas.Tap(kCentre);
  // Child 0 is "window" and child 1 is "later sibling". A child is drawn after its parent and so
  // wins over it.
  MakeButton(canvas.Layer(Canvas::kWindowsLayer)->Child(1), "child of later");
  canvas.Tap(kCentre);
  // The nested button moves back along with its parent, which leaves "window" in front.
  windows.Child(1).SetAsFirstSibling();  // now drawn behind "window"
  canvas.Tap(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"later sibling", "child of later", "window"}));
}

TEST_F(ButtonHitTest, TapOnLabelGoesToItsButton) {
  UiNode& label = CentredChild(window.Node(), "label", {0, 0}, {100, 40});
  label.AddComponent<TextLabel>("Buy").SetRaycastTarget(true);
  const UiPointerResult result = canvas.Tap(kCentre);
  // The target is the node that was hit, while the button is found by climbing to its ancestors.
  EXPECT_EQ(result.target, &label);
  EXPECT_EQ(result.button, &window);
  EXPECT_EQ(clicks, std::vector<std::string>{"window"});
}

TEST_F(ButtonHitTest, PointerDownOnPressClickOnReleaseOverTheSameButton) {
  EXPECT_TRUE(canvas.PointerDown(kCentre).overUi);
  EXPECT_TRUE(canvas.IsPointerDown());
  EXPECT_EQ(presses, std::vector<std::string>{"window"});
  EXPECT_TRUE(clicks.empty());
  // 60 units to the right is inside the half width of 100.
  canvas.PointerMove(kCentre + glm::vec2(60.0f, 0.0f));  // still over it: no scroll to take over
  EXPECT_TRUE(canvas.PointerUp(kCentre + glm::vec2(60.0f, 0.0f)).clicked);
  EXPECT_EQ(clicks, std::vector<std::string>{"window"});
  EXPECT_FALSE(canvas.IsPointerDown());

  // Pressed on the button, released off it: no click.
  canvas.PointerDown(kCentre);
  EXPECT_FALSE(canvas.PointerUp({20.0f, 20.0f}).clicked);
  // Pressed off it, released on it: no click either.
  canvas.PointerDown({20.0f, 20.0f});
  EXPECT_FALSE(canvas.PointerUp(kCentre).clicked);
  // A release without a press does nothing.
  EXPECT_FALSE(canvas.PointerUp(kCentre).overUi);
  // Just the first of the three presses ended in a click. Two of them landed on the button; the
  // one at (20, 20) hit nothing.
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(presses.size(), 2u);

  // A greyed-out button still feels the press but never clicks.
  window.SetInteractable(false);
  canvas.Tap(kCentre);
  EXPECT_EQ(presses.size(), 3u);
  EXPECT_EQ(clicks.size(), 1u);
  // Calling Click directly is refused as well, so the check does not depend on the pointer path.
  EXPECT_FALSE(window.Click());
}

TEST_F(ButtonHitTest, MaskClipsWhatLiesOutsideIt) {
  // Centred on (500, 1400) at 200 x 200, the viewport covers (400, 1300) to (600, 1500), which is
  // the clip rectangle expected below.
  UiNode& viewport = CentredChild(*canvas.Layer(Canvas::kWindowsLayer), "viewport", {0, 400}, {200, 200});
  viewport.AddComponent<RectMask2D>();
  MakeButton(viewport, "clipped", {0, -400});  // over the centre, but outside the viewport
  // The clipped button would be in front here, but the mask removes it from the hit test and the
  // window gets the tap.
  canvas.Tap(kCentre);
  canvas.Tap(kCentre + glm::vec2(0, 400));  // inside the viewport, nothing there
  EXPECT_EQ(clicks, std::vector<std::string>{"window"});
  std::optional<UiRect> clip;
  // Visit still reports the masked node and hands over its clip rectangle, leaving the cutting to
  // whoever draws it.
  canvas.Visit([&clip](const UiNode& node, const UiVisual& visual) {
    if (node.Name() == "clipped") clip = visual.clip;
  });
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(*clip, (UiRect{{400, 1300}, {600, 1500}}));
}

TEST_F(ButtonHitTest, ClickMayCloseItsOwnWindowAndEditListeners) {
  UiNode& windowNode = window.Node();
  const UiRef ref = windowNode.Ref();
  int later = 0;
  UiListenerId laterId = 0;
  // Drops the fixture's recording listener, so a click on the window no longer adds to clicks.
  window.RemoveAllListeners();
  // laterId is captured by reference because the id exists only after the second listener is
  // added. Destroy merely marks the node, so the button stays usable for the rest of this
  // callback.
  window.AddClickListener([&] {
    windowNode.Destroy();
    window.RemoveClickListener(laterId);        // removed during the click: not called
    window.AddClickListener([&] { ++later; });  // added during the click: next time
  });
  laterId = window.AddClickListener([&] { ++later; });
  EXPECT_TRUE(canvas.Tap(kCentre).clicked);
  EXPECT_EQ(later, 0);
  // The closing listener and the one it added; the removed one is gone.
  EXPECT_EQ(window.ClickListenerCount(), 2u);

  canvas.Tap(kCentre);  // the closing window no longer takes taps
  EXPECT_EQ(clicks, std::vector<std::string>{"hud"});
  canvas.FlushDestroyed();
  // The reference reads as empty once the flush has freed the node.
  EXPECT_FALSE(ref);
}

TEST_F(ButtonHitTest, SubscriptionsRemoveTheirListener) {
  int calls = 0;
  {
    UiSubscription subscription = window.SubscribeClick([&calls] { ++calls; });
    // The fixture's own recording listener plus this subscription.
    EXPECT_EQ(window.ClickListenerCount(), 2u);
    // Moving hands over the duty to unsubscribe, so the listener is removed once, when the new
    // owner leaves the scope.
    UiSubscription moved = std::move(subscription);
    window.Click();
  }
  EXPECT_EQ(window.ClickListenerCount(), 1u);
  window.Click();
  EXPECT_EQ(calls, 1);

  EXPECT_EQ(window.AddClickListener({}), 0u) << "an empty listener is refused";

  // Outliving the button is safe.
  UiSubscription orphan = window.SubscribePointerDown([] {});
  // The fixture's press listener plus the orphan.
  EXPECT_EQ(window.PointerDownListenerCount(), 2u);
  window.Node().Destroy();
  canvas.FlushDestroyed();
  // The button is already freed, so Reset must notice that and just clear its id to 0, the value
  // that stands for no listener.
  orphan.Reset();
  EXPECT_EQ(orphan.Id(), 0u);
}

TEST_F(ButtonHitTest, TapNodeTapsLikeAFinger) {
  EXPECT_TRUE(canvas.TapNode(window.Node()).clicked);
  // The HUD button is covered by the window: the finger lands on the window.
  EXPECT_EQ(canvas.TapNode(hud.Node()).button, &window);
  window.Node().SetActive(false);
  // With the window hidden, the same tap reaches the HUD button.
  EXPECT_TRUE(canvas.TapNode(hud.Node()).clicked);
  EXPECT_EQ(clicks, (std::vector<std::string>{"window", "window", "hud"}));
}

}  // namespace
}  // namespace burrow
