/*
 * Checks how feedback calls become visible effects: damage and experience bubbles on the rear HUD,
 * the level-up badge on the front HUD, the vignette tint and the camera shake. The fixture
 * registers the prefabs, a camera and the effect controllers, then wires them into one
 * PlayerFeedbackController. A text call takes a world position, and the tests compare the new
 * widget's place with that point projected through the camera into the layer. Failure cases cover
 * a point behind the camera, an unknown prefab address and an unset shake.
 */
#include "game/effects/player_feedback_controller.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "effects_fixture.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/billboard_anchor.hpp"
#include "game/effects/bubble_controller.hpp"
#include "game/effects/level_up_controller.hpp"

namespace burrow {
namespace {

// Builds a floating text's widgets for the effect T the prefab object carries.
template <typename T>
GameObject& FloatingTextPrefab(Scene& scene, const char* name) {
  GameObject& go = scene.CreateGameObject(name);
  GameObject* object = &go;
  // T is added only after this component, so the builder fetches it when it runs instead of
  // capturing it here.
  go.AddComponent<EffectUiRoot>([object](UiNode& root) {
    auto* effect = object->GetComponent<T>();
    UiNode& group = root.CreateChild("Group");
    group.AddComponent<CanvasGroup>();
    UiNode& wrapper = group.CreateChild("Wrapper");
    wrapper.CreateChild("Label").AddComponent<TextLabel>();
    effect->_fadingGroup = group.Ref();
    effect->_wrapper = wrapper.Ref();
    effect->_label = wrapper.Child(0).Ref();
  });
  go.AddComponent<T>();
  return go;
}

// The HUD over a camera looking down at the hero from behind and above, with the feedback's pieces.
class PlayerFeedbackControllerTest : public test::EffectsFixture {
 protected:
  PlayerFeedbackControllerTest() {
    Assets& assets = Assets::Get(engine);
    // The return type is spelled out because a lambda would otherwise deduce a plain GameObject
    // and return a copy instead of the scene's object.
    assets.RegisterPrefab("UI/Bubble", [](Scene& scene) -> GameObject& {
      return FloatingTextPrefab<BubbleController>(scene, "Bubble");
    });
    assets.RegisterPrefab("UI/LevelUpBadge", [](Scene& scene) -> GameObject& {
      return FloatingTextPrefab<LevelUpController>(scene, "LevelUpBadge");
    });
    GameObject& cameraObject = engine.scene().CreateGameObject("Camera");
    cameraObject.transform().setPosition({0.0f, 10.0f, -10.0f});
    // From 10 up and 10 back, a 45 degree tilt aims the middle of the view at the world origin, so
    // kHead appears away from the screen's centre.
    cameraObject.transform().setRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    camera = &cameraObject.AddComponent<SceneCamera>();

    GameObject& screenFx = engine.scene().CreateGameObject("ScreenFx");
    UiNode& vignetteNode = frontHud().CreateChild("Vignette");
    // Starts with alpha 0, so any alpha above 0 later on comes from a tint.
    vignetteNode.AddComponent<Image>("UI/Vignette").SetColor({1.0f, 0.0f, 0.0f, 0.0f});
    auto& vignette = screenFx.AddComponent<VignetteFxController>();
    vignette._vignetteImage = vignetteNode.Ref();
    auto& shake = engine.scene().CreateGameObject("Shake").AddComponent<CameraFxController>();

    feedback = &screenFx.AddComponent<PlayerFeedbackController>();
    feedback->SetHudLayers(rearHud(), frontHud());
    feedback->_vignette = Ref<VignetteFxController>(&vignette);
    feedback->_cameraFx = Ref<CameraFxController>(&shake);
  }

  // The one effect shown on `layer` (its root is the layer's last child), or null.
  UiNode* Shown(UiNode& layer, std::string_view name) const {
    // Checked first because an empty layer has no last child to index.
    if (layer.ChildCount() == 0) return nullptr;
    UiNode& last = layer.Child(layer.ChildCount() - 1);
    // The name has to match because the last child may be something else: the front HUD holds the
    // vignette from the start.
    return last.Name() == name ? &last : nullptr;
  }
  static const TextLabel& LabelOf(UiNode& root) {
    // The path repeats the node names given in FloatingTextPrefab, so change both together.
    return *root.Find("Group/Wrapper/Label")->GetComponent<TextLabel>();
  }
  glm::vec2 OverHead(UiNode& layer) const {
    // The result is in the units of the given layer, so pass the layer the effect is expected on.
    return ViewportToLayerPosition(camera->camera().WorldToViewportPoint(kHead), layer);
  }

  static constexpr glm::vec3 kHead{1.0f, 1.8f, 2.0f};
  SceneCamera* camera = nullptr;
  PlayerFeedbackController* feedback = nullptr;
};

TEST_F(PlayerFeedbackControllerTest, DamageNumberRisesFromTheHeadOnTheRearHud) {
  feedback->ShowDamageBubble("13", kHead);
  UiNode* bubble = Shown(rearHud(), "Bubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(LabelOf(*bubble).Text(), "13");
  EXPECT_EQ(LabelOf(*bubble).Color(), feedback->_damageTextColor);
  const glm::vec2 expected = OverHead(rearHud());
  // With an expected position of zero, a bubble that was never placed would pass the comparison
  // below.
  EXPECT_NE(expected, glm::vec2(0.0f)) << "the head is off the screen's centre, so the test tells";
  EXPECT_EQ(bubble->Transform().anchoredPosition, expected);
}

TEST_F(PlayerFeedbackControllerTest, ExperienceAndLevelGoToTheirLayers) {
  feedback->ShowExperienceBubble(25, kHead);
  UiNode* bubble = Shown(rearHud(), "Bubble");
  ASSERT_NE(bubble, nullptr);
  // The amount is shown as a bare number, with no sign or unit added.
  EXPECT_EQ(LabelOf(*bubble).Text(), "25");
  EXPECT_EQ(LabelOf(*bubble).Color(), feedback->_experienceTextColor);

  feedback->ShowLevelUpBadge(4, kHead);
  UiNode* badge = Shown(frontHud(), "LevelUpBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(LabelOf(*badge).Text(), "Lv.4");
  EXPECT_EQ(badge->Transform().anchoredPosition, OverHead(frontHud()));
}

TEST_F(PlayerFeedbackControllerTest, NothingFloatsForAHeroBehindTheCameraOrAMissingPrefab) {
  // Level with the camera and 10 units behind it, so the point cannot be in view.
  feedback->ShowDamageBubble("13", glm::vec3(0.0f, 10.0f, -20.0f));
  EXPECT_EQ(Shown(rearHud(), "Bubble"), nullptr);

  LogCapture log;
  feedback->_levelUpBadgeAddress = "UI/NoSuchBadge";
  // Comparing the child count catches a leftover widget whatever its name is.
  const size_t before = frontHud().ChildCount();
  feedback->ShowLevelUpBadge(2, kHead);
  EXPECT_EQ(frontHud().ChildCount(), before);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/NoSuchBadge"));
}

TEST_F(PlayerFeedbackControllerTest, ABlowTintsAndShakesAHealOnlyTints) {
  // The heal comes first, while no shake has been started; after a blow the shake would still be
  // running and the check would tell nothing.
  feedback->PlayHealScreen();
  EXPECT_TRUE(feedback->_vignette->RunningSequence().IsActive());
  EXPECT_FALSE(feedback->_cameraFx->RunningShake().IsActive());
  feedback->PlayDamageScreen();
  EXPECT_TRUE(feedback->_vignette->RunningSequence().IsActive());
  EXPECT_TRUE(feedback->_cameraFx->RunningShake().IsActive());
  // The tint climbs from alpha 0, so it needs a frame before anything can be seen.
  Frame();
  EXPECT_GT(feedback->_vignette->_vignetteImage.Get()->GetComponent<Image>()->Color().a, 0.0f)
      << "the tint shows";
}

TEST_F(PlayerFeedbackControllerTest, AnUnsetShakeIsFoundInTheSceneOnTheBlowEvenWhenItComesLater) {
  // Fetched before the ref is cleared, since the object is still needed for Destroy.
  CameraFxController* built = feedback->_cameraFx.Get();
  feedback->_cameraFx = nullptr;
  engine.scene().Destroy(built->gameObject());
  // Lets the destruction finish, so that the search during the blow cannot find the old shake.
  Frame();
  feedback->PlayDamageScreen();
  EXPECT_FALSE(feedback->_cameraFx) << "no shake in the scene";
  EXPECT_TRUE(feedback->_vignette->RunningSequence().IsActive()) << "the tint plays all the same";

  auto& later = engine.scene().CreateGameObject("LaterRig").AddComponent<CameraFxController>();
  // The failed search left the field empty and did not rule out another, so this blow looks again
  // and keeps what it finds.
  feedback->PlayDamageScreen();
  EXPECT_EQ(feedback->_cameraFx.Get(), &later);
  EXPECT_TRUE(later.RunningShake().IsActive());
}

}  // namespace
}  // namespace burrow
