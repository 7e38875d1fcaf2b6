// Runs the built `burrow` program as a player or CI would, and checks what it prints, writes and
// returns.
#ifndef BURROW_APP_ABSENT
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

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
RunResult RunBurrow(const test::TempDir& dir, const std::vector<std::string>& args,
                    const std::string& prefix = "", const std::string& env = "") {
  std::string command = env + " " + prefix + " " + Quote(BURROW_EXE);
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
  EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"))
      << "the publisher SDK wrote into the data folder";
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

// The default level has no camera of its own and is seen from the desktop's view; the engine test
// level brings its camera and HUD, and its picture is drawn from there.
TEST(BurrowProcessTest, ScreenshotUnderXvfbShowsTheLevel) {
  if (!HasCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
  struct Case {
    std::vector<std::string> level;
    std::string view;
  };
  const std::vector<Case> cases = {
      {{}, "The scene has no main camera: seen from the desktop's view"},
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

// Closing the window (SDL turns SIGTERM into the same quit request) ends the endless window run
// through the application quit, not by dying.
TEST(BurrowProcessTest, ClosingTheWindowQuitsCleanly) {
  if (!HasCommand("xvfb-run") || !HasCommand("timeout")) GTEST_SKIP() << "needs xvfb-run and timeout";
  test::TempDir dir;
  const RunResult run =
      RunBurrow(dir, {"--data-dir", (dir.Path() / "d").string()},
                test::XvfbRun() + " timeout --preserve-status -s TERM 3", "env -u SDL_VIDEODRIVER");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Window 1280x720"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" frames, "), std::string::npos) << "quit ran to the end of the run\n"
                                                             << run.output;
}

}  // namespace
}  // namespace burrow
#else
#include <gtest/gtest.h>

TEST(BurrowProcessTest, DesktopBuildIsOff) {
  GTEST_SKIP() << "configured with BURROW_APP=OFF";
}
#endif
