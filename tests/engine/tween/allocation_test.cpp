// Playing tweens must not allocate once they run: this binary counts every global operator new.

#include "allocation_counter.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace burrow {
namespace {

using test::kStep;
using test::TweenTest;

TEST_F(TweenTest, RunningTweensAndSequencesStepWithoutAllocating) {
  // Sized once and never grown, because the tweens keep pointers to its elements.
  std::vector<float> values(64, 0.0f);
  int updates = 0;
  // Endless loops keep the tweens running through all the measured frames.
  for (float& v : values)
    FloatTo(1.0f, 0.5f, &v).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
  for (int i = 0; i < 64; ++i) {
    Transform& t = engine.scene().CreateGameObject("mover").transform();
    DOLocalMove(t, {1, 2, 3}, 0.75f).SetLoops(-1, LoopType::Incremental).SetEase(Ease::OutBack);
    DOLocalRotate(t, {0, 90, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    DOPunchScale(t, glm::vec3(0.2f), 0.5f).SetLoops(-1);
  }
  int calls = 0;
  for (int i = 0; i < 16; ++i) {
    tweens.CreateSequence()
        .Append(FloatTo(1.0f, 0.25f, &values[static_cast<size_t>(i)]))
        .AppendCallback([&calls] { ++calls; })
        .Join(tweens.CreateSequence().Append(FloatTo(0.0f, 0.5f)).AppendInterval(0.25f))
        .SetLoops(-1, i % 2 == 0 ? LoopType::Restart : LoopType::Yoyo);
  }
  engine.Run(4, kStep);  // everything has started and looped at least once

  const long long before = AllocationCount();
  // Steps the tweens directly instead of through engine.Run, so allocations elsewhere in a frame
  // are not counted.
  for (int frame = 0; frame < 200; ++frame) tweens.OnAfterUpdate(engine);
  // Taken before the checks, whose own allocations would otherwise be included.
  const long long during = AllocationCount() - before;
  EXPECT_EQ(during, 0);
  // Idle tweens would not allocate either, so this proves they ran: 64 tweens over 200 frames give
  // 12800 updates, and those from the warm-up push the total above that.
  EXPECT_GT(updates, 64 * 200);
  EXPECT_GT(calls, 16 * 50);
}

}  // namespace
}  // namespace burrow
