#include "engine/collision/spatial_hash.hpp"

#include <bit>

namespace burrow {
namespace {

// A padding slot: never overlaps anything.
constexpr float kFar = 3.0e38f;
// A box goes to the finest grid whose cells are at least twice as wide as the box: its reach from
// its centre is at most a quarter of a cell.
constexpr float kFit = 0.25f;

}  // namespace

void SpatialHash::Build(const std::vector<collision::Aabb>& boxes, float cellSize) {
  _boxes = boxes;
  const auto n = static_cast<uint32_t>(boxes.size());
  _huge.clear();
  _levelOf.resize(n);
  _bucketOf.resize(n);
  _stamps.assign(n, 0u);
  _stamp = 0;
  uint32_t fullest = 0;

  float cell = cellSize;
  for (Level& level : _levels) {
    level.cell = cell;
    level.inverseCell = 1.0f / cell;
    level.overhang = 0.0f;
    level.count = 0;
    cell *= 4.0f;
  }
  if (n > 0) _bounds = boxes[0];
  for (uint32_t i = 0; i < n; ++i) {
    const collision::Aabb& b = boxes[i];
    _bounds.min = glm::min(_bounds.min, b.min);
    _bounds.max = glm::max(_bounds.max, b.max);
    const float cx = CentreX(b);
    const float cz = CentreZ(b);
    // The overhang measured the way searches use it: from the centre the cell was picked by.
    const float reach = std::max(std::max(cx - b.min.x, b.max.x - cx), std::max(cz - b.min.z, b.max.z - cz));
    int chosen = -1;
    for (int k = 0; k < kLevels; ++k) {
      if (reach <= _levels[k].cell * kFit) {
        chosen = k;
        break;
      }
    }
    if (chosen < 0) {
      _levelOf[i] = kLevels;
      _huge.push_back(i);
      continue;
    }
    Level& level = _levels[chosen];
    _levelOf[i] = static_cast<uint8_t>(chosen);
    level.overhang = std::max(level.overhang, reach);
    ++level.count;
  }

  for (int k = 0; k < kLevels; ++k) {
    Level& level = _levels[k];
    // A little extra so rounding in the searches' arithmetic never loses a box at the edge.
    level.overhang = level.overhang * 1.0001f + 1e-5f;
    const size_t bucketCount = std::bit_ceil(std::max<size_t>(64, static_cast<size_t>(level.count) * 2));
    level.bucketMask = static_cast<uint32_t>(bucketCount - 1);
    level.bucketStart.assign(bucketCount + 1, 0u);
  }
  for (uint32_t i = 0; i < n; ++i) {
    if (_levelOf[i] >= kLevels) continue;
    Level& level = _levels[_levelOf[i]];
    const uint32_t bucket = Bucket(level, CellOf(level, CentreX(boxes[i])), CellOf(level, CentreZ(boxes[i])));
    _bucketOf[i] = bucket;
    ++level.bucketStart[bucket + 1];
  }
  for (int k = 0; k < kLevels; ++k) {
    Level& level = _levels[k];
    const size_t bucketCount = level.bucketStart.size() - 1;
    for (size_t b = 0; b < bucketCount; ++b) level.bucketStart[b + 1] += level.bucketStart[b];
    const size_t slots = level.count + 4;  // room to read a few slots past the end
    level.minX.assign(slots, kFar);
    level.minY.assign(slots, kFar);
    level.minZ.assign(slots, kFar);
    level.maxX.assign(slots, -kFar);
    level.maxY.assign(slots, -kFar);
    level.maxZ.assign(slots, -kFar);
    level.index.assign(slots, 0u);
    fullest = std::max(fullest, level.count);
  }
  // Fill in bucket order (within a bucket the boxes keep their order); positions run through the
  // levels in turn, then the huge boxes.
  _order.resize(n);
  uint32_t base = 0;
  for (int k = 0; k < kLevels; ++k) {
    Level& level = _levels[k];
    _cursor.assign(level.bucketStart.begin(), level.bucketStart.end() - 1);
    for (uint32_t i = 0; i < n; ++i) {
      if (_levelOf[i] != k) continue;
      const uint32_t slot = _cursor[_bucketOf[i]]++;
      const collision::Aabb& b = boxes[i];
      level.minX[slot] = b.min.x;
      level.minY[slot] = b.min.y;
      level.minZ[slot] = b.min.z;
      level.maxX[slot] = b.max.x;
      level.maxY[slot] = b.max.y;
      level.maxZ[slot] = b.max.z;
      level.index[slot] = base + slot;
      _order[base + slot] = i;
    }
    base += level.count;
  }
  for (uint32_t& position : _huge) {
    _order[base] = position;  // still the index given to Build here
    position = base++;
  }
  for (uint32_t p = 0; p < n; ++p) _boxes[p] = boxes[_order[p]];
  _passed.resize(fullest + 4);
}

}  // namespace burrow
