/*
 * Cuts a type's name out of a function signature, so "[T = burrow::Row]" gives "Row"; a signature
 * without "T = " is returned whole.
 */
#include "game/config/type_name.hpp"

namespace burrow::type_name_detail {

std::string FromSignature(std::string_view signature) {
  const size_t start = signature.find("T = ");
  if (start == std::string_view::npos) return std::string(signature);
  std::string_view name = signature.substr(start + 4);
  // gcc ends the binding with ';' (more bindings follow) or ']', clang with ']'.
  int depth = 0;
  size_t end = 0;
  for (; end < name.size(); ++end) {
    const char c = name[end];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    // A ']' inside template arguments, as in Box<int [3]>, has depth 1 and does not end the name.
    if (depth == 0 && (c == ';' || c == ']')) break;
  }
  name = name.substr(0, end);
  // In Box<a::B> the last "::" lies inside the arguments, and cutting there would leave "B>".
  if (name.find('<') == std::string_view::npos) {
    const size_t colons = name.rfind("::");
    if (colons != std::string_view::npos) name = name.substr(colons + 2);
  }
  return std::string(name);
}

}  // namespace burrow::type_name_detail
