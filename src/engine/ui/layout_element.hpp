#pragma once
// Per-child settings a layout group reads: leave the child out of the layout, or give the sizes
// the group uses when it controls the child's size. A size below 0 means "not set".

#include "engine/ui/ui_component.hpp"

namespace burrow {

class LayoutElement final : public UiComponent {
 public:
  LayoutElement() = default;

  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

  float MinWidth() const { return _minWidth; }
  void SetMinWidth(float value) { _minWidth = value; }
  float MinHeight() const { return _minHeight; }
  void SetMinHeight(float value) { _minHeight = value; }
  float PreferredWidth() const { return _preferredWidth; }
  void SetPreferredWidth(float value) { _preferredWidth = value; }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(float value) { _preferredHeight = value; }
  // Share of the space left over after preferred sizes.
  float FlexibleWidth() const { return _flexibleWidth; }
  void SetFlexibleWidth(float value) { _flexibleWidth = value; }
  float FlexibleHeight() const { return _flexibleHeight; }
  void SetFlexibleHeight(float value) { _flexibleHeight = value; }

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1.0f;
  float _minHeight = -1.0f;
  float _preferredWidth = -1.0f;
  float _preferredHeight = -1.0f;
  float _flexibleWidth = -1.0f;
  float _flexibleHeight = -1.0f;
};

}  // namespace burrow
