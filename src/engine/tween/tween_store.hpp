#pragma once
// Internal to the tween library: the pool of tween nodes of one Tweens service, their clocks, the
// sequence timelines and the deferred release that keeps handles and callbacks safe. Game code uses
// Tween / Sequence handles and the Tweens builders instead.
//
// Nodes live in fixed chunks that never move, so a node stays put while callbacks create new tweens.
// A killed node is only released (generation bumped, slot reused) once no pass and no callback is
// running, so a callback may kill anything, its own tween included.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_plugins.hpp"

namespace burrow::detail {

inline constexpr uint32_t kNoNode = 0xffffffffu;

// Room for the plugins of ordinary tweens inside the node, so making one costs no allocation.
class PluginBox {
 public:
  static constexpr size_t kCapacity = 112;
  PluginBox() = default;
  PluginBox(const PluginBox&) = delete;
  PluginBox& operator=(const PluginBox&) = delete;
  ~PluginBox() { Reset(); }

  template <typename P, typename... Args>
  P& Emplace(Args&&... args) {
    Reset();
    if constexpr (sizeof(P) <= kCapacity && alignof(P) <= alignof(std::max_align_t)) {
      P* p = new (_storage) P(std::forward<Args>(args)...);
      _plugin = p;
      _inline = true;
      return *p;
    } else {
      auto owned = std::make_unique<P>(std::forward<Args>(args)...);
      P& ref = *owned;
      _plugin = owned.release();
      _inline = false;
      return ref;
    }
  }
  TweenPlugin* get() const { return _plugin; }
  void Reset() {
    if (_plugin == nullptr) return;
    if (_inline) {
      _plugin->~TweenPlugin();
    } else {
      delete _plugin;  // owned: released from a unique_ptr in Emplace
    }
    _plugin = nullptr;
  }

 private:
  alignas(std::max_align_t) std::byte _storage[kCapacity];
  TweenPlugin* _plugin = nullptr;
  bool _inline = false;
};

// One entry of a sequence's timeline: a nested tween, or a callback (child == kNoNode).
struct SequenceItem {
  double start = 0.0;
  double end = 0.0;
  uint32_t child = kNoNode;
  TweenCallback callback;
};

// What every step reads, packed together; the rest of a tween lives in its TweenNodeCold.
struct TweenNode {
  uint32_t generation = 1;
  uint32_t parent = kNoNode;  // the sequence that owns it
  bool alive = false;
  bool isSequence = false;
  bool started = false;
  bool complete = false;
  bool paused = false;
  bool unscaled = false;
  bool delayDone = false;
  Ease ease = Easing::kDefault;
  LoopType loopType = LoopType::Restart;
  int loops = 1;      // -1: forever
  int loopIndex = 0;  // the loop last located, and where it starts: no division while inside it
  double loopStart = 0.0;
  double elapsed = 0.0;  // seconds played since the delay ended, all loops
  float duration = 0.0f;
  float delay = 0.0f;
  float delayElapsed = 0.0f;
  float overshoot = Easing::kDefaultOvershoot;
  float period = 0.0f;
  ObjectId target;
  TweenGuard guard;
  PluginBox plugin;
  TweenCallback onUpdate;

  // Back to a free slot's state, keeping the generation.
  void Clear();
  // A bound target (scene object or guarded one) has gone.
  bool TargetGone() const { return (!target.IsNone() && Object::Find(target) == nullptr) || guard.Gone(); }
};

struct TweenNodeCold {
  // Sequence play state: the timeline position last rendered (-1: before the start) and its loop.
  double seqPosition = -1.0;
  int seqLoop = 0;
  double lastInsert = 0.0;
  std::vector<SequenceItem> items;
  EaseCurve curve;
  TweenCallback onStart;
  TweenCallback onComplete;
  TweenCallback onKill;

  void Clear();
};

class TweenStore {
 public:
  TweenStore();
  ~TweenStore();
  TweenStore(const TweenStore&) = delete;
  TweenStore& operator=(const TweenStore&) = delete;

  // The live store a handle names, or null (its engine has gone).
  static TweenStore* Find(uint32_t serial);
  uint32_t serial() const { return _serial; }

  // A new root tween playing `plugin` for `duration` seconds.
  template <typename P, typename... Args>
  TweenId CreateTweener(float duration, Args&&... args) {
    const TweenId id = Create(false, duration);
    At(id.index).plugin.Emplace<P>(std::forward<Args>(args)...);
    return id;
  }
  TweenId CreateSequence() { return Create(true, 0.0f); }

  // One frame: scaled tweens advance by scaledDelta, unscaled ones by unscaledDelta; a clock that did
  // not move (0) leaves its tweens untouched.
  void Update(float scaledDelta, float unscaledDelta);

  // Kills the root tweens bound to target; returns how many.
  int KillTarget(ObjectId target, bool complete);
  int KillAll(bool complete);
  // Drops everything without a single callback (the game is quitting).
  void DropAll();
  // Tweens alive, nested ones included.
  int liveCount() const { return _live; }

  // The handle operations (see tween.hpp).
  bool IsActive(TweenId id);
  bool IsPlaying(TweenId id);
  float Duration(TweenId id, bool includeLoops);
  float Elapsed(TweenId id, bool includeLoops);
  void Kill(TweenId id, bool complete);
  void Complete(TweenId id);
  void SetPaused(TweenId id, bool paused);
  void SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period);
  void SetEaseCurve(TweenId id, EaseCurve curve);
  void SetDelay(TweenId id, float seconds);
  void SetLoops(TweenId id, int loops, LoopType type);
  void SetUpdate(TweenId id, bool unscaled);
  void SetTarget(TweenId id, ObjectId target);
  void SetGuard(TweenId id, TweenGuard guard);
  void SetCallback(TweenId id, TweenOps::Hook hook, TweenCallback callback);
  void Insert(TweenId sequence, double at, TweenId child, bool join, bool append);
  void AppendInterval(TweenId sequence, float seconds);
  void InsertCallback(TweenId sequence, double at, TweenCallback callback, bool append);

 private:
  static constexpr uint32_t kChunkShift = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkShift;
  enum class Pass : uint8_t { Play, Silent };
  struct Located {
    int loop;
    float position;  // within the loop, turned round on a yoyo's way back
    bool finished;
  };
  struct RootEntry {
    uint32_t index;
    uint32_t generation;
  };
  // Keeps releases waiting while a pass or a callback runs.
  struct Busy {
    explicit Busy(TweenStore& s) : store(s) { ++store._busy; }
    ~Busy() {
      if (--store._busy == 0) store.FlushReleases();
    }
    TweenStore& store;
  };

  struct Chunk {
    TweenNode hot[kChunkSize];
    TweenNodeCold cold[kChunkSize];
  };
  TweenNode& At(uint32_t index) { return _chunks[index >> kChunkShift]->hot[index & (kChunkSize - 1)]; }
  TweenNodeCold& Cold(uint32_t index) {
    return _chunks[index >> kChunkShift]->cold[index & (kChunkSize - 1)];
  }
  TweenId Create(bool sequence, float duration);
  // The live node a handle names, or null.
  TweenNode* Live(TweenId id);
  // The live node a handle names when it is no sequence's child; a child logs `refusal` and gives
  // null (its sequence drives it).
  TweenNode* LiveRoot(TweenId id, std::string_view refusal);
  // A live root that is not started yet, else a warning naming the refused setting and null.
  TweenNode* Configurable(TweenId id, std::string_view what);

  void Step(uint32_t index, float delta);
  // Plays a root to `elapsed`; completion kills it, a gone target drops it.
  void Advance(uint32_t index, double elapsed);
  // Renders a node at `elapsed` (after its delay, all loops). False when a bound target of the tree
  // has gone: the whole root must die silently.
  bool Render(uint32_t index, double elapsed, Pass pass);
  bool RenderSequence(uint32_t index, const Located& at, Pass pass);
  // Moves a sequence's timeline from one position to another, touching the items in between.
  bool Move(uint32_t index, double from, double to, Pass pass);
  // Writes through `at` rather than returning it: a returned mix of int and float goes through a
  // stalling store-to-load round trip, which once cost a third of every step.
  void Locate(TweenNode& node, double elapsed, Located& at) const;
  TweenStep StepOf(uint32_t index, const TweenNode& node, const Located& at);
  // Children play again after a loop restarts: not complete, nested timelines before their start.
  void ResetPlay(uint32_t index, bool rewindTimelines);
  // Calls a callback stored in a node; false once the node is no longer alive afterwards.
  bool Fire(uint32_t index, TweenCallback& callback);

  void KillNode(uint32_t index);
  void DieSilently(uint32_t index);
  void MarkDead(uint32_t index, bool withCallbacks);
  void FlushReleases();
  void Release(uint32_t index);
  void CountDeath() { --_live; }

  uint32_t _serial;
  std::vector<std::unique_ptr<Chunk>> _chunks;
  uint32_t _size = 0;
  std::vector<uint32_t> _free;
  std::vector<RootEntry> _roots;  // in creation order
  std::vector<uint32_t> _pendingRelease;
  int _busy = 0;
  int _live = 0;
};

}  // namespace burrow::detail
