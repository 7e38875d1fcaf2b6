/*
 * Follows resource icons from their burst at the origin to the counter on the front HUD, and the
 * scale pulse they set off there. Fly creates one icon with fixed timings, so it lands at its
 * delay plus 0.4 s plus 0.3 s, and CounterPulse then animates the counter node itself. Since icons
 * share that counter, the later tests check that a new pulse replaces the running one and that the
 * scale still returns to 1.
 */
#include "game/effects/item_hud_view.hpp"

#include <memory>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "effects_fixture.hpp"
#include "game/effects/counter_pulse.hpp"

namespace burrow {
namespace {

// Flying resource icons over the front HUD and the counter they land on.
class ItemHUDViewTest : public test::EffectsFixture {
 protected:
  ItemHUDViewTest() {
    Assets::Get(engine).RegisterSprite("Icons/Goo");
    counter = &frontHud().CreateChild("GooCounter");
    counter->Transform().anchoredPosition = kCounter;
  }

  // The returned view destroys itself on landing, so a test that runs past that point must hold a
  // Ref to the object.
  ItemHUDView& Fly(float delay) {
    GameObject& go = engine.scene().CreateGameObject("ItemHUD");
    GameObject* object = &go;
    go.AddComponent<EffectUiRoot>([object](UiNode& root) {
      object->GetComponent<ItemHUDView>()->_icon =
          root.CreateChild("Icon").AddComponent<Image>().Node().Ref();
    });
    auto& view = go.AddComponent<ItemHUDView>();
    // Radius and durations are set before Setup, which starts the flight with them.
    view.spawnRadiusRange = 50.0f;
    view.presentDuration = 0.4f;
    view.dismissDuration = 0.3f;
    view.Place(frontHud());
    view.Setup(std::make_unique<ItemHUDViewModel>("Icons/Goo", kOrigin, kCounter, counter->Ref(), delay));
    return view;
  }
  float CounterScale() const { return counter->Transform().localScale.x; }

  static constexpr glm::vec2 kOrigin{0.0f, -200.0f};
  static constexpr glm::vec2 kCounter{200.0f, 400.0f};
  UiNode* counter = nullptr;
};

TEST_F(ItemHUDViewTest, IconBurstsOutFliesToItsCounterAndThePulseFollows) {
  ItemHUDView& view = Fly(0.1f);
  const Ref<GameObject> self(&view.gameObject());
  UiNode& icon = *view._icon.Get();
  EXPECT_EQ(icon.Transform().anchoredPosition, kOrigin);
  EXPECT_EQ(icon.Transform().localScale.x, 0.0f);
  RunUntil(0.1f - kFrame);
  EXPECT_EQ(icon.Transform().localScale.x, 0.0f) << "waits out its delay";
  // The delay of 0.1 s and the 0.4 s of presenting are over, and the flight to the counter is
  // about to start.
  RunUntil(0.5f);
  EXPECT_EQ(icon.GetComponent<Image>()->Sprite(), "Icons/Goo");
  EXPECT_LE(glm::distance(icon.Transform().anchoredPosition, kOrigin), 50.0f + 1e-3f)
      << "hangs somewhere within the spawn radius";
  EXPECT_FALSE(CounterScale() > 1.0f) << "no pulse before it lands";
  RunUntil(0.8f - kFrame);
  ASSERT_TRUE(self);
  // The way from origin to counter is about 632 units (200 across, 600 up), so being within 150
  // means most of it is done.
  EXPECT_LT(glm::distance(icon.Transform().anchoredPosition, kCounter), 150.0f) << "arriving at the counter";
  RunUntil(0.8f + kFrame);
  EXPECT_FALSE(self) << "gone once it landed";
  // The pulse may have started without having enlarged the counter yet, so a running sequence is
  // accepted as well.
  EXPECT_TRUE(CounterScale() > 1.0f || CounterPulse::Running(*counter).IsActive());
  Advance(0.35f);
  EXPECT_FLOAT_EQ(CounterScale(), 1.0f) << "the counter settles back";
}

TEST_F(ItemHUDViewTest, ANewPulseKillsTheRunningOneAndTheCounterStillSettles) {
  const Sequence first = CounterPulse::Play(*counter);
  Advance(0.1f);
  const float swollen = CounterScale();
  ASSERT_GT(swollen, 1.0f);
  const Sequence second = CounterPulse::Play(*counter);
  EXPECT_FALSE(first.IsActive()) << "the running pulse is killed";
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(CounterPulse::Running(*counter), second);
  Frame();
  // A restart from scale 1 would show up here as a drop.
  EXPECT_GE(CounterScale(), swollen) << "grows on from where the first had got to";
  Advance(0.325f);
  EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(ItemHUDViewTest, IconsLandingInARunPulseTheirCounterOnceAtATime) {
  Fly(0.0f);
  Fly(0.05f);
  // The icons land at 0.7 s and 0.75 s; this looks between the two landings, and the 0.77 s below
  // just after the second.
  RunUntil(0.72f);
  const Sequence firstPulse = CounterPulse::Running(*counter);
  ASSERT_TRUE(firstPulse.IsActive()) << "the first icon landed";
  RunUntil(0.77f);
  EXPECT_FALSE(firstPulse.IsActive()) << "the second landing took the counter over";
  EXPECT_TRUE(CounterPulse::Running(*counter).IsActive());
  Advance(0.35f);
  EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
}

}  // namespace
}  // namespace burrow
