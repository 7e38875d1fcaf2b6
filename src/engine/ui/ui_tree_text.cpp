#include "engine/ui/ui_tree_text.hpp"

#include <vector>

#include <fmt/format.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"

namespace burrow {
namespace {

// Names from the layer down to `node`; the root's own name ("Canvas") says nothing.
std::string PathOf(const UiNode& node) {
  std::vector<const std::string*> names;
  for (const UiNode* at = &node; at != nullptr && at->Parent() != nullptr; at = at->Parent()) {
    names.push_back(&at->Name());
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

}  // namespace

std::string UiTreeText::Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
        break;
    }
  }
  return escaped;
}

std::string UiTreeText::Line(const UiNode& node, const UiVisual& visual) {
  std::string line = PathOf(node);
  // What the player sees of the node: its groups' fade times its own widget's colour (the label's
  // when it has one, else the image's), so a label faded on its own reads as faded too.
  float alpha = visual.alpha;
  // The same widgets the app draws: the node's first label and image, when enabled.
  const auto* label = node.GetComponent<TextLabel>();
  if (label != nullptr && label->IsActiveAndEnabled()) {
    line += fmt::format(" text=\"{}\"", Escape(label->Text()));
    alpha *= label->Color().a;
  }
  const auto* image = node.GetComponent<Image>();
  if (image != nullptr && image->IsActiveAndEnabled()) {
    if (image->Type() == ImageType::Filled) line += fmt::format(" fill={:.3f}", image->FillAmount());
    if (label == nullptr || !label->IsActiveAndEnabled()) alpha *= image->Color().a;
  }
  if (alpha < 1.0f) line += fmt::format(" alpha={:.3f}", alpha);
  return line;
}

std::string UiTreeText::Format(const Canvas& canvas) {
  std::string text;
  canvas.Visit([&text, &canvas](const UiNode& node, const UiVisual& visual) {
    if (&node == &canvas.Root()) return;
    text += Line(node, visual);
    text += '\n';
  });
  return text;
}

}  // namespace burrow
