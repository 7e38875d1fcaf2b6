#include "engine/navigation/neighbour_grid.hpp"

#include <algorithm>
#include <cmath>

namespace burrow {
namespace {

// Cells per point at most: beyond this the cells grow instead (sparse, spread-out agents).
constexpr float kCellsPerPoint = 4.0f;
constexpr int kMinCells = 64;
// Cells half as wide as the range: a search reads about 2.5 x 2.5 ranges of ground around its
// point rather than 3 x 3, in five short runs instead of three long ones.
constexpr float kCellsPerRange = 2.0f;

}  // namespace

int NeighbourGrid::CellX(float x) const {
  const float f = (x - _minX) * _inverseCell;
  // Clamped before the cast: positions come from the mesh, but a cell index must never overflow.
  return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(_width - 1)));
}

int NeighbourGrid::CellZ(float z) const {
  const float f = (z - _minZ) * _inverseCell;
  return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(_depth - 1)));
}

void NeighbourGrid::Build(const std::vector<Point>& points, float maxRange) {
  const auto n = static_cast<std::uint32_t>(points.size());
  _x.resize(n);
  _y.resize(n);
  _z.resize(n);
  _height.resize(n);
  _index.resize(n);
  _slotOf.resize(n);
  if (n == 0) {
    _width = _depth = 0;
    _cellStart.assign(1, 0u);
    return;
  }
  float minX = points[0].x, maxX = points[0].x, minZ = points[0].z, maxZ = points[0].z;
  for (const Point& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  float cell = std::isfinite(maxRange) && maxRange > 1e-3f ? maxRange / kCellsPerRange : 1e-3f;
  const float spanX = std::isfinite(maxX - minX) ? maxX - minX : 0.0f;
  const float spanZ = std::isfinite(maxZ - minZ) ? maxZ - minZ : 0.0f;
  const float budget = std::max(kCellsPerPoint * static_cast<float>(n), static_cast<float>(kMinCells));
  const float cells = (spanX / cell + 1.0f) * (spanZ / cell + 1.0f);
  if (cells > budget) cell *= std::sqrt(cells / budget);
  _minX = std::isfinite(minX) ? minX : 0.0f;
  _minZ = std::isfinite(minZ) ? minZ : 0.0f;
  _inverseCell = 1.0f / cell;
  _width = static_cast<int>(spanX * _inverseCell) + 1;
  _depth = static_cast<int>(spanZ * _inverseCell) + 1;

  const size_t cellCount = static_cast<size_t>(_width) * static_cast<size_t>(_depth);
  _cellStart.assign(cellCount + 1, 0u);
  _cursor.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t c = static_cast<std::uint32_t>(CellZ(points[i].z) * _width + CellX(points[i].x));
    _cursor[i] = c;
    ++_cellStart[c + 1];
  }
  for (size_t c = 0; c < cellCount; ++c) _cellStart[c + 1] += _cellStart[c];
  // Points keep their index order inside a cell: the searches' ties come out the same every run.
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t slot = _cellStart[_cursor[i]]++;
    _slotOf[i] = slot;
    _x[slot] = points[i].x;
    _y[slot] = points[i].y;
    _z[slot] = points[i].z;
    _height[slot] = points[i].height;
    _index[slot] = i;
  }
  // The increments above moved every start to the next cell's: shift them back.
  for (size_t c = cellCount; c > 0; --c) _cellStart[c] = _cellStart[c - 1];
  _cellStart[0] = 0;
}

int NeighbourGrid::Nearest(std::uint32_t self, float range, int maxCount, std::uint32_t* indices,
                           float* distancesSq) const {
  if (self >= _slotOf.size() || maxCount <= 0 || !(range > 0.0f)) return 0;
  maxCount = std::min(maxCount, kMaxNearest);
  // Everything read through local pointers and written to local lists: stores to the caller's
  // arrays could otherwise alias the grid's own and force reloads on every candidate.
  const float* xs = _x.data();
  const float* ys = _y.data();
  const float* zs = _z.data();
  const float* heights = _height.data();
  const std::uint32_t* starts = _cellStart.data();
  const std::uint32_t* order = _index.data();
  const std::uint32_t me = _slotOf[self];
  const float x = xs[me], y = ys[me], z = zs[me], height = heights[me];
  const float rangeSq = range * range;
  const int x0 = CellX(x - range);
  const int x1 = CellX(x + range);
  const int z0 = CellZ(z - range);
  const int z1 = CellZ(z + range);
  const auto width = static_cast<size_t>(_width);
  // First every candidate in range, appended without a branch on the tests' outcome (hard to
  // predict); then the nearest picked from those few.
  std::uint32_t passed[kMaxCandidates];
  float passedDist[kMaxCandidates];
  int found = 0;
  for (int row = z0; row <= z1 && found < kMaxCandidates; ++row) {
    const std::uint32_t begin = starts[static_cast<size_t>(row) * width + static_cast<size_t>(x0)];
    std::uint32_t end = starts[static_cast<size_t>(row) * width + static_cast<size_t>(x1) + 1];
    // A pile-up beyond what the buffer holds keeps the first ones met (cells nearest first is not
    // worth the cost there: they are all within the range anyway).
    end = std::min<std::uint32_t>(end, begin + static_cast<std::uint32_t>(kMaxCandidates - found));
    for (std::uint32_t s = begin; s < end; ++s) {
      const float dx = xs[s] - x;
      const float dz = zs[s] - z;
      const float d = dx * dx + dz * dz;
      const bool near = (d <= rangeSq) & (s != me) & (std::abs(ys[s] - y) < (height + heights[s]) * 0.5f);
      passed[found] = s;
      passedDist[found] = d;
      found += near ? 1 : 0;
    }
  }
  // Selection of the nearest (equal distances by index).
  int count = 0;
  for (int k = 0; k < found; ++k) {
    const float d = passedDist[k];
    const std::uint32_t index = order[passed[k]];
    int at = count < maxCount ? count++ : maxCount;
    while (at > 0 && (distancesSq[at - 1] > d || (distancesSq[at - 1] == d && indices[at - 1] > index))) {
      if (at < maxCount) {
        distancesSq[at] = distancesSq[at - 1];
        indices[at] = indices[at - 1];
      }
      --at;
    }
    if (at < maxCount) {
      distancesSq[at] = d;
      indices[at] = index;
    }
  }
  return count;
}

}  // namespace burrow
