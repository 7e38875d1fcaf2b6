// Cost of the texts counters and timers show: NumberFormatter::FormatNumber and the abbreviated
// time, which a HUD may rewrite every frame. Both should stay well under 100 ns a call and never
// allocate (texts fit the string's inline buffer; the binding forms reuse their own buffer). fmt's
// "{:.1f}" is the yardstick. Reports allocations per call (every heap allocation of this binary is
// counted).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "allocation_counter.hpp"
#include "game/bindings/number_formatter.hpp"
#include "game/bindings/truncated_time_tmp_text_binding.hpp"

namespace burrow {
namespace {

// A spread of amounts a HUD shows: plain, kilo, mega, truncated into two and one decimals.
constexpr std::array<double, 8> kAmounts{7, 999, 1500, 9994, 12345, 2500000, 987654321, 1.5e18};
// A spread of timer values: seconds, minutes, hours, days.
constexpr std::array<int64_t, 8> kSeconds{45, 330, 300, 7500, 7200, 3 * 86400 + 4 * 3600, 12 * 86400, 59};

void ReportAllocations(benchmark::State& state, long long before) {
  const long long allocations = AllocationCount() - before;
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Runs `format(i)` once an iteration over the spreads' indices and reports its allocations.
template <typename Format>
void Run(benchmark::State& state, Format format) {
  size_t i = 0;
  const long long before = AllocationCount();
  for (auto _ : state) format(i++ & 7);
  ReportAllocations(state, before);
}

// Fills one reused buffer with `format(text, i)` each iteration, as the binding forms do.
template <typename Format>
void RunIntoBuffer(benchmark::State& state, size_t capacity, Format format) {
  std::string text;
  text.reserve(capacity);
  Run(state, [&](size_t i) {
    format(text, i);
    benchmark::DoNotOptimize(text.data());
  });
}

void BM_FormatNumber(benchmark::State& state) {
  Run(state, [](size_t i) {
    std::string text = NumberFormatter::FormatNumber(kAmounts[i], NameOfNumber::k_KILO, false, true);
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_FormatNumber);

void BM_FormatNumberTruncated(benchmark::State& state) {
  Run(state, [](size_t i) {
    std::string text = NumberFormatter::FormatNumber(kAmounts[i], NameOfNumber::k_KILO, true, false);
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_FormatNumberTruncated);

// The grouped integer form ("1,234,567"), into a reused buffer as the counter binding does.
void BM_FormatNumberGroupedIntoBuffer(benchmark::State& state) {
  RunIntoBuffer(state, 64, [](std::string& text, size_t i) {
    NumberFormatter::FormatNumber(text, kAmounts[i], NameOfNumber::NONE, false, false);
  });
}
BENCHMARK(BM_FormatNumberGroupedIntoBuffer);

// The yardstick: one decimal through fmt, no suffix and no trimming.
void BM_FmtFormatOneDecimal(benchmark::State& state) {
  Run(state, [](size_t i) {
    std::string text = fmt::format("{:.1f}", kAmounts[i] / 1000.0);
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_FmtFormatOneDecimal);

void BM_AbbreviatedTime(benchmark::State& state) {
  Run(state, [](size_t i) {
    std::string text = TruncatedTimeTmpTextBinding::FormatAbbreviatedTimeSpanFromSeconds(kSeconds[i]);
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_AbbreviatedTime);

// Every unit with size tags ("1<size=24>d</size> 0<size=24>h</size> ..."), into a reused buffer.
void BM_AbbreviatedTimeFullSizedIntoBuffer(benchmark::State& state) {
  RunIntoBuffer(state, 128, [](std::string& text, size_t i) {
    TruncatedTimeTmpTextBinding::FormatAbbreviatedTimeSpanFromSeconds(text, kSeconds[i], false, 24);
  });
}
BENCHMARK(BM_AbbreviatedTimeFullSizedIntoBuffer);

}  // namespace
}  // namespace burrow
