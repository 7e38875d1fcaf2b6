#pragma once
// The bytes of a navmesh cache file. A 32-byte header (all numbers little-endian):
//   magic "BNAV", format version (u32), key (u64, NavMeshCacheKey of what was built),
//   payload size (u64), payload checksum (u64, FNV-1a of the payload bytes);
// then the payload: tile count (u32) and per tile its column (i32), row (i32), size (u32) and the
// packed Detour bytes. Decoding trusts nothing: every field is checked before it is used.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/nav_mesh.hpp"

namespace burrow {

class NavMeshCacheFile {
 public:
  static constexpr std::uint32_t kFormatVersion = 1;
  static constexpr std::size_t kHeaderSize = 32;

  struct Decoded {
    std::optional<std::vector<NavMeshTile>> tiles;  // present when the file is sound
    std::string problem;                            // why not, otherwise
  };

  static std::string Encode(std::uint64_t key, const std::vector<NavMeshTile>& tiles);
  // The tiles, when the bytes are a whole, undamaged file of this format made for expectedKey.
  static Decoded Decode(std::string_view bytes, std::uint64_t expectedKey);
};

}  // namespace burrow
