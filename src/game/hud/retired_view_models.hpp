#pragma once
// View models a HUD list has let go of (cargo entries after an unload, hearts after the maximum
// health fell). Retiring one destroys it at once, so it stops listening to the game's models; its
// memory stays here until the owner goes, because a hidden list cell may still borrow it (a view
// lets go of its view model only when it is set up with the next one, and that reaches into the
// old one's values). A destroyed view model is inert: nothing it holds notifies any more.

#include <memory>
#include <vector>

namespace burrow {

template <typename TViewModel>
class RetiredViewModels final {
 public:
  void Retire(std::unique_ptr<TViewModel> viewModel) {
    if (viewModel == nullptr) return;
    viewModel->Destroy();
    _retired.push_back(std::move(viewModel));
  }

  size_t Count() const { return _retired.size(); }

 private:
  std::vector<std::unique_ptr<TViewModel>> _retired;
};

}  // namespace burrow
