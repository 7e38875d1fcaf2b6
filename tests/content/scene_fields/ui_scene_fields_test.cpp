/*
 * Writes UI component fields through the level loader's path and checks both the verdict and the
 * value left behind. The fixture registers the setters and attaches a safe-area header and a
 * button animation to one canvas node. Each test runs a table of good and bad values against a
 * single component, then reads the fields once at the end. A field that was only ever given bad
 * values must therefore still hold its default.
 */
#include "content/scene_fields/ui_scene_fields.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/level/scene_fields.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/button_animation_behaviour.hpp"
#include "game/ui/safe_area_transform_with_background.hpp"
#include "support/scene_field_setter.hpp"

namespace burrow {
namespace {

class UiSceneFieldsTest : public ::testing::Test {
 protected:
  // Both components get a reference to the same node, which lives in `canvas`; the game objects
  // themselves belong to `scene`.
  UiSceneFieldsTest() {
    RegisterUiSceneFields();
    UiNode& node = canvas.Layer(Canvas::kFrontHudLayer)->CreateChild("Header");
    header = &scene.CreateGameObject("Header").AddComponent<SafeAreaTransformWithBackground>(node.Ref());
    animation = &scene.CreateGameObject("Button").AddComponent<ButtonAnimationBehaviour>(node.Ref());
  }

  // Sets one field as the level loader does; the loader logs a refusal with the object and field.
  static std::string Set(std::string_view component, const std::string& field, const nlohmann::json& value,
                         Component& target) {
    // No scene is passed, unlike for components with object references: the fields set here are
    // numbers, flags and colors, with no names to resolve.
    return test::SetSceneField(component, field, value, target);
  }

  Canvas canvas;
  Scene scene;
  SafeAreaTransformWithBackground* header = nullptr;
  ButtonAnimationBehaviour* animation = nullptr;
};

TEST_F(UiSceneFieldsTest, SafeAreaValuesAreSetAndBadOnesKeepTheDefault) {
  struct Case {
    const char* field;
    nlohmann::json value;
    bool ok;
  };
  // The padding mode is a bit mask: 8 | 16 is 24, read back below as Top and Bottom together. The
  // refused modes come after it and must not disturb it. A color needs four components, and the 2
  // in the left color is refused as out of range.
  const Case cases[] = {
      {"_paddingMode", 8 | 16, true},
      {"_paddingMode", 1, false},  // not an edge
      {"_paddingMode", -8, false},
      {"_paddingMode", "Top", false},
      {"_topBackgroundColor", nlohmann::json::array({0.1, 0.2, 0.3, 1}), true},
      {"_leftBackgroundColor", nlohmann::json::array({0, 0, 2, 1}), false},
      {"_rightBackgroundColor", nlohmann::json::array({0, 0, 0}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    const std::string error = Set("SafeAreaTransformWithBackground", c.field, c.value, *header);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
  EXPECT_EQ(header->_paddingMode, PaddingMode::Top | PaddingMode::Bottom);
  EXPECT_EQ(header->_topBackgroundColor, UiColor(0.1f, 0.2f, 0.3f, 1.0f));
  // Left and right only ever received refused colors, so black here is the default and not a
  // stored value.
  EXPECT_EQ(header->_leftBackgroundColor, kUiBlack);
  EXPECT_EQ(header->_rightBackgroundColor, kUiBlack);
  // The same field is reached through the setter registered under the base component's name. The
  // write replaces the mask and adds nothing to it: 24 becomes 2, which is Left alone.
  EXPECT_EQ(Set("SafeAreaRectTransformBounder", "_paddingMode", 2, *header), "")
      << "a bar-painting header is a bounder too";
  EXPECT_EQ(header->_paddingMode, PaddingMode::Left);
}

TEST_F(UiSceneFieldsTest, ButtonAnimationValuesAreSetAndBadOnesKeepTheDefault) {
  struct Case {
    const char* field;
    nlohmann::json value;
    bool ok;
  };
  // Rows run left to right, and for fields with both kinds of value the good one comes first. So
  // `elasticity` takes 0.5, refuses 1.5 and ends at 0.5, while `numJumps` takes 2 and refuses 0.
  const Case cases[] = {
      {"isAnimated", false, true},  {"animationType", 1, true},     {"animationType", 2, false},
      {"scaleDuration", 0.5, true}, {"scaleDuration", -0.1, false}, {"jumpDuration", 1e39, false},
      {"vibrato", 3, true},         {"vibrato", -1, false},         {"elasticity", 0.5, true},
      {"elasticity", 1.5, false},   {"scaleFactor", 0.2, true},     {"jumpPower", 30, true},
      {"jumpPower", "high", false}, {"numJumps", 2, true},          {"numJumps", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    const std::string error = Set("ButtonAnimationBehaviour", c.field, c.value, *animation);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
  EXPECT_FALSE(animation->isAnimated);
  // The number in the level is the enum's value: 1 selects MOVE_UP, and 2 was refused.
  EXPECT_EQ(animation->animationType, UIAnimationType::MOVE_UP);
  EXPECT_FLOAT_EQ(animation->scaleDuration, 0.5f);
  // No accepted row sets `jumpDuration`; its one value, 1e39, overflows a float, so 0.3 is the
  // component's default.
  EXPECT_FLOAT_EQ(animation->jumpDuration, 0.3f);
  EXPECT_EQ(animation->vibrato, 3);
  EXPECT_FLOAT_EQ(animation->elasticity, 0.5f);
  EXPECT_FLOAT_EQ(animation->scaleFactor, 0.2f);
  EXPECT_FLOAT_EQ(animation->jumpPower, 30.0f);
  EXPECT_EQ(animation->numJumps, 2);
}

}  // namespace
}  // namespace burrow
