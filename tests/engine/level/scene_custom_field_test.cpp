/*
 * Tests a hand-written field reader for a value that the built-in ones do not cover: a list of
 * scene references with a flag each. The reader checks the JSON, resizes the component's list and
 * queues one step per reference on the context. The fixture stands in for the loader: Apply runs
 * the registered setter, and Resolve later runs the queued steps and gathers their errors. Until
 * Resolve has run, the targets stay empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/level/scene_fields.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

// A component holding a list of references with a flag each, which no plain reader covers.
class Switchboard : public Behaviour {
 public:
  struct Line {
    Ref<GameObject> target;
    bool on = true;
  };
  std::vector<Line> lines;
};

// Reads [{"on": "Path"}, {"off": "Path"}]: everything is checked before the component changes, then
// each target is resolved once the level exists.
std::string SetLines(Switchboard& board, const nlohmann::json& value, SceneValueContext& context) {
  // A returned text is an error and an empty string means success; the deferred steps below follow
  // the same convention.
  if (!value.is_array()) return "expected a list";
  // Holds the checked items apart from the component, so that an error in item 1 cannot leave item
  // 0 already written.
  std::vector<std::pair<std::string, bool>> read;
  for (size_t i = 0; i < value.size(); ++i) {
    const nlohmann::json& item = value[i];
    // The order of the checks matters: begin() is only read once the item is known to be an object
    // with exactly one entry, because an empty object has no first entry to look at.
    if (!item.is_object() || item.size() != 1 || !item.begin().value().is_string() ||
        (item.begin().key() != "on" && item.begin().key() != "off")) {
      return "item " + std::to_string(i) + ": expected {\"on\": path} or {\"off\": path}";
    }
    read.emplace_back(item.begin().value().get<std::string>(), item.begin().key() == "on");
  }
  // Replaces the old list with fresh entries, which also empties the old targets, and sets the
  // final size before any step is queued.
  board.lines.assign(read.size(), {});
  for (size_t i = 0; i < read.size(); ++i) {
    board.lines[i].on = read[i].second;
    // The step runs after this function has returned, so the path is copied while the board and
    // the context are held by reference and must outlive the step. It keeps the index rather than
    // a pointer to the entry, which would dangle if the list were reallocated.
    context.Defer([&board, &context, i, path = read[i].first]() -> std::string {
      GameObject* object = context.Resolve(path);
      // A missing object leaves this entry's target empty and does not affect the steps of other
      // entries.
      if (object == nullptr) return "no scene object at '" + path + "'";
      board.lines[i].target = object;
      return {};
    });
  }
  return {};
}

class SceneCustomFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers under a name of its own, so the entry does not clash with components registered by
    // other tests in the same program.
    SceneFields::Register<Switchboard>("CustomFieldTestSwitchboard").Custom("lines", &SetLines);
    const SceneFields::ComponentEntry* entry = SceneFields::Find("CustomFieldTestSwitchboard");
    ASSERT_NE(entry, nullptr);
    // Points into the registered entry instead of calling SetLines directly, so the tests also
    // cover registration and lookup. at() throws if the field was not registered.
    setter = &entry->fields.at("lines");
    objects["Lamp"] = &scene.CreateGameObject("Lamp");
    objects["Fan"] = &scene.CreateGameObject("Fan");
    board = &scene.CreateGameObject("Board").AddComponent<Switchboard>();
  }
  std::string Apply(const nlohmann::json& value) { return (*setter)(*board, value, context); }
  // Runs each step even after one has failed, then empties the queue so that a second call does
  // not repeat old steps.
  std::vector<std::string> Resolve() {
    std::vector<std::string> errors;
    for (auto& step : context.Deferred())
      if (std::string error = step(); !error.empty()) errors.push_back(error);
    context.Deferred().clear();
    return errors;
  }

  Scene scene;
  std::map<std::string, GameObject*> objects;
  // The lookup reads the map when it is called, not when the context is built, so the objects
  // added in SetUp are found. An unknown path gives null.
  SceneValueContext context{[this](const std::string& path) -> GameObject* {
    auto it = objects.find(path);
    return it == objects.end() ? nullptr : it->second;
  }};
  const SceneFields::Setter* setter = nullptr;
  Switchboard* board = nullptr;
};

// "Fan" is listed first although it was created second, so the result must follow the list and not
// the order of creation.
TEST_F(SceneCustomFieldTest, ReferencesInAListWaitForTheLevelAndResolveInOrder) {
  ASSERT_EQ(Apply(nlohmann::json::parse(R"([{"on": "Fan"}, {"off": "Lamp"}])")), "");
  ASSERT_EQ(board->lines.size(), 2u);
  EXPECT_EQ(board->lines[0].target.Get(), nullptr);  // not before every object exists
  EXPECT_TRUE(Resolve().empty());
  EXPECT_EQ(board->lines[0].target.Get(), objects["Fan"]);
  EXPECT_TRUE(board->lines[0].on);
  EXPECT_EQ(board->lines[1].target.Get(), objects["Lamp"]);
  EXPECT_FALSE(board->lines[1].on);
}

TEST_F(SceneCustomFieldTest, AWrongItemIsNamedAndTheComponentKeepsItsList) {
  ASSERT_EQ(Apply(nlohmann::json::parse(R"([{"on": "Lamp"}])")), "");
  // Sets the target and empties the queue, so the checks below can tell that a refused value
  // changed nothing and queued nothing.
  Resolve();
  struct Case {
    const char* name;
    const char* value;
    const char* error;
  };
  // In "unknown verb" item 0 is valid and only item 1 is wrong, which would show a reader that
  // writes as it goes. The errors are matched as a part of the full message.
  const Case cases[] = {
      {"not a list", R"({"on": "Fan"})", "expected a list"},
      {"unknown verb", R"([{"on": "Fan"}, {"toggle": "Lamp"}])", "item 1:"},
      {"path not text", R"([{"off": 3}])", "item 0:"},
      {"two verbs", R"([{"on": "Fan", "off": "Lamp"}])", "item 0:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = Apply(nlohmann::json::parse(c.value));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    ASSERT_EQ(board->lines.size(), 1u);
    EXPECT_EQ(board->lines[0].target.Get(), objects["Lamp"]);
    EXPECT_TRUE(context.Deferred().empty());
  }
}

// A path that leads nowhere passes the first check, since that looks only at the shape of the
// JSON, and is reported when the steps run.
TEST_F(SceneCustomFieldTest, AMissingTargetIsReportedWhenTheLevelResolves) {
  ASSERT_EQ(Apply(nlohmann::json::parse(R"([{"on": "Fan"}, {"on": "Nowhere"}])")), "");
  const std::vector<std::string> errors = Resolve();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "no scene object at 'Nowhere'");
  EXPECT_EQ(board->lines[0].target.Get(), objects["Fan"]);
  EXPECT_EQ(board->lines[1].target.Get(), nullptr);
}

}  // namespace
}  // namespace burrow
