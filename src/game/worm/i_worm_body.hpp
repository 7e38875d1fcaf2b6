#pragma once
// The worm's body as its controller drives it: a chain of segments that follows the head's track.
// The body's controller implements it, on the object the worm controller's _bodyController names.

#include <cstdint>

#include "game/mvvm/i_signal.hpp"

namespace burrow {

class Transform;

class IWormBody {
 public:
  virtual ~IWormBody() = default;

  // Follows `head` (the worm's head, held weakly) from now on with `initialSegments` segments (at
  // least the body's minimum).
  virtual void StartUp(Transform& head, int32_t initialSegments) = 0;
  // Raised with the segment count whenever it is set.
  virtual ISignal<int32_t>& SegmentsModified() = 0;
  virtual int32_t SegmentsCount() const = 0;
  // Forgets the recorded track (after a respawn the body starts over behind the head).
  virtual void ResetPathHistory() = 0;
  // Segment `index` counted from the head; null outside 0..SegmentsCount() - 1.
  virtual Transform* SegmentTransform(int32_t index) const = 0;

 protected:
  IWormBody() = default;
  IWormBody(const IWormBody&) = default;
  IWormBody& operator=(const IWormBody&) = default;
};

}  // namespace burrow
