// A workshop that appears at player level 2, placed in a level file: its level lock, the "Lv 2"
// label over it (read in the UI tree `burrow --dump-ui` writes) and the actions it runs on opening.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/level/level_context.hpp"
#include "game/requirements/item_lock_through_quest_view.hpp"
#include "game/requirements/level_lock_controller.hpp"
#include "game/requirements/quest_lock_controller.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// Each test writes a JSON level text, as given or with fragments swapped, to a temporary folder,
// loads it into a real engine and steps frames by hand. It then checks scene objects, the reported
// load problems and the UI tree dumped as text. One fixture owns the folder, the log capture and
// the engine, and the parameterised fault cases reuse it. A level has to be loaded before the lock
// or the UI tree is looked at, because both are read from the running scene.
constexpr float kFrame = 1.0f / 60.0f;
// Matched as a substring of the whole dump, so the node path and the attribute must agree exactly.
// The closing quote keeps a label reading "20" from passing as "2".
constexpr const char* kLabelLevel = "RearHUD/LevelLock/Content/Level text=\"2\"";
constexpr const char* kLabelLv = "RearHUD/LevelLock/Content/Lv text=\"Lv\"";
// The shipped progress table asks 50 xp for level 2.
constexpr int kLevel2Xp = 50;

// Workshop and Scaffold start active and Banner inactive, the opposite of what the lock or its
// events should make of them, so each change can be seen. The tests swap exact fragments of this
// text, so its spacing matters too.
constexpr const char* kLockLevel = R"({
  "name": "LockTest",
  "objects": [
    {"name": "LevelController", "prefab": "Level/LevelController",
     "components": {"LevelController": {"_timeController": "TimeController", "_mainCanvasController": "MainCanvas",
                                        "_windowsController": "MainCanvas", "_levelView": "MainCanvas"}}},
    {"name": "TimeController", "prefab": "Level/TimeController"},
    {"name": "MainCanvas", "prefab": "UI/MainCanvas"},
    {"name": "Workshop", "position": [0, 0, 6]},
    {"name": "Banner", "active": false},
    {"name": "Scaffold"},
    {"name": "WorkshopLock", "prefab": "Level/LevelLockController",
     "components": {"LevelLockController": {
       "_levelToUnlock": 2, "_objectToOperate": "Workshop", "_showLevelLockUi": true,
       "_operateEvents": [{"activate": "Banner"}, {"deactivate": "Scaffold"}]}}}
  ]
})";

// The level with one text replaced.
std::string LevelWith(const std::string& from, const std::string& to) {
  std::string text = kLockLevel;
  const size_t at = text.find(from);
  // A failed EXPECT lets the function still return a string, which ASSERT cannot do outside a void
  // function. The check on the next line then keeps npos away from replace, which would throw.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class LevelLockLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { PersistentData::SetRoot(dir.Path()); }
  void TearDown() override {
    // Quitting comes before the root is reset, so anything written during shutdown still lands in
    // the temporary folder.
    engine.Quit();
    PersistentData::SetRoot({});
  }
  LevelSceneResult Load(const std::string& text) {
    const auto file = dir.Path() / "lock_test.json";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // LoadLevel opens the file.
    std::ofstream(file) << text;
    LevelSceneResult result = LoadLevel(engine, file.string());
    RunFor(0.2f);
    return result;
  }
  void RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest frame count instead of cutting down: 0.2 s gives 12 ticks
    // even if the division lands just under 12.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }
  std::string Tree() { return UiTreeText::Format(SceneCanvas::Main(engine.scene())->canvas()); }
  bool Shows(const std::string& line) { return Tree().find(line) != std::string::npos; }
  // Any object of the level by name, switched off or not.
  GameObject& Object(const char* name) {
    for (const auto& object : engine.scene().objects())
      if (object->name() == name) return *object;
    ADD_FAILURE() << "no object " << name;
    // A reference has to be returned, so after the failure is recorded an empty object takes the
    // missing one's place and the test can run on.
    return engine.scene().CreateGameObject(name);
  }
  // Looked up afresh on every call, so a null result after opening shows that the lock is gone.
  LevelLockController* Lock() { return engine.scene().FindObjectOfType<LevelLockController>(true); }

  // Members are destroyed in reverse order: the engine goes first, then the log capture, then the
  // folder.
  test::TempDir dir;
  LogCapture log;
  Engine engine;
};

TEST_F(LevelLockLevelTest, TheWorkshopWaitsForLevel2UnderItsLabelThenOpensAndRunsItsEvents) {
  const LevelSceneResult result = Load(kLockLevel);
  ASSERT_TRUE(result.loaded);
  for (const auto& problem : result.problems) ADD_FAILURE() << problem;
  ASSERT_NE(Lock(), nullptr);
  EXPECT_FALSE(Object("Workshop").activeSelf());
  EXPECT_TRUE(Shows(kLabelLevel)) << Tree();
  EXPECT_TRUE(Shows(kLabelLv)) << Tree();
  // Fetched now because the lock that hands it out no longer exists once the workshop opens.
  GameObject* label = Lock()->LabelView();
  ASSERT_NE(label, nullptr);

  auto* progress = LevelContext::GetContext()->GetInstanceByType<ProgressSystem>();
  ASSERT_NE(progress, nullptr);
  // 49 of the 50 xp; the single point received later tips the total over the threshold.
  progress->Receive(kLevel2Xp - 1);
  RunFor(0.2f);
  EXPECT_FALSE(Object("Workshop").activeSelf());  // one xp short
  EXPECT_TRUE(Shows(kLabelLevel));

  progress->Receive(1);
  RunFor(2.0f);  // the camera visit, when there is a camera to make it
  EXPECT_TRUE(Object("Workshop").activeSelf());
  EXPECT_TRUE(Object("Banner").activeSelf());
  EXPECT_FALSE(Object("Scaffold").activeSelf());
  EXPECT_EQ(Lock(), nullptr);
  EXPECT_FALSE(Shows("RearHUD/LevelLock")) << Tree();
  EXPECT_FALSE(label->activeSelf());  // handed back to the canvas system's pool, not left lying
}

TEST_F(LevelLockLevelTest, WithoutTheLabelFlagNoLabelIsMade) {
  ASSERT_TRUE(Load(LevelWith(R"("_showLevelLockUi": true)", R"("_showLevelLockUi": false)")).loaded);
  ASSERT_NE(Lock(), nullptr);
  EXPECT_FALSE(Object("Workshop").activeSelf());
  EXPECT_EQ(Lock()->LabelView(), nullptr);
  EXPECT_FALSE(Shows("RearHUD/LevelLock")) << Tree();
}

TEST_F(LevelLockLevelTest, AQuestLockForAQuestTheLevelLacksLeavesItsObjectAsPlacedUnderAnUnknownQuest) {
  std::string text = kLockLevel;
  // The quotes in the second pair tie it to the component key, since in the prefab path a slash
  // stands before the same name.
  const std::pair<std::string, std::string> swaps[] = {
      {"Level/LevelLockController", "Level/QuestLockController"},
      {"\"LevelLockController\"", "\"QuestLockController\""},
      {"\"_levelToUnlock\": 2", "\"_questId\": \"no_such_quest\""},
      {"_showLevelLockUi", "_showQuestLockUi"}};
  // Every fragment must be present in the text, because the result of find goes straight into
  // replace.
  for (const auto& [from, to] : swaps) text.replace(text.find(from), from.size(), to);
  const LevelSceneResult result = Load(text);
  for (const auto& problem : result.problems) ADD_FAILURE() << problem;
  auto* lock = engine.scene().FindObjectOfType<QuestLockController>(true);
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(Object("Workshop").activeSelf());
  EXPECT_FALSE(Object("Banner").activeSelf());
  // The unknown quest is logged as a warning and is not among the load problems, which must stay
  // empty here.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no quest 'no_such_quest' in this level"));
  EXPECT_NE(lock->LabelView(), nullptr);
  EXPECT_TRUE(Shows("RearHUD/QuestLock/Content/Name text=\"Unknown Quest\"")) << Tree();
}

// The label a gate or farm puts over itself while the key it needs is missing: it names the quest
// of the shipped chain that gives the key.
TEST_F(LevelLockLevelTest, TheItemLabelShowsWhileTheKeyIsMissingAndGoesWhenItIsHeld) {
  ASSERT_TRUE(Load(kLockLevel).loaded);
  Context& context = *LevelContext::GetContext();
  auto* canvas = context.GetInstanceByType<CanvasSystem>();
  auto* items = context.GetInstanceByType<ItemSystem>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(items, nullptr);
  ItemLockThroughQuestView* view = nullptr;
  // The view arrives through the callback, which writes to a local by reference, so frames are run
  // before it is read.
  canvas->InstantiateView("UI/ItemLockThroughQuest", HudLayer::Rear,
                          [&](GameObject& made) { view = made.GetComponent<ItemLockThroughQuestView>(); });
  RunFor(0.1f);
  ASSERT_NE(view, nullptr);
  view->Setup(std::make_unique<ItemLockThroughQuestViewModel>(context, "rusty_key"));
  RunFor(0.1f);
  constexpr const char* kName =
      "RearHUD/ItemLockThroughQuest/Content/QuestLock/Content/Name text=\"The Brute's Key\"";
  EXPECT_TRUE(Shows(kName)) << Tree();
  EXPECT_TRUE(Shows("RearHUD/ItemLockThroughQuest/Content/Key")) << Tree();
  items->PlayerCollectItem("rusty_key", 1);
  RunFor(0.1f);
  EXPECT_FALSE(Shows("RearHUD/ItemLockThroughQuest/Content")) << Tree();
  // Using up the only key brings the label back, so it must follow the count both ways, 0 to 1 to
  // 0, and not just hide once.
  items->UsePlayerItem("rusty_key", 1);
  RunFor(0.1f);
  EXPECT_TRUE(Shows(kName)) << Tree();
}

struct FaultCase {
  const char* what;
  const char* from;
  const char* to;
  // Compared as a substring, so it may stop partway through the message.
  const char* problem;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LevelLockFaultTest : public LevelLockLevelTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LevelLockFaultTest, AWrongValueIsNamedWithItsObjectFieldAndItem) {
  const FaultCase& c = GetParam();
  const LevelSceneResult result = Load(LevelWith(c.from, c.to));
  std::string problems;
  // Joining the reports lets the expected one appear at any position, with or without others.
  for (const auto& problem : result.problems) problems += problem + "\n";
  EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
}

// Event items count from 0, so Banner's is item 0 and Scaffold's item 1. The last case includes
// the field name because "Workshop" alone would first match the object's own name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLockFaultTest,
    ::testing::Values(
        FaultCase{"level zero", R"("_levelToUnlock": 2)", R"("_levelToUnlock": 0)",
                  "object 'WorkshopLock', field 'LevelLockController._levelToUnlock': expected a level of 1"},
        FaultCase{"unknown verb", R"({"deactivate": "Scaffold"})", R"({"toggle": "Scaffold"})",
                  "object 'WorkshopLock', field 'LevelLockController._operateEvents': item 1: expected"},
        FaultCase{
            "missing target", R"({"activate": "Banner"})", R"({"activate": "Flag"})",
            "object 'WorkshopLock', field 'LevelLockController._operateEvents': item 0: no scene object at "
            "'Flag'"},
        FaultCase{"missing object to operate", R"("_objectToOperate": "Workshop")",
                  R"("_objectToOperate": "Shed")",
                  "object 'WorkshopLock', field 'LevelLockController._objectToOperate': no scene object at "
                  "'Shed'"}),
    test::NameFromWhat());

}  // namespace
}  // namespace burrow
