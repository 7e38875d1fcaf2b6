// Reading a large configuration table against the floor: loading the same file into memory and
// counting its lines. bytes_per_second of each gives the ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "game/config/config_table.hpp"
#include "game/config/config_table_entry.hpp"
#include "game/config/csv_scanner.hpp"
#include "game/config/csv_serializer.hpp"

namespace burrow {
namespace {

// Measures reading a generated 100 000 row table in stages: a raw file read with a line count, the
// text load, the cell split, the full conversion to rows, and conversion plus a table keyed by id.
// The benchmarks share one lazily created table, whose constructor writes the file and points the
// text assets at its folder. Fetching that table must therefore come before any load by address.
// Each benchmark reports throughput over the same byte count, which makes the stages directly
// comparable.
class BenchRow final : public IConfigTableEntry {
 public:
  // Pairs each header name with the member that receives its cells. The names must match the
  // header line written by GeneratedTable, so a column is added or renamed in both places.
  static constexpr auto Columns() {
    return std::tuple{
        CsvColumn{"id", &BenchRow::_id},           CsvColumn{"name", &BenchRow::_name},
        CsvColumn{"type", &BenchRow::_type},       CsvColumn{"maxAmount", &BenchRow::_maxAmount},
        CsvColumn{"level", &BenchRow::_level},     CsvColumn{"price", &BenchRow::_price},
        CsvColumn{"cost", &BenchRow::_cost},       CsvColumn{"weight", &BenchRow::_weight},
        CsvColumn{"speed", &BenchRow::_speed},     CsvColumn{"damage", &BenchRow::_damage},
        CsvColumn{"isCargo", &BenchRow::_isCargo}, CsvColumn{"isLocked", &BenchRow::_isLocked}};
  }
  const std::string& Id() const override { return _id; }

 private:
  std::string _id, _name, _type;
  int32_t _maxAmount = 0, _level = 0, _price = 0, _cost = 0;
  float _weight = 0, _speed = 0, _damage = 0;
  bool _isCargo = false, _isLocked = false;
};

constexpr int ROWS = 100000;

// 100 000 rows of 12 columns, about 8 MB, written once under a temporary assets root.
struct GeneratedTable {
  std::filesystem::path root;
  std::filesystem::path file;
  // Relative to the root: joined to it when the file is written, and passed alone to the loaders.
  std::string address = "config/bench_table.csv";
  size_t bytes = 0;

  GeneratedTable() {
    Debug::SetConsoleEnabled(false);
    // The random suffix keeps concurrent runs from sharing, and then deleting, one folder.
    root = std::filesystem::temp_directory_path() /
           ("burrow_csv_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "config");
    file = root / address;
    // The fixed seed gives the same random sequence on each run, so figures from different runs
    // describe the same data.
    std::mt19937 random(7);
    std::ostringstream text;
    text << "id,name,type,maxAmount,level,price,cost,weight,speed,damage,isCargo,isLocked\n";
    const char* types[] = {"Resource", "Item", "Chest"};
    for (int i = 0; i < ROWS; ++i) {
      // The header already ends its own line, so the separator goes before every row but the
      // first, and the file has no trailing newline.
      if (i > 0) text << '\n';
      // The name holds a comma and is therefore quoted, which makes the splitter handle quoted
      // cells on every row. Row 8 gets the type Chest (8 % 3 = 2), level 8, and FALSE for both
      // flags.
      text << "row_" << i << ",\"Name " << (random() % 1000) << ", the " << (i % 7) << "th\"," << types[i % 3]
           << ',' << random() % 100000 << ',' << i % 50 << ',' << random() % 1000000 << ',' << random() % 5000
           << ',' << (random() % 10000) / 100.0 << ',' << (random() % 1000) / 10.0 << ','
           << (random() % 100000) / 1000.0 << ',' << ((i % 2) ? "TRUE" : "FALSE") << ','
           << ((i % 5) ? "FALSE" : "TRUE");
    }
    const std::string content = text.str();
    bytes = content.size();
    // The temporary stream closes at the end of this statement, so the data is written out before
    // anything reads it. Binary mode keeps the file size equal to bytes.
    std::ofstream(file, std::ios::binary) << content;
    TextAssets::SetRoot(root);
  }
  ~GeneratedTable() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

GeneratedTable& Table() {
  // Built on the first call and destroyed at program exit. Callers fetch it before their timed
  // loop, which keeps generation out of the figures.
  static GeneratedTable table;
  return table;
}

// The floor: the file into memory, then its lines counted.
void BM_ReadFileAndCountLines(benchmark::State& state) {
  GeneratedTable& table = Table();
  for (auto _ : state) {
    std::ifstream in(table.file, std::ios::binary);
    std::string content(table.bytes, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // The last line has no newline, hence the extra one: 100 000 newlines make 100 001 lines,
    // header included.
    const auto lines = std::count(content.begin(), content.end(), '\n') + 1;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.bytes));
}
BENCHMARK(BM_ReadFileAndCountLines)->Unit(benchmark::kMillisecond);

// The reader as the level uses it: load the resource by address, split, convert every cell.
void BM_DeserializeTable(benchmark::State& state) {
  GeneratedTable& table = Table();
  for (auto _ : state) {
    auto rows = CsvSerializer::Deserialize<BenchRow>(table.address);
    if (!rows || rows->size() != ROWS) state.SkipWithError("table did not load");
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.bytes));
}
BENCHMARK(BM_DeserializeTable)->Unit(benchmark::kMillisecond);

// The same plus building the table by id, as a level start does.
void BM_DeserializeAndBuildTable(benchmark::State& state) {
  GeneratedTable& table = Table();
  for (auto _ : state) {
    auto rows = CsvSerializer::Deserialize<BenchRow>(table.address);
    // Takes over the rows by move, so the loop has to deserialize again each time. Subtracting the
    // BM_DeserializeTable time leaves roughly the cost of building the table.
    ConfigTable<BenchRow> byId(std::move(rows.value()));
    benchmark::DoNotOptimize(byId);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.bytes));
}
BENCHMARK(BM_DeserializeAndBuildTable)->Unit(benchmark::kMillisecond);

// Where the reader's time goes: the text resource load alone, and the load-free split of every
// line into cells.
void BM_LoadTextOnly(benchmark::State& state) {
  GeneratedTable& table = Table();
  for (auto _ : state) {
    auto text = TextAssets::Load(table.address);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.bytes));
}
BENCHMARK(BM_LoadTextOnly)->Unit(benchmark::kMillisecond);

void BM_SplitCellsOnly(benchmark::State& state) {
  GeneratedTable& table = Table();
  // Loaded once ahead of the loop, so only splitting is timed.
  const std::string text = TextAssets::Load(table.address).value();
  std::span<const std::string_view> cells;
  for (auto _ : state) {
    // A scan runs to the end of the text, so each iteration starts a new scanner.
    CsvScanner scanner(text);
    std::string_view line;
    size_t count = 0;
    while (scanner.NextRow(line, cells)) count += cells.size();
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.bytes));
}
BENCHMARK(BM_SplitCellsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace burrow
