#pragma once
// The compiler of stat formulas: arithmetic over numbers with named variables, compiled once per
// distinct text and then only evaluated.
//
// Syntax: decimal literals (2, 0.5, 1e3); variables (letters, digits, "_"); parentheses; unary
// minus; + - * / ^ (power) and % (remainder of the division, sign of the left side); comparisons
// == != < <= > >=; logic && || and the prefix ! (true is 1, false is 0; any non-zero value counts
// as true); the choice `cond ? a : b`; functions round(x) (halves away from zero), floor(x),
// ceil(x), log(x) (base 10), log(x, base), ln(x), min(a, b, ...), max(a, b, ...), abs(x),
// sqrt(x). Example: "base_value + 10 * floor(HeroHealthLevel / 2)".
//
// Variables are slots of the caller (double*): a name bound with DefineVariable reads that slot;
// any other name is handed once to the variable factory, which returns the slot to read. Slots are
// read at every evaluation, so a cached formula stays valid however the values change.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/string_map.hpp"

namespace burrow {

class FormulaCompiler final {
 public:
  // Returns the slot a variable name reads. Called during compilation, once per name and formula;
  // the slot must outlive the compiler.
  using VariableFactory = std::function<double*(std::string_view name)>;

  // A compiled formula; lives as long as the compiler that made it.
  class Formula;

  explicit FormulaCompiler(VariableFactory factory);
  ~FormulaCompiler();
  FormulaCompiler(const FormulaCompiler&) = delete;
  FormulaCompiler& operator=(const FormulaCompiler&) = delete;

  // Binds `name` to `slot` in every formula compiled afterwards. The slot must outlive the compiler.
  void DefineVariable(std::string name, double* slot);

  // The compiled form of `text`, from the cache or compiled now (and cached, failures included).
  // Null when it does not compile; then `error` (if given) receives the compiler's message.
  const Formula* Compile(std::string_view text, std::string* error = nullptr);

  // The formula's value with the slots' current values; nothing when the evaluation fails (a
  // function called with the wrong number of arguments).
  static std::optional<double> Evaluate(const Formula& formula);

  // Number of distinct texts compiled so far (failures included).
  size_t CachedCount() const { return _cache.size(); }

  // Whether `text` compiles, any variable name accepted: nothing when it does, else the compiler's
  // message. For the configuration check.
  static std::optional<std::string> Check(std::string_view text);

  // What one formula reads, or why it does not compile.
  struct Inspection {
    std::optional<std::string> error;    // the compiler's message when it does not compile
    std::vector<std::string> variables;  // the names it reads, sorted, `fixedName` left out
  };
  // Inspects many formulas at once, for the configuration check, which the level start also runs:
  // setting up a parser costs far more than compiling a formula, so all of them share one.
  static std::vector<Inspection> Inspect(std::span<const std::string_view> texts, std::string_view fixedName);

 private:
  struct CacheEntry {
    std::unique_ptr<Formula> formula;  // null when the text does not compile
    std::string error;
  };

  // muParser's variable factory: asks `compiler`'s factory for the slot of `name`.
  static double* ResolveVariable(const char* name, void* compiler);

  VariableFactory _factory;
  std::vector<std::pair<std::string, double*>> _fixedVariables;
  StringMap<CacheEntry> _cache;
};

}  // namespace burrow
