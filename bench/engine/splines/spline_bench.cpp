// The worm body's per-frame use of its recorded path: replace the head knot, lay a new knot when the
// head has moved a segment length, drop the oldest, then walk the path once placing every segment.

#include <cmath>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "engine/splines/spline.hpp"

namespace burrow {
namespace {

constexpr float kSegmentLength = 1.0f;

glm::vec3 HeadAt(int frame) {
  const float x = 0.08f * static_cast<float>(frame);
  return {x, 0.0f, 3.0f * std::sin(0.3f * x)};
}

void RecordHead(Spline& path, const glm::vec3& head, std::size_t historyLength) {
  if (path.empty()) {
    path.Add(head);
    path.Add(head - glm::vec3(kSegmentLength, 0.0f, 0.0f));
    return;
  }
  path.SetKnot(0, BezierKnot{head, {}, {}});
  const float first = path.CurveLength(0);
  if (first > kSegmentLength) {
    path.Insert(1, path.EvaluateCurvePosition(0, path.CurveParameterAtLength(0, first - kSegmentLength)));
    while (path.count() > historyLength) path.RemoveLast();
  }
}

void BM_WormBodyFrame(benchmark::State& state) {
  const auto segments = static_cast<std::size_t>(state.range(0));
  Spline path;
  int frame = 0;
  // Warm up until the path holds its full history.
  for (; frame < 2000; ++frame) RecordHead(path, HeadAt(frame), segments + 2);
  for (auto _ : state) {
    RecordHead(path, HeadAt(frame++), segments + 2);
    glm::vec3 sum = path.EvaluateTangent(0.001f);
    float t = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
      const SplinePoint p = path.PointAtLinearDistance(t, i == 0 ? kSegmentLength * 0.5f : kSegmentLength);
      sum += p.position + path.EvaluateTangent(p.t);
      t = p.t;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments));
}
BENCHMARK(BM_WormBodyFrame)->Arg(10)->Arg(12)->Arg(20)->Arg(40);

void BM_EvaluatePosition(benchmark::State& state) {
  Spline path;
  for (int i = 0; i < 22; ++i) path.Add(HeadAt(i * 12));
  (void)path.Length();
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.618034f;
    if (t > 1.0f) t -= 1.0f;
    benchmark::DoNotOptimize(path.EvaluatePosition(t));
  }
}
BENCHMARK(BM_EvaluatePosition);

}  // namespace
}  // namespace burrow
