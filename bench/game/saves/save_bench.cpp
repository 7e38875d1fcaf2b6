// One record saved and loaded through the save system and FileStorage, against the same bytes
// written and renamed (or read) by hand. FileStorage's write is durable (the temporary file and
// the folder are flushed to disk before and after the rename), so the hand-written baseline is
// measured both without and with those flushes.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log/debug.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/saves/write_behind_storage.hpp"

namespace burrow {
namespace {

struct EntrySaveData {
  std::string type;
  int32_t amount = 0;
  static constexpr auto Members() {
    return std::tuple{JsonMember{"type", &EntrySaveData::type}, JsonMember{"amount", &EntrySaveData::amount}};
  }
};

// About the size of the game's larger records (a spawner with its live enemies).
struct BenchSaveData {
  std::string id = "spawner_forest_03";
  int64_t lastSpawnTime = 1700000000123;
  float timer = 12.75f;
  bool isActive = true;
  std::vector<int32_t> alive{3, 7, 11, 12};
  std::vector<EntrySaveData> drops{{"Scrap", 25}, {"Crystal", 3}, {"Key_Gate_North", 1}};
  static constexpr auto Members() {
    return std::tuple{JsonMember{"id", &BenchSaveData::id},
                      JsonMember{"lastSpawnTime", &BenchSaveData::lastSpawnTime},
                      JsonMember{"timer", &BenchSaveData::timer},
                      JsonMember{"isActive", &BenchSaveData::isActive},
                      JsonMember{"alive", &BenchSaveData::alive},
                      JsonMember{"drops", &BenchSaveData::drops}};
  }
};

struct Folder {
  std::filesystem::path path;
  Folder() {
    Debug::SetConsoleEnabled(false);
    path = std::filesystem::temp_directory_path() /
           ("burrow_save_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

Folder& BenchFolder() {
  static Folder folder;
  return folder;
}

const std::string& RecordText() {
  static const std::string text = SaveRecordCodec::Encode(BenchSaveData{});
  return text;
}

void BM_SaveThroughFileStorage(benchmark::State& state) {
  SaveSystem saves(std::make_unique<FileStorage>(BenchFolder().path / "saves"), false);
  const BenchSaveData record;
  for (auto _ : state) saves.Serialize("enemy_spawner", "forest_03", record);
}
BENCHMARK(BM_SaveThroughFileStorage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the level pays on its own thread per save: the file is written behind the frame (many
// saves of one key while a write is under way become one write of the newest).
void BM_SaveThroughWriteBehindStorage(benchmark::State& state) {
  SaveSystem saves(
      std::make_unique<WriteBehindStorage>(std::make_unique<FileStorage>(BenchFolder().path / "behind")),
      false);
  const BenchSaveData record;
  for (auto _ : state) saves.Serialize("enemy_spawner", "forest_03", record);
}
BENCHMARK(BM_SaveThroughWriteBehindStorage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same bytes: write a temporary file, close it, rename it over the record.
void PlainWrite(const std::filesystem::path& folder, bool durable) {
  const std::filesystem::path temp = folder / ".record.tmp";
  const std::filesystem::path target = folder / "enemy_spawner_forest_03";
  const std::string& text = RecordText();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::write(fd, text.data(), text.size()) < 0) {
    ::close(fd);
    return;
  }
  if (durable) ::fsync(fd);
  ::close(fd);
  std::filesystem::rename(temp, target);
  if (durable) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
  }
}

void BM_PlainWriteAndRename(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder().path / "plain";
  std::filesystem::create_directories(folder);
  for (auto _ : state) PlainWrite(folder, false);
}
BENCHMARK(BM_PlainWriteAndRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainWriteFlushAndRename(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder().path / "plain_durable";
  std::filesystem::create_directories(folder);
  for (auto _ : state) PlainWrite(folder, true);
}
BENCHMARK(BM_PlainWriteFlushAndRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadThroughFileStorage(benchmark::State& state) {
  SaveSystem saves(std::make_unique<FileStorage>(BenchFolder().path / "saves"), false);
  saves.Serialize("enemy_spawner", "forest_03", BenchSaveData{});
  for (auto _ : state) {
    auto record = saves.Deserialize<BenchSaveData>("enemy_spawner", "forest_03");
    if (!record) state.SkipWithError("record did not load");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_LoadThroughFileStorage)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainRead(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder().path / "plain";
  std::filesystem::create_directories(folder);
  PlainWrite(folder, false);
  for (auto _ : state) {
    std::ifstream in(folder / "enemy_spawner_forest_03", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The encoding and decoding alone, without the disk.
void BM_EncodeRecord(benchmark::State& state) {
  const BenchSaveData record;
  for (auto _ : state) benchmark::DoNotOptimize(SaveRecordCodec::Encode(record));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecord(benchmark::State& state) {
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(SaveRecordCodec::Decode<BenchSaveData>(RecordText(), error));
}
BENCHMARK(BM_DecodeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
