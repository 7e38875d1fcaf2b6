#pragma once
// The nearest neighbours of every agent, found on a uniform grid laid over the agents each frame.
// A counting sort files the agents by cell, so the grid costs linear time to build and nothing to
// clear; a search reads the rows of cells its range covers, one contiguous run per row. Agents
// far apart (a level kilometres wide) get wider cells rather than a huge grid.

#include <cstdint>
#include <vector>

namespace burrow {

class NeighbourGrid {
 public:
  static constexpr int kMaxNearest = 16;  // the most a search returns
  // The most candidates a search looks at: in a pile-up of more agents than this within range,
  // the nearest are picked among the first this many found.
  static constexpr int kMaxCandidates = 128;

  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float height = 0.0f;  // two points see each other while their heights overlap
  };

  // Files the points. maxRange: the range searches will mostly ask for (> 0); it sizes the cells.
  void Build(const std::vector<Point>& points, float maxRange);

  // The points within range of point `self` on the ground plane whose heights overlap its own
  // (|dy| below half the sum of the heights), nearest first, at most maxCount (up to kMaxNearest)
  // of them; equal distances by index. Writes their indices and squared planar distances; returns how many.
  int Nearest(std::uint32_t self, float range, int maxCount, std::uint32_t* indices,
              float* distancesSq) const;

 private:
  int CellX(float x) const;
  int CellZ(float z) const;

  float _minX = 0.0f;
  float _minZ = 0.0f;
  float _inverseCell = 1.0f;
  int _width = 0;
  int _depth = 0;
  // The points in cell order, one array per value; _cellStart[c] is cell c's first.
  std::vector<float> _x, _y, _z, _height;
  std::vector<std::uint32_t> _index;
  std::vector<std::uint32_t> _cellStart;
  std::vector<std::uint32_t> _slotOf;  // by point index: where it sits in cell order
  std::vector<std::uint32_t> _cursor;  // build scratch
};

}  // namespace burrow
