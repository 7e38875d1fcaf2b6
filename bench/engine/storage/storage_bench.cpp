// What saving costs: every model change rewrites its record atomically (write, flush, rename), so
// this is the price of one change of the player's state.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/log/debug.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/storage/preferences.hpp"

namespace burrow {
namespace {
namespace fs = std::filesystem;

// A data folder of its own for the run, removed afterwards.
class BenchFolder {
 public:
  // The process id in the name keeps two runs at the same time out of each other's folder. The
  // root is process-wide state, so an instance must exist before a benchmark reads or writes a
  // record.
  BenchFolder() : _path(fs::temp_directory_path() / ("burrow-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(_path);
    PersistentData::SetRoot(_path);
  }
  ~BenchFolder() {
    PersistentData::SetRoot({});
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // process from a destructor.
    std::error_code ec;
    fs::remove_all(_path, ec);
  }

 private:
  fs::path _path;
};

// The result only comes near the asked size: 256 gives 10 bytes of opening, seven 34-byte entries
// and a 28-byte tail, 276 in all. The last entry has no trailing comma, which keeps the JSON
// valid.
std::string RecordOfSize(std::size_t bytes) {
  std::string record = "{\"items\":[";
  while (record.size() + 40 < bytes) record += "{\"type\":\"Crystal\",\"amount\":12345},";
  record += "{\"type\":\"Gold\",\"amount\":1}]}";
  return record;
}

void BM_WriteRecordAtomically(benchmark::State& state) {
  BenchFolder folder;
  const std::string record = RecordOfSize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const bool ok = static_cast<bool>(PersistentData::WriteText("LevelSaves/player_resources", record));
    benchmark::DoNotOptimize(ok);
  }
  // Counts the record's real length, since it differs from the argument.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_WriteRecordAtomically)->Arg(256)->Arg(16 * 1024)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord(benchmark::State& state) {
  BenchFolder folder;
  const std::string record = RecordOfSize(static_cast<std::size_t>(state.range(0)));
  PersistentData::WriteText("LevelSaves/player_resources", record);
  for (auto _ : state) {
    auto read = PersistentData::ReadText("LevelSaves/player_resources");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadRecord)->Arg(256)->Arg(16 * 1024)->Unit(benchmark::kMicrosecond);

void BM_PreferencesSetInt(benchmark::State& state) {
  BenchFolder folder;
  Debug::SetConsoleEnabled(false);
  // Declared after the folder, so it takes the temporary root and is destroyed before the folder
  // is removed.
  Preferences prefs(PersistentData::Root() / Preferences::FILE_NAME);
  for (int i = 0; i < 20; ++i) prefs.SetString("setting_" + std::to_string(i), "value");
  int value = 0;
  // The low bit alternates 0, 1, 0, so each call after the first passes a value different from the
  // last.
  for (auto _ : state) prefs.SetInt("tqv_tutorial_ui", value++ & 1);
}
BENCHMARK(BM_PreferencesSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
