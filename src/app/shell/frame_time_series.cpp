#include "app/shell/frame_time_series.hpp"

#include <algorithm>
#include <cmath>

namespace burrow {
namespace {

constexpr double kSmallestMs = 0.001;  // 1 microsecond: below this, a frame took no time
constexpr double kLargestMs = 100'000.0;
constexpr double kGrowth = 1.01;

// Bucket 0 holds times up to kSmallestMs; bucket i >= 1 holds (kSmallestMs * g^(i-1), kSmallestMs * g^i];
// the last one also holds everything above kLargestMs.
const size_t kBucketCount =
    2 + static_cast<size_t>(std::ceil(std::log(kLargestMs / kSmallestMs) / std::log(kGrowth)));

double Clean(double milliseconds) {
  return std::isfinite(milliseconds) && milliseconds > 0.0 ? milliseconds : 0.0;
}

}  // namespace

FrameTimeSeries::FrameTimeSeries() : _buckets(kBucketCount, 0) {}

size_t FrameTimeSeries::BucketOf(double milliseconds) {
  if (milliseconds <= kSmallestMs) return 0;
  const double steps = std::ceil(std::log(milliseconds / kSmallestMs) / std::log(kGrowth));
  return std::min(static_cast<size_t>(std::max(steps, 1.0)), kBucketCount - 1);
}

double FrameTimeSeries::UpperEdgeOf(size_t bucket) {
  // Bucket 0's edge is kSmallestMs itself.
  return kSmallestMs * std::pow(kGrowth, static_cast<double>(bucket));
}

void FrameTimeSeries::Add(double milliseconds) {
  const double value = Clean(milliseconds);
  ++_count;
  _sum += value;
  _worst = std::max(_worst, value);
  ++_buckets[BucketOf(value)];
}

double FrameTimeSeries::Percentile(double percent) const {
  if (_count == 0) return 0.0;
  percent = std::clamp(percent, 0.0, 100.0);
  const auto rank =
      std::max<uint64_t>(1, static_cast<uint64_t>(std::ceil(percent / 100.0 * static_cast<double>(_count))));
  uint64_t seen = 0;
  for (size_t bucket = 0; bucket < _buckets.size(); ++bucket) {
    seen += _buckets[bucket];
    if (seen < rank) continue;
    // The last bucket has no upper edge: what landed there is known only by the worst.
    if (bucket + 1 == _buckets.size()) return _worst;
    return std::min(UpperEdgeOf(bucket), _worst);
  }
  return _worst;
}

FrameTimeSummary FrameTimeSeries::Summary() const {
  FrameTimeSummary summary;
  if (_count == 0) return summary;
  summary.mean = _sum / static_cast<double>(_count);
  summary.p99 = Percentile(99.0);
  summary.worst = _worst;
  return summary;
}

size_t FrameTimeSeries::memoryBytes() const {
  return sizeof(*this) + _buckets.capacity() * sizeof(uint64_t);
}

}  // namespace burrow
