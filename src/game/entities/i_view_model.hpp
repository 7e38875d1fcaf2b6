#pragma once
// What a view needs of the view model it shows: it follows the view's enable state and is destroyed
// with the view (or when the view is set up with another).

#include "game/mvvm/i_destructible_model.hpp"

namespace burrow {

class IViewModel : public IDestructibleModel {
 public:
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace burrow
