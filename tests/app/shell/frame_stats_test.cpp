#ifndef BURROW_APP_ABSENT
#include "app/shell/frame_stats.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace burrow {
namespace {

// Nearest rank, read from the histogram: within 1 % above the exact value, never above the worst.
TEST(FrameStatsTest, PercentileIsNearestRank) {
  const auto percentile = [](const std::vector<double>& values, double percent) {
    FrameTimeSeries series;
    for (const double value : values) series.Add(value);
    return series.Percentile(percent);
  };
  std::vector<double> values;
  for (int i = 1; i <= 100; ++i) values.push_back(i);
  EXPECT_NEAR(percentile(values, 99.0), 99.0, 0.99);
  EXPECT_GE(percentile(values, 99.0), 99.0);
  EXPECT_DOUBLE_EQ(percentile(values, 100.0), 100.0);
  EXPECT_NEAR(percentile(values, 50.0), 50.0, 0.5);
  EXPECT_GE(percentile(values, 50.0), 50.0);
  EXPECT_DOUBLE_EQ(percentile({7.0}, 99.0), 7.0);
  EXPECT_DOUBLE_EQ(percentile({}, 99.0), 0.0);
  EXPECT_DOUBLE_EQ(percentile({0.0, 0.0}, 99.0), 0.0) << "frames that took no time";
  // Ten frames: the 99th percentile is the worst one.
  EXPECT_DOUBLE_EQ(percentile({1, 9, 2, 3, 4, 5, 6, 7, 8, 10}, 99.0), 10.0);
  // Far outside the histogram's range, still the worst frame.
  EXPECT_DOUBLE_EQ(percentile({1e9}, 99.0), 1e9);
}

TEST(FrameStatsTest, ReportSplitsSimulationAndRendering) {
  FrameStats stats;
  stats.Add(0.002, 0.008);  // 2 ms simulating, 8 ms drawing
  stats.Add(0.004, 0.006);
  stats.Add(0.001, 0.020);
  stats.Add(std::nan(""), -1.0);  // broken clock readings count as nothing
  const FrameStatsReport report = stats.Report();
  EXPECT_EQ(report.frames, 4u);
  EXPECT_NEAR(report.simulation.mean, 7.0 / 4.0, 1e-9);
  EXPECT_NEAR(report.simulation.worst, 4.0, 1e-9);
  EXPECT_NEAR(report.rendering.mean, 34.0 / 4.0, 1e-9);
  EXPECT_NEAR(report.rendering.worst, 20.0, 1e-9);
  // The worst frame is judged as a whole, not as the sum of the worst parts.
  EXPECT_NEAR(report.total.worst, 21.0, 1e-9);
  EXPECT_NEAR(report.total.mean, 41.0 / 4.0, 1e-9);

  const std::string text = FrameStats::Format(report);
  EXPECT_NE(text.find("4 frames"), std::string::npos);
  EXPECT_NE(text.find("simulation"), std::string::npos);
  EXPECT_NE(text.find("rendering"), std::string::npos);
  EXPECT_NE(text.find("p99"), std::string::npos);
  EXPECT_NE(text.find("21.000"), std::string::npos);
}

// A run of hours must not keep a number per frame: 200 000 frames (an hour at 60 fps is 216 000)
// hold exactly the memory the first frame did, and the summary is still right about them.
TEST(FrameStatsTest, MemoryStaysFlatOverALongRun) {
  FrameStats stats;
  stats.Add(0.002, 0.0);
  const size_t afterOneFrame = stats.memoryBytes();
  EXPECT_LT(afterOneFrame, 64u * 1024u);
  for (int frame = 1; frame < 200'000; ++frame) {
    // One hitch of 40 ms every 50 frames (2 %), the rest 2 to 3 ms.
    const double simulation = frame % 50 == 0 ? 0.040 : 0.002 + 0.001 * (frame % 7) / 7.0;
    stats.Add(simulation, 0.0005);
  }
  EXPECT_EQ(stats.memoryBytes(), afterOneFrame);
  const FrameStatsReport report = stats.Report();
  EXPECT_EQ(report.frames, 200'000u);
  EXPECT_NEAR(report.simulation.worst, 40.0, 1e-9);
  EXPECT_NEAR(report.simulation.p99, 40.0, 0.4) << "2 % of the frames are hitches";
  EXPECT_NEAR(report.rendering.p99, 0.5, 0.005);
  EXPECT_NEAR(report.total.mean, 0.5 + (0.98 * 2.43 + 0.02 * 40.0), 0.02);
}

TEST(FrameStatsTest, EmptyRunReportsZeros) {
  const FrameStatsReport report = FrameStats().Report();
  EXPECT_EQ(report.frames, 0u);
  EXPECT_EQ(report.total.worst, 0.0);
  EXPECT_NE(FrameStats::Format(report).find("0 frames"), std::string::npos);
}

}  // namespace
}  // namespace burrow
#endif
