#include "app/shell/app_options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <ostream>
#include <system_error>

namespace burrow {
namespace {

constexpr int kMaxFrames = 100'000'000;

// CLI11 writes through these members; the optionals are filled only for options given.
struct RawOptions {
  bool headless = false;
  int frames = 0;
  std::string seed;
  std::string dataDir;
  std::string level;
  std::string screenshot;
  bool fps = false;
  std::string checkFolder;
};

}  // namespace

AppOptionsParse AppOptionsParser::Parse(int argc, const char* const* argv, std::ostream& out,
                                        std::ostream& err) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, out, err);
}

AppOptionsParse AppOptionsParser::Parse(const std::vector<std::string>& args, std::ostream& out,
                                        std::ostream& err) {
  CLI::App app{"Burrow: ride the worm, carry the loot home.", "burrow"};
  RawOptions raw;
  app.add_flag("--headless", raw.headless,
               "Run without a window (chosen by itself when no display or OpenGL 3.3 is available)");
  auto* frames = app.add_option("--frames", raw.frames,
                                "Stop after N frames (headless default: 600; a window plays until closed)")
                     ->check(CLI::Range(0, kMaxFrames));
  auto* seed = app.add_option("--seed", raw.seed, "Seed of every random draw (default: a fresh one)")
                   ->type_name("UINT")
                   ->check([](const std::string& value) {
                     // Read here: the library's number reader wraps "-5" and overflows round to a seed.
                     uint64_t parsed = 0;
                     const char* end = value.data() + value.size();
                     const auto [at, error] = std::from_chars(value.data(), end, parsed);
                     const bool whole = !value.empty() && error == std::errc() && at == end;
                     return whole ? std::string() : std::string("must be a whole number from 0 to 2^64-1");
                   });
  auto* dataDir = app.add_option("--data-dir", raw.dataDir, "Folder for saves, preferences and analytics");
  auto* level = app.add_option("--level", raw.level, "Level file, or the name of a level in assets/levels");
  auto* screenshot =
      app.add_option("--screenshot", raw.screenshot, "Write the last frame as a PNG (needs a window)");
  app.add_flag("--fps", raw.fps, "Print frame-time statistics at exit (simulation and rendering)");

  CLI::App* check = app.add_subcommand("check", "Check the configuration tables and list every problem");
  auto* checkFolder = check->add_option(
      "folder", raw.checkFolder, "Assets folder or config folder to check (default: the game's assets)");
  for (auto* option : {dataDir, level, screenshot, checkFolder}) {
    // An empty path would silently mean "here"; ask for a real one.
    option->check(
        [](const std::string& value) { return value.empty() ? std::string("must not be empty") : ""; });
  }
  screenshot->excludes("--headless");

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 consumes from the back
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error, out, err);
    if (status == static_cast<int>(CLI::ExitCodes::Success)) return AppOptionsParse{std::nullopt, 0};
    return AppOptionsParse{std::nullopt, kBadArgumentsExitCode};
  }

  AppOptions options;
  options.headless = raw.headless;
  if (frames->count() > 0) options.frames = raw.frames;
  if (seed->count() > 0) {
    uint64_t value = 0;
    std::from_chars(raw.seed.data(), raw.seed.data() + raw.seed.size(), value);  // checked above
    options.seed = value;
  }
  if (dataDir->count() > 0) options.dataDir = raw.dataDir;
  if (level->count() > 0) options.level = raw.level;
  if (screenshot->count() > 0) options.screenshot = raw.screenshot;
  options.fps = raw.fps;
  options.check = check->parsed();
  if (checkFolder->count() > 0) options.checkFolder = raw.checkFolder;
  return AppOptionsParse{options, 0};
}

}  // namespace burrow
