#ifndef BURROW_APP_ABSENT
#include "app/shell/frame_stats.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace burrow {
namespace {

TEST(FrameStatsTest, PercentileIsNearestRank) {
  std::vector<double> values;
  for (int i = 1; i <= 100; ++i) values.push_back(i);
  EXPECT_DOUBLE_EQ(FrameStats::Percentile(values, 99.0), 99.0);
  EXPECT_DOUBLE_EQ(FrameStats::Percentile(values, 100.0), 100.0);
  EXPECT_DOUBLE_EQ(FrameStats::Percentile(values, 50.0), 50.0);
  EXPECT_DOUBLE_EQ(FrameStats::Percentile({7.0}, 99.0), 7.0);
  EXPECT_DOUBLE_EQ(FrameStats::Percentile({}, 99.0), 0.0);
  // Ten frames: the 99th percentile is the worst one.
  EXPECT_DOUBLE_EQ(FrameStats::Percentile({1, 9, 2, 3, 4, 5, 6, 7, 8, 10}, 99.0), 10.0);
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

TEST(FrameStatsTest, EmptyRunReportsZeros) {
  const FrameStatsReport report = FrameStats().Report();
  EXPECT_EQ(report.frames, 0u);
  EXPECT_EQ(report.total.worst, 0.0);
  EXPECT_NE(FrameStats::Format(report).find("0 frames"), std::string::npos);
}

}  // namespace
}  // namespace burrow
#endif
