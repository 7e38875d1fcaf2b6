#pragma once
// An observable model made for one view: values, signals and commands the view binds to. Built from
// the level's Context by the code that sets the view up.

#include "game/entities/i_view_model.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_model.hpp"

namespace burrow {

template <typename T>
class BaseViewModel : public ObservableModel<T>, public IViewModel {
 public:
  void Destroy() override { ObservableModel<T>::Destroy(); }
  void Enable() override { OnEnableImplementation(); }
  void Disable() override { OnDisableImplementation(); }

 protected:
  virtual void OnEnableImplementation() {}
  virtual void OnDisableImplementation() {}
};

// A view model of the game, built from a Context. Its injected fields are filled by the first line
// of the concrete constructor, `InjectFields(*this);`, so the rest of the constructor can use them
// (a base constructor can't reach a derived class's fields in C++).
template <typename T>
class BaseGameViewModel : public BaseViewModel<T> {
 public:
  Context& GetContext() const { return *_context; }

 protected:
  explicit BaseGameViewModel(Context& context) : _context(&context) {}
  template <typename Self>
  void InjectFields(Self& self) {
    _context->DoInject(self);
  }

 private:
  Context* _context;
};

}  // namespace burrow
