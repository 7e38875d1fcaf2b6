#pragma once
// The broad phase of collision: uniform grids of square cells over the ground plane (x, z), hashed
// into flat tables, over the world boxes of the colliders. A search reads only the cells near its
// region, so its cost grows with what is near, not with everything in the level.
//
// Levels are mostly flat, so a cell is a column: height is left to the box test. Each box is filed
// once, in the cell of its centre, on the finest of four grids (cell sizes 1, 4, 16 and 64 times the
// base size) whose cells are at least twice as wide as the box; a search widens its region by the
// widest overhang of each grid. Boxes wider than the coarsest grid allows are searched every time.
// Neighbouring cells along x sit side by side in memory, so a search reads a few contiguous runs.
// Rebuilt whole from the boxes: linear time, no allocation once the buffers have grown.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/collision/collision_geometry.hpp"

namespace burrow {

class SpatialHash {
 public:
  static constexpr int kLevels = 4;

  // Files the boxes. cellSize (the finest cells' edge, world units) must be > 0; boxes must be
  // finite. Searches report boxes by their position in the hash's own order, which keeps neighbours
  // together: position p is boxes[order()[p]]. Callers that keep their per-box data in that order
  // read it from contiguous memory too.
  void Build(const std::vector<collision::Aabb>& boxes, float cellSize);
  const std::vector<uint32_t>& order() const { return _order; }

  size_t boxCount() const { return _boxes.size(); }
  float cellSize() const { return _levels[0].cell; }

  // Calls visit(index) once for every box that overlaps the region (faces touching included), in
  // an order fixed by the boxes and the region. Searches do not nest: visit must not start another
  // search of this hash.
  template <typename Visit>
  void ForEachOverlapping(const collision::Aabb& region, Visit&& visit);

  // Calls visit(index) once for every box within `radius` of `center` (its closest point; touching
  // included): tighter than the box around the ball. Same order and nesting rules.
  template <typename Visit>
  void ForEachNearSphere(const glm::vec3& center, float radius, Visit&& visit);

  // Calls visit(index) once for every box that the ray from origin (unit direction) may enter up
  // to maxDistance, roughly nearest first, in stretches: it stops after the stretch that reaches
  // stopAt, which visit may lower as it finds hits (read after every stretch). Same nesting rule.
  template <typename Visit>
  void ForEachAlongRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                       const float& stopAt, Visit&& visit);

 private:
  // Cells along x taken together under one hash, in consecutive buckets.
  static constexpr int kRunBits = 3;
  static constexpr int kMaxRanges = 64;

  struct Level {
    float cell = 4.0f;
    float inverseCell = 0.25f;
    float overhang = 0.0f;  // how far a box may reach past the centre of its cell's box, in x or z
    uint32_t bucketMask = 0;
    std::vector<uint32_t> bucketStart{0u, 0u};  // bucket b holds slots [start[b], start[b + 1])
    // The level's boxes in bucket order, one array per bound, padded with boxes that never overlap.
    std::vector<float> minX, maxX, minY, maxY, minZ, maxZ;
    std::vector<uint32_t> index;
    uint32_t count = 0;
  };

  static uint32_t Hash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 83492791u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
  }
  static uint32_t Bucket(const Level& level, int x, int z) {
    const uint32_t run = Hash(x >> kRunBits, z) << kRunBits;
    return (run | (static_cast<uint32_t>(x) & ((1u << kRunBits) - 1))) & level.bucketMask;
  }
  // Far-away coordinates are clamped to a bounded cell index, so the arithmetic never overflows;
  // clamping keeps order, so searches stay correct.
  static int CellOf(const Level& level, float v) {
    constexpr float kLimit = 268435456.0f;  // 2^28 cells each way
    float f = std::floor(v * level.inverseCell);
    if (!(f >= -kLimit)) f = -kLimit;
    if (!(f <= kLimit)) f = kLimit;
    return static_cast<int>(f);
  }
  static float CentreX(const collision::Aabb& b) { return (b.min.x + b.max.x) * 0.5f; }
  static float CentreZ(const collision::Aabb& b) { return (b.min.z + b.max.z) * 0.5f; }

  // Which slots a search keeps. Both are written without branches: which boxes pass is
  // unpredictable, and mispredictions would cost more than the test itself.
  struct BoxTest {
    collision::Aabb region;
    bool operator()(const Level& l, uint32_t s) const {
      return (l.minX[s] <= region.max.x) & (region.min.x <= l.maxX[s]) & (l.minZ[s] <= region.max.z) &
             (region.min.z <= l.maxZ[s]) & (l.minY[s] <= region.max.y) & (region.min.y <= l.maxY[s]);
    }
  };
  struct SphereTest {
    glm::vec3 center;
    float radiusSq;
    bool operator()(const Level& l, uint32_t s) const {
      // Distance to the box's closest point; clamping (min / max) keeps it free of branches.
      const float dx = center.x - std::min(std::max(center.x, l.minX[s]), l.maxX[s]);
      const float dy = center.y - std::min(std::max(center.y, l.minY[s]), l.maxY[s]);
      const float dz = center.z - std::min(std::max(center.z, l.minZ[s]), l.maxZ[s]);
      return dx * dx + dy * dy + dz * dz <= radiusSq;
    }
  };

  template <typename Test, typename Visit>
  void ScanSlots(const Level& level, uint32_t begin, uint32_t end, const Test& test, Visit& visit);
  template <typename Test, typename Visit>
  void SearchLevel(const Level& level, const collision::Aabb& region, const Test& test, Visit& visit);
  template <typename Test, typename Visit>
  void Search(const collision::Aabb& region, const Test& test, Visit& visit);

  void BeginRay() {
    if (++_stamp == 0) {
      std::fill(_stamps.begin(), _stamps.end(), 0u);
      _stamp = 1;
    }
  }

  Level _levels[kLevels];
  std::vector<collision::Aabb> _boxes;  // by position
  std::vector<uint32_t> _order;         // position -> index given to Build
  std::vector<uint32_t> _huge;          // positions of boxes wider than every level takes
  collision::Aabb _bounds;              // around every box
  std::vector<uint32_t> _passed;        // scan scratch
  std::vector<uint32_t> _stamps;        // ray walks meet a box in several stretches
  uint32_t _stamp = 0;
  std::vector<uint8_t> _levelOf;    // build scratch
  std::vector<uint32_t> _bucketOf;  // build scratch
  std::vector<uint32_t> _cursor;    // build scratch
};

template <typename Test, typename Visit>
void SpatialHash::ScanSlots(const Level& level, uint32_t begin, uint32_t end, const Test& test,
                            Visit& visit) {
  // Passing indices are packed first, then visited.
  uint32_t* passed = _passed.data();
  uint32_t count = 0;
  const uint32_t* index = level.index.data();
  for (uint32_t s = begin; s < end; ++s) {
    passed[count] = index[s];
    count += test(level, s) ? 1u : 0u;
  }
  for (uint32_t k = 0; k < count; ++k) visit(passed[k]);
}

template <typename Test, typename Visit>
void SpatialHash::SearchLevel(const Level& level, const collision::Aabb& region, const Test& test,
                              Visit& visit) {
  if (level.count == 0) return;
  const float reach = level.overhang;
  const int x0 = CellOf(level, region.min.x - reach);
  const int x1 = CellOf(level, region.max.x + reach);
  const int z0 = CellOf(level, region.min.z - reach);
  const int z1 = CellOf(level, region.max.z + reach);
  const uint64_t cells = static_cast<uint64_t>(x1 - x0 + 1) * static_cast<uint64_t>(z1 - z0 + 1);
  const uint64_t runs =
      static_cast<uint64_t>(z1 - z0 + 1) * static_cast<uint64_t>(((x1 - x0) >> kRunBits) + 2);
  if (cells >= level.count || runs > static_cast<uint64_t>(kMaxRanges)) {
    ScanSlots(level, 0, level.count, test, visit);  // the region covers most of this level
    return;
  }
  // Bucket ranges of the rows of cells, merged where hashing made them meet, so that every box is
  // read once.
  uint32_t from[kMaxRanges];
  uint32_t to[kMaxRanges];
  int ranges = 0;
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1;) {
      const int last = std::min(x1, x | ((1 << kRunBits) - 1));
      const uint32_t a = Bucket(level, x, z);
      const uint32_t b = Bucket(level, last, z);
      int at = ranges++;
      while (at > 0 && from[at - 1] > a) {  // insertion by start
        from[at] = from[at - 1];
        to[at] = to[at - 1];
        --at;
      }
      from[at] = a;
      to[at] = b;
      x = last + 1;
    }
  }
  uint32_t start = from[0];
  uint32_t stop = to[0];
  for (int r = 1; r <= ranges; ++r) {
    if (r < ranges && from[r] <= stop + 1) {
      stop = std::max(stop, to[r]);
      continue;
    }
    ScanSlots(level, level.bucketStart[start], level.bucketStart[stop + 1], test, visit);
    if (r < ranges) {
      start = from[r];
      stop = to[r];
    }
  }
}

template <typename Test, typename Visit>
void SpatialHash::Search(const collision::Aabb& region, const Test& test, Visit& visit) {
  for (const Level& level : _levels) SearchLevel(level, region, test, visit);
  for (const uint32_t index : _huge) {
    if (collision::AabbOverlap(_boxes[index], region)) visit(index);
  }
}

template <typename Visit>
void SpatialHash::ForEachOverlapping(const collision::Aabb& region, Visit&& visit) {
  Search(region, BoxTest{region}, visit);
}

template <typename Visit>
void SpatialHash::ForEachNearSphere(const glm::vec3& center, float radius, Visit&& visit) {
  const collision::Aabb region{center - radius, center + radius};
  Search(region, SphereTest{center, radius * radius}, visit);
}

template <typename Visit>
void SpatialHash::ForEachAlongRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const float& stopAt, Visit&& visit) {
  if (_boxes.empty()) return;
  // Clip the ray to the boxes' surroundings.
  float t0 = 0.0f;
  float t1 = maxDistance;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(direction[k]) < 1e-12f) {
      if (origin[k] < _bounds.min[k] || origin[k] > _bounds.max[k]) return;
      continue;
    }
    float a = (_bounds.min[k] - origin[k]) / direction[k];
    float b = (_bounds.max[k] - origin[k]) / direction[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }
  // Stretches of two fine cells: each is searched as the box around it, nearest first.
  BeginRay();
  auto once = [&](uint32_t index) {
    if (_stamps[index] == _stamp) return;
    _stamps[index] = _stamp;
    visit(index);
  };
  const float stretch = 2.0f * _levels[0].cell;
  if ((t1 - t0) / stretch > static_cast<float>(_boxes.size() / 8 + 64)) {
    // A long ray through a vast, sparse world: every box once is cheaper than the walk.
    for (uint32_t p = 0; p < _boxes.size(); ++p) visit(p);
    return;
  }
  for (int n = 0;; ++n) {
    const float a = t0 + stretch * static_cast<float>(n);
    if (a > t1 || a > stopAt) break;
    const float b = std::min(a + stretch, t1);
    const glm::vec3 p = origin + direction * a;
    const glm::vec3 q = origin + direction * b;
    ForEachOverlapping(collision::Aabb{glm::min(p, q), glm::max(p, q)}, once);
    if (b >= t1) break;
  }
}

}  // namespace burrow
