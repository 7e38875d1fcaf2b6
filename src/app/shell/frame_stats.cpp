/*
 * Feeds each frame's times into three parallel series and turns their summaries into a report and
 * its printed text.
 */
#include "app/shell/frame_stats.hpp"

#include <cmath>

#include <fmt/format.h>

namespace burrow {
namespace {

double CleanMs(double seconds) {
  return std::isfinite(seconds) && seconds > 0.0 ? seconds * 1000.0 : 0.0;
}

}  // namespace

// Both parts are cleaned before they are summed, so a bad one costs only itself: 0.004 s and NaN
// give 4 ms in total, 4 ms of simulation and 0 ms of rendering.
void FrameStats::Add(double simulationSeconds, double renderingSeconds) {
  const double simulation = CleanMs(simulationSeconds);
  const double rendering = CleanMs(renderingSeconds);
  _total.Add(simulation + rendering);
  _simulation.Add(simulation);
  _rendering.Add(rendering);
}

FrameStatsReport FrameStats::Report() const {
  FrameStatsReport report;
  report.frames = _total.count();
  report.total = _total.Summary();
  report.simulation = _simulation.Summary();
  report.rendering = _rendering.Summary();
  report.wallSeconds = _wallSeconds;
  return report;
}

size_t FrameStats::memoryBytes() const {
  // The three series objects lie inside sizeof(*this), and each memoryBytes() counts its own
  // object again, hence the subtraction.
  return sizeof(*this) - 3 * sizeof(FrameTimeSeries) + _total.memoryBytes() + _simulation.memoryBytes() +
         _rendering.memoryBytes();
}

std::string FrameStats::Format(const FrameStatsReport& report) {
  const auto line = [](const char* name, const FrameTimeSummary& s) {
    return fmt::format("  {:<10} mean {:7.3f} ms  p99 {:7.3f} ms  worst {:7.3f} ms\n", name, s.mean, s.p99,
                       s.worst);
  };
  // A mean of 4 ms gives 250 fps; a mean of 0, as with no frames, gives 0 instead of a division by
  // zero.
  const double fps = report.total.mean > 0.0 ? 1000.0 / report.total.mean : 0.0;
  std::string text = fmt::format("Frame times over {} frames ({:.1f} fps of work, {:.2f} s wall clock):\n",
                                 report.frames, fps, report.wallSeconds);
  text += line("frame", report.total);
  text += line("simulation", report.simulation);
  text += line("rendering", report.rendering);
  return text;
}

}  // namespace burrow
