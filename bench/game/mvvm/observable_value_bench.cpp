// Cost of one value change reaching its observers, the path every HUD counter and stat takes.
// Reports allocations per notification (counted by a global operator new in this binary only): the
// steady state should not allocate at all.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/mvvm/observable_dictionary.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace {

std::atomic<size_t> g_allocations{0};

}  // namespace

// Out of line, so the compiler does not pair these with the standard ones when inlining.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace burrow {
namespace {

struct Counter {
  int last = 0;
  void OnValue(const int& value) { last = value; }
};

void ReportAllocations(benchmark::State& state, size_t before) {
  const size_t allocations = g_allocations.load(std::memory_order_relaxed) - before;
  state.counters["allocs/notify"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["observers"] = static_cast<double>(state.range(0));
}

void BM_ObservableValueNotify(benchmark::State& state) {
  const auto observers = static_cast<size_t>(state.range(0));
  std::vector<Counter> counters(observers);
  ObservableValue<int> value(0);
  for (Counter& counter : counters)
    value.Observe(Callback<void(const int&)>::Bind<&Counter::OnValue>(&counter));
  int next = 0;
  value.Setup(++next);  // warm up
  const size_t before = g_allocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    value.Setup(++next);
    benchmark::DoNotOptimize(counters.back().last);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ObservableValueNotify)->Arg(1)->Arg(10)->Arg(100);

// An observer that unsubscribes and subscribes again on every call: the marker and sweep path.
struct Churner {
  ObservableValue<int>* value;
  Counter* other;
  void OnValue(const int&) {
    const auto cb = Callback<void(const int&)>::Bind<&Counter::OnValue>(other);
    value->RemoveObservation(cb);
    value->Observe(cb);
  }
};

void BM_ObservableValueNotifyWithChurn(benchmark::State& state) {
  const auto observers = static_cast<size_t>(state.range(0));
  std::vector<Counter> counters(observers);
  ObservableValue<int> value(0);
  Churner churner{&value, &counters.front()};
  value.Observe(Callback<void(const int&)>::Bind<&Churner::OnValue>(&churner));
  for (Counter& counter : counters)
    value.Observe(Callback<void(const int&)>::Bind<&Counter::OnValue>(&counter));
  int next = 0;
  value.Setup(++next);
  const size_t before = g_allocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    value.Setup(++next);
    benchmark::DoNotOptimize(counters.back().last);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ObservableValueNotifyWithChurn)->Arg(1)->Arg(10)->Arg(100);

void BM_SignalNotify(benchmark::State& state) {
  const auto observers = static_cast<size_t>(state.range(0));
  std::vector<Counter> counters(observers);
  Signal<int> signal;
  for (Counter& counter : counters)
    signal.Observe(Callback<void(const int&)>::Bind<&Counter::OnValue>(&counter));
  const size_t before = g_allocations.load(std::memory_order_relaxed);
  int next = 0;
  for (auto _ : state) {
    signal.Notify(++next);
    benchmark::DoNotOptimize(counters.back().last);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_SignalNotify)->Arg(1)->Arg(10)->Arg(100);

// A resource counter change: map update, values snapshot, per-key and whole-dictionary observers.
struct DictionaryCounter {
  int last = 0;
  void OnKey(const int&, const int& value) { last = value; }
};

void BM_ObservableDictionarySet(benchmark::State& state) {
  const auto observers = static_cast<size_t>(state.range(0));
  std::vector<DictionaryCounter> counters(observers);
  ObservableDictionary<int, int> amounts;
  for (int key = 0; key < 8; ++key) amounts.Add(key, 0);
  for (DictionaryCounter& counter : counters) {
    amounts.Observe(3, Callback<void(const int&, const int&)>::Bind<&DictionaryCounter::OnKey>(&counter));
  }
  int next = 0;
  amounts.Set(3, ++next);
  const size_t before = g_allocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    amounts.Set(3, ++next);
    benchmark::DoNotOptimize(counters.back().last);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ObservableDictionarySet)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
}  // namespace burrow
