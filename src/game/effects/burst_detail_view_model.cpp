/*
 * Prepares a bubble's values once, at construction: the quantity is turned into display text
 * there, while the address, icon flag and delay are kept unchecked.
 */
#include "game/effects/burst_detail_view_model.hpp"

#include <utility>

#include "game/bindings/number_formatter.hpp"

namespace burrow {

BurstDetailViewModel::BurstDetailViewModel(std::string iconAddress, int64_t quantity, bool showIcon,
                                           float delay)
    : _iconAddress(std::move(iconAddress)),
      _quantity(NumberFormatter::FormatNumber(static_cast<double>(quantity), NameOfNumber::NONE)),
      _showIcon(showIcon),
      _delay(delay) {}

}  // namespace burrow
