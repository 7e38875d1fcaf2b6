#pragma once
// The broad phase of collision: a uniform grid of cubic cells, hashed into one flat table, over the
// world boxes of the colliders. A search visits only the cells its region touches, so its cost grows
// with what is near it, not with everything in the level. Rebuilt whole from the boxes (linear time,
// no allocation once the buffers have grown).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/collision/collision_geometry.hpp"

namespace burrow {

class SpatialHash {
 public:
  // A box touching more cells than this is not filed (a long wall, a huge zone); every search
  // visits it instead.
  static constexpr int kMaxCellsPerBox = 512;

  // Files boxes[i] under index i in every cell it touches (inclusive of cell faces). cellSize is in
  // world units and must be > 0; boxes must be finite.
  void Build(const std::vector<collision::Aabb>& boxes, float cellSize);

  size_t boxCount() const { return _boxCount; }
  float cellSize() const { return _cellSize; }
  bool IsOversized(uint32_t index) const { return _isOversized[index] != 0; }

  // Calls visit(index) once for every box that may overlap the region: every box filed in a cell
  // the region touches, and every oversized box. The caller tests the boxes themselves. Searches do
  // not nest: visit must not start another search of this hash.
  template <typename Visit>
  void ForEachCandidate(const collision::Aabb& region, Visit&& visit);

  // Walks the cells a ray crosses from origin (unit direction) up to maxDistance, nearest first,
  // calling visit(index) once for every box met on the way (oversized boxes first). Stops before the
  // first cell that starts beyond stopAt, which visit may lower as it finds hits (it is read after
  // every cell). Same nesting rule as above.
  template <typename Visit>
  void ForEachAlongRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                       const float& stopAt, Visit&& visit);

 private:
  struct CellRange {
    int min[3];
    int max[3];
  };

  static uint32_t Hash(int x, int y, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(z) * 83492791u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
  }
  uint32_t Bucket(int x, int y, int z) const { return Hash(x, y, z) & _bucketMask; }
  // Far-away coordinates are clamped to a bounded cell index, so the arithmetic never overflows;
  // clamping keeps cell order, so searches stay correct.
  int CellOf(float v) const {
    constexpr float kLimit = 268435456.0f;  // 2^28 cells each way
    float f = std::floor(v * _inverseCellSize);
    if (!(f >= -kLimit)) f = -kLimit;
    if (!(f <= kLimit)) f = kLimit;
    return static_cast<int>(f);
  }
  CellRange RangeOf(const collision::Aabb& box) const {
    return CellRange{{CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z)},
                     {CellOf(box.max.x), CellOf(box.max.y), CellOf(box.max.z)}};
  }
  static uint64_t Volume(const CellRange& r) {
    return static_cast<uint64_t>(r.max[0] - r.min[0] + 1) * static_cast<uint64_t>(r.max[1] - r.min[1] + 1) *
           static_cast<uint64_t>(r.max[2] - r.min[2] + 1);
  }
  void BeginSearch() {
    if (++_stamp == 0) {
      std::fill(_stamps.begin(), _stamps.end(), 0u);
      _stamp = 1;
    }
  }
  // First time this search meets the box.
  bool Mark(uint32_t index) {
    if (_stamps[index] == _stamp) return false;
    _stamps[index] = _stamp;
    return true;
  }
  template <typename Visit>
  void VisitCell(int x, int y, int z, Visit& visit) {
    const uint32_t bucket = Bucket(x, y, z);
    const uint32_t end = _bucketStart[bucket + 1];
    for (uint32_t e = _bucketStart[bucket]; e < end; ++e) {
      const uint32_t index = _entries[e];
      if (Mark(index)) visit(index);
    }
  }

  float _cellSize = 4.0f;
  float _inverseCellSize = 0.25f;
  size_t _boxCount = 0;
  uint32_t _bucketMask = 0;
  std::vector<uint32_t> _bucketStart{0u, 0u};  // bucket b holds _entries[start[b] .. start[b + 1])
  std::vector<uint32_t> _entries;
  std::vector<uint32_t> _entryBuckets;  // build scratch
  std::vector<uint32_t> _cursor;        // build scratch
  std::vector<CellRange> _ranges;       // build scratch
  std::vector<uint32_t> _oversized;
  std::vector<uint8_t> _isOversized;
  std::vector<uint32_t> _stamps;
  uint32_t _stamp = 0;
  bool _hasFiled = false;
  collision::Aabb _filedBounds;  // union of the filed boxes
  int _gridMin[3] = {0, 0, 0};   // cells the filed boxes touch
  int _gridMax[3] = {0, 0, 0};
};

template <typename Visit>
void SpatialHash::ForEachCandidate(const collision::Aabb& region, Visit&& visit) {
  BeginSearch();
  const CellRange r = RangeOf(region);
  if (Volume(r) > std::max<uint64_t>(64, _boxCount)) {
    // A region wider than the world is full of: visiting every box is cheaper than every cell.
    for (uint32_t i = 0; i < _boxCount; ++i) visit(i);
    return;
  }
  for (int z = r.min[2]; z <= r.max[2]; ++z) {
    for (int y = r.min[1]; y <= r.max[1]; ++y) {
      for (int x = r.min[0]; x <= r.max[0]; ++x) VisitCell(x, y, z, visit);
    }
  }
  for (const uint32_t index : _oversized) visit(index);
}

template <typename Visit>
void SpatialHash::ForEachAlongRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const float& stopAt, Visit&& visit) {
  BeginSearch();
  for (const uint32_t index : _oversized) {
    if (Mark(index)) visit(index);
  }
  if (!_hasFiled) return;

  // Clip the ray to the region that holds filed boxes.
  float t0 = 0.0f;
  float t1 = maxDistance;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(direction[k]) < 1e-12f) {
      if (origin[k] < _filedBounds.min[k] || origin[k] > _filedBounds.max[k]) return;
      continue;
    }
    float a = (_filedBounds.min[k] - origin[k]) / direction[k];
    float b = (_filedBounds.max[k] - origin[k]) / direction[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }

  const glm::vec3 start = origin + direction * t0;
  const glm::vec3 end = origin + direction * t1;
  int cell[3];
  int walk = 1;
  for (int k = 0; k < 3; ++k) {
    cell[k] = std::clamp(CellOf(start[k]), _gridMin[k], _gridMax[k]);
    walk += std::abs(std::clamp(CellOf(end[k]), _gridMin[k], _gridMax[k]) - cell[k]);
  }
  if (static_cast<size_t>(walk) > 4 * _boxCount + 64) {
    // A ray through a vast, sparse grid: every box once is cheaper than the walk.
    for (uint32_t i = 0; i < _boxCount; ++i) {
      if (Mark(i)) visit(i);
    }
    return;
  }

  int step[3];
  float next[3];
  float delta[3];
  constexpr float kNever = 3.0e38f;
  for (int k = 0; k < 3; ++k) {
    if (direction[k] > 1e-12f) {
      step[k] = 1;
      next[k] = (static_cast<float>(cell[k] + 1) * _cellSize - origin[k]) / direction[k];
      delta[k] = _cellSize / direction[k];
    } else if (direction[k] < -1e-12f) {
      step[k] = -1;
      next[k] = (static_cast<float>(cell[k]) * _cellSize - origin[k]) / direction[k];
      delta[k] = -_cellSize / direction[k];
    } else {
      step[k] = 0;
      next[k] = kNever;
      delta[k] = kNever;
    }
  }
  float cellStart = t0;
  while (cellStart <= stopAt) {
    VisitCell(cell[0], cell[1], cell[2], visit);
    const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
    cellStart = next[axis];
    if (cellStart > t1) break;
    cell[axis] += step[axis];
    if (cell[axis] < _gridMin[axis] || cell[axis] > _gridMax[axis]) break;
    next[axis] += delta[axis];
  }
}

}  // namespace burrow
