/*
 * Runs QuestPomrikMissionSystem in a started level and checks what leaves it: the progression
 * calls the recording SDK received and the position record in the save. Each table case writes
 * saved records, starts the level, plays quest steps through QuestsSystem, then compares the calls
 * in order and the record as text. The mission system is never told of a step directly; it has to
 * follow the quests it finds in the same level. Records must be written before the start, because
 * catching up with them happens at load. The separate tests below the table cover ids below one,
 * the shipped quest files and the mission models.
 */
#include "game/missions/quest_pomrik_mission_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/analytics/analytics_fakes.hpp"
#include "game/analytics/analytics_system.hpp"
#include "game/analytics/shared_analytics_manager.hpp"
#include "game/economy/saved_level.hpp"
#include "game/quests/quests_system.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// Mission 1 kills three scrappers, mission 2 (after it) two crawlers, mission 3 one brute and is
// open from the start, so it can be finished ahead of its turn; the heap quest is no mission.
QuestsConfig MissionQuests() {
  // The number after the type is the kill target, and it also sets how many mini missions the
  // mission has: q_a with 3 gives mini missions 1 to 3. q_b names q_a as its predecessor, while
  // q_c names none, so a case can finish q_c while the position is still on mission 1 or 2.
  std::vector<QuestConfigEntry> quests{{"q_a", "req_a", "Elimination", 3},
                                       {"q_b", "req_b", "Elimination", 2, {}, "q_a"},
                                       {"q_c", "req_c", "Elimination", 1},
                                       {"q_heap", "req_heap", "Elimination", 1}};
  // The mission number is set apart from the row itself, and q_heap is left without one on
  // purpose: a case below expects its kills and its collection to produce no calls and no record.
  quests[0].SetPomrikMissionId(1);
  quests[1].SetPomrikMissionId(2);
  quests[2].SetPomrikMissionId(3);
  return QuestsConfig(ConfigTable(std::move(quests)),
                      ConfigTable(std::vector<QuestRequirementConfigEntry>{{"req_a", "scrapper", "", ""},
                                                                           {"req_b", "crawler", "", ""},
                                                                           {"req_c", "brute", "", ""},
                                                                           {"req_heap", "heap", "", ""}}));
}

// One scripted action of a case. Only Kill reads `amount`, and Restart reads neither `what` nor
// `amount`, so their defaults let the helpers below leave them out.
struct Step {
  enum Kind { Start, Kill, Collect, Restart } kind;
  const char* what = "";  // the quest, or the enemy killed
  int32_t amount = 1;
};
Step StartQuest(const char* quest) {
  return {Step::Start, quest};
}
Step Kill(const char* enemy, int32_t amount = 1) {
  return {Step::Kill, enemy, amount};
}
Step CollectQuest(const char* quest) {
  return {Step::Collect, quest};
}
Step RestartLevel() {
  return {Step::Restart};
}

// The records a test writes before the level starts.
struct SavedFile {
  const char* key;
  const char* text;
};

// The save key of the position record. It is used both to plant a record before the start and to
// read the result, so the two sides cannot drift apart.
constexpr const char* MISSION_FILE = "pomrik_mission_";

// A level with the three systems under test and the recorder behind them. Play turns a Step into
// calls on QuestsSystem, and MissionCalls reads back what came out at the other end.
class MissionLevel {
 public:
  // Builds new systems on each call, so after a restart nothing is remembered except what the save
  // holds. Analytics and the mission system are given the same manager, which outlives both.
  void Start() {
    level.Start(std::make_unique<AnalyticsSystem>(false, manager), std::make_unique<QuestsSystem>(quests()),
                std::make_unique<QuestPomrikMissionSystem>(manager));
  }

  void Play(const Step& step) {
    QuestsSystem& quests = level.Get<QuestsSystem>();
    switch (step.kind) {
      case Step::Start:
        quests.StartQuest(step.what);
        break;
      case Step::Kill:
        // The amount is passed in one call, so Kill("scrapper", 3) is a single jump of the counter
        // and not three separate kills. The cases rely on this to cross several mini missions at
        // once.
        quests.CheckQuests(QuestType::Elimination, step.what, step.amount);
        break;
      case Step::Collect:
        quests.Collect(step.what);
        break;
      case Step::Restart:
        // The stop has to come before the second Start, which puts fresh systems into the same
        // level object. The SDK recorder is not cleared, so a case with a restart expects the
        // calls of both runs in one list.
        level.Stop();
        Start();
        break;
    }
  }

  // The progression calls that reached the SDK, as "MissionStarted 1", "MiniLevelCompleted", ...
  std::vector<std::string> MissionCalls() {
    // Calls of other kinds are skipped, so a case does not depend on them. The id is kept for
    // starts alone; a completion is expected to refer to whatever was started last.
    std::vector<std::string> calls;
    for (const auto& call : sdk.Calls()) {
      if (call.kind == "MissionStarted" || call.kind == "MiniLevelStarted")
        calls.push_back(call.kind + " " + call.name);
      else if (call.kind == "MissionCompleted" || call.kind == "MiniLevelCompleted")
        calls.push_back(call.kind);
    }
    return calls;
  }

  // A plain function pointer, so a test can swap in another quest set before Start. It is called
  // again on a restart, which gives the new QuestsSystem its own config.
  QuestsConfig (*quests)() = MissionQuests;
  // The order of these members matters: C++ destroys them in reverse, so the level with its
  // systems goes first, then the manager those systems point to, and the recorder last.
  test::ScopedRecordingSdk sdk;
  SharedAnalyticsManager manager;
  test::SavedLevel level;
};

// The record exactly as the system writes it, since the comparison is on text: key order and
// missing spaces count. Position(1, 2) gives {"currentMissionId":1,"currentMiniMissionId":2}.
std::string Position(int32_t mission, int32_t miniMission) {
  return "{\"currentMissionId\":" + std::to_string(mission) +
         ",\"currentMiniMissionId\":" + std::to_string(miniMission) + "}";
}

struct MissionCase {
  const char* what;
  std::vector<SavedFile> saved;
  std::vector<Step> steps;
  std::vector<std::string> calls;
  std::optional<std::string> record;  // the mission file afterwards; nothing: no file
};

class QuestPomrikMissionSystemTest : public ::testing::TestWithParam<MissionCase> {};

TEST_P(QuestPomrikMissionSystemTest, ReportsInMissionOrderAndSavesOnlyWhenThePositionMoves) {
  const MissionCase& c = GetParam();
  MissionLevel game;
  // The quests' own records and the mission record go in together here, which lets a case make
  // them disagree, for example a collected quest beside a missing or lagging position.
  for (const SavedFile& file : c.saved) game.level.Write(file.key, file.text);
  game.Start();
  for (const Step& step : c.steps) game.Play(step);
  // Compares whole lists, so an extra, repeated or reordered call fails the case just as a missing
  // one does.
  EXPECT_EQ(game.MissionCalls(), c.calls);
  EXPECT_EQ(game.level.File(MISSION_FILE), c.record);
}

// Saved quest states whose amounts equal the targets in MissionQuests; change a target there and
// these must follow. COMPLETED_A differs from COLLECTED_A only in the reward not being taken,
// which is what holds back MissionCompleted.
const char* const COLLECTED_A = R"({"currentAmount":3,"isCollected":true,"isStarted":true})";
const char* const COLLECTED_C = R"({"currentAmount":1,"isCollected":true,"isStarted":true})";
const char* const COMPLETED_A = R"({"currentAmount":3,"isCollected":false,"isStarted":true})";

// Mission one from start to collected reward, including the two calls that open mission two. Those
// last two belong here because collecting moves the position straight on to (2, 1).
const std::vector<std::string> MISSION_ONE_IN_FULL{
    "MissionStarted 1",   "MiniLevelStarted 1", "MiniLevelCompleted", "MiniLevelStarted 2",
    "MiniLevelCompleted", "MiniLevelStarted 3", "MiniLevelCompleted", "MissionCompleted",
    "MissionStarted 2",   "MiniLevelStarted 1"};

// Takes `first` by value, so appending works on a copy and the shared MISSION_ONE_IN_FULL stays
// unchanged for the other cases.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// A mini mission id one above the highest means the kills are done and the reward is still
// waiting: with q_a at 3 of 3 the position is (1, 4), and no fourth begin is reported. Collecting
// then gives (2, 1). In the same way (4, 1) stands past the last mission, without a MissionStarted
// 4. A restart at (2, 2) repeats the two begins but no completion. Mission three, collected early,
// stays silent until q_b is collected, and is then reported from its start.
INSTANTIATE_TEST_SUITE_P(
    Missions, QuestPomrikMissionSystemTest,
    ::testing::Values(
        MissionCase{"first start begins mission one and its first mini mission without saving",
                    {},
                    {},
                    {"MissionStarted 1", "MiniLevelStarted 1"},
                    std::nullopt},
        MissionCase{"the first kill completes mini mission one",
                    {},
                    {StartQuest("q_a"), Kill("scrapper")},
                    {"MissionStarted 1", "MiniLevelStarted 1", "MiniLevelCompleted", "MiniLevelStarted 2"},
                    Position(1, 2)},
        MissionCase{"a jump to the target completes the rest but not the mission",
                    {},
                    {StartQuest("q_a"), Kill("scrapper"), Kill("scrapper", 2)},
                    {"MissionStarted 1", "MiniLevelStarted 1", "MiniLevelCompleted", "MiniLevelStarted 2",
                     "MiniLevelCompleted", "MiniLevelStarted 3", "MiniLevelCompleted"},
                    Position(1, 4)},
        MissionCase{"collecting the reward completes the mission and begins the next",
                    {},
                    {StartQuest("q_a"), Kill("scrapper", 3), CollectQuest("q_a")},
                    MISSION_ONE_IN_FULL,
                    Position(2, 1)},
        MissionCase{"a restart in the middle of mission two begins it again where it was",
                    {},
                    {StartQuest("q_a"), Kill("scrapper", 3), CollectQuest("q_a"), StartQuest("q_b"),
                     Kill("crawler"), RestartLevel()},
                    Then(MISSION_ONE_IN_FULL, {"MiniLevelCompleted", "MiniLevelStarted 2", "MissionStarted 2",
                                               "MiniLevelStarted 2"}),
                    Position(2, 2)},
        MissionCase{
            "mission three finished ahead of its turn waits for mission two",
            {},
            {StartQuest("q_a"), Kill("scrapper", 3), CollectQuest("q_a"), StartQuest("q_c"), Kill("brute"),
             CollectQuest("q_c"), StartQuest("q_b"), Kill("crawler", 2), CollectQuest("q_b")},
            Then(MISSION_ONE_IN_FULL,
                 {"MiniLevelCompleted", "MiniLevelStarted 2", "MiniLevelCompleted", "MissionCompleted",
                  "MissionStarted 3", "MiniLevelStarted 1", "MiniLevelCompleted", "MissionCompleted"}),
            Position(4, 1)},
        MissionCase{"a quest without a mission number reports nothing",
                    {},
                    {StartQuest("q_heap"), Kill("heap"), CollectQuest("q_heap")},
                    {"MissionStarted 1", "MiniLevelStarted 1"},
                    std::nullopt},
        MissionCase{"no record and the first quest collected catches up at load",
                    {{"quests_q_a", COLLECTED_A}},
                    {},
                    MISSION_ONE_IN_FULL,
                    Position(2, 1)},
        MissionCase{"a damaged record with the first quest collected catches up at load",
                    {{MISSION_FILE, "{not json"}, {"quests_q_a", COLLECTED_A}},
                    {},
                    MISSION_ONE_IN_FULL,
                    Position(2, 1)},
        MissionCase{"a lagging record catches up with its completed quest",
                    {{MISSION_FILE, R"({"currentMissionId":1,"currentMiniMissionId":2})"},
                     {"quests_q_a", COMPLETED_A}},
                    {},
                    {"MissionStarted 1", "MiniLevelStarted 2", "MiniLevelCompleted", "MiniLevelStarted 3",
                     "MiniLevelCompleted"},
                    Position(1, 4)},
        MissionCase{"a record matching its quest reports only the begins again",
                    {{MISSION_FILE, R"({"currentMissionId":2,"currentMiniMissionId":1})"},
                     {"quests_q_a", COLLECTED_A}},
                    {},
                    {"MissionStarted 2", "MiniLevelStarted 1"},
                    R"({"currentMissionId":2,"currentMiniMissionId":1})"},
        MissionCase{"a mission finished ahead in an earlier run is reported after the current one",
                    {{MISSION_FILE, R"({"currentMissionId":2,"currentMiniMissionId":1})"},
                     {"quests_q_a", COLLECTED_A},
                     {"quests_q_c", COLLECTED_C}},
                    {StartQuest("q_b"), Kill("crawler", 2), CollectQuest("q_b")},
                    {"MissionStarted 2", "MiniLevelStarted 1", "MiniLevelCompleted", "MiniLevelStarted 2",
                     "MiniLevelCompleted", "MissionCompleted", "MissionStarted 3", "MiniLevelStarted 1",
                     "MiniLevelCompleted", "MissionCompleted"},
                    Position(4, 1)},
        MissionCase{"past the last mission nothing is reported",
                    {{MISSION_FILE, R"({"currentMissionId":4,"currentMiniMissionId":1})"}},
                    {StartQuest("q_a"), Kill("scrapper", 3), CollectQuest("q_a")},
                    {},
                    R"({"currentMissionId":4,"currentMiniMissionId":1})"}),
    test::NameFromWhat{});

// Ids are corrected when read and not in the file: 0 and -4 both act as 1, yet the record keeps
// its old text until the position moves.
TEST(QuestPomrikMissionSystemSavedIdsTest, IdsBelowOneReadAsOneAndAreLogged) {
  MissionLevel game;
  const std::string saved = R"({"currentMissionId":0,"currentMiniMissionId":-4})";
  game.level.Write(MISSION_FILE, saved);
  // Capturing has to begin before Start, since the warnings are given while the record loads.
  LogCapture log;
  game.Start();
  // The outer parentheses are needed: the macro would otherwise split the braced list at its
  // comma.
  EXPECT_EQ(game.MissionCalls(), (std::vector<std::string>{"MissionStarted 1", "MiniLevelStarted 1"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "saved currentMissionId 0 is below 1; reading it as 1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "saved currentMiniMissionId -4 is below 1; reading it as 1"));
  EXPECT_EQ(game.level.File(MISSION_FILE), saved) << "nothing moved, so nothing is written";

  // One kill moves the position from the corrected (1, 1) to (1, 2). This first move is what
  // replaces the bad ids in the file.
  game.Play(StartQuest("q_a"));
  game.Play(Kill("scrapper"));
  EXPECT_EQ(game.level.File(MISSION_FILE), Position(1, 2));
}

// The shipped chain: the Elder's first quest (five scrappers) collected in a run that left no
// mission record behind is caught up with on the next start.
TEST(QuestPomrikMissionSystemShippedTest, AFirstQuestCollectedWithoutARecordIsReportedInFullAtLoad) {
  MissionLevel game;
  // A lambda without captures converts to the function pointer. If the shipped files cannot be
  // loaded it hands over an empty config, so the test fails on its expectations and never
  // dereferences an empty optional.
  game.quests = [] {
    std::optional<QuestsConfig> shipped =
        QuestsConfig::Load("config/quests.csv", "config/quest_requirements.csv");
    return shipped ? std::move(*shipped) : QuestsConfig();
  };
  game.level.Write("quests_q_01", R"({"currentAmount":5,"isCollected":true,"isStarted":true})");
  game.Start();
  std::vector<std::string> expected{"MissionStarted 1", "MiniLevelStarted 1"};
  // Four rounds for a target of five, because the first begin is already listed and the fifth
  // completion has no begin after it. That makes 2 + 8 + 4 = 14 calls in total.
  for (int mini = 2; mini <= 5; ++mini) {
    expected.push_back("MiniLevelCompleted");
    expected.push_back("MiniLevelStarted " + std::to_string(mini));
  }
  expected.insert(expected.end(),
                  {"MiniLevelCompleted", "MissionCompleted", "MissionStarted 2", "MiniLevelStarted 1"});
  EXPECT_EQ(game.MissionCalls(), expected);
  EXPECT_EQ(game.level.File(MISSION_FILE), Position(2, 1));
}

// The models follow the quests system's own quests and are gone with the level.
TEST(QuestPomrikMissionSystemModelsTest, EachNumberedQuestIsAMissionOfItsTargetsMiniMissions) {
  MissionLevel game;
  game.Start();
  auto& missions = game.level.Get<QuestPomrikMissionSystem>();
  // ASSERT and not EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(missions.GetMissionModel(1), nullptr);
  EXPECT_EQ(missions.GetMissionModel(1)->MaxMiniMissionId(), 3);
  ASSERT_NE(missions.GetMissionModel(2), nullptr);
  EXPECT_EQ(missions.GetMissionModel(2)->MaxMiniMissionId(), 2);
  // Ids on either side of the numbered range 1 to 3 give null. There are four quests, but q_heap
  // has no number and so makes no mission 4.
  EXPECT_EQ(missions.GetMissionModel(0), nullptr);
  EXPECT_EQ(missions.GetMissionModel(4), nullptr);
}

}  // namespace
}  // namespace burrow
