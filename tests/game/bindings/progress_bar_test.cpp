/*
 * Drives three kinds of progress bar inside a real engine: one that slides the edge of a fill
 * node, one that animates the fill of a ring, and one that sets the ring without animation. The
 * tests wrap the fixture's observable in a ProgressBarViewModel, hand it to a view, change the
 * observable, and for the animated kinds step frames by hand. What is checked is mostly the
 * resulting node or image, so the path from value to view model to view to screen is covered as a
 * whole. Size, target rect or image, and duration have to be set before the view model arrives,
 * because Setup already draws the first value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/instant_radial_progress_bar_view.hpp"
#include "game/bindings/progress_bar_view.hpp"
#include "game/bindings/radial_progress_bar_view.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

// Quarter-second frames: a half-second slide is half done after one of them.
constexpr float kStep = 0.25f;

class ProgressBarTest : public ::testing::Test {
 protected:
  void Tick() { engine.Tick(kStep); }

  // Declared first: models outlive the views bound to them, as the level's models do.
  ObservableValue<float> progress{0.25f};
  // The members below are built from this engine, so it must stay above them. It also goes before
  // progress on destruction, which lets the views unsubscribe from a live observable.
  Engine engine;
  SceneCanvas& hud = engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>();
  GameObject& bar = engine.scene().CreateGameObject("Bar");
  UiElement& element = bar.AddComponent<UiElement>(*hud.canvas().Layer(Canvas::kFrontHudLayer), "Bar");
};

class HorizontalBarTest : public ProgressBarTest {
 protected:
  // With a stretched fill in a track 200 wide, the inset is 200 * (1 - value): 0.25 gives 150 and
  // 0.75 gives 50. A duration of 0.5 makes a slide last exactly two steps.
  void SetUp() override {
    element.Node()->Transform().sizeDelta = {200.0f, 20.0f};
    fill.Transform().Stretch();
    view.SetProgressRect(fill);
    view.SetTweenDuration(0.5f);
  }
  // How far the fill's right end is pulled in from the track's right end.
  float RightInset() const { return -fill.Transform().OffsetMax().x; }

  UiNode& fill = element.Node()->CreateChild("Fill");
  ProgressBarView& view = bar.AddComponent<ProgressBarView>();
};

TEST_F(HorizontalBarTest, ShowsTheFirstValueAtOnceAndSlidesToLaterOnes) {
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  EXPECT_FLOAT_EQ(RightInset(), 150.0f);
  EXPECT_FLOAT_EQ(fill.Size().x, 50.0f);

  progress.Setup(0.75f);
  EXPECT_FLOAT_EQ(RightInset(), 150.0f) << "the slide starts with the next frame";
  // The slide runs from 0.25 to 0.75, so its middle is 0.5 and the inset is 100.
  Tick();
  EXPECT_NEAR(RightInset(), 100.0f, 1e-3f) << "half way (in-out sine is half way at half time)";
  Tick();
  EXPECT_FLOAT_EQ(RightInset(), 50.0f);
  EXPECT_FLOAT_EQ(view.CurrentProgressValue(), 0.75f);
}

TEST_F(HorizontalBarTest, SlidesWhileTheGameIsPausedAndClampsToTheTrack) {
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  // A time scale of zero stops scaled time, so the bar can reach its ends below only if the slide
  // runs on unscaled time.
  engine.time().setTimeScale(0.0f);
  progress.Setup(1.5f);
  Tick();
  Tick();
  EXPECT_FLOAT_EQ(RightInset(), 0.0f) << "full, not beyond";
  progress.Setup(-1.0f);
  Tick();
  Tick();
  EXPECT_FLOAT_EQ(RightInset(), 200.0f) << "empty, not beyond";
}

TEST_F(HorizontalBarTest, AfterBeingHiddenTheNextValueIsShownAtOnce) {
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  progress.Setup(0.75f);
  Tick();
  // Hiding comes half way through the slide to 0.75. The -1 lies outside the bar's range and
  // stands for nothing shown, which is why the next value has no start to slide from.
  bar.SetActive(false);
  EXPECT_FLOAT_EQ(view.CurrentProgressValue(), -1.0f);
  progress.Setup(0.5f);
  Tick();
  bar.SetActive(true);
  EXPECT_FLOAT_EQ(RightInset(), 100.0f);
  Tick();
  EXPECT_FLOAT_EQ(RightInset(), 100.0f) << "the interrupted slide is gone for good";
}

TEST_F(HorizontalBarTest, ItsEffectPlaysOnlyWhileTheBarSlides) {
  GameObject& sparks = engine.scene().CreateGameObject("Sparks", &bar.transform());
  ParticleEffect::Settings settings;
  // With awake playback off, emission seen later can come only from the view.
  settings.playOnAwake = false;
  auto& particle = sparks.AddComponent<ParticleEffect>(settings);
  view.SetProgressParticle(&particle);
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  EXPECT_FALSE(particle.isEmitting()) << "showing a value at once plays nothing";
  progress.Setup(0.5f);
  // The effect starts inside the value change itself, one frame before the fill begins to move.
  EXPECT_TRUE(particle.isEmitting());
  Tick();
  Tick();
  EXPECT_FALSE(particle.isEmitting());
}

TEST_F(HorizontalBarTest, ABarDestroyedWhileSlidingStopsCleanly) {
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  progress.Setup(0.75f);
  Tick();
  engine.scene().Destroy(bar);
  Tick();
  Tick();  // the slide would write into the freed view and node (ASan sees it)
  Tick();
  // The view owns its view model, so the subscription to the observable has to end with the bar.
  EXPECT_EQ(progress.Count(), 0u);
}

class RadialBarTest : public ProgressBarTest {
 protected:
  // A maximum of 0.5 maps full progress to half a ring: 0.8 * 0.5 = 0.4.
  void SetUp() override {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    view.SetProgressImage(image);
    view.SetMaxProgress(0.5f);
    view.SetTweenDuration(0.5f);
  }
  Image& image = element.Node()->AddComponent<Image>();
  RadialProgressBarView& view = bar.AddComponent<RadialProgressBarView>();
};

TEST_F(RadialBarTest, FillsUpToItsShareOfTheFullRing) {
  progress.Setup(0.8f);
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f) << "set-up shows an empty ring first";
  Tick();
  Tick();
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);
}

TEST_F(RadialBarTest, GoingDownEmptiesFirstAndThenFillsUpToTheNewValue) {
  progress.Setup(0.8f);
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  Tick();
  Tick();
  progress.Setup(0.3f);
  // The drop to empty happens within the value change, with no frame between. From there the ring
  // climbs to 0.3 * 0.5 = 0.15.
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
  Tick();
  EXPECT_GT(image.FillAmount(), 0.0f);
  EXPECT_LT(image.FillAmount(), 0.15f);
  Tick();
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.15f);
}

TEST_F(RadialBarTest, AHiddenOrUnsetRingIgnoresValues) {
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  Tick();
  Tick();
  // Asserted, since the rest of the test compares against this start: 0.25 * 0.5 = 0.125.
  ASSERT_FLOAT_EQ(image.FillAmount(), 0.125f);
  bar.SetActive(false);
  progress.Setup(1.0f);
  Tick();
  Tick();
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.125f);

  bar.SetActive(true);  // enabling shows the current value again, animated
  Tick();
  Tick();
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
  // A maximum of zero counts as unset, so the new value is ignored. Were it applied, 0.1 * 0 would
  // empty the ring instead of leaving it at 0.5.
  view.SetMaxProgress(0.0f);
  progress.Setup(0.1f);
  Tick();
  Tick();
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
}

TEST_F(ProgressBarTest, AnInstantRingFollowsEveryValueAtOnce) {
  Image& image = element.Node()->AddComponent<Image>();
  auto& view = bar.AddComponent<InstantRadialProgressBarView>();
  view.SetProgressImage(image);
  view.Setup(std::make_unique<ProgressBarViewModel>(progress));
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
  progress.Setup(0.6f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.6f);
}

}  // namespace
}  // namespace burrow
