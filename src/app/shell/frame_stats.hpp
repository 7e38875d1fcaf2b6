#pragma once
// Frame times of a run, split into simulation (the engine's frame: behaviours, physics, navigation)
// and rendering (drawing the scene and the UI, presenting), for the `--fps` report.

#include <cstddef>
#include <string>
#include <vector>

namespace burrow {

// Milliseconds.
struct FrameTimeSummary {
  double mean = 0.0;
  double p99 = 0.0;
  double worst = 0.0;
};

struct FrameStatsReport {
  size_t frames = 0;
  FrameTimeSummary total;
  FrameTimeSummary simulation;
  FrameTimeSummary rendering;
  double wallSeconds = 0.0;  // whole run, waits for the frame rate included
};

class FrameStats {
 public:
  // One frame: seconds spent simulating and rendering. Negative or NaN values count as 0.
  void Add(double simulationSeconds, double renderingSeconds);
  void SetWallSeconds(double seconds) { _wallSeconds = seconds; }
  size_t frameCount() const { return _simulation.size(); }

  FrameStatsReport Report() const;
  // The report as the lines `--fps` prints.
  static std::string Format(const FrameStatsReport& report);

  // The nearest-rank percentile (0 < percent <= 100) of the values, 0 for none.
  static double Percentile(std::vector<double> values, double percent);

 private:
  std::vector<double> _simulation;  // ms per frame
  std::vector<double> _rendering;
  double _wallSeconds = 0.0;
};

}  // namespace burrow
