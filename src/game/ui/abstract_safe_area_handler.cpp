/*
 * Measures the safe area at start and passes the masked margins to the derived class.
 */
#include "game/ui/abstract_safe_area_handler.hpp"

#include <glm/vec2.hpp>

#include "engine/camera/screen.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/ui/masked_safe_area.hpp"

namespace burrow {

void AbstractSafeAreaHandler::Start() {
  const UiNode* node = _node.Get();
  // The canvas scale comes from the node, so without one nothing can be measured and
  // ApplyMaskedSafeArea is not called.
  if (node == nullptr) {
    Debug::LogErrorF("{0}: the safe-area component has no UI node to keep inside the safe area",
                     gameObject().name());
    return;
  }
  const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  ApplyMaskedSafeArea(
      MaskedSafeArea(Screen::safeArea(), screen, node->GetCanvas().ScaleFactor(), _paddingMode));
}

}  // namespace burrow
