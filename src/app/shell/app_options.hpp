#pragma once
// What the player (or a script) asked for on the command line: play in a window or headless, how
// many frames, which seed, where saves go, which level, a screenshot or the UI tree of the last frame,
// frame-time statistics, which assets and tables to read, a scripted stick, a faked notch, debug cheats, or
// the configuration check instead of a game.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/safe_area_insets.hpp"
#include "engine/input/joystick_script.hpp"

namespace burrow {

struct AppOptions {
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;
  // Frames a headless run plays when not told (ten seconds of game time); a window plays until
  // closed.
  static constexpr int kDefaultHeadlessFrames = 600;

  bool headless = false;
  std::optional<int> frames;     // stop after this many frames; >= 0
  std::optional<uint64_t> seed;  // absent: a fresh seed per run
  std::optional<std::string> dataDir;
  std::optional<std::string> level;       // a level file path or a level name under assets/levels
  std::optional<std::string> screenshot;  // PNG written from the last frame
  // `--dump-ui FILE`: the main canvas's UI tree of the last frame as text (see UiTreeText),
  // written when the run ends, headless or in a window.
  std::optional<std::string> dumpUi;
  bool fps = false;
  // The assets folder to play from, and a folder that replaces only its config/ tables.
  std::optional<std::string> assets;
  std::optional<std::string> config;
  // `--stick "0:0,-1;5:0,1;10:release"`: the player's stick played from a timeline on unscaled
  // seconds since the first frame (see JoystickScriptParser for the text).
  std::optional<JoystickScript> stick;
  // `--safe-area 0,0,0,132`: a notch faked by insets in screen pixels from the left, bottom, right
  // and top edges, in a window and headless alike.
  std::optional<SafeAreaInsets> safeArea;
  // `--cheats`: the debug cheats are reachable in any build. `--cheat "Gain Scrap"` (repeatable,
  // implies --cheats): those cheats run after the first frame, in order, as taps on their cells.
  bool cheats = false;
  std::vector<std::string> cheatNames;

  // `burrow check [folder]`: check the configuration tables instead of playing.
  bool check = false;
  std::optional<std::string> checkFolder;
};

// The outcome of reading the command line: either options to run with, or an exit status for a
// run that is already over (help printed: 0; a bad argument explained on stderr: 2).
struct AppOptionsParse {
  std::optional<AppOptions> options;
  int exitCode = 0;
};

class AppOptionsParser {
 public:
  static constexpr int kBadArgumentsExitCode = 2;

  // Reads argv (argv[0] is the program). Help goes to `out`, problems to `err`.
  static AppOptionsParse Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  // Same, for tests: `args` without the program name.
  static AppOptionsParse Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace burrow
