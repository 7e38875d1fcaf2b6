/*
 * Turns a type's mangled name into its bare class name, and falls back to the raw name when
 * demangling fails.
 */
#include "game/frame/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace burrow {

namespace {

std::string Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates the result with malloc, so it must be released with free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

}  // namespace

std::string ShortTypeName(std::type_index type) {
  const std::string full = Demangle(type.name());
  // Drop every namespace or enclosing-class qualifier outside template arguments.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // Outside angle brackets each "::" moves the start past itself: "burrow::Pool<burrow::Item>"
    // gives start 8 and "Pool<burrow::Item>".
    if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return full.substr(start);
}

}  // namespace burrow
