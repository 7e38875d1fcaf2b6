// burrow: plays the embedded default level. Headless for now: the level starts, runs its frames at a
// fixed step and quits, so every run with the same seed repeats.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/publisher/json_lines_publisher_sdk.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/persistent_data.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Burrow: ride the worm, carry the loot home."};
  bool headless = true;
  int frames = 600;
  uint64_t seed = 0;
  std::string dataDir;
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Frames to run (1/60 s each)")->check(CLI::Range(0, 100000000));
  auto* seedOption = app.add_option("--seed", seed, "Seed of every random draw (default: a fresh one)");
  app.add_option("--data-dir", dataDir, "Folder for saves, preferences and analytics");
  CLI11_PARSE(app, argc, argv);

  if (!dataDir.empty()) burrow::PersistentData::SetRoot(dataDir);
  // A replayed run passes its seed; a normal one draws a fresh seed so every install gets its own ids.
  if (seedOption->count() == 0) seed = burrow::Random::EntropySeed();
  burrow::Random::Default().Seed(seed);
  burrow::Debug::LogF("Seed {0}", seed);
  burrow::PublisherSdk::Install(
      std::make_unique<burrow::JsonLinesPublisherSdk>(burrow::PersistentData::Root()));

  burrow::Engine engine("RustwaterFlats");
  burrow::BuildDefaultLevel(engine);
  engine.Run(frames);
  engine.Quit();
  burrow::Debug::LogF("Ran {0} frames, {1:.2f} s of game time", engine.time().frameCount(),
                      engine.time().time());
  return 0;
}
