/*
 * Turns the command line into an AppOptions, or into an exit code when the run is already over.
 * CLI11 first collects the values as text and flags in a RawOptions, running the Check functions
 * as it reads, so a bad value ends the parse with a message. Only after a successful parse is the
 * text converted, by the same parsers the checks used, which is why the conversions don't test for
 * failure again. Options that were not given stay absent, leaving the choice of a default to the
 * caller.
 */
#include "app/shell/app_options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <system_error>

#include <fmt/format.h>

#include "app/shell/ui_dump_file.hpp"
#include "engine/input/joystick_script_parser.hpp"

namespace burrow {
namespace {

// Well below the largest 32-bit int (2,147,483,647), so a count that passed CheckFrames converts
// to int without loss.
constexpr int kMaxFrames = 100'000'000;

// CLI11 writes through these members; the optionals are filled only for options given.
struct RawOptions {
  bool headless = false;
  // Frames and seed are kept as text so that ReadWholeNumber, not CLI11's own conversion, decides
  // what counts as a number.
  std::string frames;
  std::string seed;
  std::string dataDir;
  std::string level;
  std::string screenshot;
  std::string dumpUi;
  bool fps = false;
  std::string checkFolder;
  std::string assets;
  std::string config;
  std::string stick;
  std::string safeArea;
  bool cheats = false;
  std::vector<std::string> cheatNames;
};

// A whole number without sign or trailing text; the library's own reader wraps negatives and says
// only "could not convert" for a word.
std::optional<uint64_t> ReadWholeNumber(const std::string& value) {
  uint64_t parsed = 0;
  const char* end = value.data() + value.size();
  // For an unsigned type from_chars takes no sign and skips no spaces. It stops at the first other
  // character, so "12x" leaves `at` on the x and is refused; 2^64 sets an out-of-range error.
  const auto [at, error] = std::from_chars(value.data(), end, parsed);
  if (value.empty() || error != std::errc() || at != end) return std::nullopt;
  return parsed;
}

// Returns an empty string to accept, as CLI11 expects of a check, or the message to show. "-5" is
// reported as below 0, "-x" as not a number and "100000001" as too many.
std::string CheckFrames(const std::string& value) {
  const std::string range = fmt::format("give a number of frames from 0 to {}", kMaxFrames);
  if (value.size() > 1 && value[0] == '-' && ReadWholeNumber(value.substr(1))) {
    return fmt::format("'{}' is below 0: {}", value, range);
  }
  const std::optional<uint64_t> frames = ReadWholeNumber(value);
  if (!frames) return fmt::format("'{}' is not a number: {}", value, range);
  // Compared in 64 bits, before any narrowing: 4294967297 cast to a 32-bit int first would become
  // 1 and pass.
  if (*frames > static_cast<uint64_t>(kMaxFrames)) return fmt::format("'{}' is too many: {}", value, range);
  return {};
}

// Screenshots are written as PNG only; a .jpg name would get PNG bytes a viewer then misreads.
std::string CheckScreenshotName(const std::string& value) {
  // Only the part from the last dot counts: "shot.PNG" passes once lowered, "shot.png.jpg" is
  // refused, and so is a bare ".png", which the filesystem library treats as a name without an
  // extension.
  std::string extension = std::filesystem::path(value).extension().string();
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold in non-ASCII names.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return {};
  return fmt::format("'{}' is not a .png file name: screenshots are written as PNG only", value);
}

// Checked while reading the command line, so a dump that could not be kept never costs a run.
std::string CheckDumpUi(const std::string& value) {
  // No problem comes back as an empty optional, which becomes the empty string CLI11 reads as
  // accepted.
  return UiDumpFile::CheckWritable(value).value_or(std::string());
}

// CLI11 puts the option's name in front: "--stick: step '5:0' is not t:x,y or t:release".
std::string CheckStick(const std::string& value) {
  // Only the error is used here; the script itself is parsed again once the whole command line has
  // been accepted.
  return JoystickScriptParser::Parse(value).error;
}

std::string CheckSafeArea(const std::string& value) {
  return SafeAreaInsets::Parse(value).error;
}

}  // namespace

AppOptionsParse AppOptionsParser::Parse(int argc, const char* const* argv, std::ostream& out,
                                        std::ostream& err) {
  std::vector<std::string> args;
  // Starts at 1 to drop the program name, which the overload below does not expect.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, out, err);
}

AppOptionsParse AppOptionsParser::Parse(const std::vector<std::string>& args, std::ostream& out,
                                        std::ostream& err) {
  CLI::App app{"Burrow: ride the worm, carry the loot home.", "burrow"};
  // The options bind to these members by reference and the parse writes into them, so raw must
  // outlive the call to app.parse.
  RawOptions raw;
  app.add_flag("--headless", raw.headless,
               "Run without a window (chosen by itself when no display or OpenGL 3.3 is available)");
  // The returned pointer is kept because its count() later tells whether the option was given.
  auto* frames = app.add_option("--frames", raw.frames,
                                "Stop after N frames (headless default: 600; a window plays until closed)")
                     ->type_name("INT")
                     ->check(CheckFrames);
  // The full 64-bit range is allowed, unlike for frames: 18446744073709551615 is accepted and one
  // more is refused.
  auto* seed = app.add_option("--seed", raw.seed, "Seed of every random draw (default: a fresh one)")
                   ->type_name("UINT")
                   ->check([](const std::string& value) {
                     return ReadWholeNumber(value) ? std::string()
                                                   : std::string("must be a whole number from 0 to 2^64-1");
                   });
  auto* dataDir = app.add_option("--data-dir", raw.dataDir, "Folder for saves, preferences and analytics");
  auto* level = app.add_option("--level", raw.level, "Level file, or the name of a level in assets/levels");
  auto* screenshot =
      app.add_option("--screenshot", raw.screenshot, "Write the last frame as a PNG (needs a window)");
  auto* dumpUi = app.add_option("--dump-ui", raw.dumpUi,
                                "Write the last frame's UI tree to FILE when the run ends: one line per "
                                "visible node, its path from the layer, its text=\"...\", fill= and alpha=")
                     ->type_name("FILE");
  app.add_flag("--fps", raw.fps, "Print frame-time statistics at exit (simulation and rendering)");
  auto* assets = app.add_option("--assets", raw.assets,
                                "Assets folder to play from (default: the one beside the program, else the "
                                "one it was built from)");
  auto* config = app.add_option("--config", raw.config,
                                "Folder the configuration tables are read from instead of assets/config");
  auto* stick = app.add_option("--stick", raw.stick,
                               "Play the stick from a timeline of unscaled seconds: t:x,y holds it at x,y "
                               "(each -1..1), t:release lets go, steps in time order separated by ';', "
                               "e.g. \"0:0,-1;5:0,1;10:release\"")
                    ->type_name("STEPS")
                    ->check(CheckStick);
  auto* safeArea = app.add_option("--safe-area", raw.safeArea,
                                  "Fake a phone's notch: screen pixels the left, bottom, right and top edges "
                                  "lose, e.g. 0,0,0,132; the UI keeps inside, the margins show black")
                       ->type_name("L,B,R,T")
                       ->check(CheckSafeArea);
  screenshot->check(CheckScreenshotName);
  app.add_flag("--cheats", raw.cheats, "Offer the debug cheats window in any build");
  // Without allow_extra_args(false) a vector option would also swallow the words after its value.
  // Here each --cheat takes one name, and repeats append in the order given.
  app.add_option("--cheat", raw.cheatNames,
                 "Run the debug cheat of that name after the first frame, as a tap on its cell would "
                 "(repeatable, in order; implies --cheats), e.g. \"Gain Scrap\"")
      ->type_name("NAME")
      ->allow_extra_args(false)
      ->check([](const std::string& value) { return value.empty() ? std::string("must not be empty") : ""; });

  CLI::App* check = app.add_subcommand("check", "Check the configuration tables and list every problem");
  auto* checkFolder = check->add_option(
      "folder", raw.checkFolder, "Assets folder or config folder to check (default: the game's assets)");
  // Frames, seed, stick and safe area are left out because they have checks of their own.
  for (auto* option : {dataDir, level, screenshot, dumpUi, checkFolder, assets, config}) {
    // An empty path would silently mean "here"; ask for a real one.
    option->check(
        [](const std::string& value) { return value.empty() ? std::string("must not be empty") : ""; });
  }
  // The name is looked up at once, so --headless has to be registered before this line. It rejects
  // only the two options given together; a run that falls back to headless by itself is not caught
  // here.
  screenshot->excludes("--headless");
  dumpUi->check(CheckDumpUi);

  // For example, {"--frames", "10"} is handed over as {"10", "--frames"}; in the original order
  // the value would be read before its option.
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 consumes from the back
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but with the Success code. exit() prints
    // help to out or the problem to err and returns the matching status.
    const int status = app.exit(error, out, err);
    if (status == static_cast<int>(CLI::ExitCodes::Success)) return AppOptionsParse{std::nullopt, 0};
    // CLI11 has a different code for each kind of error; they are folded into the single
    // documented status 2.
    return AppOptionsParse{std::nullopt, kBadArgumentsExitCode};
  }

  AppOptions options;
  options.headless = raw.headless;
  // Both were checked above.
  if (frames->count() > 0) options.frames = static_cast<int>(*ReadWholeNumber(raw.frames));
  // Testing count() rather than the value keeps `--seed 0` apart from no seed at all, which leaves
  // the optional empty and so asks for a fresh one.
  if (seed->count() > 0) options.seed = *ReadWholeNumber(raw.seed);
  if (dataDir->count() > 0) options.dataDir = raw.dataDir;
  if (level->count() > 0) options.level = raw.level;
  if (screenshot->count() > 0) options.screenshot = raw.screenshot;
  if (dumpUi->count() > 0) options.dumpUi = raw.dumpUi;
  options.fps = raw.fps;
  // True for a bare `check` as well; checkFolder then stays absent.
  options.check = check->parsed();
  if (checkFolder->count() > 0) options.checkFolder = raw.checkFolder;
  if (assets->count() > 0) options.assets = raw.assets;
  if (config->count() > 0) options.config = raw.config;
  if (stick->count() > 0) options.stick = JoystickScriptParser::Parse(raw.stick).script;
  if (safeArea->count() > 0) options.safeArea = SafeAreaInsets::Parse(raw.safeArea).insets;
  options.cheatNames = raw.cheatNames;
  // Naming a cheat is enough: `--cheat "Gain Scrap"` alone turns cheats on.
  options.cheats = raw.cheats || !options.cheatNames.empty();
  return AppOptionsParse{options, 0};
}

}  // namespace burrow
