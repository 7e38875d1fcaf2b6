#include "app/shell/frame_stats.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace burrow {
namespace {

double CleanMs(double seconds) {
  return std::isfinite(seconds) && seconds > 0.0 ? seconds * 1000.0 : 0.0;
}

FrameTimeSummary Summarise(const std::vector<double>& values) {
  FrameTimeSummary summary;
  if (values.empty()) return summary;
  summary.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
  summary.p99 = FrameStats::Percentile(values, 99.0);
  summary.worst = *std::max_element(values.begin(), values.end());
  return summary;
}

}  // namespace

void FrameStats::Add(double simulationSeconds, double renderingSeconds) {
  _simulation.push_back(CleanMs(simulationSeconds));
  _rendering.push_back(CleanMs(renderingSeconds));
}

double FrameStats::Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0.0;
  percent = std::clamp(percent, 0.0, 100.0);
  const auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
  const size_t index = rank == 0 ? 0 : rank - 1;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

FrameStatsReport FrameStats::Report() const {
  FrameStatsReport report;
  report.frames = _simulation.size();
  std::vector<double> total(_simulation.size());
  for (size_t i = 0; i < total.size(); ++i) total[i] = _simulation[i] + _rendering[i];
  report.total = Summarise(total);
  report.simulation = Summarise(_simulation);
  report.rendering = Summarise(_rendering);
  report.wallSeconds = _wallSeconds;
  return report;
}

std::string FrameStats::Format(const FrameStatsReport& report) {
  const auto line = [](const char* name, const FrameTimeSummary& s) {
    return fmt::format("  {:<10} mean {:7.3f} ms  p99 {:7.3f} ms  worst {:7.3f} ms\n", name, s.mean, s.p99,
                       s.worst);
  };
  const double fps = report.total.mean > 0.0 ? 1000.0 / report.total.mean : 0.0;
  std::string text = fmt::format("Frame times over {} frames ({:.1f} fps of work, {:.2f} s wall clock):\n",
                                 report.frames, fps, report.wallSeconds);
  text += line("frame", report.total);
  text += line("simulation", report.simulation);
  text += line("rendering", report.rendering);
  return text;
}

}  // namespace burrow
