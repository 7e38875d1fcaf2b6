#pragma once
// Readable names of C++ types for configuration messages ("field _x is not found at class
// ResourceEntryConfig"). Taken from the compiler's function signature, so no type needs to
// register its name.

#include <string>
#include <string_view>

namespace burrow {

namespace type_name_detail {
// Extracts "T = <name>" from a gcc/clang pretty function signature; drops namespaces of
// non-template names so row types read as they do in the tables' documentation.
std::string FromSignature(std::string_view signature);
}  // namespace type_name_detail

// The unqualified name of T ("ResourceEntryConfig"); templates keep their full spelling.
template <typename T>
std::string TypeNameOf() {
  return type_name_detail::FromSignature(__PRETTY_FUNCTION__);
}

}  // namespace burrow
