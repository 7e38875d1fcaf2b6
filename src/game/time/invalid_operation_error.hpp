#pragma once
// Raised when an operation is used in a state that does not allow it (an enumeration of a collection
// that changed under it). A programming error of the caller, not a data failure.

#include <stdexcept>
#include <string>

namespace burrow {

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace burrow
