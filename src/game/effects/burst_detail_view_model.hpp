#pragma once
// One floating resource bubble of an unload at the vault: the resource's icon and how much of it
// went in, shown after a delay so a row of bubbles rises one after another.

#include <cstdint>
#include <string>

#include "game/entities/base_view_model.hpp"

namespace burrow {

class BurstDetailViewModel final : public BaseViewModel<BurstDetailViewModel> {
 public:
  // `delay` in seconds (NaN or negative: the view refuses it).
  BurstDetailViewModel(std::string iconAddress, int64_t quantity, bool showIcon, float delay);

  const std::string& IconAddress() const { return _iconAddress; }
  // The amount with group separators and no decimals ("{0:N0}": 12,345), in the current culture.
  const std::string& Quantity() const { return _quantity; }
  bool ShowIcon() const { return _showIcon; }
  float Delay() const { return _delay; }

 private:
  std::string _iconAddress;
  std::string _quantity;
  bool _showIcon;
  float _delay;
};

}  // namespace burrow
