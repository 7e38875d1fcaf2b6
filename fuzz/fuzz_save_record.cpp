// Any text as a save record: decoding gives a record or a reason, never a crash; a record that
// decodes encodes to a text that decodes to the same record (encoding is stable).

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/saves/save_record.hpp"

namespace burrow {
namespace {

// No enumerator has the value 1, so the numbers from 0 to 2 include one without a name.
enum class FuzzState { Idle = 0, Waiting = 2 };

// Used in three places: as an element of FuzzRecord's entries, as its single nested member best,
// and as the element type of the bare array decoded at the end.
struct FuzzEntry {
  std::string type;
  int32_t amount = 0;
  static constexpr auto Members() {
    return std::tuple{JsonMember{"type", &FuzzEntry::type}, JsonMember{"amount", &FuzzEntry::amount}};
  }
};

// Mixes text, bool, signed and unsigned integers of two widths, both floating types, an enum,
// lists and a nested object, so one input can reach each of these conversions.
struct FuzzRecord {
  std::string id;
  bool isOpen = false;
  int32_t level = 0;
  int64_t stamp = 0;
  uint32_t count = 0;
  float timer = 0.0f;
  double ratio = 0.0;
  FuzzState state = FuzzState::Idle;
  std::vector<int32_t> levels;
  std::vector<FuzzEntry> entries;
  FuzzEntry best;
  static constexpr auto Members() {
    return std::tuple{JsonMember{"id", &FuzzRecord::id},         JsonMember{"isOpen", &FuzzRecord::isOpen},
                      JsonMember{"level", &FuzzRecord::level},   JsonMember{"stamp", &FuzzRecord::stamp},
                      JsonMember{"count", &FuzzRecord::count},   JsonMember{"timer", &FuzzRecord::timer},
                      JsonMember{"ratio", &FuzzRecord::ratio},   JsonMember{"state", &FuzzRecord::state},
                      JsonMember{"levels", &FuzzRecord::levels}, JsonMember{"entries", &FuzzRecord::entries},
                      JsonMember{"best", &FuzzRecord::best}};
  }
};

// Decodes, encodes, decodes again and encodes again. Taking both directions as callables lets a
// single record and an array share the check.
template <typename Decode, typename Encode>
void CheckStable(const std::string& text, Decode decode, Encode encode) {
  std::string error;
  const auto first = decode(text, error);
  if (!first) {
    if (error.empty()) __builtin_trap();  // every refusal says why
    return;
  }
  const std::string encoded = encode(*first);
  const auto second = decode(encoded, error);
  // Text written by the encoder must be readable, so a refusal here is a failure, while refusing
  // the raw input above is a normal outcome.
  if (!second) __builtin_trap();
  // Compares encoded texts rather than records, so the types need no equality operator and a NaN
  // can't fail by being unequal to itself. The raw input isn't compared, as its layout may differ
  // from the encoder's.
  if (encode(*second) != encoded) __builtin_trap();
}

}  // namespace
}  // namespace burrow

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace burrow;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A refusal returns from CheckStable only, so the same bytes still go on to the array check
  // below.
  CheckStable(
      text, [](const std::string& t, std::string& e) { return SaveRecordCodec::Decode<FuzzRecord>(t, e); },
      [](const FuzzRecord& r) { return SaveRecordCodec::Encode(r); });
  CheckStable(
      text,
      [](const std::string& t, std::string& e) { return SaveRecordCodec::DecodeArray<FuzzEntry>(t, e); },
      [](const std::vector<FuzzEntry>& r) { return SaveRecordCodec::EncodeArray(r); });
  return 0;
}
