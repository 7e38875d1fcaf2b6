// Runs the built `burrow` program as a player or CI would, and checks what it prints, writes and
// returns.
#ifndef BURROW_APP_ABSENT
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.hpp"
#include "xvfb_child.hpp"

namespace burrow {
namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// `prefix` runs before the program (a display wrapper); `env` is put in front of the command.
RunResult RunProgram(const std::filesystem::path& program, const test::TempDir& dir,
                     const std::vector<std::string>& args, const std::string& prefix = "",
                     const std::string& env = "") {
  std::string command = env + " " + prefix + " " + Quote(program.string());
  for (const std::string& arg : args) command += " " + Quote(arg);
  const std::string log = (dir.Path() / "run.log").string();
  command += " > " + Quote(log) + " 2>&1 < /dev/null";
  const int status = std::system(command.c_str());
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  result.output = text.str();
  return result;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program started beside the test, so the test can signal it while it plays.
class SpawnedBurrow {
 public:
  SpawnedBurrow(const std::filesystem::path& log, const std::vector<std::string>& args) : _log(log) {
    std::vector<std::string> argv = {BURROW_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&_pid, BURROW_EXE, &actions, nullptr, pointers.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~SpawnedBurrow() {
    if (_pid > 0 && !_reaped) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }
  SpawnedBurrow(const SpawnedBurrow&) = delete;
  SpawnedBurrow& operator=(const SpawnedBurrow&) = delete;

  bool started() const { return _pid > 0; }
  std::string output() const { return ReadText(_log); }

  // Waits (a minute at most: sanitizer builds start slowly) until the output holds `text`.
  bool WaitForOutput(const std::string& text) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      if (output().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void Signal(int signal) const { kill(_pid, signal); }
  // The exit status once the program ended by itself, -1 when a signal ended it or it did not end
  // within a minute (it is then killed).
  int Wait() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(_pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    _reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::filesystem::path _log;
  pid_t _pid = -1;
  bool _reaped = false;
};

RunResult RunBurrow(const test::TempDir& dir, const std::vector<std::string>& args,
                    const std::string& prefix = "", const std::string& env = "") {
  return RunProgram(BURROW_EXE, dir, args, prefix, env);
}

bool HasCommand(const char* name) {
  const std::string probe = std::string("command -v ") + name + " > /dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

TEST(BurrowProcessTest, HeadlessRunPlaysTheDefaultLevelAndSaves) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run =
      RunBurrow(dir, {"--headless", "--frames", "60", "--seed", "7", "--data-dir", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Seed 7"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("LevelController: total init in"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Ran 60 frames, 1.00 s of game time"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Start-up: first frame "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" ms after process start"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"))
      << "the publisher SDK wrote into the data folder";
}

// A first run tells the publisher the first mission and its first mini-mission have begun; with
// nothing done yet the mission position is not written.
TEST(BurrowProcessTest, AFirstRunBeginsTheFirstMissionWithoutSavingItsPosition) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run = RunBurrow(dir, {"--headless", "--frames", "120", "--data-dir", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(data / "analytics.jsonl");
  std::vector<std::string> progression;
  for (std::string line; std::getline(in, line);) {
    if (line.find("Mission") != std::string::npos || line.find("MiniLevel") != std::string::npos)
      progression.push_back(line);
  }
  EXPECT_EQ(progression,
            (std::vector<std::string>{
                R"({"call":"MissionStarted","missionId":1,"parameters":{"player_level":1}})",
                R"({"call":"MiniLevelStarted","miniLevelId":1,"parameters":{"player_level":1}})"}));
  EXPECT_FALSE(std::filesystem::exists(data / "LevelSaves" / "pomrik_mission_"));
}

// The combat arena plays itself: the hero, left alone beside a scrapper spawner, fights on his own,
// and a minute later the experience, the Scrap carried and the spawner's record are on disk.
TEST(BurrowProcessTest, TheCombatArenaPlaysAMinuteOfFightingWithoutInput) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run = RunBurrow(
      dir, {"--headless", "--frames", "3600", "--data-dir", data.string(), "--level", "combat_test"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[E]"), std::string::npos) << run.output;
  const auto saves = data / "LevelSaves";
  const auto progress = nlohmann::json::parse(ReadText(saves / "progress_"), nullptr, false);
  ASSERT_FALSE(progress.is_discarded()) << ReadText(saves / "progress_");
  EXPECT_GE(progress.value("xpAmount", 0), 30) << progress.dump();
  const auto carried = nlohmann::json::parse(ReadText(saves / "player_resources"), nullptr, false);
  int scrap = 0;
  if (!carried.is_discarded())
    for (const auto& item : carried["items"])
      if (item["objectType"] == "Scrap") scrap = item["amount"].get<int>();
  EXPECT_GT(scrap, 0) << ReadText(saves / "player_resources");
  EXPECT_TRUE(std::filesystem::exists(saves / "enemy_spawner_combat_test_scrappers")) << run.output;
}

// The world test level plays itself: the hero, started in three zones beside the gates and the farm,
// unloads, pays the spend zone and uses the test place; the records land on disk.
TEST(BurrowProcessTest, TheWorldTestLevelUsesItsZonesWithoutInput) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run =
      RunBurrow(dir, {"--headless", "--frames", "900", "--data-dir", data.string(), "--level", "world_test"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[E]"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Interact!"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Purchased!"), std::string::npos) << run.output;
  const auto saves = data / "LevelSaves";
  EXPECT_NE(ReadText(saves / "vault_resources").find("\"Scrap\",\"amount\":4030"), std::string::npos)
      << ReadText(saves / "vault_resources");
  EXPECT_EQ(ReadText(saves / "gates_gate_bridge"), R"({"isOpen":true})");
  EXPECT_TRUE(std::filesystem::exists(saves / "Prices_spend_test"));
  EXPECT_TRUE(std::filesystem::exists(saves / "farms_farm_goo"));
}

// The worm weapons level plays itself: the hero mounts, the worm dives into the hole beside it,
// strikes, pops back and harpoons what comes back; the tallies are logged at clean and the crawlers'
// experience is on disk.
TEST(BurrowProcessTest, TheWormWeaponsLevelDivesStrikesAndHarpoonsWithoutInput) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run = RunBurrow(dir, {"--headless", "--frames", "1200", "--seed", "1", "--data-dir",
                                        data.string(), "--level", "worm_weapons_test"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[E]"), std::string::npos) << run.output;
  int attacks = 0, caught = 0, kills = 0, harpoonHits = 0;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    const size_t tally = line.find("UndergroundAttackSystem: ");
    if (tally != std::string::npos)
      std::sscanf(line.c_str() + tally, "UndergroundAttackSystem: %d attacks, %d caught, %d kills", &attacks,
                  &caught, &kills);
    const size_t harpoon = line.find("HarpoonSystem: Harpoon: ");
    if (harpoon != std::string::npos)
      std::sscanf(line.c_str() + harpoon, "HarpoonSystem: Harpoon: %d hits", &harpoonHits);
  }
  EXPECT_GE(attacks, 1) << run.output;
  EXPECT_GE(caught, 1) << run.output;
  EXPECT_GE(kills, 1) << run.output;
  EXPECT_GE(harpoonHits, 1) << run.output;
  EXPECT_NE(run.output.find("HarpoonSystem: Tentacle: "), std::string::npos) << run.output;
  const auto saves = data / "LevelSaves";
  const auto progress = nlohmann::json::parse(ReadText(saves / "progress_"), nullptr, false);
  ASSERT_FALSE(progress.is_discarded()) << ReadText(saves / "progress_");
  EXPECT_GT(progress.value("xpAmount", 0), 50) << progress.dump();
}

// Named cheats run after the first frame as taps on their cells would; a name no cheat has runs
// nothing, lists the known ones and ends the run with status 2.
TEST(BurrowProcessTest, NamedCheatsRunAfterTheFirstFrameAndAnUnknownOneExitsTwo) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run = RunBurrow(dir, {"--headless", "--frames", "5", "--data-dir", data.string(), "--cheat",
                                        "Gain Scrap", "--cheat", "Gain XP"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const size_t firstFrame = run.output.find("Start-up: first frame ");
  const size_t scrap = run.output.find("CheatSystem: ran cheat \"Gain Scrap\"");
  const size_t xp = run.output.find("CheatSystem: ran cheat \"Gain XP\"");
  ASSERT_NE(scrap, std::string::npos) << run.output;
  ASSERT_NE(xp, std::string::npos) << run.output;
  EXPECT_LT(firstFrame, scrap) << run.output;
  EXPECT_LT(scrap, xp) << run.output;
  const auto vault = nlohmann::json::parse(ReadText(data / "LevelSaves" / "vault_resources"));
  // The levels the experience brought pay their rewards into the vault too.
  int scrapAmount = 0;
  for (const auto& item : vault["items"]) {
    if (item["objectType"] == "Scrap") scrapAmount = item["amount"].get<int>();
  }
  EXPECT_GE(scrapAmount, 10000) << vault.dump();

  const RunResult unknown = RunBurrow(dir, {"--headless", "--frames", "5", "--data-dir", data.string(),
                                            "--cheat", "Gain Scrap", "--cheat", "Gain Scarp"});
  EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
  EXPECT_NE(unknown.output.find(
                "--cheat: no cheat is named \"Gain Scarp\"; known cheats: \"Clear Save\", \"Toggle Debug\", "
                "\"Gain Scrap\""),
            std::string::npos)
      << unknown.output;
  EXPECT_EQ(unknown.output.find("CheatSystem: ran cheat"), std::string::npos) << unknown.output;
}

// The experience a cheat grants in a headless run raises the player's level; the level-up reaches
// analytics.jsonl as one line, carrying the level reached twice (as the player's and the event's).
TEST(BurrowProcessTest, ALevelUpInAHeadlessRunAppendsItsLineToAnalyticsJsonl) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const RunResult run =
      RunBurrow(dir, {"--headless", "--frames", "5", "--data-dir", data.string(), "--cheat", "Gain XP"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto progress = nlohmann::json::parse(ReadText(data / "LevelSaves" / "progress_"), nullptr, false);
  ASSERT_FALSE(progress.is_discarded()) << run.output;
  const int level = progress.value("currentLevel", 0);
  ASSERT_GT(level, 1) << progress.dump();
  const std::string expected =
      "{\"call\":\"LogEvent\",\"name\":\"level_up\",\"parameters\":{\"player_level\":" +
      std::to_string(level) + ",\"level\":" + std::to_string(level) + "}}";
  std::istringstream lines(ReadText(data / "analytics.jsonl"));
  std::vector<std::string> levelUps;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"level_up\"") != std::string::npos) levelUps.push_back(line);
  }
  EXPECT_EQ(levelUps, std::vector<std::string>{expected}) << ReadText(data / "analytics.jsonl");
}

// A notch faked on the command line is what the game's UI measures, headless as in a window.
TEST(BurrowProcessTest, SafeAreaOptionFakesANotchOrExitsTwo) {
  test::TempDir dir;
  const std::string data = (dir.Path() / "d").string();
  const RunResult run =
      RunBurrow(dir, {"--headless", "--frames", "2", "--data-dir", data, "--safe-area", "0,0,0,132"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Safe area: 0,0 1080x1788 of the 1080x1920 screen"), std::string::npos)
      << run.output;

  const RunResult bad = RunBurrow(dir, {"--headless", "--safe-area", "0,0,-1,0"});
  EXPECT_EQ(bad.exitCode, 2) << bad.output;
  EXPECT_NE(bad.output.find("--safe-area: the right inset '-1' is below 0"), std::string::npos) << bad.output;
}

// Hours of play must not keep a number per frame: 200 000 headless frames (nearly an hour at 60 fps)
// keep their statistics in exactly the bytes ten frames do.
TEST(BurrowProcessTest, FrameStatisticsStayTheSameSizeOverALongRun) {
  test::TempDir dir;
  const auto statisticsLine = [&](const char* frames) {
    const RunResult run =
        // The small engine-test level: the statistics are the app's, and 200 000 frames of the full
        // level's population take minutes under the sanitizers.
        RunBurrow(dir, {"--headless", "--frames", frames, "--level", "engine_test", "--data-dir",
                        (dir.Path() / "d").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string mark = std::string("Frame statistics: ") + frames + " frames kept in ";
    const size_t at = run.output.find(mark);
    if (at == std::string::npos) return std::string("missing in: ") + run.output;
    return run.output.substr(at + mark.size(), run.output.find('\n', at) - at - mark.size());
  };
  const std::string shortRun = statisticsLine("10");
  EXPECT_EQ(statisticsLine("200000"), shortRun);
  EXPECT_EQ(shortRun.find("missing"), std::string::npos) << shortRun;
}

TEST(BurrowProcessTest, FpsReportSplitsSimulationAndRendering) {
  test::TempDir dir;
  const RunResult run =
      RunBurrow(dir, {"--headless", "--frames", "20", "--fps", "--data-dir", (dir.Path() / "d").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Frame times over 20 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("simulation mean"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("rendering  mean"), std::string::npos) << run.output;
}

TEST(BurrowProcessTest, NoDisplayFallsBackToHeadlessWithOneNotice) {
  test::TempDir dir;
  const RunResult run = RunBurrow(dir, {"--frames", "5", "--data-dir", (dir.Path() / "d").string()}, "",
                                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Ran 5 frames"), std::string::npos) << run.output;

  // A screenshot cannot be taken without a window: that run cannot go on.
  const auto png = dir.Path() / "shot.png";
  const RunResult shot = RunBurrow(
      dir, {"--frames", "5", "--screenshot", png.string(), "--data-dir", (dir.Path() / "d").string()}, "",
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(shot.exitCode, 1) << shot.output;
  EXPECT_NE(shot.output.find("Screenshot needs a window, and no display could be opened"), std::string::npos)
      << shot.output;
  EXPECT_FALSE(std::filesystem::exists(png));
}

// Mesa told to offer only OpenGL 3.0: the 3.3 core context is refused, which is said once; the run
// goes on headless, or stops when it was asked for a screenshot.
TEST(BurrowProcessTest, MissingOpenGl33IsSaidOnce) {
  if (!HasCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
  test::TempDir dir;
  const std::string data = (dir.Path() / "d").string();
  const std::string display = test::XvfbRun();
  const std::string env = "env -u SDL_VIDEODRIVER MESA_GL_VERSION_OVERRIDE=3.0";
  const RunResult run = RunBurrow(dir, {"--frames", "3", "--data-dir", data}, display, env);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("no OpenGL 3.3 core context"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Ran 3 frames"), std::string::npos) << run.output;

  const auto png = dir.Path() / "shot.png";
  const RunResult shot =
      RunBurrow(dir, {"--frames", "3", "--screenshot", png.string(), "--data-dir", data}, display, env);
  EXPECT_EQ(shot.exitCode, 1) << shot.output;
  EXPECT_NE(shot.output.find("Screenshot needs a window, and no OpenGL 3.3 core context"), std::string::npos)
      << shot.output;
  EXPECT_FALSE(std::filesystem::exists(png));
}

// A level the player names plays whole: its controller starts with the file's own values (a save
// folder of its own, named after the level), where the default level shares one.
TEST(BurrowProcessTest, LevelFilePlaysWithItsOwnObjectsAndValues) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const auto level = dir.Path() / "own.json";
  std::ofstream(level) << R"({"name": "OwnFlats",
    "surfaces": [{"name": "base", "area": "Platform", "height": 0,
                  "outline": [[-10,-10],[10,-10],[10,10],[-10,10]]}],
    "walls": [{"name": "rock", "center": [0,1,5], "size": [2,2,2], "yaw": 0}],
    "objects": [
      {"name": "LevelController", "prefab": "Level/LevelController",
       "components": {"LevelController": {"_timeController": "TimeController", "_useUniqueSaveFile": true}}},
      {"name": "TimeController", "prefab": "Level/TimeController"}]})";
  RunResult run = RunBurrow(dir, {"--headless", "--frames", "30", "--seed", "3", "--data-dir", data.string(),
                                  "--level", level.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("LevelSaves/OwnFlats`"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Level 'OwnFlats'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Ran 30 frames"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[W]"), std::string::npos) << "a clean level plays without warnings\n"
                                                       << run.output;

  // A relative path is a file in the working folder, even where the game ships a level of that name.
  std::filesystem::create_directories(dir.Path() / "levels");
  std::filesystem::copy_file(level, dir.Path() / "levels" / "rustwater_flats.json");
  run = RunBurrow(
      dir,
      {"--headless", "--frames", "2", "--data-dir", data.string(), "--level", "levels/rustwater_flats.json"},
      "", "cd " + Quote(dir.Path().string()) + " &&");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("LevelSaves/OwnFlats`"), std::string::npos) << run.output;

  run = RunBurrow(dir, {"--headless", "--frames", "2", "--data-dir", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("LevelSaves`"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Level 'RustwaterFlats'"), std::string::npos) << run.output;
}

TEST(BurrowProcessTest, BadInputGetsOneClearMessageAndAFailingStatus) {
  test::TempDir dir;
  const std::string data = (dir.Path() / "d").string();
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(dir.Path() / name) << text;
    return (dir.Path() / name).string();
  };
  const std::string broken = write("broken.json", "{\"surfaces\": [");
  const std::string syntax =
      write("syntax.json", "{\"name\": \"X\",\n  \"surfaces\": [\n    {\"name\": oops}]}\n");
  // Entries the loader leaves out are named (object and field); the rest plays on.
  const std::string strays = write("strays.json", R"({"objects": [
      {"name": "Thing", "prefab": "Nope/Thing"},
      {"name": "Box", "components": {"Nope": {"_x": 1}}}]})");
  // Without its controller nothing of the game would run: that level cannot go on.
  const std::string noController = write("no_controller.json", R"({"objects": [
      {"name": "LevelController", "prefab": "Level/LevelController",
       "components": {"LevelController": {"_logSaves": "yes"}}}]})");
  const std::string notAFolder = write("not_a_folder", "");
  // Once these crashed the game: a double out of range, and nesting deep enough to overflow a stack.
  const std::string huge =
      write("huge.json", R"({"name":"Big","walls":[{"name":"w","center":[1e400,1,0],"size":[1,1,1]}]})");
  std::string nested = "{\"objects\":[";
  for (int i = 0; i < 10000; ++i) nested += "{\"name\":\"n\",\"children\":[";
  for (int i = 0; i < 10000; ++i) nested += "]}";
  nested += "]}";
  const std::string deep = write("deep.json", nested.c_str());
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {{"--frames", "many"}, 2, {"--frames"}},
      {{"--no-such-option"}, 2, {"--no-such-option"}},
      {{"--seed", "-5"}, 2, {"--seed"}},
      {{"--headless", "--screenshot", "x.png"}, 2, {"--headless excludes --screenshot"}},
      {{"--headless", "--level", "no_such_level", "--data-dir", data}, 1, {"no_such_level"}},
      {{"--headless", "--level", broken, "--data-dir", data}, 1, {"broken.json"}},
      {{"--headless", "--level", syntax, "--data-dir", data},
       1,
       {"syntax.json:3:14: syntax error", "cannot be played"}},
      {{"--headless", "--level", huge, "--data-dir", data}, 1, {"huge.json:1:46: number out of range"}},
      {{"--headless", "--level", deep, "--data-dir", data}, 1, {"deep.json:1:", "nested more than"}},
      {{"--headless", "--frames", "2", "--level", strays, "--data-dir", data},
       0,
       {"object 'Thing', field 'prefab': unknown prefab 'Nope/Thing'", "object 'Box', field 'Nope'",
        "Ran 2 frames"}},
      {{"--headless", "--level", noController, "--data-dir", data},
       1,
       {"object 'LevelController', field 'LevelController._logSaves'", "level controller was left out"}},
      {{"--frames", "1", "--screenshot", (dir.Path() / "none" / "x.png").string(), "--data-dir", data},
       1,
       {"x.png"}},
      {{"check", (dir.Path() / "no_config").string()}, 1, {"no_config"}},
      {{"check", notAFolder}, 1, {"Config folder '" + notAFolder + "' is not a folder"}},
      {{"--frames", "abc"}, 2, {"--frames: 'abc' is not a number"}},
      {{"--headless", "--stick", "0:0,-1;5:0;10:release"},
       2,
       {"--stick: step '5:0' is not t:x,y or t:release"}},
      {{"--headless", "--frames", "3", "--stick", "0:0,-1;5:0,1;10:release", "--data-dir", data},
       0,
       {"Stick script: 3 steps, the last at 10 s", "Ran 3 frames"}},
      {{"--frames", "1", "--screenshot", (dir.Path() / "x.jpg").string(), "--data-dir", data},
       2,
       {"x.jpg' is not a .png file name"}},
      {{"--headless", "--assets", (dir.Path() / "no_assets").string(), "--data-dir", data},
       1,
       {"Assets folder: '" + (dir.Path() / "no_assets").string() + "' does not exist"}},
      {{"--headless", "--assets", notAFolder, "--data-dir", data}, 1, {"Assets folder:", "is not a folder"}},
      {{"--headless", "--assets", dir.Path().string(), "--data-dir", data},
       1,
       {"holds neither config/ nor levels/"}},
      {{"--headless", "--config", notAFolder, "--data-dir", data}, 1, {"Config folder:", "is not a folder"}},
      {{"--headless", "--config", dir.Path().string(), "--data-dir", data}, 1, {"holds no .csv table"}},
      // Saves could not be kept there: the run would lose its progress.
      {{"--headless", "--data-dir", notAFolder}, 1, {"Data folder: '" + notAFolder + "' is not a folder"}},
      {{"--headless", "--data-dir", notAFolder + "/saves"}, 1, {"Data folder:", "not_a_folder/saves"}},
  };
  for (const Case& c : cases) {
    const RunResult run = RunBurrow(dir, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << "\n" << run.output;
    for (const std::string& message : c.messages) {
      EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
    }
  }
}

// The last frame's UI tree comes out as text, headless as in a window, and a dump that could not be
// kept is refused before the run like any other bad option.
TEST(BurrowProcessTest, DumpUiWritesTheLastFramesTreeOrExitsTwo) {
  const std::string engineTestHud =
      "RearHUD\n"
      "RearHUD/Backdrop alpha=0.150\n"  // a faint panel behind the test HUD
      "FrontHUD\n"
      "FrontHUD/PingButton\n"
      "FrontHUD/PingButton/Label text=\"Ping\"\n"
      "FrontHUD/Clicks text=\"Clicks: 0\"\n"
      "Windows\n";
  struct Case {
    std::string kind;
    std::string prefix;
    std::string env;
  };
  std::vector<Case> cases = {{"headless", "", ""}};
  if (HasCommand("xvfb-run")) cases.push_back({"window", test::XvfbRun(), "env -u SDL_VIDEODRIVER"});
  for (const Case& c : cases) {
    test::TempDir dir;
    const auto dump = dir.Path() / "ui.txt";
    std::vector<std::string> args = {"--frames",    "10",         "--level",
                                     "engine_test", "--data-dir", (dir.Path() / "d").string(),
                                     "--dump-ui",   dump.string()};
    if (c.kind == "headless") args.push_back("--headless");
    const RunResult run = RunBurrow(dir, args, c.prefix, c.env);
    ASSERT_EQ(run.exitCode, 0) << c.kind << "\n" << run.output;
    EXPECT_EQ(ReadText(dump), engineTestHud) << c.kind;
    if (c.kind == "window") {
      EXPECT_NE(run.output.find("Window 1280x720"), std::string::npos) << run.output;
    }
    EXPECT_NE(run.output.find("UI dump written to " + dump.string() + " (7 nodes)"), std::string::npos)
        << run.output;
  }

  test::TempDir dir;
  for (const std::string& bad : {(dir.Path() / "none" / "ui.txt").string(), dir.Path().string()}) {
    const RunResult run = RunBurrow(
        dir, {"--headless", "--frames", "2", "--data-dir", (dir.Path() / "d").string(), "--dump-ui", bad});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--dump-ui: cannot write the UI dump to '" + bad + "'"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Ran "), std::string::npos) << "refused before the run\n" << run.output;
  }
}

// The check knows the game's pictures: a mistyped icon is one line naming the cell.
TEST(BurrowProcessTest, CheckNamesAnIconTheGameHasNoPictureFor) {
  test::TempDir dir;
  const auto edited = dir.Path() / "config";
  std::filesystem::copy(std::filesystem::path(BURROW_ASSETS_DIR) / "config", edited,
                        std::filesystem::copy_options::recursive);
  std::ofstream(edited / "items.csv", std::ios::app)
      << "\nlens,Generic,FALSE,Lens,A lens.,Icons/Items/Lense,";
  const RunResult run = RunBurrow(dir, {"check", edited.string()});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find((edited / "items.csv").string() +
                            ":8:6: error: iconAddress of \"lens\" names sprite \"Icons/Items/Lense\""),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("16 tables checked, 1 failed"), std::string::npos) << run.output;
}

// The check holds the enemy table against the prefabs the game registers and the shipped levels
// against the spawner table being edited.
TEST(BurrowProcessTest, CheckNamesAnEnemyPrefabAndALevelSpawnerThatNoLongerExist) {
  test::TempDir dir;
  const auto edited = dir.Path() / "config";
  std::filesystem::copy(std::filesystem::path(BURROW_ASSETS_DIR) / "config", edited,
                        std::filesystem::copy_options::recursive);
  std::ofstream(edited / "enemies.csv", std::ios::app)
      << "\nghost,Enemies/"
         "Ghost,Foot,10,scrapper_drops,,60,0,10,0.8,1.2,2,5,2,4,7,9,2.6,3.2,1.6,2,8,1.2,0,0,0,0,0,0,"
         "0,,-1,0,0,0,0,0,0,0";
  std::ifstream in(edited / "spawners.csv");
  std::string spawners((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  spawners.replace(spawners.find("combat_test_scrappers"), 21, "combat_test_renamed");
  std::ofstream(edited / "spawners.csv", std::ios::trunc) << spawners;
  const RunResult run = RunBurrow(dir, {"check", edited.string()});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find((edited / "enemies.csv").string() +
                            ":8:2: error: row \"ghost\": prefabAddress \"Enemies/Ghost\" is no prefab"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("combat_test.json: error: object \"combat_test_scrappers\", field name: "
                            "\"combat_test_scrappers\" is not a row of spawners.csv"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("16 tables checked, 2 failed"), std::string::npos) << run.output;
}

// A headless run told to play for hours is stopped by a signal the way a phone closes the app: the
// application quit runs, the end is reported, and the level's records are on disk and readable.
// (The default level writes its records when it starts; the write-behind worker may have written
// them already, so this shows the quit path runs to the end and the records are whole.)
class BurrowSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(BurrowSignalTest, HeadlessRunQuitsThroughTheApplicationQuit) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  SpawnedBurrow burrow(dir.Path() / "run.log",
                       {"--headless", "--frames", "100000000", "--seed", "5", "--data-dir", data.string()});
  ASSERT_TRUE(burrow.started());
  ASSERT_TRUE(burrow.WaitForOutput("Start-up: first frame")) << burrow.output();
  burrow.Signal(GetParam());
  ASSERT_EQ(burrow.Wait(), 0) << burrow.output();
  const std::string output = burrow.output();
  EXPECT_NE(output.find(std::string(sigabbrev_np(GetParam())) + ": quitting"), std::string::npos) << output;
  EXPECT_NE(output.find("Ran "), std::string::npos) << output;
  EXPECT_EQ(output.find("Ran 100000000 frames"), std::string::npos) << "stopped early\n" << output;
  for (const char* record : {"Account_", "player_resources"}) {
    const auto path = data / "LevelSaves" / record;
    ASSERT_TRUE(std::filesystem::exists(path)) << record << "\n" << output;
    const nlohmann::json parsed = nlohmann::json::parse(ReadText(path), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << record << ": " << ReadText(path);
    EXPECT_TRUE(parsed.is_object()) << record;
  }
}

INSTANTIATE_TEST_SUITE_P(QuitSignals, BurrowSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

// Where the program finds its data: beside itself first (an install prefix or a copied build), a
// folder named by --assets, tables named by --config; a folder that cannot be used ends the run.
TEST(BurrowProcessTest, AssetsAreFoundBesideTheProgramOrWhereTold) {
  test::TempDir dir;
  const auto data = dir.Path() / "data";
  const auto prefix = dir.Path() / "prefix";
  const auto installedAssets = prefix / "share" / "burrow" / "assets";
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(installedAssets.parent_path());
  const std::filesystem::path shipped = BURROW_ASSETS_DIR;
  std::filesystem::copy(shipped, installedAssets, std::filesystem::copy_options::recursive);
  const auto program = prefix / "bin" / "burrow";
  std::filesystem::copy_file(BURROW_EXE, program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);

  // The installed program plays from its own share/burrow/assets.
  const std::vector<std::string> play = {"--headless", "--frames", "10", "--data-dir", data.string()};
  RunResult run = RunProgram(program, dir, play);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Assets from " + installedAssets.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("(" + (installedAssets / "levels" / "rustwater_flats.json").string() + ")"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Ran 10 frames"), std::string::npos) << run.output;

  // A copied program with assets/ beside it reads those; --assets names another folder.
  const auto copy = dir.Path() / "copy";
  std::filesystem::create_directories(copy);
  std::filesystem::copy_file(program, copy / "burrow");
  std::filesystem::copy(shipped, copy / "assets", std::filesystem::copy_options::recursive);
  run = RunProgram(copy / "burrow", dir, play);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Assets from " + (copy / "assets").string()), std::string::npos) << run.output;
  std::vector<std::string> told = play;
  told.insert(told.end(), {"--assets", installedAssets.string()});
  run = RunProgram(copy / "burrow", dir, told);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Assets from " + installedAssets.string()), std::string::npos) << run.output;

  // Edited tables in a folder of their own are what the run reads: a broken copy stops it, while
  // the shipped tables (untouched) still play.
  const auto edited = dir.Path() / "edited";
  std::filesystem::copy(shipped / "config", edited, std::filesystem::copy_options::recursive);
  std::ofstream(edited / "resources.csv", std::ios::app) << "Broken,\"\n";
  std::vector<std::string> withTables = play;
  withTables.insert(withTables.end(), {"--config", edited.string()});
  run = RunBurrow(dir, withTables);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Configuration tables from " + edited.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("did not start"), std::string::npos) << run.output;
  EXPECT_EQ(RunBurrow(dir, play).exitCode, 0);
  // The check reads the same folder when told no other.
  run = RunBurrow(dir, {"--config", edited.string(), "check"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find((edited / "resources.csv").string()), std::string::npos) << run.output;
}

// Both shipped levels bring their own camera (the default level's follows the player; the engine test
// level's shows its HUD too), and the picture is drawn from there.
TEST(BurrowProcessTest, ScreenshotUnderXvfbShowsTheLevel) {
  if (!HasCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
  struct Case {
    std::vector<std::string> level;
    std::string view;
  };
  const std::vector<Case> cases = {
      {{}, "The scene is seen from its camera on 'Camera'"},
      {{"--level", "engine_test"}, "The scene is seen from its camera"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const auto png = dir.Path() / "out.png";
    std::vector<std::string> args = {"--frames",   "30",         "--screenshot",
                                     png.string(), "--data-dir", (dir.Path() / "d").string()};
    args.insert(args.end(), c.level.begin(), c.level.end());
    const RunResult run = RunBurrow(dir, args, test::XvfbRun(), "env -u SDL_VIDEODRIVER");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(c.view), std::string::npos) << run.output;
    ASSERT_TRUE(std::filesystem::exists(png)) << run.output;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    bool varied = false;
    for (int i = 1; i < w * h && !varied; ++i) {
      for (int ch = 0; ch < 3; ++ch) varied |= pixels[i * 4 + ch] != pixels[ch];
    }
    stbi_image_free(pixels);
    EXPECT_TRUE(varied) << "the picture is a single colour";
  }
}

// A quit signal (SIGHUP too, which SDL would not turn into a quit request) ends the endless window
// run through the application quit, not by dying.
TEST(BurrowProcessTest, QuitSignalsEndTheWindowRunCleanly) {
  if (!HasCommand("xvfb-run") || !HasCommand("timeout")) GTEST_SKIP() << "needs xvfb-run and timeout";
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    test::TempDir dir;
    const RunResult run = RunBurrow(dir, {"--data-dir", (dir.Path() / "d").string()},
                                    test::XvfbRun() + " timeout --preserve-status -s " + signal + " 3",
                                    "env -u SDL_VIDEODRIVER");
    ASSERT_EQ(run.exitCode, 0) << signal << "\n" << run.output;
    EXPECT_NE(run.output.find("Window 1280x720"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(std::string("SIG") + signal + ": quitting"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" frames, "), std::string::npos) << "quit ran to the end of the run\n"
                                                               << run.output;
    EXPECT_NE(run.output.find("Start-up: first frame "), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "d" / "LevelSaves" / "Account_")) << run.output;
  }
}

}  // namespace
}  // namespace burrow
#else
#include <gtest/gtest.h>

TEST(BurrowProcessTest, DesktopBuildIsOff) {
  GTEST_SKIP() << "configured with BURROW_APP=OFF";
}
#endif
