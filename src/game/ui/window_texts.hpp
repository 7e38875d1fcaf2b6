#pragma once
// Puts a text on the label of a window's widget (nothing when the node is gone or has no label).

#include <string_view>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

inline void ShowWindowText(UiRef labelNode, std::string_view text) {
  UiNode* node = labelNode.Get();
  if (TextLabel* label = node != nullptr ? node->GetComponent<TextLabel>() : nullptr) label->SetText(text);
}

}  // namespace burrow
