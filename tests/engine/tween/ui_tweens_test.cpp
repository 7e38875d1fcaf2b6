/*
 * Checks the helpers that tween a UI node and its components by running them on a small canvas and
 * reading the widgets back. A parameterised case supplies a start function and an end check; the
 * shared test body places the node, starts the tween, ticks the engine past its duration and then
 * runs the check. Separate tests cover the lifetime rules: a tween dies with a freed node, keeps
 * running on one that is only marked for destruction, and is never created without an engine.
 * Freeing takes two steps, Destroy to mark and FlushDestroyed to release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/log_capture.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "support/case_name.hpp"
#include "tween_fixture.hpp"

namespace burrow {
namespace {

using test::kStep;

// Plain references into the fixture's node, valid only while its canvas keeps that node alive.
struct Widgets {
  UiNode& node;
  Image& image;
  TextLabel& label;
  CanvasGroup& group;
};

// One helper: how to start it and what its end looks like.
struct UiTweenCase {
  std::string what;
  std::function<Tween(Widgets&)> start;
  std::function<void(const Widgets&)> expectEnd;
};

// WithParamInterface is used instead of TestWithParam because the tween fixture already brings the
// test base class. The TEST_F tests below share this fixture but have no parameter, so they must
// not call GetParam.
class UiTweensTest : public test::TweenTest, public ::testing::WithParamInterface<UiTweenCase> {
 protected:
  // Advances in whole steps until the summed time reaches the request, so the last tick may
  // overshoot it by part of a step.
  void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) engine.Tick(kStep);
  }

  // Declaration order matters: the node is created in the canvas, and the widgets are components
  // added to the node.
  Canvas canvas;
  UiNode& node = canvas.Root().CreateChild("Badge");
  Widgets widgets{node, node.AddComponent<Image>(), node.AddComponent<TextLabel>(),
                  node.AddComponent<CanvasGroup>()};
};

TEST_P(UiTweensTest, ReachesItsEndValue) {
  // The start differs on both axes, so the single-axis cases can prove that the other coordinate
  // stays put: an x tween to 70 must end at (70, 20).
  node.Transform().anchoredPosition = {10.0f, 20.0f};
  Tween tween = GetParam().start(widgets);
  ASSERT_TRUE(tween.IsActive());
  // Twice the 0.5 s that the cases run for, so the tween has finished and its handle has gone
  // inactive.
  RunFor(1.0f);
  EXPECT_FALSE(tween.IsActive());
  GetParam().expectEnd(widgets);
}

const UiColor kRed{1.0f, 0.0f, 0.0f, 0.5f};

// The checks compare floats exactly, so a finished tween must land on its end value and not on a
// rounded interpolation near it.
INSTANTIATE_TEST_SUITE_P(
    Helpers, UiTweensTest,
    ::testing::Values(
        UiTweenCase{"anchored position",
                    [](Widgets& w) {
                      return DOAnchorPos(w.node, {100.0f, -50.0f}, 0.5f);
                    },
                    [](const Widgets& w) {
                      EXPECT_EQ(w.node.Transform().anchoredPosition, glm::vec2(100.0f, -50.0f));
                    }},
        UiTweenCase{"anchored x keeps y", [](Widgets& w) { return DOAnchorPosX(w.node, 70.0f, 0.5f); },
                    [](const Widgets& w) {
                      EXPECT_EQ(w.node.Transform().anchoredPosition, glm::vec2(70.0f, 20.0f));
                    }},
        UiTweenCase{"anchored y keeps x", [](Widgets& w) { return DOAnchorPosY(w.node, 70.0f, 0.5f); },
                    [](const Widgets& w) {
                      EXPECT_EQ(w.node.Transform().anchoredPosition, glm::vec2(10.0f, 70.0f));
                    }},
        UiTweenCase{"scale", [](Widgets& w) { return DOScale(w.node, 2.0f, 0.5f); },
                    [](const Widgets& w) { EXPECT_EQ(w.node.Transform().localScale, glm::vec3(2.0f)); }},
        UiTweenCase{"punch scale comes home",
                    [](Widgets& w) { return DOPunchScale(w.node, glm::vec3(0.3f), 0.5f); },
                    [](const Widgets& w) { EXPECT_EQ(w.node.Transform().localScale, glm::vec3(1.0f)); }},
        UiTweenCase{"punch position comes home",
                    [](Widgets& w) {
                      return DOPunchAnchorPos(w.node, {0.0f, 30.0f}, 0.5f);
                    },
                    [](const Widgets& w) {
                      EXPECT_EQ(w.node.Transform().anchoredPosition, glm::vec2(10.0f, 20.0f));
                    }},
        UiTweenCase{"jump lands on its end",
                    [](Widgets& w) {
                      // The target keeps y at 20, so the height gained by jumping must be gone
                      // again at the end.
                      return DOJumpAnchorPos(w.node, {200.0f, 20.0f}, 50.0f, 2, 0.5f);
                    },
                    [](const Widgets& w) {
                      EXPECT_EQ(w.node.Transform().anchoredPosition, glm::vec2(200.0f, 20.0f));
                    }},
        UiTweenCase{"group fade", [](Widgets& w) { return DOFade(w.group, 0.0f, 0.5f); },
                    [](const Widgets& w) { EXPECT_EQ(w.group.Alpha(), 0.0f); }},
        UiTweenCase{"image fade keeps the colour",
                    [](Widgets& w) {
                      w.image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
                      return DOFade(w.image, 0.25f, 0.5f);
                    },
                    [](const Widgets& w) { EXPECT_EQ(w.image.Color(), UiColor(0.2f, 0.4f, 0.6f, 0.25f)); }},
        UiTweenCase{"label fade", [](Widgets& w) { return DOFade(w.label, 0.0f, 0.5f); },
                    [](const Widgets& w) { EXPECT_EQ(w.label.Color().a, 0.0f); }},
        UiTweenCase{"image colour", [](Widgets& w) { return DOColor(w.image, kRed, 0.5f); },
                    [](const Widgets& w) { EXPECT_EQ(w.image.Color(), kRed); }},
        UiTweenCase{"label colour", [](Widgets& w) { return DOColor(w.label, kRed, 0.5f); },
                    [](const Widgets& w) { EXPECT_EQ(w.label.Color(), kRed); }},
        UiTweenCase{"fill amount",
                    [](Widgets& w) {
                      // Starting from empty makes 0.75 the tween's own doing.
                      w.image.SetFillAmount(0.0f);
                      return DOFillAmount(w.image, 0.75f, 0.5f);
                    },
                    [](const Widgets& w) { EXPECT_EQ(w.image.FillAmount(), 0.75f); }}),
    test::NameFromWhat{});

TEST_F(UiTweensTest, ATweenOfAFreedNodeDiesSilentlyWithoutTouchingIt) {
  UiNode& bar = canvas.Root().CreateChild("Bar");
  Image& fill = bar.AddComponent<Image>();
  fill.SetFillAmount(0.0f);
  int completes = 0;
  int kills = 0;
  // The tween lasts longer than the single tick below, so it is still under way when its node is
  // freed.
  Tween tween = DOFillAmount(fill, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  engine.Tick(kStep);
  EXPECT_GT(fill.FillAmount(), 0.0f);
  bar.Destroy();
  canvas.FlushDestroyed();
  EXPECT_FALSE(tween.IsActive()) << "the handle already reads the node's death";
  RunFor(1.0f);  // would write into the freed image if the tween survived (ASan sees it)
  EXPECT_EQ(completes, 0);
  // A death through the target is neither a completion nor a kill, so no callback runs.
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(UiTweensTest, ANodeMarkedForDestructionStillAnimatesUntilItIsFreed) {
  node.Destroy();
  Tween tween = DOScale(node, 3.0f, 0.25f);
  // One step is expected to cover the whole 0.25 s tween. No flush has happened yet, so reading
  // the node afterwards is still valid.
  engine.Tick(kStep);
  EXPECT_EQ(node.Transform().localScale, glm::vec3(3.0f));
  EXPECT_FALSE(tween.IsActive());
}

// Uses no fixture, so no engine exists and the helper has nowhere to register its tween.
TEST(UiTweensWithoutEngineTest, LogsAnErrorAndReturnsAnEmptyHandle) {
  LogCapture log;
  Canvas canvas;
  Tween tween = DOAnchorPos(canvas.Root().CreateChild("Lonely"), {1.0f, 1.0f}, 0.5f);
  EXPECT_FALSE(tween);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no engine is running"));
}

}  // namespace
}  // namespace burrow
