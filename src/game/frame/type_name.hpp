#pragma once
// Readable class names for the game's log ("TimeSystem", not a mangled or namespaced name).

#include <string>
#include <typeindex>

namespace burrow {

// The unqualified class name of a type: namespaces are dropped, template arguments kept.
std::string ShortTypeName(std::type_index type);

}  // namespace burrow
