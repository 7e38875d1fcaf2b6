#include "engine/collision/spatial_hash.hpp"

#include <bit>

namespace burrow {

void SpatialHash::Build(const std::vector<collision::Aabb>& boxes, float cellSize) {
  _cellSize = cellSize;
  _inverseCellSize = 1.0f / cellSize;
  _boxCount = boxes.size();
  _ranges.resize(_boxCount);
  _isOversized.assign(_boxCount, 0);
  _oversized.clear();
  _stamps.assign(_boxCount, 0u);
  _stamp = 0;
  _hasFiled = false;

  size_t total = 0;
  for (uint32_t i = 0; i < _boxCount; ++i) {
    const CellRange r = RangeOf(boxes[i]);
    _ranges[i] = r;
    const uint64_t volume = Volume(r);
    if (volume > static_cast<uint64_t>(kMaxCellsPerBox)) {
      _isOversized[i] = 1;
      _oversized.push_back(i);
      continue;
    }
    total += volume;
    if (!_hasFiled) {
      _hasFiled = true;
      _filedBounds = boxes[i];
      for (int k = 0; k < 3; ++k) {
        _gridMin[k] = r.min[k];
        _gridMax[k] = r.max[k];
      }
    } else {
      _filedBounds.min = glm::min(_filedBounds.min, boxes[i].min);
      _filedBounds.max = glm::max(_filedBounds.max, boxes[i].max);
      for (int k = 0; k < 3; ++k) {
        _gridMin[k] = std::min(_gridMin[k], r.min[k]);
        _gridMax[k] = std::max(_gridMax[k], r.max[k]);
      }
    }
  }

  // About two buckets per filed entry keeps hash collisions between cells rare.
  const size_t bucketCount = std::bit_ceil(std::max<size_t>(64, total * 2));
  _bucketMask = static_cast<uint32_t>(bucketCount - 1);
  _bucketStart.assign(bucketCount + 1, 0u);
  _entryBuckets.resize(total);
  _entries.resize(total);

  size_t e = 0;
  for (uint32_t i = 0; i < _boxCount; ++i) {
    if (_isOversized[i]) continue;
    const CellRange& r = _ranges[i];
    for (int z = r.min[2]; z <= r.max[2]; ++z) {
      for (int y = r.min[1]; y <= r.max[1]; ++y) {
        for (int x = r.min[0]; x <= r.max[0]; ++x) {
          const uint32_t bucket = Bucket(x, y, z);
          _entryBuckets[e++] = bucket;
          ++_bucketStart[bucket + 1];
        }
      }
    }
  }
  for (size_t b = 0; b < bucketCount; ++b) _bucketStart[b + 1] += _bucketStart[b];
  _cursor.assign(_bucketStart.begin(), _bucketStart.end() - 1);

  e = 0;
  for (uint32_t i = 0; i < _boxCount; ++i) {
    if (_isOversized[i]) continue;
    const uint64_t volume = Volume(_ranges[i]);
    for (uint64_t n = 0; n < volume; ++n) _entries[_cursor[_entryBuckets[e++]]++] = i;
  }
}

}  // namespace burrow
