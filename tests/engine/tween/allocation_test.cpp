// Playing tweens must not allocate once they run: this binary counts every global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace {
std::atomic<long> gAllocations{0};
// Called through a pointer the compiler cannot see into, so it does not pair our free with new.
void (*volatile gFree)(void*) = std::free;
}  // namespace

// Every replaceable form but the aligned ones (which keep their own matching pair), so whatever is
// allocated here is also freed here.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept {
  gFree(p);
}
void operator delete[](void* p) noexcept {
  gFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
  gFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  gFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  gFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  gFree(p);
}

namespace burrow {
namespace {

using test::kStep;
using test::TweenTest;

TEST_F(TweenTest, RunningTweensAndSequencesStepWithoutAllocating) {
  std::vector<float> values(64, 0.0f);
  int updates = 0;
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

  const long before = gAllocations.load();
  for (int frame = 0; frame < 200; ++frame) tweens.OnAfterUpdate(engine);
  const long during = gAllocations.load() - before;
  EXPECT_EQ(during, 0);
  EXPECT_GT(updates, 64 * 200);
  EXPECT_GT(calls, 16 * 50);
}

}  // namespace
}  // namespace burrow
