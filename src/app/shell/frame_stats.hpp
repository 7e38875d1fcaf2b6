#pragma once
// Frame times of a run, split into simulation (the engine's frame: behaviours, physics, navigation)
// and rendering (drawing the scene and the UI, presenting), for the `--fps` report. Every run keeps
// them, `--fps` or not, so they are running summaries of a fixed size (see FrameTimeSeries): an
// hour of play holds no more than a second.

#include <cstddef>
#include <string>

#include "app/shell/frame_time_series.hpp"

namespace burrow {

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
  size_t frameCount() const { return _total.count(); }

  FrameStatsReport Report() const;
  // The report as the lines `--fps` prints.
  static std::string Format(const FrameStatsReport& report);

  // Bytes the statistics hold; fixed from the first frame on.
  size_t memoryBytes() const;

 private:
  // The whole frame has its own series: its worst frame is not the sum of the worst parts.
  FrameTimeSeries _total;
  FrameTimeSeries _simulation;
  FrameTimeSeries _rendering;
  double _wallSeconds = 0.0;
};

}  // namespace burrow
