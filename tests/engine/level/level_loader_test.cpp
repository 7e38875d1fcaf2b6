/*
 * Loads small JSON levels through the parser and the loader and compares the resulting objects,
 * wake order and problem messages with exact expectations. The fixture registers one behaviour and
 * one prefab before each test, then its helper parses the text, builds the objects in its own
 * engine and joins the problems of both stages into one list. A global list collects the order in
 * which behaviours wake, so it is cleared before each test. The later parser tests need no engine
 * and inspect the parsed level directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/level/level_loader.hpp"
#include "engine/level/scene_fields.hpp"

namespace burrow {
namespace {

// Written by Gadget::Awake and read by the tests. It is global because the loader creates the
// gadgets itself and leaves the test no place to hand them a recorder.
std::vector<std::string> gWakes;

// A scene behaviour with one field of every supported kind; records what it saw when it woke.
class Gadget : public Behaviour {
 public:
  // The "->" part appears only if the reference is already set at wake time, so the recorded text
  // shows that references were resolved before waking as well as the order of waking.
  void Awake() override {
    gWakes.push_back(gameObject().name() + (target ? "->" + target->gameObject().name() : std::string()));
  }
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  glm::vec3 offset{0};
  std::vector<int> levels;
  Ref<Gadget> target;
  Ref<Transform> anchor;
};

class LevelLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list outlives each fixture, so names from an earlier test would otherwise show up in the
    // next one.
    gWakes.clear();
    // The names given here are the JSON keys under "components" and the ones quoted in problem
    // messages, so changing one means changing the level texts and the expected messages too.
    SceneFields::Register<Gadget>("Gadget")
        .Field("flag", &Gadget::flag)
        .Field("count", &Gadget::count)
        .Field("speed", &Gadget::speed)
        .Field("label", &Gadget::label)
        .Field("offset", &Gadget::offset)
        .Field("levels", &Gadget::levels)
        .Field("target", &Gadget::target)
        .Field("anchor", &Gadget::anchor);
    // The prefab names its object "Gadget", while the tests expect the name from the level file,
    // so they also show that the loader renames what the prefab built.
    Assets::Get(engine).RegisterPrefab("Props/Gadget", [](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Gadget");
      go.AddComponent<Gadget>();
      return go;
    });
  }

  // Runs both stages as one, so a test sees a single list of problems whichever stage found them.
  LevelLoadResult Load(std::string_view text) {
    std::vector<std::string> problems;
    auto level = LevelFileReader::Parse("test.json", text, problems);
    EXPECT_TRUE(level.has_value());
    LevelLoadResult result = LevelLoader::Load(engine, *level, "test.json");
    // Parse problems go in front, in the order they were found. The expected lists depend on this:
    // an object without a name is reported before an unknown prefab that stands earlier in the
    // file.
    result.problems.insert(result.problems.begin(), problems.begin(), problems.end());
    return result;
  }

  // Google Test builds a new fixture for each test, so objects loaded by one test are not in the
  // scene of the next.
  Engine engine;
};

// "first" points to "second", which comes later in the file, and to "base/spot", a child reached
// by its path. Neither exists yet when "first" is read, so both references can only be set after
// the whole level has been created.
TEST_F(LevelLoaderTest, ObjectsGetPosesAndValuesAndWakeInFileOrderAfterReferencesResolve) {
  auto result = Load(R"({"objects": [
    {"name": "first", "prefab": "Props/Gadget", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": {"Gadget": {"flag": true, "count": 4, "speed": 2.5, "label": "hi", "offset": [0, 1, 0],
                               "levels": [1, 2], "target": "second", "anchor": "base/spot"}}},
    {"name": "second", "prefab": "Props/Gadget"},
    {"name": "base", "children": [{"name": "spot", "position": [5, 0, 0]}]}
  ]})");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  ASSERT_EQ(result.roots.size(), 3u);
  auto* first = result.roots[0]->GetComponent<Gadget>();
  EXPECT_TRUE(first->flag);
  EXPECT_EQ(first->count, 4);
  EXPECT_FLOAT_EQ(first->speed, 2.5f);
  EXPECT_EQ(first->label, "hi");
  EXPECT_EQ(first->levels, (std::vector<int>{1, 2}));
  EXPECT_EQ(first->anchor->gameObject().name(), "spot");
  EXPECT_NEAR(first->transform().position().y, 2.0f, 1e-5f);
  // A yaw of 90 degrees turns forward from +z to +x, so the x part of forward is 1.
  EXPECT_NEAR(first->transform().forward().x, 1.0f, 1e-5f);
  // "second" has no target and so records only its name. "base" and "spot" carry no Gadget and
  // record nothing.
  EXPECT_EQ(gWakes, (std::vector<std::string>{"first->second", "second"}));
}

// Each object but the last has one fault of its own, so a message can be matched to its object and
// a fault that stopped the rest from loading would show.
TEST_F(LevelLoaderTest, BadObjectsAreReportedWithObjectAndFieldAndTheRestLoads) {
  auto result = Load(R"({"objects": [
    {"name": "ghost", "prefab": "Props/Nope"},
    {"name": "typo", "prefab": "Props/Gadget", "components": {"Gadget": {"count": "four"}}},
    {"name": "stranger", "prefab": "Props/Gadget", "components": {"Gadget": {"colour": 1}}},
    {"name": "lost", "prefab": "Props/Gadget", "components": {"Gadget": {"target": "nobody"}}},
    {"name": "plain", "components": {"Gadget": {}}},
    {"position": [1, 2, 3]},
    {"name": "fine", "prefab": "Props/Gadget"}
  ]})");
  // The order follows the stages, not the file. The unnamed object, index 5 counted from zero,
  // comes first because the parser reports it. "lost" comes after "plain", although it stands
  // earlier, because references are resolved once the objects are built.
  const std::vector<std::string> expected = {
      "test.json: object 5, field 'name': missing",
      "test.json: object 'ghost', field 'prefab': unknown prefab 'Props/Nope'",
      "test.json: object 'typo', field 'Gadget.count': expected an integer",
      "test.json: object 'stranger', field 'Gadget.colour': unknown field",
      "test.json: object 'plain', field 'Gadget': the object has no such component",
      "test.json: object 'lost', field 'Gadget.target': no scene object at 'nobody'",
  };
  EXPECT_EQ(result.problems, expected);
  ASSERT_EQ(result.roots.size(), 2u);  // "lost" loads, its reference stays empty; "fine" loads
  EXPECT_EQ(result.roots[1]->name(), "fine");
  // Counting the scene's objects as well as the roots shows that a refused object, such as "typo"
  // whose prefab exists, leaves nothing behind in the scene.
  EXPECT_EQ(engine.scene().objectCount(), 2u);
}

// A value the field cannot hold is refused, never wrapped, rounded to infinity or left to undefined
// behaviour: an unsigned 2^64 - 1 read as a signed number used to become -1.
TEST_F(LevelLoaderTest, NumbersTheFieldCannotHoldAreRefusedByObjectAndField) {
  // The values are a fragment of JSON placed inside the Gadget block, and the problem is the part
  // of the message after the object's name.
  struct Case {
    const char* values;
    const char* problem;
  };
  // The integers lie just outside a limit: 2147483648 is one above the largest 32-bit int,
  // -2147483649 one below the smallest, and 9223372036854775808 one above the largest signed
  // 64-bit value. List items count from zero, so the second entry of "levels" is item 1.
  const Case cases[] = {
      {R"("count": 18446744073709551615)", "field 'Gadget.count': integer out of range"},
      {R"("count": 2147483648)", "field 'Gadget.count': integer out of range"},
      {R"("count": -2147483649)", "field 'Gadget.count': integer out of range"},
      {R"("levels": [1, 9223372036854775808])", "field 'Gadget.levels': item 1: integer out of range"},
      {R"("speed": 1e39)", "field 'Gadget.speed': number out of range"},
      {R"("speed": -3.5e38)", "field 'Gadget.speed': number out of range"},
      {R"("offset": [0, 1e39, 0])", "field 'Gadget.offset': number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    const auto result = Load(std::string(R"({"objects": [{"name": "g", "prefab": "Props/Gadget",
        "components": {"Gadget": {)") +
                             c.values + "}}}]}");
    EXPECT_EQ(result.problems, std::vector<std::string>{std::string("test.json: object 'g', ") + c.problem});
    // One bad number refuses the whole object; it is not loaded with a default in that field.
    EXPECT_TRUE(result.roots.empty());
  }
  // The other side of the limits: both int extremes and 3.4e38, just below the largest float of
  // about 3.4028e38, must still be accepted.
  const auto edges = Load(R"({"objects": [{"name": "g", "prefab": "Props/Gadget", "components": {"Gadget":
      {"count": -2147483648, "speed": 3.4e38, "levels": [2147483647]}}}]})");
  EXPECT_TRUE(edges.problems.empty()) << edges.problems.front();
  ASSERT_EQ(edges.roots.size(), 1u);
  const auto* gadget = edges.roots[0]->GetComponent<Gadget>();
  // Written as a subtraction because 2147483648 does not fit an int, so the plain negative literal
  // would have a wider type.
  EXPECT_EQ(gadget->count, -2147483647 - 1);
  EXPECT_EQ(gadget->levels, std::vector<int>{2147483647});
}

// Broken syntax gives no level at all, unlike a bad entry, which is skipped while the rest is
// kept.
TEST(LevelFileReaderTest, SyntaxErrorNamesFileLineAndColumnAndLoadsNothing) {
  std::vector<std::string> problems;
  auto level =
      LevelFileReader::Parse("rustwater.json", "{\n  \"objects\": [\n    {\"name\": }\n]}", problems);
  EXPECT_FALSE(level.has_value());
  ASSERT_EQ(problems.size(), 1u);
  // Line and column count from 1: on the third line four spaces and {"name": with a space fill
  // columns 1 to 13, so the unexpected brace is at column 14. Only the start is compared, as the
  // rest is the parser's own wording.
  EXPECT_EQ(problems[0].rfind("rustwater.json:3:14: syntax error", 0), 0u) << problems[0];
}

// An area may be given by name or by number, and "thin" shows that it may be left out, since only
// its outline is reported. An outline needs three points, and a wall with one side of 0 is
// refused.
TEST(LevelFileReaderTest, SurfacesAndWallsAreReadWithTheirAreasAndBadOnesSkipped) {
  std::vector<std::string> problems;
  auto level = LevelFileReader::Parse("l.json", R"({
    "surfaces": [{"name": "sand", "area": "Worm", "height": -0.5, "outline": [[0,0],[10,0],[10,10]]},
                 {"name": "under", "area": 8, "height": -3, "outline": [[0,0],[10,0],[10,10]]},
                 {"name": "bad", "area": "Lava", "outline": [[0,0],[1,0],[1,1]]},
                 {"name": "thin", "outline": [[0,0],[1,0]]}],
    "walls": [{"name": "rock", "center": [1, 1, 1], "size": [2, 2, 2], "yaw": 45},
              {"name": "flat", "center": [0, 0, 0], "size": [0, 1, 1]}]})",
                                      problems);
  ASSERT_TRUE(level.has_value());
  ASSERT_EQ(level->surfaces.size(), 2u);
  // The name "Worm" is read as area 16, while the plain number 8 of the next surface is kept as it
  // is.
  EXPECT_EQ(level->surfaces[0].area, 16);
  EXPECT_FLOAT_EQ(level->surfaces[0].height, -0.5f);
  EXPECT_EQ(level->surfaces[1].area, 8);
  ASSERT_EQ(level->walls.size(), 1u);
  EXPECT_FLOAT_EQ(level->walls[0].yaw, 45.0f);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "l.json: surface 'bad', field 'area': unknown area 'Lava'",
                "l.json: surface 'thin', field 'outline': expected a list of at least 3 [x, z] points",
                "l.json: wall 'flat', field 'size': every side must be positive"}));
}

}  // namespace
}  // namespace burrow
