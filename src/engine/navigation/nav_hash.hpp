#pragma once
// 64-bit FNV-1a, written out here rather than std::hash: its values are stored in files, so they
// must be the same on every platform, compiler and run. Values are fed as their little-endian bytes.

#include <bit>
#include <cstdint>
#include <string_view>

namespace burrow::nav {

class Fnv1a64 {
 public:
  static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;

  void Bytes(std::string_view bytes) {
    for (const char c : bytes) _hash = (_hash ^ static_cast<unsigned char>(c)) * kPrime;
  }
  void U64(std::uint64_t v) { Little(v, 8); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void U32(std::uint32_t v) { Little(v, 4); }
  // The float's bit pattern: 0.0 and -0.0 differ, which at worst rebuilds once.
  void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

  std::uint64_t Value() const { return _hash; }

 private:
  // The low `bytes` bytes of v, least significant first.
  void Little(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) _hash = (_hash ^ ((v >> (8 * i)) & 0xffu)) * kPrime;
  }

  std::uint64_t _hash = kOffsetBasis;
};

}  // namespace burrow::nav
