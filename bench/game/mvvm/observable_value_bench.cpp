// Cost of one value change reaching its observers, the path every HUD counter and stat takes.
// Reports allocations per notification (every heap allocation of this binary is counted): the
// steady state should not allocate at all.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "allocation_counter.hpp"
#include "game/mvvm/observable_dictionary.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {
namespace {

// Four benchmarks share one shape: create the observers, bind a callback to each one's address,
// raise changes in the timed loop, and pass the allocation count read before it to
// ReportAllocations. The observers' vector gets its full size before binding, because growing it
// later would move the elements the callbacks point at. It is declared ahead of the observable, so
// it is destroyed after it. One variant also changes the subscriptions from inside a notification.
struct Counter {
  int last = 0;
  void OnValue(const int& value) { last = value; }
};

// Call it after the timed loop, when the iteration count is final. 50 allocations over 200
// iterations report 0.25, so even a rare allocation shows.
void ReportAllocations(benchmark::State& state, long long before) {
  const long long allocations = AllocationCount() - before;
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
  // Read after the first Setup, so that whatever the first change allocates stays out of the
  // figure.
  const long long before = AllocationCount();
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
    // Built from the same method and object as the registration made at setup, so it names that
    // subscription. Observing it again keeps the subscription count the same for the next
    // iteration.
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
  // The churner comes on top of the counters: with Arg(10) eleven callbacks are registered, while
  // the reported "observers" stays at 10.
  value.Observe(Callback<void(const int&)>::Bind<&Churner::OnValue>(&churner));
  for (Counter& counter : counters)
    value.Observe(Callback<void(const int&)>::Bind<&Counter::OnValue>(&counter));
  int next = 0;
  value.Setup(++next);
  const long long before = AllocationCount();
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
  const long long before = AllocationCount();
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
    // Every observer listens to key 3, the one key the loop sets, so each change has all of them
    // to reach.
    amounts.Observe(3, Callback<void(const int&, const int&)>::Bind<&DictionaryCounter::OnKey>(&counter));
  }
  int next = 0;
  amounts.Set(3, ++next);
  const long long before = AllocationCount();
  for (auto _ : state) {
    amounts.Set(3, ++next);
    benchmark::DoNotOptimize(counters.back().last);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ObservableDictionarySet)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
}  // namespace burrow
