#include "app/shell/app_runner.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/shell/assets_location.hpp"
#include "app/shell/command_line_cheats.hpp"
#include "app/shell/desktop_shell.hpp"
#include "app/shell/frame_stats.hpp"
#include "app/shell/level_launch.hpp"
#include "app/shell/process_age.hpp"
#include "app/shell/quit_signals.hpp"
#include "app/shell/scene_view.hpp"
#include "app/shell/screenshot_writer.hpp"
#include "app/shell/ui_dump_file.hpp"
#include "app/shell/window_session.hpp"
#include "content/level/default_level.hpp"
#include "content/prefabs/harpoon_prefabs.hpp"
#include "content/prefabs/prefab_upgrade_filter.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/debug.hpp"
#include "engine/publisher/json_lines_publisher_sdk.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/cheats/cheat_switch.hpp"
#include "game/config/config_check.hpp"
#include "game/economy/economy_config_checks.hpp"
#include "game/economy/icon_config_checks.hpp"
#include "game/enemies/enemies_config_checks.hpp"
#include "game/farms/farms_config_checks.hpp"
#include "game/gates/gates_config_checks.hpp"
#include "game/harpoons/harpoons_config_checks.hpp"
#include "game/heroes/heroes_config_checks.hpp"
#include "game/loot/loot_config_checks.hpp"
#include "game/quests/quests_config_checks.hpp"
#include "game/spawners/spawner_level_checks.hpp"
#include "game/spawners/spawners_config_checks.hpp"
#include "game/underground_attack/underground_attack_level_checks.hpp"
#include "game/world_checks/world_level_checks.hpp"

namespace burrow {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The check reads the folder it is given, else the tables --config names, else the assets' own.
int RunCheck(const AppOptions& options, std::ostream& out) {
  std::optional<std::filesystem::path> folder;
  if (options.checkFolder) {
    folder = *options.checkFolder;
  } else if (options.config) {
    folder = *options.config;
  }
  if (folder) {
    std::error_code error;
    if (!std::filesystem::exists(*folder, error)) {
      Debug::LogErrorF("Config folder '{0}' not found", folder->string());
      return AppRunner::kFailureExitCode;
    }
    if (!std::filesystem::is_directory(*folder, error)) {
      Debug::LogErrorF("Config folder '{0}' is not a folder", folder->string());
      return AppRunner::kFailureExitCode;
    }
  }
  // The reader logs what it finds as it would at level start; the printed list says it once.
  Debug::SetConsoleEnabled(false);
  // The icons are checked against the sprites a level's engine registers, as the HUD will ask it.
  Engine assetsOnly("Check");
  PrepareEngine(assetsOnly);
  const Assets& assets = Assets::Get(assetsOnly);
  ConfigCheckRegistry registry;
  AddEconomyConfigChecks(registry);
  AddHeroesConfigChecks(registry);
  AddSpawnersConfigChecks(registry);
  AddQuestsConfigChecks(registry);
  AddGatesConfigChecks(registry);
  AddFarmsConfigChecks(registry);
  // The levels that ship with the game, whichever tables folder is checked against them.
  AddSpawnerLevelChecks(registry, ShippedLevelFiles(TextAssets::Root()));
  AddUndergroundAttackLevelChecks(registry, ShippedLevelFiles(TextAssets::Root()));
  AddWorldLevelChecks(registry, TextAssets::Root() / kDefaultLevelAddress,
                      [&assetsOnly](std::string_view prefab) {
                        return PrefabUpgradeFilterOf(Assets::Get(assetsOnly), prefab);
                      });
  AddHarpoonsConfigChecks(registry, ShippedLevelFiles(TextAssets::Root()), WormHarpoonLaunchers());
  AddIconConfigChecks(registry, [&assets](std::string_view address) { return assets.HasSprite(address); });
  const auto isPrefab = [&assets](std::string_view address) { return assets.HasPrefab(address); };
  AddLootConfigChecks(registry, isPrefab);
  AddEnemiesConfigChecks(registry, isPrefab);
  const ConfigCheckResult result = RunConfigCheck(registry, folder);
  Debug::SetConsoleEnabled(true);
  return PrintConfigCheck(result, out);
}

// Why the data folder the player named cannot hold saves, or nothing when it can (it is made if
// missing). A run that could not save would lose all its progress, so it does not start.
std::optional<std::string> CheckDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    return fmt::format("'{0}' is not a folder and cannot be made one", folder.string());
  }
  const std::filesystem::path probe = folder / ".burrow-write-check";
  const bool writable = static_cast<bool>(std::ofstream(probe));
  std::filesystem::remove(probe, error);
  if (!writable) return fmt::format("'{0}' is not writable", folder.string());
  return std::nullopt;
}

// Everything the command line names is checked before the level starts: a run that cannot write
// its saves or its screenshot, or find its level, says so at once, before a window opens.
std::optional<LevelPlan> CheckFiles(const AppOptions& options) {
  if (options.dataDir) {
    if (auto problem = CheckDataFolder(*options.dataDir)) {
      Debug::LogErrorF("Data folder: {0}", *problem);
      return std::nullopt;
    }
  }
  if (options.screenshot) {
    if (auto problem = ScreenshotWriter::CheckWritable(*options.screenshot)) {
      Debug::LogErrorF("Screenshot: {0}", *problem);
      return std::nullopt;
    }
  }
  return LevelLaunch::Prepare(options.level, TextAssets::Root());
}

void SetUpRun(const AppOptions& options) {
  if (options.dataDir) PersistentData::SetRoot(*options.dataDir);
  // A replayed run passes its seed; a normal one draws a fresh seed so every install gets its own ids.
  const uint64_t seed = options.seed.value_or(Random::EntropySeed());
  Random::Default().Seed(seed);
  Debug::LogF("Seed {0}", seed);
  CheatSwitch::SetRequested(options.cheats);
  PublisherSdk::Install(std::make_unique<JsonLinesPublisherSdk>(PersistentData::Root()));
}

// The assets the run reads (and the tables folder standing in for their config/), or false with the
// reason logged: a folder the player named that cannot be used ends the run before anything starts.
bool ChooseAssets(const AppOptions& options, bool announce) {
  const AssetsChoice assets =
      AssetsLocation::Resolve(options.assets, AssetsLocation::ProgramFolder(), TextAssets::Root());
  if (assets.root.empty()) {
    Debug::LogErrorF("Assets folder: {0}", assets.error);
    return false;
  }
  TextAssets::SetRoot(assets.root);
  if (announce) Debug::LogF("Assets from {0}", assets.root.string());
  if (!options.config || options.check) return true;  // the check reads --config as its folder
  if (auto problem = AssetsLocation::CheckConfigFolder(*options.config)) {
    Debug::LogErrorF("Config folder: {0}", *problem);
    return false;
  }
  TextAssets::SetConfigRoot(*options.config);
  Debug::LogF("Configuration tables from {0}", *options.config);
  return true;
}

// Once per run, when the first frame is done (presented, for a window).
void LogStartUp() {
  Debug::LogF("Start-up: first frame {0:.0f} ms after process start", ProcessAge::Milliseconds());
}

// A quit signal ended the run early: said once, before the application quit saves.
void LogQuitSignal() {
  if (QuitSignals::Requested()) Debug::LogF("{0}: quitting", QuitSignals::SignalName());
}

// The stick script, said once so a run's log shows what steered it. The player input service feeds
// it at the start of every frame, before any behaviour reads the stick, on unscaled seconds counted
// from the first frame, so it plays the same at any time scale and in a window as headless.
void LogStick(const JoystickScript& script) {
  const std::vector<JoystickScriptStep>& steps = script.steps();
  Debug::LogF("Stick script: {0} steps, the last at {1} s", steps.size(),
              steps.empty() ? 0.0 : steps.back().time);
}

void ReportEnd(Engine& engine, const AppOptions& options, FrameStats& stats, double wallSeconds,
               std::ostream& out) {
  Debug::LogF("Ran {0} frames, {1:.2f} s of game time", engine.time().frameCount(), engine.time().time());
  // Said on every run, so a long one shows the statistics did not grow with it.
  Debug::LogF("Frame statistics: {0} frames kept in {1} bytes", stats.frameCount(), stats.memoryBytes());
  if (!options.fps) return;
  stats.SetWallSeconds(wallSeconds);
  out << FrameStats::Format(stats.Report()) << std::flush;
}

// Said once, so a run's log shows which safe area its UI measured.
void LogSafeArea() {
  const ScreenRect& safe = Screen::safeArea();
  Debug::LogF("Safe area: {0},{1} {2}x{3} of the {4}x{5} screen", safe.x, safe.y, safe.width, safe.height,
              Screen::width(), Screen::height());
}

// The last frame's UI tree, taken before the application quit tears windows and views down.
std::string CaptureUi(const AppOptions& options, Engine& engine) {
  return options.dumpUi ? UiDumpFile::Capture(engine.scene()) : std::string();
}

// Writes the dump the command line asked for. Its path was checked when the options were read, so
// a failure here is a folder that went away during the run: said like a bad option, after the
// run has saved as usual.
int WriteUiDump(const AppOptions& options, const std::string& tree) {
  if (!options.dumpUi) return 0;
  if (auto problem = UiDumpFile::Write(*options.dumpUi, tree)) {
    Debug::LogErrorF("UI dump: {0}", *problem);
    return AppOptionsParser::kBadArgumentsExitCode;
  }
  const auto lines = std::count(tree.begin(), tree.end(), '\n');
  if (lines == 0) {
    Debug::LogF("UI dump written to {0}: the scene has no canvas", *options.dumpUi);
  } else {
    Debug::LogF("UI dump written to {0} ({1} nodes)", *options.dumpUi, lines);
  }
  return 0;
}

int RunHeadless(const AppOptions& options, const LevelPlan& level, std::ostream& out) {
  Engine engine(LevelLaunch::SceneName(level));
  SceneView::AttachTo(engine);  // renderers judge their visibility as on screen
  if (options.safeArea) {
    options.safeArea->ApplyToScreen();
    LogSafeArea();
  }
  if (!LevelLaunch::Load(engine, level)) return AppRunner::kFailureExitCode;
  if (options.stick) {
    LogStick(*options.stick);
    PlayerInput::Get(engine).PlayScript(*options.stick);
  }
  const int frames = options.frames.value_or(AppOptions::kDefaultHeadlessFrames);
  Debug::LogF("Headless run: {0} frames at a fixed 1/60 s", frames);
  FrameStats stats;
  const auto start = Clock::now();
  for (int i = 0; i < frames && !engine.hasQuit() && !QuitSignals::Requested(); ++i) {
    const auto frameStart = Clock::now();
    engine.Tick(1.0f / 60.0f);
    stats.Add(SecondsSince(frameStart), 0.0);
    if (i != 0) continue;
    LogStartUp();
    if (const int status = CommandLineCheats::Run(options.cheatNames); status != 0) {
      engine.Quit();
      return status;
    }
  }
  const double wall = SecondsSince(start);
  LogQuitSignal();
  const std::string ui = CaptureUi(options, engine);
  engine.Quit();
  ReportEnd(engine, options, stats, wall, out);
  return WriteUiDump(options, ui);
}

int RunWindowed(const AppOptions& options, DesktopShell& shell, const LevelPlan& level, std::ostream& out) {
  WindowSession session(shell, level);
  if (options.safeArea) {
    session.FakeNotch(*options.safeArea);
    LogSafeArea();
  }
  if (!session.Start()) return AppRunner::kFailureExitCode;
  if (options.stick) {
    LogStick(*options.stick);
    session.PlayStick(*options.stick);
  }
  Engine& engine = session.engine();
  Window& window = shell.window();
  Debug::LogF("Window {0}x{1}, OpenGL 3.3 core", window.drawableWidth(), window.drawableHeight());

  FrameStats stats;
  FramePixels lastFrame;
  const auto start = Clock::now();
  auto previousFrame = start;
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    const auto frameStart = Clock::now();
    if (QuitSignals::Requested() || !session.HandleInput()) break;
    const float realDelta =
        frame == 0 ? 1.0f / kDefaultFrameRate
                   : static_cast<float>(std::chrono::duration<double>(frameStart - previousFrame).count());
    previousFrame = frameStart;

    const auto tickStart = Clock::now();
    session.Tick(realDelta);
    const double tick = SecondsSince(tickStart);
    const double drawn = session.renderer().lastDrawSeconds();

    const auto presentStart = Clock::now();
    const bool last = options.frames && frame + 1 == *options.frames;
    if (last && options.screenshot) lastFrame = session.ReadFrame();
    window.SwapBuffers();
    stats.Add(tick - drawn, drawn + SecondsSince(presentStart));
    if (frame == 0) {
      LogStartUp();
      if (const int status = CommandLineCheats::Run(options.cheatNames); status != 0) {
        engine.Quit();
        return status;
      }
    }

    const int fps = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : kDefaultFrameRate;
    std::this_thread::sleep_until(
        frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
  }
  const double wall = SecondsSince(start);
  // Stopped before the last frame it was told (Esc, the window closed, --frames 0): the picture is
  // the scene as it stands, which is what the player saw last.
  if (options.screenshot && lastFrame.rgba.empty()) lastFrame = session.DrawAndReadFrame();
  LogQuitSignal();
  const std::string ui = CaptureUi(options, engine);
  // The application quit, as on a phone: every behaviour and service saves and lets go.
  engine.Quit();
  ReportEnd(engine, options, stats, wall, out);
  const int dumped = WriteUiDump(options, ui);
  if (!options.screenshot) return dumped;
  if (auto problem = ScreenshotWriter::Write(*options.screenshot, lastFrame)) {
    Debug::LogErrorF("Screenshot: {0}", *problem);
    return AppRunner::kFailureExitCode;
  }
  Debug::LogF("Screenshot written to {0} ({1}x{2})", *options.screenshot, lastFrame.width, lastFrame.height);
  return dumped;
}

}  // namespace

int AppRunner::Run(const AppOptions& options, std::ostream& out) {
  if (!ChooseAssets(options, !options.check)) return kFailureExitCode;
  if (options.check) return RunCheck(options, out);
  // Before the window: the display library then leaves these signals to us, so all three quit
  // through the same path in both kinds of run.
  QuitSignals::Install();
  const std::optional<LevelPlan> level = CheckFiles(options);
  if (!level) return kFailureExitCode;
  SetUpRun(options);
  if (options.headless) return RunHeadless(options, *level, out);

  std::string reason;
  std::unique_ptr<DesktopShell> shell =
      DesktopShell::Open(AppOptions::kWindowWidth, AppOptions::kWindowHeight, reason);
  if (!shell) {
    if (options.screenshot) {
      Debug::LogErrorF("Screenshot needs a window, and {0}", reason);
      return kFailureExitCode;
    }
    Debug::LogWarningF("No window: {0}; running headless", reason);
    return RunHeadless(options, *level, out);
  }
  return RunWindowed(options, *shell, *level, out);
}

}  // namespace burrow
