// Any text as a stat formula: compiling gives a formula or a message, never a crash; a formula
// evaluates (or reports that it cannot) with any values in its variables, and the cache gives the
// same answer for the same text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <string_view>

#include "game/economy/formula_compiler.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace burrow;
  // The first sixteen bytes choose the variables' values (NaN and infinities included); the rest is
  // the formula.
  double values[2] = {2.0, 0.5};
  if (size >= sizeof(values)) {
    std::memcpy(values, data, sizeof(values));
    data += sizeof(values);
    size -= sizeof(values);
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  double level = values[0];
  double base = values[1];
  std::deque<double> others;
  FormulaCompiler compiler([&others](std::string_view) { return &others.emplace_back(3.0); });
  compiler.DefineVariable("HeroHealthLevel", &level);
  compiler.DefineVariable("base_value", &base);

  std::string error;
  const FormulaCompiler::Formula* formula = compiler.Compile(text, &error);
  if (formula == nullptr) {
    if (error.empty()) __builtin_trap();  // every refusal says why
    return 0;
  }
  if (compiler.Compile(text) != formula) __builtin_trap();
  const std::optional<double> first = FormulaCompiler::Evaluate(*formula);
  level = -level;
  base = std::numeric_limits<double>::infinity();
  (void)FormulaCompiler::Evaluate(*formula);
  level = -level;
  base = values[1];
  const std::optional<double> again = FormulaCompiler::Evaluate(*formula);
  // The same slots give the same value (NaN stays NaN).
  if (first.has_value() != again.has_value()) __builtin_trap();
  if (first && !(*first == *again || (std::isnan(*first) && std::isnan(*again)))) __builtin_trap();
  return 0;
}
