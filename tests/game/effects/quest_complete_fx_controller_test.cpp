/*
 * Presents and dismisses the quest-completed banner and checks where it ends up each time. Present
 * raises the banner to its base position while it fades in and punches the icon; Dismiss shrinks
 * it, puts the starting state back and only then calls the callback. The tests share
 * ExpectStartingState, which describes the hidden banner waiting for its next presentation.
 */
#include "game/effects/quest_complete_fx_controller.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"

namespace burrow {
namespace {

// The quest-completed window's banner, placed 300 units above its window's centre.
class QuestCompleteFxControllerTest : public test::EffectsFixture {
 protected:
  QuestCompleteFxControllerTest() {
    banner = &frontHud().CreateChild("Banner");
    banner->Transform().anchoredPosition = kBase;
    banner->AddComponent<CanvasGroup>();
    icon = &banner->CreateChild("Icon");
    GameObject& go = engine.scene().CreateGameObject("QuestCompleteWindow");
    fx = &go.AddComponent<QuestCompleteFxController>();
    fx->_fadingGroup = banner->Ref();
    fx->_icon = icon->Ref();
  }

  void ExpectStartingState(const char* when) const {
    EXPECT_EQ(banner->GetComponent<CanvasGroup>()->Alpha(), 0.0f) << when;
    // The scale at rest is 1, not 0: the alpha alone hides the banner.
    EXPECT_EQ(banner->Transform().localScale, glm::vec3(1.0f)) << when;
    // The banner waits 100 units below its place, at y 200 for a base of 300.
    EXPECT_EQ(banner->Transform().anchoredPosition, kBase - glm::vec2(0.0f, 100.0f)) << when;
    EXPECT_EQ(icon->Transform().localScale, glm::vec3(1.0f)) << when;
  }

  static constexpr glm::vec2 kBase{0.0f, 300.0f};
  UiNode* banner = nullptr;
  UiNode* icon = nullptr;
  QuestCompleteFxController* fx = nullptr;
};

TEST_F(QuestCompleteFxControllerTest, PresentRisesIntoPlaceAndPunchesTheIcon) {
  fx->Present();
  EXPECT_EQ(fx->BasePosition(), kBase) << "read where the banner sat before anything moved it";
  Advance(0.2f);
  EXPECT_GT(icon->Transform().localScale.x, 1.0f) << "the icon punches from 0.1 s";
  Advance(0.3f);
  EXPECT_EQ(banner->Transform().anchoredPosition, kBase);
  EXPECT_EQ(banner->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
  // 0.6 s after Present, when the icon's punch is over too.
  Advance(0.1f);
  EXPECT_FLOAT_EQ(icon->Transform().localScale.x, 1.0f) << "the punch springs back exactly";
}

TEST_F(QuestCompleteFxControllerTest, DismissShrinksAwayThenResetsBeforeTheCallback) {
  fx->Present();
  Advance(0.5f);
  int calls = 0;
  fx->Dismiss([&] {
    ++calls;
    // Checked inside the callback, because a window may present again from there and needs the
    // reset to be complete.
    ExpectStartingState("already reset when the callback runs");
  });
  Advance(0.3f);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(banner->Transform().localScale.x, 0.7f) << "shrinking";
  // 3 frames complete the 0.35 s dismissal and one more is to spare.
  Advance(0.05f + kFrame);
  EXPECT_EQ(calls, 1);
  ExpectStartingState("after the dismissal");
  fx->Present();
  Advance(0.5f);
  EXPECT_EQ(banner->Transform().anchoredPosition, kBase) << "ready for the next presentation";
}

TEST_F(QuestCompleteFxControllerTest, DismissWithoutACallbackAndWithoutPresentingIsHarmless) {
  fx->Dismiss();
  Advance(0.35f);
  // The position check shows that the base is known even though Present never ran.
  ExpectStartingState("after a bare dismissal");
}

}  // namespace
}  // namespace burrow
