/*
 * Drives a resource bubble through whole frames and checks its timing, its amount text and its
 * icon. The fixture builds the object and places it on the rear HUD; a test then calls Show, which
 * gives the view its model and starts the clock, and steps frames until the moment it wants to
 * look at. The widget helpers read through refs that the EffectUiRoot builder fills in, so they
 * are used only after Show.
 */
#include "game/effects/burst_detail_view.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "game/bindings/number_culture.hpp"

namespace burrow {
namespace {

// A resource bubble built as its prefab builds it: a fading group holding the icon (in its wrapper)
// and the quantity label.
class BurstDetailViewTest : public test::EffectsFixture {
 protected:
  BurstDetailViewTest() {
    Assets::Get(engine).RegisterSprite("Icons/Scrap");
    GameObject& go = engine.scene().CreateGameObject("BurstDetail");
    // The view is added after EffectUiRoot, so the builder captures the object and looks the view
    // up when it runs.
    GameObject* object = &go;
    go.AddComponent<EffectUiRoot>([object](UiNode& root) {
      auto* view = object->GetComponent<BurstDetailView>();
      UiNode& group = root.CreateChild("Group");
      group.AddComponent<CanvasGroup>();
      UiNode& wrapper = group.CreateChild("IconWrapper");
      wrapper.CreateChild("Icon").AddComponent<Image>("Icons/Placeholder");
      group.CreateChild("Quantity").AddComponent<TextLabel>();
      view->_fadingGroup = group.Ref();
      view->_iconWrapper = wrapper.Ref();
      // The indexes follow creation order: the icon is the wrapper's first child, the label the
      // group's second, after the wrapper.
      view->_icon = wrapper.Child(0).Ref();
      view->_quantityLabel = group.Child(1).Ref();
    });
    view = &go.AddComponent<BurstDetailView>();
    view->Place(rearHud(), {0.0f, 200.0f});
    // Turns false once the object is destroyed, which the raw view pointer cannot tell.
    self = Ref<GameObject>(&go);
  }
  // The culture is set through a static call and would outlast this test, so the dotted format
  // must not leak into the next one.
  ~BurstDetailViewTest() override { NumberCulture::SetCurrent(NumberCulture::Invariant()); }

  void Show(int64_t quantity, bool showIcon, float delay) {
    view->Setup(std::make_unique<BurstDetailViewModel>("Icons/Scrap", quantity, showIcon, delay));
  }
  UiNode& Group() const { return *view->_fadingGroup.Get(); }
  float Scale() const { return Group().Transform().localScale.x; }
  const std::string& Quantity() const {
    return view->_quantityLabel.Get()->GetComponent<TextLabel>()->Text();
  }
  const std::string& Sprite() const { return view->_icon.Get()->GetComponent<Image>()->Sprite(); }

  BurstDetailView* view = nullptr;
  Ref<GameObject> self;
};

TEST_F(BurstDetailViewTest, ADelayedBubbleStaysInvisibleUntilItsDelayAndGoesAfterOneSecondMore) {
  Show(40, true, 0.8f);
  // 0.8 s is 48 frames, so this stops after the 47th.
  RunUntil(0.8f - kFrame);
  EXPECT_EQ(Scale(), 0.0f) << "invisible for the whole delay";
  EXPECT_EQ(Group().Transform().anchoredPosition.y, 0.0f) << "and not yet rising";
  RunUntil(0.8f);
  EXPECT_NEAR(Scale(), 0.0f, 1e-4f) << "still nothing at 0.8 s";
  Frame();
  EXPECT_GT(Scale(), 0.0f) << "pops in right after it";
  RunUntil(1.4f);
  EXPECT_EQ(Group().GetComponent<CanvasGroup>()->Alpha(), 1.0f) << "fades only from delay + 0.6 s";
  RunUntil(1.8f - kFrame);
  ASSERT_TRUE(self) << "alive a frame before 1.8 s";
  // The last frame of the rise is still to come, hence the tolerance of 2.
  EXPECT_NEAR(Group().Transform().anchoredPosition.y, 100.0f, 2.0f) << "risen by 100";
  Frame();
  EXPECT_FALSE(self) << "destroyed 1.8 s after set-up";
}

TEST_F(BurstDetailViewTest, ShowsTheAmountWithGroupSeparatorsAndTheIconOnceLoaded) {
  Show(1234567, true, 0.0f);
  EXPECT_EQ(Quantity(), "1,234,567");
  EXPECT_EQ(Sprite(), "Icons/Placeholder") << "the current picture stays until the load completes";
  Frame();
  EXPECT_EQ(Sprite(), "Icons/Scrap");
  EXPECT_TRUE(view->_iconWrapper.Get()->ActiveSelf());
}

TEST_F(BurstDetailViewTest, FollowsTheCultureAndHidesTheIconWhenAsked) {
  // The first argument separates the groups, so 12345 becomes 12.345.
  NumberCulture::SetCurrent(NumberCulture(".", ","));
  Show(12345, false, 0.0f);
  EXPECT_EQ(Quantity(), "12.345");
  EXPECT_FALSE(view->_iconWrapper.Get()->ActiveSelf());
}

}  // namespace
}  // namespace burrow
