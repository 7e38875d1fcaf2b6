/*
 * Wraps muParser so that a formula text is parsed once and then evaluated against numbers the
 * caller owns. Compile answers from the cache or sets up a new parser, evaluates it once to force
 * the parse, and stores the outcome, failures included. Evaluate reruns a stored parser on the
 * current slot values. Check and Inspect use throwaway slots in a deque, whose elements keep their
 * addresses as it grows, so the parser's pointers stay valid.
 */
#include "game/economy/formula_compiler.hpp"

#include <cmath>
#include <deque>

#include <muParser.h>

namespace burrow {

class FormulaCompiler::Formula {
 public:
  mu::Parser parser;
};

namespace {

// fmod keeps the sign of the left side: -7 % 3 is -1.
double Remainder(double a, double b) {
  return std::fmod(a, b);
}
double Not(double value) {
  return value == 0.0 ? 1.0 : 0.0;
}
double Floor(double value) {
  return std::floor(value);
}
double Ceil(double value) {
  return std::ceil(value);
}
double Round(double value) {
  return std::round(value);
}

// log(x) is the base-10 logarithm, log(x, base) the logarithm to that base.
double Log(const double* args, int count) {
  // For example, log(8, 2) is ln 8 / ln 2, about 3.
  if (count == 1) return std::log10(args[0]);
  if (count == 2) return std::log(args[0]) / std::log(args[1]);
  throw mu::ParserError("log takes one or two arguments");
}

// The operations stat formulas have beyond muParser's own.
void AddGameOperations(mu::Parser& parser) {
  // Shares the precedence of * and / and groups from the left, so 7 % 4 * 2 is 6.
  parser.DefineOprt("%", Remainder, mu::prMUL_DIV, mu::oaLEFT, true);
  parser.DefineInfixOprt("!", Not, mu::prINFIX, true);
  parser.DefineFun("floor", Floor, true);
  parser.DefineFun("ceil", Ceil, true);
  parser.DefineFun("round", Round, true);
  parser.DefineFun("log", Log, true);
}

// Compiles into `parser` (the first evaluation turns the text into byte code); returns the message
// when it fails.
std::optional<std::string> CompileInto(mu::Parser& parser, std::string_view text) {
  try {
    parser.SetExpr(std::string(text));
    (void)parser.Eval();
    return std::nullopt;
  } catch (const mu::ParserError& error) {
    return error.GetMsg();
  }
}

}  // namespace

FormulaCompiler::FormulaCompiler(VariableFactory factory) : _factory(std::move(factory)) {}

// Defined here because destroying the cached formulas needs the complete Formula type.
FormulaCompiler::~FormulaCompiler() = default;

double* FormulaCompiler::ResolveVariable(const char* name, void* compiler) {
  double* slot = static_cast<FormulaCompiler*>(compiler)->_factory(name);
  // The exception surfaces in CompileInto, so a null slot makes the formula fail to compile with
  // this message.
  if (slot == nullptr) throw mu::ParserError(std::string("Unknown variable ") + name);
  return slot;
}

void FormulaCompiler::DefineVariable(std::string name, double* slot) {
  // Texts already in the cache keep their old bindings, so define variables before compiling.
  _fixedVariables.emplace_back(std::move(name), slot);
}

const FormulaCompiler::Formula* FormulaCompiler::Compile(std::string_view text, std::string* error) {
  auto found = _cache.find(text);
  if (found == _cache.end()) {
    CacheEntry entry;
    // The parser lives on the heap, so moving the entry into the cache leaves its address
    // unchanged.
    entry.formula = std::make_unique<Formula>();
    mu::Parser& parser = entry.formula->parser;
    AddGameOperations(parser);
    // Names bound here are known to the parser, so the factory is not asked for them.
    for (const auto& [name, slot] : _fixedVariables) parser.DefineVar(name, slot);
    parser.SetVarFactory(&FormulaCompiler::ResolveVariable, this);
    if (std::optional<std::string> message = CompileInto(parser, text)) {
      // A null formula marks the failure, and later calls return the stored message without
      // parsing again.
      entry.formula.reset();
      entry.error = std::move(*message);
    }
    found = _cache.emplace(std::string(text), std::move(entry)).first;
  }
  if (found->second.formula == nullptr && error != nullptr) *error = found->second.error;
  return found->second.formula.get();
}

std::optional<double> FormulaCompiler::Evaluate(const Formula& formula) {
  try {
    return formula.parser.Eval();
  } catch (const mu::ParserError&) {
    return std::nullopt;
  }
}

std::optional<std::string> FormulaCompiler::Check(std::string_view text) {
  // Declared before the compiler so that the slots outlive it.
  std::deque<double> slots;
  FormulaCompiler compiler([&slots](std::string_view) { return &slots.emplace_back(0.0); });
  std::string error;
  if (compiler.Compile(text, &error) != nullptr) return std::nullopt;
  return error;
}

std::vector<FormulaCompiler::Inspection> FormulaCompiler::Inspect(std::span<const std::string_view> texts,
                                                                  std::string_view fixedName) {
  std::deque<double> slots;
  double fixed = 0.0;
  mu::Parser parser;
  AddGameOperations(parser);
  parser.DefineVar(std::string(fixedName), &fixed);
  parser.SetVarFactory(
      [](const char*, void* data) { return &static_cast<std::deque<double>*>(data)->emplace_back(0.0); },
      &slots);
  std::vector<Inspection> inspections(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    inspections[i].error = CompileInto(parser, texts[i]);
    // A failed text keeps its message and an empty variable list.
    if (inspections[i].error) continue;
    // Names met in earlier formulas are variables of the parser already; the used ones are this
    // formula's own.
    for (const auto& [name, slot] : parser.GetUsedVar()) {
      if (name != fixedName) inspections[i].variables.push_back(name);
    }
  }
  return inspections;
}

}  // namespace burrow
