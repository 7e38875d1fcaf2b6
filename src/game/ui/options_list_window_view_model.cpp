/*
 * Makes one cell view model per option and routes every cell's choice through Select, which
 * dismisses the window and then reports the text.
 */
#include "game/ui/options_list_window_view_model.hpp"

#include <utility>

namespace burrow {

OptionsListWindowViewModel::OptionsListWindowViewModel(std::string popupTitle,
                                                       const std::vector<std::string>& searchOptions,
                                                       std::function<void(const std::string&)> onSelect)
    : _title(std::move(popupTitle)), _onSelect(std::move(onSelect)) {
  _options.reserve(searchOptions.size());
  for (const std::string& option : searchOptions) {
    // The cells' callbacks hold this object's address, so it must stay in place while they can be
    // run.
    _options.push_back(std::make_unique<OptionsListCellViewModel>(
        option, [this](const std::string& chosen) { Select(chosen); }));
  }
}

void OptionsListWindowViewModel::Select(const std::string& option) {
  _dismissSignal.Notify();
  if (_onSelect) _onSelect(option);
}

}  // namespace burrow
