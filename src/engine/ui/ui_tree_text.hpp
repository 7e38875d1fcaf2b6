#pragma once
// The UI tree as text, one line per node the player could see: what `burrow --dump-ui` writes, so
// a test or a designer can read the HUD of a headless run without a picture. Each line is the
// node's path from the canvas root (layer first, names joined by '/'), then, where they apply,
//   text="..."   the label's text, with '"', '\' and line breaks escaped (\" \\ \n \r);
//   fill=0.250   a filled image's fill amount;
//   alpha=0.500  how opaque the node shows: its canvas groups' alpha times its label's (else its
//                image's) colour alpha, only when below 1.
// Nodes inactive in the hierarchy are left out; the rest come in draw order (back to front).

#include <string>
#include <string_view>

namespace burrow {

class Canvas;
class UiNode;
struct UiVisual;

class UiTreeText {
 public:
  // Every visible node of the canvas, each line ending in '\n'. The root itself is not listed.
  static std::string Format(const Canvas& canvas);
  // One node's line, without the line break.
  static std::string Line(const UiNode& node, const UiVisual& visual);
  // `text` as it goes between the quotes of text="...".
  static std::string Escape(std::string_view text);
};

}  // namespace burrow
