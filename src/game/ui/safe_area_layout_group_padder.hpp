#pragma once
// Keeps a row or column of UI (the header's counters, a window's buttons) inside the safe area by
// growing its layout group's padding by the margins, so the group lays its children out further in
// while its own rectangle and background still reach the screen edges.

#include "engine/ui/ui_ref.hpp"
#include "game/ui/abstract_safe_area_handler.hpp"

namespace burrow {

class LayoutGroup;

class SafeAreaLayoutGroupPadder final : public AbstractSafeAreaHandler {
 public:
  // `node`: the UI node this component stands for (its canvas gives the scale factor).
  explicit SafeAreaLayoutGroupPadder(UiRef node) : AbstractSafeAreaHandler(node) {}

  // The UI node holding the layout group whose padding grows (set by the prefab that builds both).
  UiRef _layoutGroup;

  void SetLayoutGroup(const LayoutGroup& group);
  // The group, or nullptr when none was set or its node is gone.
  LayoutGroup* Group() const;

  // Adds the margins to the group's padding, edge by edge.
  void ApplyMaskedSafeArea(const UiRectOffset& maskedSafeArea) override;
};

}  // namespace burrow
