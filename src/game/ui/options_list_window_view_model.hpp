#pragma once
// A titled list of texts to choose one from. Choosing notifies DismissSignal first (the window
// closes on it), then calls onSelect with the text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/mvvm/signal.hpp"
#include "game/ui/base_window_view.hpp"
#include "game/ui/options_list_cell_view_model.hpp"

namespace burrow {

class OptionsListWindowViewModel final : public BaseWindowViewModel<OptionsListWindowViewModel> {
 public:
  OptionsListWindowViewModel(std::string popupTitle, const std::vector<std::string>& searchOptions,
                             std::function<void(const std::string&)> onSelect);

  const std::string& Title() const { return _title; }
  const std::vector<std::unique_ptr<OptionsListCellViewModel>>& Options() const { return _options; }
  IObservable<>& DismissSignal() { return _dismissSignal; }

 private:
  void Select(const std::string& option);

  std::string _title;
  std::function<void(const std::string&)> _onSelect;
  std::vector<std::unique_ptr<OptionsListCellViewModel>> _options;
  Signal<> _dismissSignal;
};

}  // namespace burrow
