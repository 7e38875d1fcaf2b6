#pragma once
// A spend zone's price over the zone: an optional label and one entry per resource of the price,
// in a frame that grows a row for every entry past the first.

#include <functional>

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/buildings/price_entry_view.hpp"
#include "game/economy_views/price_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class PriceView final : public BaseView<PriceViewModel> {
 public:
  using EntryTemplate = std::function<PriceEntryView*(UiElement& container)>;

  // Scene values. The label and both frames are optional.
  UiRef priceLabel;
  UiRef frame;
  UiRef innerCorner;
  Ref<UiElement> entryContainer;
  EntryTemplate entryTemplate;

 protected:
  void OnSetup(PriceViewModel& viewModel) override;

 private:
  void Resize(size_t entryCount);
};

}  // namespace burrow
