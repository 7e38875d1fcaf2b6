#pragma once
// One stream of frame times (milliseconds) summarised as it comes: count, sum and worst exactly,
// the 99th percentile from a histogram of fixed size. A run keeps one per measured part for as long
// as it plays, so its memory must not grow with the frames: a run of hours would otherwise keep
// megabytes of numbers nobody reads until exit.
//
// The histogram's buckets grow geometrically by 1 % from 1 microsecond to 100 seconds (about
// 1 900 counters, 15 KB): every frame time anyone cares about lands in a bucket 1 % wide, so the
// percentile is known to within 1 % at any run length. A window of the last N frames would also be
// bounded, but would forget the start of the run (loading hitches included) that the report covers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace burrow {

// Milliseconds.
struct FrameTimeSummary {
  double mean = 0.0;
  double p99 = 0.0;
  double worst = 0.0;
};

class FrameTimeSeries {
 public:
  FrameTimeSeries();

  // One frame's time in milliseconds; negative or NaN values count as 0.
  void Add(double milliseconds);

  size_t count() const { return static_cast<size_t>(_count); }
  // Mean and worst are exact; the 99th percentile (nearest rank) is the upper edge of its bucket,
  // never more than 1 % above the exact value and never above the worst.
  FrameTimeSummary Summary() const;
  // The nearest-rank percentile (0 < percent <= 100) as Summary computes p99, 0 for no frames.
  double Percentile(double percent) const;

  // Heap and object bytes held: the same after one frame as after a million.
  size_t memoryBytes() const;

 private:
  static size_t BucketOf(double milliseconds);
  static double UpperEdgeOf(size_t bucket);

  uint64_t _count = 0;
  double _sum = 0.0;
  double _worst = 0.0;
  std::vector<uint64_t> _buckets;  // fixed size from construction
};

}  // namespace burrow
