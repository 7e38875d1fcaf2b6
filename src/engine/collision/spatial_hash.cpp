#include "engine/collision/spatial_hash.hpp"

#include <bit>

namespace burrow {
namespace {

// Padding slots sit here: no box or hull test ever passes them.
constexpr float kFar = 3.0e38f;
// An entry goes to the finest grid whose cells are at least twice as big as its box along x and
// along z: the box's reach from its centre is at most a quarter of a cell each way.
constexpr float kFit = 0.25f;
// Cells are this many times narrower (x) than deep (z). Neighbours along x sit side by side in
// memory and are read in one run, so narrow cells cost nothing there, while every row in z is a
// separate run: narrow cells scan less, deep cells keep the runs few.
constexpr float kNarrower = 2.0f;

}  // namespace

void SpatialHash::Build(const collision::Aabb* boxes, const Hull* hulls, const Label* labels, uint32_t count,
                        float cellSize) {
  const uint32_t n = count;
  constexpr int kWide = kGrids;  // the level of the boxes too wide for every grid
  _levelOf.resize(n);
  _bucketOf.resize(n);
  // Stamps left from before never match: every ray walk takes a new one (see BeginRay).
  _stamps.resize(n, 0u);

  float cell = cellSize;
  for (int k = 0; k <= kWide; ++k) {
    Level& level = _levels[k];
    level.cellZ = cell;
    level.cellX = cell / kNarrower;
    level.inverseZ = 1.0f / level.cellZ;
    level.inverseX = 1.0f / level.cellX;
    level.overhangX = 0.0f;
    level.overhangZ = 0.0f;
    level.everywhere = k == kWide;
    level.count = 0;
    cell *= 4.0f;
  }
  // Which level takes each entry, and in which of its buckets.
  if (n > 0) _bounds = boxes[0];
  for (uint32_t i = 0; i < n; ++i) {
    const collision::Aabb& b = boxes[i];
    _bounds.min = glm::min(_bounds.min, b.min);
    _bounds.max = glm::max(_bounds.max, b.max);
    const float cx = CentreX(b);
    const float cz = CentreZ(b);
    // The overhang measured the way searches use it: from the centre the cell was picked by.
    const float reachX = std::max(cx - b.min.x, b.max.x - cx);
    const float reachZ = std::max(cz - b.min.z, b.max.z - cz);
    int chosen = kWide;
    for (int k = 0; k < kGrids; ++k) {
      if (reachX <= _levels[k].cellX * kFit && reachZ <= _levels[k].cellZ * kFit) {
        chosen = k;
        break;
      }
    }
    Level& level = _levels[chosen];
    _levelOf[i] = static_cast<uint8_t>(chosen);
    level.overhangX = std::max(level.overhangX, reachX);
    level.overhangZ = std::max(level.overhangZ, reachZ);
    ++level.count;
    // The bucket before the level's size is known, while the box is at hand: masked below.
    _bucketOf[i] = level.everywhere ? 0u : Unmasked(CellOf(level.inverseX, cx), CellOf(level.inverseZ, cz));
  }
  uint32_t buckets = 0;
  for (Level& level : _levels) {
    // A little extra so rounding in the searches' arithmetic never loses a box at the edge.
    level.overhangX = level.overhangX * 1.0001f + 1e-5f;
    level.overhangZ = level.overhangZ * 1.0001f + 1e-5f;
    // About two buckets per entry keeps hash collisions between cells rare; the wide boxes share one.
    const size_t count =
        level.everywhere
            ? 1
            : std::bit_ceil(std::max<size_t>(8u << kRunBits, static_cast<size_t>(level.count) * 2));
    level.bucketMask = static_cast<uint32_t>(count - 1);
    level.bucketBase = buckets;
    buckets += static_cast<uint32_t>(count);
  }

  // Counting sort by bucket: buckets of every level in one table, so slots run level after level.
  // Each bucket's count becomes its end, and the entries are filed from the back, last entry
  // first: every bucket ends up holding its entries in the order given, its start where its end
  // was counted down to.
  _bucketStart.assign(buckets + 1, 0u);
  for (uint32_t i = 0; i < n; ++i) {
    const Level& level = _levels[_levelOf[i]];
    _bucketOf[i] = level.bucketBase + (_bucketOf[i] & level.bucketMask);
    ++_bucketStart[_bucketOf[i]];
  }
  // The running total stays in a register: read back from the table, every bucket would wait
  // for the one before to be written.
  uint32_t total = 0;
  for (uint32_t b = 0; b < buckets; ++b) {
    total += _bucketStart[b];
    _bucketStart[b] = total;
  }
  _bucketStart[buckets] = n;

  _groups.resize((n + 3) / 4);
  for (uint32_t p = n; p < static_cast<uint32_t>(_groups.size()) * 4; ++p) {
    Group& g = _groups[p >> 2];
    const uint32_t k = p & 3;
    g.minX[k] = g.minY[k] = g.minZ[k] = kFar;
    g.maxX[k] = g.maxY[k] = g.maxZ[k] = -kFar;
    g.ax[k] = g.ay[k] = g.az[k] = kFar;
    g.abx[k] = g.aby[k] = g.abz[k] = 0.0f;
    g.radius[k] = 0.0f;
    g.inner[k] = 0.0f;
    g.layerBit[k] = 0u;
    g.flags[k] = 0u;
  }
  _order.resize(n);
  for (uint32_t i = n; i-- > 0;) {
    // Neighbouring entries go to scattered slots: each slot's group is asked for a few entries
    // ahead (where the bucket's next slot is then), so that the writes do not wait on memory.
    constexpr uint32_t kAhead = 8;
    if (i >= kAhead) __builtin_prefetch(&_groups[(_bucketStart[_bucketOf[i - kAhead]] - 1) >> 2], 1);
    const uint32_t slot = --_bucketStart[_bucketOf[i]];
    Group& g = _groups[slot >> 2];
    const uint32_t k = slot & 3;
    const collision::Aabb& b = boxes[i];
    g.minX[k] = b.min.x;
    g.minY[k] = b.min.y;
    g.minZ[k] = b.min.z;
    g.maxX[k] = b.max.x;
    g.maxY[k] = b.max.y;
    g.maxZ[k] = b.max.z;
    const Hull& h = hulls[i];
    g.ax[k] = h.a.x;
    g.ay[k] = h.a.y;
    g.az[k] = h.a.z;
    const glm::vec3 ab = h.b - h.a;
    g.abx[k] = ab.x;
    g.aby[k] = ab.y;
    g.abz[k] = ab.z;
    g.radius[k] = h.radius;
    g.inner[k] = h.inner;
    const Label& label = labels[i];
    g.layerBit[k] = 1u << (label.layer & 31u);
    g.flags[k] = label.trigger ? kTriggerBit : 0u;
    _order[slot] = i;
  }
  for (Level& level : _levels) level.first = _bucketStart[level.bucketBase];
  _passed.resize(n + 4);  // a search writes up to three slots past what it keeps
  _maybe.resize(n + 4);
  // See Planned.
  _planned.resize(_groups.size() + 2 * (kGrids + 1) * (kMaxRanges + 1) + 4);
}

inline uint32_t SpatialHash::PlanSlots(uint32_t begin, uint32_t end, uint32_t count) {
  // Most ranges are a few groups or none (an empty cell): the first four are written whether
  // they belong or not, and only what belongs is counted, so that there is no branch to guess
  // for them. What is written past the count is never read.
  const uint32_t first = begin >> 2;
  const uint32_t groups = end > begin ? ((end + 3) >> 2) - first : 0u;
  Planned* planned = _planned.data() + count;
  const uint32_t head = 0xFu << (begin & 3);            // the first group's lanes from begin on
  const uint32_t tail = 0xFu >> (3 - ((end - 1) & 3));  // the last group's lanes before end
  for (uint32_t k = 0; k < 4; ++k) {
    uint32_t lanes = k == 0 ? head : 0xFu;
    lanes &= k + 1 == groups ? tail : 0xFu;
    planned[k] = Planned{first + k, lanes & 0xFu};
  }
  for (uint32_t k = 4; k < groups; ++k) planned[k] = Planned{first + k, k + 1 == groups ? tail : 0xFu};
  return count + groups;
}

uint32_t SpatialHash::PlanLevel(const Level& level, const collision::Aabb& region, uint32_t count) {
  if (level.count == 0) return count;
  if (level.everywhere) return PlanSlots(level.first, level.first + level.count, count);
  const int x0 = CellOf(level.inverseX, region.min.x - level.overhangX);
  const int x1 = CellOf(level.inverseX, region.max.x + level.overhangX);
  const int z0 = CellOf(level.inverseZ, region.min.z - level.overhangZ);
  const int z1 = CellOf(level.inverseZ, region.max.z + level.overhangZ);
  const uint64_t cells = static_cast<uint64_t>(x1 - x0 + 1) * static_cast<uint64_t>(z1 - z0 + 1);
  const uint64_t runs =
      static_cast<uint64_t>(z1 - z0 + 1) * static_cast<uint64_t>(((x1 - x0) >> kRunBits) + 2);
  if (cells >= level.count || runs > static_cast<uint64_t>(kMaxRanges)) {
    return PlanSlots(level.first, level.first + level.count, count);  // most of the level
  }
  // Bucket ranges of the rows of cells. Hashing may make two of them share buckets: then they
  // are sorted and merged, so that every entry is still read once. That is rare, and looking
  // for it costs no branch, where sorting the ranges every time would cost several.
  uint32_t from[kMaxRanges];
  uint32_t to[kMaxRanges];
  int ranges = 0;
  bool shared = false;
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1;) {
      const int last = std::min(x1, x | ((1 << kRunBits) - 1));
      const uint32_t a = Bucket(level, x, z);
      const uint32_t b = a + static_cast<uint32_t>(last - x);  // the same run: consecutive buckets
      for (int r = 0; r < ranges; ++r) shared |= (from[r] <= b) & (a <= to[r]);
      from[ranges] = a;
      to[ranges] = b;
      ++ranges;
      x = last + 1;
    }
  }
  const uint32_t* starts = _bucketStart.data() + level.bucketBase;
  if (!shared) {
    for (int r = 0; r < ranges; ++r) count = PlanSlots(starts[from[r]], starts[to[r] + 1], count);
    return count;
  }
  for (int r = 1; r < ranges; ++r) {  // insertion by start
    const uint32_t a = from[r];
    const uint32_t b = to[r];
    int at = r;
    for (; at > 0 && from[at - 1] > a; --at) {
      from[at] = from[at - 1];
      to[at] = to[at - 1];
    }
    from[at] = a;
    to[at] = b;
  }
  uint32_t start = from[0];
  uint32_t stop = to[0];
  for (int r = 1; r <= ranges; ++r) {
    if (r < ranges && from[r] <= stop + 1) {
      stop = std::max(stop, to[r]);
      continue;
    }
    count = PlanSlots(starts[start], starts[stop + 1], count);
    if (r < ranges) {
      start = from[r];
      stop = to[r];
    }
  }
  return count;
}

}  // namespace burrow
