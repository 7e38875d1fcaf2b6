// Any text as a configuration table: the reader and the keyed tables must give rows or a clear
// failure, never crash; the whole-text scanner must split every line exactly like the plain
// per-line split; JSON cells never throw.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/text_assets.hpp"
#include "engine/log/debug.hpp"
#include "game/config/config_error.hpp"
#include "game/config/config_table.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_report.hpp"
#include "game/config/csv_scanner.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/config/enum_utils.hpp"
#include "game/config/indexed_config_table.hpp"
#include "game/config/json_cell.hpp"
#include "game/config/multi_config_table.hpp"

namespace burrow {
namespace {

// The values skip 2 to 4, so a name's place in the list differs from its value: Chest comes third
// but is 5.
enum class FuzzKind { Resource = 0, Item = 1, Chest = 5 };
constexpr auto EnumNames(FuzzKind) {
  return std::array{EnumName{"Resource", FuzzKind::Resource}, EnumName{"Item", FuzzKind::Item},
                    EnumName{"Chest", FuzzKind::Chest}};
}

// Its columns span string, integer, float, bool and double members, plus one marked NotSerialized.
class FuzzRow final : public IIndexedConfigTableEntry {
 public:
  static constexpr auto Columns() {
    return std::tuple{CsvColumn{"id", &FuzzRow::_id},
                      CsvColumn{"group", &FuzzRow::_group},
                      CsvColumn{"amount", &FuzzRow::_amount},
                      CsvColumn{"weight", &FuzzRow::_weight},
                      CsvColumn{"isOn", &FuzzRow::_isOn},
                      CsvColumn{"kind", &FuzzRow::_kind},
                      CsvColumn{"params", &FuzzRow::_params},
                      CsvColumn{"precise", &FuzzRow::_precise},
                      CsvColumn{"cache", &FuzzRow::_cache, NotSerialized}};
  }
  const std::string& Id() const override { return _id; }
  const std::string& Index() const override { return _group; }
  const std::string& Kind() const { return _kind; }
  // Kind and params stay raw text in the row, so reading the rows doesn't parse them; the fuzz
  // target does that itself afterwards.
  const std::string& Params() const { return _params; }

 private:
  std::string _id, _group, _kind, _params, _cache;
  int32_t _amount = 0;
  float _weight = 0.0f;
  bool _isOn = false;
  double _precise = 0.0;
};

void CheckScannerAgreesWithLineSplit(std::string_view text) {
  CsvScanner scanner(text);
  std::span<const std::string_view> scanned;
  std::vector<std::string_view> split;
  std::string_view line;
  size_t lines = 0;
  while (scanner.NextRow(line, scanned)) {
    ++lines;
    CsvCells::SplitRow(line, split);
    // The four-iterator form compares lengths too: a row with one cell too many or too few traps
    // instead of reading past the shorter list.
    if (!std::equal(scanned.begin(), scanned.end(), split.begin(), split.end())) __builtin_trap();
  }
  // Valid only once the loop has drained the scanner: after three returned rows LineCount must be
  // 3.
  if (lines != scanner.LineCount()) __builtin_trap();
}

}  // namespace
}  // namespace burrow

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace burrow;
  // A function-local static runs its initialiser once, on the first input, so later inputs skip
  // the call.
  static const bool quiet = [] {
    Debug::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  // The input has no terminating zero and may hold zero bytes, so the copy is made by length.
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckScannerAgreesWithLineSplit(text);

  TextAssets::Register("config/fuzz.csv", text);
  // Declared outside the try so that the handler below can still inspect it after a throw.
  CsvReport report;
  try {
    std::optional<std::vector<FuzzRow>> rows =
        CsvSerializer::Deserialize<FuzzRow>("config/fuzz.csv", &report);
    if (rows) {
      // The report holds one line number for each row, so the two counts must match.
      if (report.rowLines.size() != rows->size()) __builtin_trap();
      for (const FuzzRow& row : *rows) {
        (void)EnumUtils::TryParseEnum<FuzzKind>(row.Kind());
        (void)JsonCell::ParseObject(row.Params());
      }
      // Built outside the inner try: a ConfigError from here reaches the outer handler, which
      // traps if the report shows no error.
      const MultiConfigTable<FuzzRow> multi(*rows);
      try {
        // This table may refuse the rows with a ConfigError. The inner handler accepts that,
        // because the outer one would demand an error in the report, which covers the import
        // alone.
        const IndexedConfigTable<FuzzRow> indexed(*rows);
        for (const std::string& index : indexed.IndexValues()) {
          if (indexed.GetByIndex(index) == nullptr) __builtin_trap();
        }
      } catch (const ConfigError&) {
      }
    }
  } catch (const ConfigError&) {
    if (!report.HasErrors()) __builtin_trap();  // the import error is always reported
  }
  return 0;
}
