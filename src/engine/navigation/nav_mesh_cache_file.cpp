/*
 * Packs navmesh tiles into one byte string and unpacks them again. Encode puts a header of magic,
 * version, key, payload size and checksum before the payload, which is a tile count followed by
 * the tiles. Decode tests those fields in the same order before it parses any tile, and returns
 * either the tiles or a problem text. Put and Reader::Get must agree on the byte order, lowest
 * byte first.
 */
#include "engine/navigation/nav_mesh_cache_file.hpp"

#include <fmt/format.h>

#include "engine/navigation/nav_hash.hpp"

namespace burrow {
namespace {

constexpr std::string_view kMagic = "BNAV";
// Column, row and data length of a tile, 4 bytes each.
constexpr std::size_t kTileHeaderSize = 12;

// Shifting makes the layout independent of the machine's byte order: 0x1234 in 2 bytes is written
// as 34 12. Bits above the requested width are dropped.
void Put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

std::uint64_t Checksum(std::string_view bytes) {
  nav::Fnv1a64 hash;
  hash.Bytes(bytes);
  return hash.Value();
}

// Reads little-endian numbers from a byte range; running off the end sets a flag instead of reading.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  // A failed read leaves the position alone and the flag stays set, so a caller can read several
  // fields and test Overrun once. size may be at most 8.
  std::uint64_t Get(std::size_t size) {
    if (Remaining() < size) {
      _overrun = true;
      return 0;
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i) {
      // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
      // higher bits.
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(_bytes[_at + i])) << (8 * i);
    }
    _at += size;
    return v;
  }
  // The result points into the caller's bytes and must be copied if it is to outlive them.
  std::string_view Take(std::size_t size) {
    if (Remaining() < size) {
      _overrun = true;
      return {};
    }
    const std::string_view part = _bytes.substr(_at, size);
    _at += size;
    return part;
  }
  // _at never passes the end, so the subtraction cannot wrap.
  std::size_t Remaining() const { return _bytes.size() - _at; }
  bool Overrun() const { return _overrun; }

 private:
  std::string_view _bytes;
  std::size_t _at = 0;
  bool _overrun = false;
};

}  // namespace

std::string NavMeshCacheFile::Encode(std::uint64_t key, const std::vector<NavMeshTile>& tiles) {
  // Built first because the header carries its size and checksum.
  std::string payload;
  Put(payload, tiles.size(), 4);
  for (const NavMeshTile& tile : tiles) {
    Put(payload, static_cast<std::uint32_t>(tile.x), 4);
    Put(payload, static_cast<std::uint32_t>(tile.z), 4);
    Put(payload, tile.data.size(), 4);
    payload.append(reinterpret_cast<const char*>(tile.data.data()), tile.data.size());
  }
  std::string out;
  out.reserve(kHeaderSize + payload.size());
  out.append(kMagic);
  Put(out, kFormatVersion, 4);
  Put(out, key, 8);
  Put(out, payload.size(), 8);
  Put(out, Checksum(payload), 8);
  out.append(payload);
  return out;
}

NavMeshCacheFile::Decoded NavMeshCacheFile::Decode(std::string_view bytes, std::uint64_t expectedKey) {
  auto fail = [](std::string problem) { return Decoded{std::nullopt, std::move(problem)}; };
  // With a full header present the reads below cannot overrun, so header.Overrun() is not
  // consulted. kHeaderSize has to equal the sum of the fields, 4 + 4 + 8 + 8 + 8 = 32, since the
  // payload starts right after it.
  if (bytes.size() < kHeaderSize) {
    return fail(
        fmt::format("truncated: {0} bytes, shorter than the {1}-byte header", bytes.size(), kHeaderSize));
  }
  Reader header(bytes.substr(0, kHeaderSize));
  if (header.Take(kMagic.size()) != kMagic) return fail("not a navmesh cache file (wrong magic)");
  const std::uint64_t version = header.Get(4);
  if (version != kFormatVersion) {
    return fail(fmt::format("format version {0}, this build reads version {1}", version, kFormatVersion));
  }
  const std::uint64_t key = header.Get(8);
  if (key != expectedKey) {
    return fail(
        fmt::format("stale: made for key {0:016x}, the level now has key {1:016x}", key, expectedKey));
  }
  const std::uint64_t payloadSize = header.Get(8);
  const std::uint64_t checksum = header.Get(8);
  const std::string_view payload = bytes.substr(kHeaderSize);
  // Compared before the checksum so a cut-off file is reported as truncated and not as corrupted.
  if (payload.size() != payloadSize) {
    return fail(fmt::format("{0}: the header promises {1} bytes of tiles, the file holds {2}",
                            payload.size() < payloadSize ? "truncated" : "trailing bytes", payloadSize,
                            payload.size()));
  }
  if (Checksum(payload) != checksum) return fail("corrupted: the checksum does not match the tiles");

  Reader reader(payload);
  const std::uint64_t count = reader.Get(4);
  // Bounds the reserve below: each tile takes at least its 12-byte header, so 100 remaining bytes
  // allow a count of at most 8.
  if (count > reader.Remaining() / kTileHeaderSize) return fail("the tile count exceeds the file");
  std::vector<NavMeshTile> tiles;
  tiles.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    NavMeshTile tile;
    // Undoes the unsigned cast in Encode: -1 is stored as ffffffff and comes back as -1.
    tile.x = static_cast<std::int32_t>(static_cast<std::uint32_t>(reader.Get(4)));
    tile.z = static_cast<std::int32_t>(static_cast<std::uint32_t>(reader.Get(4)));
    const std::string_view data = reader.Take(static_cast<std::size_t>(reader.Get(4)));
    // One test covers all four reads of this tile; zeros or an empty view from a failed read are
    // discarded here.
    if (reader.Overrun()) return fail(fmt::format("tile {0} runs past the end of the file", i));
    tile.data.assign(data.begin(), data.end());
    tiles.push_back(std::move(tile));
  }
  // Leftover bytes mean the count and the tile sizes do not account for the whole payload.
  if (reader.Remaining() != 0) return fail("bytes after the last tile");
  return Decoded{std::move(tiles), {}};
}

}  // namespace burrow
