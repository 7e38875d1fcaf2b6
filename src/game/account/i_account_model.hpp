#pragma once
// The player's installation id, stable across starts; analytics identify the player by it.

#include <string>

#include "game/mvvm/i_observable.hpp"

namespace burrow {

class IAccountModel : public virtual IObservable<IAccountModel> {
 public:
  // A GUID in its 36-character lower-case hyphenated form; never changes once made.
  virtual const std::string& Id() const = 0;
};

}  // namespace burrow
