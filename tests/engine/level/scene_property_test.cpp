/*
 * Checks that registered properties convert the JSON value first and then go through the
 * component's own setter. Three kinds of setter are covered: a member function, a callable without
 * a result and a callable that returns an error text. One component is used for the whole table,
 * so each row starts from the state the row before it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/level/scene_fields.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

// A component that checks its settings on the way in, as engine components do.
class Dial : public Behaviour {
 public:
  float level() const { return _level; }
  // Clamps negative levels to 0, which lets the test tell a call of this setter from a direct
  // write to the field.
  void setLevel(float level) { _level = level < 0.0f ? 0.0f : level; }
  int setCalls = 0;

 private:
  float _level = 1.0f;
};

TEST(ScenePropertyTest, PropertiesGoThroughTheSetterAndWrongValuesLeaveTheComponentAlone) {
  SceneFields::Register<Dial>("PropertyTestDial")
      .Property<float>("level", &Dial::setLevel)
      .Property<float>("levelCounted",
                       [](Dial& dial, float value) {
                         // Counts the calls, so a value refused during conversion can be told from
                         // one that reached the setter and changed nothing.
                         ++dial.setCalls;
                         dial.setLevel(value);
                       })
      .Property<std::string>("preset", [](Dial& dial, const std::string& name) -> std::string {
        // The returned text becomes the error of the whole assignment, and an empty one means
        // success. The level is touched only after the name has been accepted.
        if (name != "max") return "unknown preset '" + name + "'";
        dial.setLevel(10.0f);
        return {};
      });
  const SceneFields::ComponentEntry* entry = SceneFields::Find("PropertyTestDial");
  ASSERT_NE(entry, nullptr);

  Scene scene;
  Dial& dial = scene.CreateGameObject("Dial").AddComponent<Dial>();
  // No lookup function is needed, because none of these properties refers to another object.
  SceneValueContext context(nullptr);
  struct Case {
    const char* field;
    nlohmann::json value;
    bool ok;
    float level;
    int setCalls;
  };
  // The rows depend on their order. The refused values expect level 4 and one call because
  // "levelCounted" set them just before.
  const Case cases[] = {
      {"level", 2.5, true, 2.5f, 0},
      {"level", -3, true, 0.0f, 0},  // the setter's own clamp applies
      {"levelCounted", 4, true, 4.0f, 1},
      {"levelCounted", "high", false, 4.0f, 1},  // not a number: no call at all
      {"levelCounted", nullptr, false, 4.0f, 1},
      {"preset", "loud", false, 4.0f, 1},  // the setter's own refusal is the error
      {"preset", "max", true, 10.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    const std::string error = entry->fields.at(c.field)(dial, c.value, context);
    EXPECT_EQ(error.empty(), c.ok) << error;
    EXPECT_FLOAT_EQ(dial.level(), c.level);
    EXPECT_EQ(dial.setCalls, c.setCalls);
  }
}

}  // namespace
}  // namespace burrow
