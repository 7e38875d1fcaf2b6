#include "engine/tween/tween_store.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/debug.hpp"

namespace burrow::detail {
namespace {

struct StoreRegistry {
  std::vector<TweenStore*> stores;
  uint32_t nextSerial = 1;
};

StoreRegistry& Registry() {
  static StoreRegistry registry;
  return registry;
}

float NonNegative(float seconds) {
  return seconds > 0.0f ? seconds : 0.0f;  // NaN too
}

}  // namespace

void TweenNode::Clear() {
  parent = kNoNode;
  alive = false;
  isSequence = false;
  started = false;
  complete = false;
  paused = false;
  unscaled = false;
  delayDone = false;
  ease = Easing::kDefault;
  loopType = LoopType::Restart;
  loops = 1;
  loopIndex = 0;
  loopStart = 0.0;
  elapsed = 0.0;
  duration = 0.0f;
  delay = 0.0f;
  delayElapsed = 0.0f;
  overshoot = Easing::kDefaultOvershoot;
  period = 0.0f;
  target = {};
  guard = {};
  plugin.Reset();
  onUpdate = nullptr;
}

void TweenNodeCold::Clear() {
  seqPosition = -1.0;
  seqLoop = 0;
  lastInsert = 0.0;
  items.clear();
  curve = nullptr;
  onStart = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
}

TweenStore::TweenStore() {
  auto& registry = Registry();
  _serial = registry.nextSerial++;
  registry.stores.push_back(this);
}

TweenStore::~TweenStore() {
  DropAll();
  auto& stores = Registry().stores;
  stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
}

TweenStore* TweenStore::Find(uint32_t serial) {
  if (serial == 0) return nullptr;
  for (TweenStore* store : Registry().stores) {
    if (store->_serial == serial) return store;
  }
  return nullptr;
}

TweenId TweenStore::Create(bool sequence, float duration) {
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    if ((_size >> kChunkShift) == _chunks.size()) _chunks.push_back(std::make_unique<Chunk>());
    index = _size++;
  }
  TweenNode& node = At(index);
  node.alive = true;
  node.isSequence = sequence;
  node.ease = sequence ? Ease::Linear : Easing::kDefault;
  node.duration = NonNegative(duration);
  node.delayDone = true;
  ++_live;
  _roots.push_back(RootEntry{index, node.generation});
  return TweenId{_serial, index, node.generation};
}

TweenNode* TweenStore::Live(TweenId id) {
  if (id.IsNone() || id.store != _serial || id.index >= _size) return nullptr;
  TweenNode& node = At(id.index);
  return node.alive && node.generation == id.generation ? &node : nullptr;
}

TweenNode* TweenStore::LiveRoot(TweenId id, std::string_view refusal) {
  TweenNode* node = Live(id);
  if (node == nullptr || node->parent == kNoNode) return node;
  Debug::LogWarning(refusal);
  return nullptr;
}

TweenNode* TweenStore::Configurable(TweenId id, std::string_view what) {
  TweenNode* node = Live(id);
  if (node == nullptr) return nullptr;
  if (node->parent != kNoNode) {
    Debug::LogWarningF("Tween: {0} refused: the tween belongs to a sequence, which drives it", what);
    return nullptr;
  }
  if (node->started) {
    Debug::LogWarningF("Tween: {0} refused: the tween has already started", what);
    return nullptr;
  }
  return node;
}

// ---- the frame ----

void TweenStore::Update(float scaledDelta, float unscaledDelta) {
  const bool scaledMoves = scaledDelta > 0.0f;
  const bool unscaledMoves = unscaledDelta > 0.0f;
  Busy busy(*this);
  const size_t count = _roots.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const RootEntry entry = _roots[i];
    TweenNode& node = At(entry.index);
    if (node.generation != entry.generation || !node.alive || node.parent != kNoNode) continue;
    if (!node.paused && (node.unscaled ? unscaledMoves : scaledMoves)) {
      Step(entry.index, node.unscaled ? unscaledDelta : scaledDelta);
    }
    if (node.alive && node.parent == kNoNode) _roots[kept++] = entry;
  }
  // Tweens made by callbacks during the pass start next frame; keep them after the survivors.
  const size_t grown = _roots.size();
  for (size_t i = count; i < grown; ++i) _roots[kept++] = _roots[i];
  _roots.resize(kept);
}

inline void TweenStore::Step(uint32_t index, float delta) {
  TweenNode& node = At(index);
  if (!node.delayDone) {
    if (node.TargetGone()) {
      DieSilently(index);
      return;
    }
    node.delayElapsed += delta;
    if (node.delayElapsed < node.delay) return;
    delta = node.delayElapsed - node.delay;
    node.delayDone = true;
  }
  node.elapsed += delta;
  Advance(index, node.elapsed);
}

inline void TweenStore::Advance(uint32_t index, double elapsed) {
  if (!Render(index, elapsed, Pass::Play)) {
    DieSilently(index);
    return;
  }
  TweenNode& node = At(index);
  if (node.alive && node.complete) KillNode(index);
}

inline void TweenStore::Locate(TweenNode& node, double elapsed, Located& at) const {
  at = Located{0, node.duration, true};
  const double d = node.duration;
  if (d <= 0.0) {
    at.loop = std::max(node.loops, 1) - 1;
  } else if (node.loops >= 0 && elapsed >= d * node.loops) {
    at.loop = node.loops - 1;
  } else {
    const double e = std::max(elapsed, 0.0);
    if (!(e >= node.loopStart && e < node.loopStart + d)) {
      const double loop = std::floor(e / d);
      node.loopIndex = loop < static_cast<double>(std::numeric_limits<int>::max())
                           ? static_cast<int>(loop)
                           : std::numeric_limits<int>::max();
      node.loopStart = loop * d;
    }
    at.loop = node.loopIndex;
    at.position = static_cast<float>(e - node.loopStart);
    at.finished = false;
  }
  if (node.loopType == LoopType::Yoyo && at.loop % 2 == 1) at.position = node.duration - at.position;
}

inline TweenStep TweenStore::StepOf(uint32_t index, const TweenNode& node, const Located& at) {
  const bool incremental = node.loopType == LoopType::Incremental && !node.isSequence;
  const EaseCurve* curve = node.ease == Ease::Custom ? &Cold(index).curve : nullptr;
  return TweenStep{
      at.position, node.duration, node.ease, node.overshoot, node.period, curve, incremental ? at.loop : 0};
}

bool TweenStore::Fire(uint32_t index, TweenCallback& callback) {
  if (callback) {
    // Called from a moved-out copy (moving never allocates), so the callback may replace itself.
    TweenCallback running = std::move(callback);
    ++_busy;
    running();
    --_busy;
    if (!callback) callback = std::move(running);
  }
  return At(index).alive;
}

namespace {

// Stable by start. A sequence usually holds a handful of items: those are sorted in place, since
// std::stable_sort takes a buffer from the heap for every sequence that starts (a pooled shell's
// flight, a marker's timeline, every frame of a barrage).
constexpr size_t kInPlaceSortItems = 32;
void SortByStart(std::vector<SequenceItem>& items) {
  const auto earlier = [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; };
  if (items.size() > kInPlaceSortItems) {
    std::stable_sort(items.begin(), items.end(), earlier);
    return;
  }
  for (size_t i = 1; i < items.size(); ++i) {
    for (size_t j = i; j > 0 && earlier(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
  }
}

}  // namespace

bool TweenStore::Render(uint32_t index, double elapsed, Pass pass) {
  TweenNode& node = At(index);
  if (node.TargetGone()) return false;
  const bool play = pass == Pass::Play;
  if (!node.started) {
    if (!play) return true;  // a rewind never wakes a tween that has not played yet
    node.started = true;
    if (TweenPlugin* plugin = node.plugin.get()) plugin->Capture();
    if (node.isSequence) {
      SortByStart(Cold(index).items);
    }
    if (!Fire(index, Cold(index).onStart)) return true;
  }
  Located at;
  Locate(node, elapsed, at);
  if (node.isSequence) {
    if (!RenderSequence(index, at, pass)) return false;
    if (!node.alive) return true;
  } else if (TweenPlugin* plugin = node.plugin.get()) {
    plugin->Apply(StepOf(index, node, at));
  }
  if (!play) return true;
  if (!Fire(index, node.onUpdate)) return true;
  if (at.finished && !node.complete) {
    node.complete = true;
    Fire(index, Cold(index).onComplete);
  }
  return true;
}

bool TweenStore::RenderSequence(uint32_t index, const Located& at, Pass pass) {
  TweenNode& node = At(index);
  TweenNodeCold& timeline = Cold(index);
  const double length = node.duration;
  // A linear timeline is the loop position itself (no rounding through the fraction).
  double position =
      node.ease == Ease::Linear ? static_cast<double>(at.position) : length * StepOf(index, node, at).Eased();
  if (!(length > 0.0)) position = 0.0;
  if (at.loop != timeline.seqLoop) {
    const bool yoyo = node.loopType == LoopType::Yoyo;
    const bool wasBackward = yoyo && timeline.seqLoop % 2 == 1;
    const double end = wasBackward ? 0.0 : length;
    // Finish the loop being left, so nothing in its remainder is skipped.
    if (!Move(index, timeline.seqPosition, end, pass)) return false;
    if (!node.alive) return true;
    if (yoyo) {
      const double from = at.loop % 2 == 1 ? length : 0.0;
      if (from != end && !Move(index, end, from, Pass::Silent)) return false;
      ResetPlay(index, false);
      timeline.seqPosition = from;
    } else {
      // Back to the start values of everything that played, then play again from before the start.
      if (!Move(index, end, 0.0, Pass::Silent)) return false;
      ResetPlay(index, true);
      timeline.seqPosition = -1.0;
    }
    timeline.seqLoop = at.loop;
  }
  if (!Move(index, timeline.seqPosition, position, pass)) return false;
  timeline.seqPosition = position;
  return true;
}

bool TweenStore::Move(uint32_t index, double from, double to, Pass pass) {
  TweenNode& node = At(index);
  const bool play = pass == Pass::Play;
  std::vector<SequenceItem>& items = Cold(index).items;  // fixed once the sequence started
  if (to >= from) {
    for (size_t i = 0; i < items.size(); ++i) {
      SequenceItem& item = items[i];
      if (item.start > to) break;
      if (item.child == kNoNode) {
        if (play && item.start > from && !Fire(index, item.callback)) return true;
        continue;
      }
      TweenNode& child = At(item.child);
      if (item.end < from || (item.end == from && child.complete)) continue;
      const double local = std::clamp(to - item.start, 0.0, item.end - item.start);
      child.elapsed = local;
      if (!Render(item.child, local, pass)) return false;
      if (!node.alive) return true;
    }
    return true;
  }
  for (size_t i = items.size(); i-- > 0;) {
    SequenceItem& item = items[i];
    if (item.start >= from) continue;
    if (item.child == kNoNode) {
      if (play && item.start >= to && !Fire(index, item.callback)) return true;
      continue;
    }
    if (item.end <= to) continue;
    const double local = std::clamp(to - item.start, 0.0, item.end - item.start);
    At(item.child).elapsed = local;
    if (!Render(item.child, local, pass)) return false;
    if (!node.alive) return true;
  }
  return true;
}

void TweenStore::ResetPlay(uint32_t index, bool rewindTimelines) {
  for (const SequenceItem& item : Cold(index).items) {
    if (item.child == kNoNode) continue;
    TweenNode& child = At(item.child);
    child.complete = false;
    if (child.isSequence) {
      if (rewindTimelines) {
        Cold(item.child).seqPosition = -1.0;
        Cold(item.child).seqLoop = 0;
      }
      ResetPlay(item.child, rewindTimelines);
    }
  }
}

// ---- death ----

void TweenStore::MarkDead(uint32_t index, bool withCallbacks) {
  TweenNode& node = At(index);
  if (!node.alive) return;
  node.alive = false;
  CountDeath();
  if (withCallbacks) Fire(index, Cold(index).onKill);
  for (const SequenceItem& item : Cold(index).items) {
    if (item.child != kNoNode) MarkDead(item.child, withCallbacks);
  }
}

void TweenStore::KillNode(uint32_t index) {
  if (!At(index).alive) return;
  Busy busy(*this);
  MarkDead(index, true);
  _pendingRelease.push_back(index);
}

void TweenStore::DieSilently(uint32_t index) {
  if (!At(index).alive) return;
  Busy busy(*this);
  MarkDead(index, false);
  _pendingRelease.push_back(index);
}

void TweenStore::FlushReleases() {
  while (!_pendingRelease.empty()) {
    const uint32_t index = _pendingRelease.back();
    _pendingRelease.pop_back();
    Release(index);
  }
}

void TweenStore::Release(uint32_t index) {
  TweenNode& node = At(index);
  for (const SequenceItem& item : Cold(index).items) {
    if (item.child != kNoNode) Release(item.child);
  }
  node.Clear();
  Cold(index).Clear();
  node.generation = node.generation == std::numeric_limits<uint32_t>::max() ? 1 : node.generation + 1;
  _free.push_back(index);
}

int TweenStore::KillTarget(ObjectId target, bool complete) {
  if (target.IsNone()) return 0;
  Busy busy(*this);
  int killed = 0;
  const size_t count = _roots.size();
  for (size_t i = 0; i < count; ++i) {
    const RootEntry entry = _roots[i];
    const TweenNode& node = At(entry.index);
    if (node.generation != entry.generation || !node.alive || node.parent != kNoNode) continue;
    if (node.target != target) continue;
    Kill(TweenId{_serial, entry.index, entry.generation}, complete);
    ++killed;
  }
  return killed;
}

int TweenStore::KillAll(bool complete) {
  Busy busy(*this);
  int killed = 0;
  const size_t count = _roots.size();
  for (size_t i = 0; i < count; ++i) {
    const RootEntry entry = _roots[i];
    const TweenNode& node = At(entry.index);
    if (node.generation != entry.generation || !node.alive || node.parent != kNoNode) continue;
    Kill(TweenId{_serial, entry.index, entry.generation}, complete);
    ++killed;
  }
  return killed;
}

void TweenStore::DropAll() {
  Busy busy(*this);
  for (const RootEntry& entry : _roots) {
    const TweenNode& node = At(entry.index);
    if (node.generation == entry.generation && node.alive && node.parent == kNoNode) DieSilently(entry.index);
  }
  _roots.clear();
}

// ---- handle operations ----

bool TweenStore::IsActive(TweenId id) {
  const TweenNode* node = Live(id);
  if (node == nullptr) return false;
  return !node->TargetGone();
}

bool TweenStore::IsPlaying(TweenId id) {
  return IsActive(id) && !Live(id)->paused;
}

float TweenStore::Duration(TweenId id, bool includeLoops) {
  const TweenNode* node = Live(id);
  if (node == nullptr) return 0.0f;
  if (!includeLoops) return node->duration;
  if (node->loops < 0) return std::numeric_limits<float>::infinity();
  return node->duration * static_cast<float>(node->loops);
}

float TweenStore::Elapsed(TweenId id, bool includeLoops) {
  const TweenNode* node = Live(id);
  if (node == nullptr) return 0.0f;
  const double d = node->duration;
  double elapsed = node->loops >= 0 ? std::min(node->elapsed, d * node->loops) : node->elapsed;
  if (!includeLoops && d > 0.0) {
    double loop = std::floor(elapsed / d);
    if (node->loops >= 0) loop = std::min(loop, static_cast<double>(node->loops - 1));
    elapsed -= loop * d;
  }
  return static_cast<float>(elapsed);
}

void TweenStore::Kill(TweenId id, bool complete) {
  TweenNode* node = LiveRoot(id, "Tween: Kill refused: the tween belongs to a sequence; kill the sequence");
  if (node == nullptr) return;
  Busy busy(*this);
  if (complete && node->loops >= 0) {
    node->delayDone = true;
    node->elapsed = static_cast<double>(node->duration) * node->loops;
    if (!Render(id.index, node->elapsed, Pass::Play)) {
      DieSilently(id.index);
      return;
    }
  }
  KillNode(id.index);
}

void TweenStore::Complete(TweenId id) {
  TweenNode* node =
      LiveRoot(id, "Tween: Complete refused: the tween belongs to a sequence; complete the sequence");
  if (node == nullptr) return;
  if (node->loops < 0) return;
  Busy busy(*this);
  node->delayDone = true;
  node->elapsed = static_cast<double>(node->duration) * node->loops;
  Advance(id.index, node->elapsed);
}

void TweenStore::SetPaused(TweenId id, bool paused) {
  TweenNode* node =
      LiveRoot(id, "Tween: Pause/Play refused: the tween belongs to a sequence, which drives it");
  if (node == nullptr) return;
  node->paused = paused;
}

void TweenStore::SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period) {
  TweenNode* node = Live(id);
  if (node == nullptr) return;
  if (ease == Ease::Custom && !Cold(id.index).curve)
    ease = node->isSequence ? Ease::Linear : Easing::kDefault;
  node->ease = ease;
  node->overshoot = std::isfinite(overshootOrAmplitude) ? overshootOrAmplitude : Easing::kDefaultOvershoot;
  node->period = std::isfinite(period) ? period : 0.0f;
}

void TweenStore::SetEaseCurve(TweenId id, EaseCurve curve) {
  TweenNode* node = Live(id);
  if (node == nullptr) return;
  if (!curve) {
    Debug::LogWarning("Tween: SetEase ignored an empty curve");
    return;
  }
  Cold(id.index).curve = std::move(curve);
  node->ease = Ease::Custom;
}

void TweenStore::SetDelay(TweenId id, float seconds) {
  TweenNode* node = Configurable(id, "SetDelay");
  if (node == nullptr) return;
  node->delay = NonNegative(seconds);
  node->delayElapsed = 0.0f;
  node->delayDone = node->delay <= 0.0f;
}

void TweenStore::SetLoops(TweenId id, int loops, LoopType type) {
  TweenNode* node = Configurable(id, "SetLoops");
  if (node == nullptr) return;
  node->loops = loops < 0 ? -1 : std::max(loops, 1);
  node->loopType = type;
}

void TweenStore::SetUpdate(TweenId id, bool unscaled) {
  TweenNode* node =
      LiveRoot(id, "Tween: SetUpdate refused: the tween belongs to a sequence and follows its clock");
  if (node == nullptr) return;
  node->unscaled = unscaled;
}

void TweenStore::SetTarget(TweenId id, ObjectId target) {
  if (TweenNode* node = Live(id)) node->target = target;
}

void TweenStore::SetGuard(TweenId id, TweenGuard guard) {
  if (TweenNode* node = Live(id)) node->guard = guard;
}

void TweenStore::SetCallback(TweenId id, TweenOps::Hook hook, TweenCallback callback) {
  TweenNode* node = Live(id);
  if (node == nullptr) return;
  switch (hook) {
    case TweenOps::Hook::Start:
      Cold(id.index).onStart = std::move(callback);
      break;
    case TweenOps::Hook::Update:
      node->onUpdate = std::move(callback);
      break;
    case TweenOps::Hook::Complete:
      Cold(id.index).onComplete = std::move(callback);
      break;
    case TweenOps::Hook::Kill:
      Cold(id.index).onKill = std::move(callback);
      break;
  }
}

void TweenStore::Insert(TweenId sequence, double at, TweenId child, bool join, bool append) {
  TweenNode* seq = Configurable(sequence, "adding to a sequence");
  if (seq == nullptr) return;
  if (!seq->isSequence) {
    Debug::LogWarning("Tween: only a sequence takes items");
    return;
  }
  TweenNode* item = Live(child);
  if (item == nullptr) {
    Debug::LogWarning("Tween: a sequence was given a tween that is not alive; nothing added");
    return;
  }
  if (child == sequence || item->parent != kNoNode || item->started) {
    Debug::LogWarning(
        "Tween: a sequence takes only a fresh tween that belongs to no sequence; nothing added");
    return;
  }
  TweenNodeCold& timeline = Cold(sequence.index);
  double start = append ? static_cast<double>(seq->duration) : join ? timeline.lastInsert : at;
  if (!(start > 0.0)) start = 0.0;
  // A tween's delay becomes its place on the timeline.
  start += item->delay;
  item->delay = 0.0f;
  item->delayElapsed = 0.0f;
  item->delayDone = true;
  if (item->loops < 0) item->loops = 1;  // a timeline must end
  const double end = start + static_cast<double>(item->duration) * item->loops;
  item->parent = sequence.index;
  item->paused = false;
  timeline.items.push_back(SequenceItem{start, end, child.index, nullptr});
  timeline.lastInsert = start;
  seq->duration = static_cast<float>(std::max(static_cast<double>(seq->duration), end));
}

void TweenStore::AppendInterval(TweenId sequence, float seconds) {
  TweenNode* seq = Configurable(sequence, "AppendInterval");
  if (seq == nullptr || !seq->isSequence) return;
  Cold(sequence.index).lastInsert = seq->duration;
  seq->duration += NonNegative(seconds);
}

void TweenStore::InsertCallback(TweenId sequence, double at, TweenCallback callback, bool append) {
  TweenNode* seq = Configurable(sequence, "adding a callback to a sequence");
  if (seq == nullptr || !seq->isSequence || !callback) return;
  double start = append ? static_cast<double>(seq->duration) : at;
  if (!(start > 0.0)) start = 0.0;
  Cold(sequence.index).items.push_back(SequenceItem{start, start, kNoNode, std::move(callback)});
  Cold(sequence.index).lastInsert = start;
  seq->duration = static_cast<float>(std::max(static_cast<double>(seq->duration), start));
}

}  // namespace burrow::detail

// ---- the handles' door ----

namespace burrow::detail {
namespace {
TweenStore* StoreOf(TweenId id) {
  return id.IsNone() ? nullptr : TweenStore::Find(id.store);
}
}  // namespace

bool TweenOps::IsActive(TweenId id) {
  auto* s = StoreOf(id);
  return s != nullptr && s->IsActive(id);
}
bool TweenOps::IsPlaying(TweenId id) {
  auto* s = StoreOf(id);
  return s != nullptr && s->IsPlaying(id);
}
float TweenOps::Duration(TweenId id, bool includeLoops) {
  auto* s = StoreOf(id);
  return s != nullptr ? s->Duration(id, includeLoops) : 0.0f;
}
float TweenOps::Elapsed(TweenId id, bool includeLoops) {
  auto* s = StoreOf(id);
  return s != nullptr ? s->Elapsed(id, includeLoops) : 0.0f;
}
void TweenOps::Kill(TweenId id, bool complete) {
  if (auto* s = StoreOf(id)) s->Kill(id, complete);
}
void TweenOps::Complete(TweenId id) {
  if (auto* s = StoreOf(id)) s->Complete(id);
}
void TweenOps::SetPaused(TweenId id, bool paused) {
  if (auto* s = StoreOf(id)) s->SetPaused(id, paused);
}
void TweenOps::SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period) {
  if (auto* s = StoreOf(id)) s->SetEase(id, ease, overshootOrAmplitude, period);
}
void TweenOps::SetEaseCurve(TweenId id, EaseCurve curve) {
  if (auto* s = StoreOf(id)) s->SetEaseCurve(id, std::move(curve));
}
void TweenOps::SetDelay(TweenId id, float seconds) {
  if (auto* s = StoreOf(id)) s->SetDelay(id, seconds);
}
void TweenOps::SetLoops(TweenId id, int loops, LoopType type) {
  if (auto* s = StoreOf(id)) s->SetLoops(id, loops, type);
}
void TweenOps::SetUpdate(TweenId id, bool unscaled) {
  if (auto* s = StoreOf(id)) s->SetUpdate(id, unscaled);
}
void TweenOps::SetTarget(TweenId id, ObjectId target) {
  if (auto* s = StoreOf(id)) s->SetTarget(id, target);
}
void TweenOps::SetGuard(TweenId id, TweenGuard guard) {
  if (auto* s = StoreOf(id)) s->SetGuard(id, guard);
}
void TweenOps::SetCallback(TweenId id, Hook hook, TweenCallback callback) {
  if (auto* s = StoreOf(id)) s->SetCallback(id, hook, std::move(callback));
}
void TweenOps::Insert(TweenId sequence, float at, TweenId child, bool join) {
  if (auto* s = StoreOf(sequence)) s->Insert(sequence, at, child, join, false);
}
void TweenOps::Append(TweenId sequence, TweenId child) {
  if (auto* s = StoreOf(sequence)) s->Insert(sequence, 0.0, child, false, true);
}
void TweenOps::AppendInterval(TweenId sequence, float seconds) {
  if (auto* s = StoreOf(sequence)) s->AppendInterval(sequence, seconds);
}
void TweenOps::InsertCallback(TweenId sequence, float at, TweenCallback callback, bool append) {
  if (auto* s = StoreOf(sequence)) s->InsertCallback(sequence, at, std::move(callback), append);
}

}  // namespace burrow::detail
