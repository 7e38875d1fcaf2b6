#pragma once
// The broad phase of collision: uniform grids of cells over the ground plane (x, z), hashed into
// flat tables, over the world boxes of the colliders. A search reads only the cells near its
// region, so its cost grows with what is near, not with everything in the level.
//
// Levels are mostly flat, so a cell is a column: height is left to the box test. Each entry is
// filed once, in the cell of its box's centre, on the finest of four grids (cells 1, 4, 16 and 64
// times the base size) whose cells are at least twice as big as the box along x and along z; a
// search widens its region by the widest overhang of each grid. Boxes too big for the coarsest
// grid are searched every time. Neighbouring cells along x sit side by side in memory, so a search
// reads one contiguous run per row of cells, four entries at once (on every compiler with vector
// types, GCC and clang alike); cells are narrower along x than along z, which costs nothing there
// and scans less. Rebuilt whole every time: linear time, no allocation once the buffers have grown.
//
// A search reads as little memory as it can, since that is what its time goes on: each entry's
// numbers sit together in its group of four (below), the layer mask and the trigger switch are
// tested there with the region, and a ball search settles balls, capsules and most boxes there
// too, so that callers touch their own data about an entry only when the hash cannot answer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <glm/vec3.hpp>

#if defined(__GNUC__) && defined(__SSE2__)
#define BURROW_COLLISION_SSE2 1
#include <emmintrin.h>
#endif

#include "engine/collision/collision_geometry.hpp"

namespace burrow {

class SpatialHash {
 public:
  static constexpr int kGrids = 4;

  // A capsule around an entry's shape: every point of the shape lies within `radius` of the
  // segment a-b (a == b for a ball). For balls and capsules it is the shape itself, which lets a
  // ball search answer for them exactly. `inner`: for a ball hull, the radius of a ball around a
  // that lies inside the shape (a box's smallest half size), so that a ball search that reaches
  // it settles the entry too; infinite where the hull is the shape.
  struct Hull {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    float inner = 0.0f;
  };

  // What searches may filter an entry by.
  struct Label {
    uint8_t layer = 0;  // 0..31
    bool trigger = false;
  };
  // Which entries a search keeps besides its region: those on a layer in the mask, triggers only
  // when asked for. Tested in the hash's own columns, with the region, so that callers read
  // nothing of an entry the filter refuses.
  struct Filter {
    uint32_t layers = 0xFFFFFFFFu;
    bool triggers = true;
  };

  // Files the entries: boxes[i] around each shape, hulls[i] as above, labels[i] (as many of each).
  // cellSize (the finest cells' depth along z, world units) must be > 0; everything but
  // hull.inner must be finite. Searches report entries by their position in the hash's own order,
  // which keeps neighbours together: position p is entry order()[p]. Callers that keep their
  // per-entry data in that order read it from contiguous memory too (order() itself included:
  // reading an entry's number there is cheaper than anywhere else).
  void Build(const collision::Aabb* boxes, const Hull* hulls, const Label* labels, uint32_t count,
             float cellSize);
  const std::vector<uint32_t>& order() const { return _order; }

  float cellSize() const { return _levels[0].cellZ; }

  // What a search found: positions, each once, in an order fixed by the entries and the search.
  // Valid until the next search or build.
  struct Found {
    const uint32_t* first;
    uint32_t count;
    const uint32_t* begin() const { return first; }
    const uint32_t* end() const { return first + count; }
  };

  // Every entry the filter keeps whose box overlaps the region (faces touching included).
  Found Overlapping(const collision::Aabb& region, Filter filter) {
    return Gather(region, BoxTest{region}, Refusal(filter));
  }
  // Every entry the filter keeps whose hull comes within `radius` of `center` (touching
  // included), in two lists: `touching`, the ones the ball surely touches (all balls and capsules
  // it touches, and the shapes whose inner ball it reaches), and `maybe`, every other shape that
  // it may touch.
  struct NearFound {
    Found touching;
    Found maybe;
  };
  NearFound NearHull(const glm::vec3& center, float radius, Filter filter) {
    const uint32_t planned = Plan(collision::Aabb{center - radius, center + radius});
    const HullTest test{center, radius};
    const Refusal refusal(filter);
    return refusal.KeepsAll() ? ScanHull(test, KeepAll{}, planned) : ScanHull(test, refusal, planned);
  }

  // Calls visit(position) once for every entry whose box the ray from origin (unit direction) may
  // enter up to maxDistance, roughly nearest first, in stretches: it stops after the stretch that
  // reaches stopAt, which visit may lower as it finds hits (read after every stretch). Searches
  // do not nest: visit must not start another search of this hash.
  template <typename Visit>
  void ForEachAlongRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                       const float& stopAt, Filter filter, Visit&& visit);

 private:
  // Cells along x taken together under one hash, in consecutive buckets.
  static constexpr int kRunBits = 5;
  static constexpr int kMaxRanges = 64;
  // An entry's flags: whether it is a trigger.
  static constexpr uint32_t kTriggerBit = 1u;

  struct Level {
    float cellX = 4.0f;  // width (x) and depth (z) of a cell
    float cellZ = 8.0f;
    float inverseX = 0.25f;
    float inverseZ = 0.125f;
    float overhangX = 0.0f;  // how far a box may reach past its centre, in x and in z
    float overhangZ = 0.0f;
    bool everywhere = false;  // the boxes too wide for any grid: every search reads them all
    uint32_t bucketMask = 0;
    uint32_t bucketBase = 0;  // the level's first bucket in _bucketStart
    uint32_t first = 0;       // the level's first slot
    uint32_t count = 0;
  };
  // Every entry in one slot, level after level and bucket after bucket (within a bucket in the
  // order given to Build); an entry's slot is its position. Slots go by four, each group of them
  // one array per number, 256 bytes in four cache lines: a search reads a run of slots as one
  // stretch of memory, the box test only the first two lines of each group, the hull test the
  // last two (and the second where a filter refuses something). The last group is filled up with
  // slots that never pass a test.
  struct alignas(64) Group {
    float minX[4], maxX[4], minZ[4], maxZ[4];
    float minY[4], maxY[4];
    // The filter's data: the entry's layer as a bit (0 in the padding, which no filter keeps),
    // and its flags.
    uint32_t layerBit[4], flags[4];
    // The hull: its segment's start, the segment (b - a), the radius, the inner ball's.
    float ax[4], ay[4], az[4], abx[4];
    float aby[4], abz[4], radius[4], inner[4];
  };
  static_assert(sizeof(Group) == 256);

  static uint32_t Hash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 83492791u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
  }
  // A bucket of the level, counted from the level's first; Unmasked before the level's size is
  // applied.
  static uint32_t Unmasked(int x, int z) {
    const uint32_t run = Hash(x >> kRunBits, z) << kRunBits;
    return run | (static_cast<uint32_t>(x) & ((1u << kRunBits) - 1));
  }
  static uint32_t Bucket(const Level& level, int x, int z) { return Unmasked(x, z) & level.bucketMask; }
  // Far-away coordinates are clamped to a bounded cell index, so the arithmetic never overflows;
  // clamping keeps order, so searches stay correct.
  static int CellOf(float inverseCell, float v) {
    constexpr float kLimit = 268435456.0f;  // 2^28 cells each way
    // max first: it turns a NaN into the low limit.
    const float f = std::min(kLimit, std::max(-kLimit, v * inverseCell));
    // Rounding down without std::floor (a library call where the processor lacks an instruction):
    // shifted to be positive, in double precision, where the shift loses nothing, then truncated.
    return static_cast<int>(static_cast<double>(f) + 268435456.0) - 268435456;
  }
  static float CentreX(const collision::Aabb& b) { return (b.min.x + b.max.x) * 0.5f; }
  static float CentreZ(const collision::Aabb& b) { return (b.min.z + b.max.z) * 0.5f; }

  // Which slots a search keeps. Both are written without branches: which entries pass is
  // unpredictable, and mispredictions would cost more than the test itself. Where the compiler
  // has vector types, four slots are tested at once (Lanes: -1 where a slot passes, else 0) with
  // the same arithmetic in the same order, so the answers do not depend on it.
#if defined(__GNUC__)
#define BURROW_COLLISION_LANES 1
  using Floats = float __attribute__((vector_size(16)));
  using Lanes = int32_t __attribute__((vector_size(16)));
  static Floats Load(const float (&v)[4]) {
    Floats out;
    std::memcpy(&out, v, sizeof(out));
    return out;
  }
  static Floats Splat(float f) {
    return Floats{f, f, f, f};
  }
  static Lanes Load(const uint32_t (&v)[4]) {
    Lanes out;
    std::memcpy(&out, v, sizeof(out));
    return out;
  }
  static Lanes SplatInt(uint32_t u) {
    const auto i = static_cast<int32_t>(u);
    return Lanes{i, i, i, i};
  }
  static Floats Max(Floats a, Floats b) {
#ifdef BURROW_COLLISION_SSE2
    return _mm_max_ps(a, b);  // a where a > b: std::max(a, b) for every finite a and b
#else
    return a > b ? a : b;
#endif
  }
  static Floats Clamp(Floats v, Floats lo, Floats hi) {
#ifdef BURROW_COLLISION_SSE2
    return _mm_min_ps(_mm_max_ps(v, lo), hi);  // one instruction each, where a select takes four
#else
    v = v < lo ? lo : v;
    return v > hi ? hi : v;
#endif
  }
  // The passing lanes as bits (lane k is bit k).
  static uint32_t BitsOf(Lanes pass) {
#ifdef BURROW_COLLISION_SSE2
    return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(reinterpret_cast<__m128i>(pass))));
#else
    return static_cast<uint32_t>((pass[0] & 1) | (pass[1] & 2) | (pass[2] & 4) | (pass[3] & 8));
#endif
  }
#endif  // BURROW_COLLISION_LANES
  // Appends s + k for every bit k set in `bits` (0..15) at passed[count]; returns the new count.
  // Writes four slots whatever passes.
  static uint32_t Keep(uint32_t bits, uint32_t s, uint32_t* passed, uint32_t count) {
    static constexpr uint32_t kCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
#ifdef BURROW_COLLISION_SSE2
    // The bits pick the packed offsets from a table: one store, no branch.
    static constexpr int32_t kPacked[16][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0},
                                               {2, 0, 0, 0}, {0, 2, 0, 0}, {1, 2, 0, 0}, {0, 1, 2, 0},
                                               {3, 0, 0, 0}, {0, 3, 0, 0}, {1, 3, 0, 0}, {0, 1, 3, 0},
                                               {2, 3, 0, 0}, {0, 2, 3, 0}, {1, 2, 3, 0}, {0, 1, 2, 3}};
    const __m128i offsets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPacked[bits]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(passed + count),
                     _mm_add_epi32(offsets, _mm_set1_epi32(static_cast<int32_t>(s))));
    return count + kCount[bits];
#else
    uint32_t at = count;
    for (uint32_t k = 0; k < 4; ++k) {
      passed[at] = s + k;
      at += (bits >> k) & 1u;
    }
    return at;
#endif
  }
  // A filter as the columns test it: an entry is kept when layerBit & layers is not 0 and
  // flags & refusedFlags is.
  struct Refusal {
    uint32_t layers;
    uint32_t refusedFlags;
    explicit Refusal(Filter f) : layers(f.layers), refusedFlags(f.triggers ? 0u : kTriggerBit) {}
    // Every layer, triggers too: the common case, where the filter need not be tested at all
    // (the padding fails every region test by itself).
    bool KeepsAll() const { return layers == 0xFFFFFFFFu && refusedFlags == 0; }
    bool operator()(const Group& g, uint32_t s) const {
      return ((g.layerBit[s] & layers) != 0) & ((g.flags[s] & refusedFlags) == 0);
    }
#ifdef BURROW_COLLISION_LANES
    // The lanes of `pass` the filter keeps.
    Lanes Four(const Group& g, Lanes pass) const {
      const Lanes zero{0, 0, 0, 0};
      return pass & ((Load(g.layerBit) & SplatInt(layers)) != zero) &
             ((Load(g.flags) & SplatInt(refusedFlags)) == zero);
    }
#endif
  };
  struct KeepAll {
    bool operator()(const Group&, uint32_t) const { return true; }
#ifdef BURROW_COLLISION_LANES
    Lanes Four(const Group&, Lanes pass) const {
      return pass;
    }
#endif
  };
  struct BoxTest {
    collision::Aabb region;
    bool operator()(const Group& g, uint32_t s) const {
      return (g.minX[s] <= region.max.x) & (region.min.x <= g.maxX[s]) & (g.minZ[s] <= region.max.z) &
             (region.min.z <= g.maxZ[s]) & (g.minY[s] <= region.max.y) & (region.min.y <= g.maxY[s]);
    }
#ifdef BURROW_COLLISION_LANES
    Lanes Four(const Group& g) const {
      return (Load(g.minX) <= Splat(region.max.x)) & (Splat(region.min.x) <= Load(g.maxX)) &
             (Load(g.minZ) <= Splat(region.max.z)) & (Splat(region.min.z) <= Load(g.maxZ)) &
             (Load(g.minY) <= Splat(region.max.y)) & (Splat(region.min.y) <= Load(g.maxY));
    }
#endif
  };
  // Distance from the centre to the hull's segment (the closest point, its parameter clamped to
  // the segment, whose squared length is taken at least a tiny positive number so that a ball
  // divides safely) against the sum of the radii; `sure` where it is within the sum of the radius
  // and the inner ball's. For a ball hull the closest point is a itself, exactly: the distance is
  // worked out in the same steps as a ball-and-box test would, and settles what that would.
  struct HullTest {
    glm::vec3 center;
    float radius;
#ifdef BURROW_COLLISION_LANES
    Floats cx = Splat(center.x), cy = Splat(center.y), cz = Splat(center.z), r = Splat(radius);
#endif
    bool operator()(const Group& g, uint32_t s, bool& sure) const {
      const float apx = center.x - g.ax[s];
      const float apy = center.y - g.ay[s];
      const float apz = center.z - g.az[s];
      const float lengthSq =
          std::max(g.abx[s] * g.abx[s] + g.aby[s] * g.aby[s] + g.abz[s] * g.abz[s], 1e-12f);
      float t = (apx * g.abx[s] + apy * g.aby[s] + apz * g.abz[s]) / lengthSq;
      t = std::min(std::max(t, 0.0f), 1.0f);
      const float dx = apx - g.abx[s] * t;
      const float dy = apy - g.aby[s] * t;
      const float dz = apz - g.abz[s] * t;
      const float distanceSq = dx * dx + dy * dy + dz * dz;
      const float reach = radius + g.radius[s];
      const float inner = radius + g.inner[s];
      sure = distanceSq <= inner * inner;
      return distanceSq <= reach * reach;
    }
#ifdef BURROW_COLLISION_LANES
    Lanes Four(const Group& g, Lanes& sure) const {
      const Floats abx = Load(g.abx);
      const Floats aby = Load(g.aby);
      const Floats abz = Load(g.abz);
      const Floats apx = cx - Load(g.ax);
      const Floats apy = cy - Load(g.ay);
      const Floats apz = cz - Load(g.az);
      const Floats lengthSq = Max(abx * abx + aby * aby + abz * abz, Splat(1e-12f));
      const Floats t = Clamp((apx * abx + apy * aby + apz * abz) / lengthSq, Splat(0.0f), Splat(1.0f));
      const Floats dx = apx - abx * t;
      const Floats dy = apy - aby * t;
      const Floats dz = apz - abz * t;
      const Floats distanceSq = dx * dx + dy * dy + dz * dz;
      const Floats reach = r + Load(g.radius);
      const Floats inner = r + Load(g.inner);
      sure = distanceSq <= inner * inner;
      return distanceSq <= reach * reach;
    }
#endif
  };

  // A search first lists the groups it reads, with the lanes of each that belong to it, level by
  // level and range by range, then tests them all in one loop. Testing a group is a long chain of
  // arithmetic; in one loop the processor works on several groups at once, where a loop per
  // range would stop at the end of every range it guessed wrong. The list has room for every
  // group once and two more per range (its ends may share a group with a neighbour), and four
  // past that for the planner's blind writes.
  struct Planned {
    uint32_t group;
    uint32_t lanes;  // bit k: slot 4 * group + k
  };
  // Lists the groups of slots [begin, end) from _planned[count] on; returns the new count.
  uint32_t PlanSlots(uint32_t begin, uint32_t end, uint32_t count);
  uint32_t PlanLevel(const Level& level, const collision::Aabb& region, uint32_t count);
  // Lists the groups the region's cells hold; returns how many.
  uint32_t Plan(const collision::Aabb& region) {
    uint32_t planned = 0;
    for (const Level& level : _levels) planned = PlanLevel(level, region, planned);
    return planned;
  }
  template <typename Test>
  Found Gather(const collision::Aabb& region, const Test& test, const Refusal& filter);
  template <typename Keeps>
  NearFound ScanHull(const HullTest test, const Keeps filter, uint32_t planned);
  // Tests the planned groups; returns how many slots passed (in _passed).
  template <typename Test, typename Keeps>
  uint32_t Scan(const Test test, const Keeps filter, uint32_t planned);

  void BeginRay() {
    if (++_stamp == 0) {
      std::fill(_stamps.begin(), _stamps.end(), 0u);
      _stamp = 1;
    }
  }

  Level _levels[kGrids + 1];  // the grids, then the boxes too wide for them
  std::vector<Group> _groups;
  std::vector<uint32_t> _bucketStart{0u};  // bucket b holds slots [start[b], start[b + 1])
  std::vector<uint32_t> _order;            // position -> entry index given to Build
  collision::Aabb _bounds;                 // around every box
  std::vector<uint32_t> _passed;           // search results
  std::vector<uint32_t> _maybe;            // search results
  std::vector<Planned> _planned;           // search scratch
  std::vector<uint32_t> _stamps;           // ray walks meet an entry in several stretches
  uint32_t _stamp = 0;
  std::vector<uint8_t> _levelOf;    // build scratch
  std::vector<uint32_t> _bucketOf;  // build scratch
};

template <typename Test>
SpatialHash::Found SpatialHash::Gather(const collision::Aabb& region, const Test& test,
                                       const Refusal& filter) {
  const uint32_t planned = Plan(region);
  const uint32_t count = filter.KeepsAll() ? Scan(test, KeepAll{}, planned) : Scan(test, filter, planned);
  return Found{_passed.data(), count};
}

template <typename Test, typename Keeps>
uint32_t SpatialHash::Scan(const Test test, const Keeps filter, uint32_t planned) {
  // Every slot is written, only the passing ones are kept: no branch on the test's outcome. The
  // test and the filter are copies, which the compiler can keep in registers: the stores below
  // may not change them.
  uint32_t* passed = _passed.data();
  uint32_t count = 0;
  for (uint32_t i = 0; i < planned; ++i) {
    const Planned p = _planned[i];
    const Group& g = _groups[p.group];
#ifdef BURROW_COLLISION_LANES
    const uint32_t bits = BitsOf(filter.Four(g, test.Four(g))) & p.lanes;
#else
    uint32_t bits = 0;
    for (uint32_t k = 0; k < 4; ++k) bits |= (test(g, k) && filter(g, k)) ? 1u << k : 0u;
    bits &= p.lanes;
#endif
    count = Keep(bits, p.group * 4, passed, count);
  }
  return count;
}

template <typename Keeps>
SpatialHash::NearFound SpatialHash::ScanHull(const HullTest test, const Keeps filter, uint32_t planned) {
  uint32_t* touching = _passed.data();
  uint32_t* maybe = _maybe.data();
  uint32_t sureCount = 0;
  uint32_t maybeCount = 0;
  for (uint32_t i = 0; i < planned; ++i) {
    const Planned p = _planned[i];
    const Group& g = _groups[p.group];
#ifdef BURROW_COLLISION_LANES
    Lanes sureLanes;
    const uint32_t pass = BitsOf(filter.Four(g, test.Four(g, sureLanes))) & p.lanes;
    const uint32_t sure = pass & BitsOf(sureLanes);
#else
    uint32_t pass = 0;
    uint32_t sure = 0;
    for (uint32_t k = 0; k < 4; ++k) {
      bool inside = false;
      const bool near = test(g, k, inside) && filter(g, k);
      pass |= near ? 1u << k : 0u;
      sure |= near && inside ? 1u << k : 0u;
    }
    pass &= p.lanes;
    sure &= p.lanes;
#endif
    sureCount = Keep(sure, p.group * 4, touching, sureCount);
    maybeCount = Keep(pass & ~sure, p.group * 4, maybe, maybeCount);
  }
  return NearFound{Found{touching, sureCount}, Found{maybe, maybeCount}};
}

template <typename Visit>
void SpatialHash::ForEachAlongRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const float& stopAt, Filter filter, Visit&& visit) {
  const auto total = static_cast<uint32_t>(_order.size());
  if (total == 0) return;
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
  const float stretch = _levels[0].cellZ;
  if ((t1 - t0) / stretch > static_cast<float>(total / 8 + 64)) {
    // A long ray through a vast, sparse world: every entry once is cheaper than the walk.
    const Refusal keep(filter);
    for (uint32_t p = 0; p < total; ++p) {
      if (keep(_groups[p >> 2], p & 3)) visit(p);
    }
    return;
  }
  // Stretches of one fine cell: each is searched as the box around it, nearest first.
  BeginRay();
  for (int n = 0;; ++n) {
    const float a = t0 + stretch * static_cast<float>(n);
    if (a > t1 || a > stopAt) break;
    const float b = std::min(a + stretch, t1);
    const glm::vec3 p = origin + direction * a;
    const glm::vec3 q = origin + direction * b;
    for (const uint32_t position : Overlapping(collision::Aabb{glm::min(p, q), glm::max(p, q)}, filter)) {
      if (_stamps[position] == _stamp) continue;
      _stamps[position] = _stamp;
      visit(position);
    }
    if (b >= t1) break;
  }
}

}  // namespace burrow
