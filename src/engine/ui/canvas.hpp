#pragma once
// The screen's UI: a tree of UiNodes under one root that covers the whole screen, with named
// layers (full-screen children of the root) in draw order — by default the rear HUD (views over
// world objects, health bars), the front HUD (call-to-action buttons, header) and the windows on
// top. The canvas scales a reference resolution to the screen, lays out layout groups, lets the
// app walk everything visible in draw order, and turns pointer presses and releases into
// pointer-down, click and drag calls on the front-most widget.
//
// Units: canvas units (the reference resolution's pixels, scaled) with the origin at the lower-left
// corner and y up; screen pixels = canvas units × ScaleFactor(), same origin (the app flips its
// window's y). The canvas owns every node; see UiNode for lifetime. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class Button;

enum class CanvasScaleMode {
  // ScaleFactor() is the constant scale factor.
  ConstantPixelSize = 0,
  // The reference resolution is scaled to the screen, matching its width (0), its height (1) or
  // a blend (in log space) between them.
  ScaleWithScreenSize = 1,
};

// The front-most tappable thing under a point. `button` is the nearest active, enabled button at
// or above the target (nullptr when the tap lands on plain UI, which still swallows it).
// Pointers stay valid until the canvas's next FlushDestroyed().
struct UiHit {
  UiNode* target = nullptr;
  Button* button = nullptr;
  glm::vec2 canvasPoint{0.0f};
};

// What a pointer event did: whether it landed on UI (the joystick should ignore it), what it hit
// and, on release, whether a button's click listeners ran.
struct UiPointerResult {
  bool overUi = false;
  UiNode* target = nullptr;
  Button* button = nullptr;
  bool clicked = false;
};

// One visible node as the app draws it: its rectangle, the alpha of its canvas groups (multiply
// widget colours by it) and the clip rectangle of enclosing masks, if any.
struct UiVisual {
  UiRect rect;
  float alpha = 1.0f;
  std::optional<UiRect> clip;
};

class Canvas {
 public:
  static constexpr std::string_view kRearHudLayer = "RearHUD";
  static constexpr std::string_view kFrontHudLayer = "FrontHUD";
  static constexpr std::string_view kWindowsLayer = "Windows";

  // A canvas with the three default layers, scaling the reference resolution to the screen.
  explicit Canvas(glm::vec2 screenSize = {1080.0f, 1920.0f},
                  glm::vec2 referenceResolution = {1080.0f, 1920.0f});
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  UiNode& Root() { return *_root; }
  const UiNode& Root() const { return *_root; }

  // --- layers ---------------------------------------------------------------------------------
  // A new full-screen layer drawn in front of every existing one; an existing name returns that
  // layer (with a warning).
  UiNode& AddLayer(std::string_view name);
  // The layer of that name, or nullptr when there is none (or it was destroyed).
  UiNode* Layer(std::string_view name) const;
  // Names of the live layers, back to front.
  std::vector<std::string> LayerNames() const;

  // --- screen and scaling ---------------------------------------------------------------------
  // Pixels. Negative or non-finite sizes are refused with a warning; 0 (a minimised window) is
  // accepted and gives an empty canvas.
  void SetScreenSize(glm::vec2 pixels);
  glm::vec2 ScreenSize() const { return _screenSize; }
  void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
  CanvasScaleMode ScaleMode() const { return _scaleMode; }
  // Positive and finite, else refused with a warning.
  void SetReferenceResolution(glm::vec2 resolution);
  glm::vec2 ReferenceResolution() const { return _referenceResolution; }
  // 0 matches the width, 1 the height; clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  float MatchWidthOrHeight() const { return _match; }
  // Positive and finite, else refused with a warning.
  void SetConstantScaleFactor(float factor);
  // Screen pixels per canvas unit (1 while the screen is empty).
  float ScaleFactor() const;
  // The canvas size in canvas units.
  glm::vec2 Size() const { return _screenSize / ScaleFactor(); }
  glm::vec2 ScreenToCanvas(glm::vec2 pixels) const { return pixels / ScaleFactor(); }
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

  // --- per frame ------------------------------------------------------------------------------
  // Lays out every enabled layout group under an active node, parents before children.
  void UpdateLayout();
  // Frees the nodes marked by Destroy(): their components get OnDisable and OnDestroy first.
  // Call once per frame at the end of the frame (after drawing).
  void FlushDestroyed();
  size_t PendingDestroyCount() const { return _pendingDestroy.size(); }

  // Calls `visitor` for every active node in draw order (back to front).
  void Visit(const std::function<void(const UiNode&, const UiVisual&)>& visitor) const;

  // --- pointer --------------------------------------------------------------------------------
  // The front-most raycast target under a screen point: a node with an active, enabled button,
  // or with an image or label that is a raycast target; inside every enclosing mask; not under a
  // canvas group that stops blocking raycasts; not being destroyed. Later layers win, then
  // later siblings, then children over parents. Does not lay out.
  std::optional<UiHit> Raycast(glm::vec2 screenPoint) const;

  // Single pointer (one finger or the mouse), screen pixels. PointerDown lays out, then calls the
  // pointer-down listeners of the button it hits. PointerMove starts a drag on the scroll rect
  // under the press once the pointer moved DragThreshold() pixels (cancelling a click on another
  // button inside it) and scrolls it. PointerUp clicks the pressed button if the pointer is
  // released over it and no drag took the press over.
  UiPointerResult PointerDown(glm::vec2 screenPoint);
  void PointerMove(glm::vec2 screenPoint);
  UiPointerResult PointerUp(glm::vec2 screenPoint);
  bool IsPointerDown() const { return _pointer.down; }
  // A press and release at the same point.
  UiPointerResult Tap(glm::vec2 screenPoint);
  // A tap at the centre of the node's screen rectangle, through hit testing like a player's finger
  // (so a covered or inactive button is not clicked). Lays out first.
  UiPointerResult TapNode(const UiNode& node);
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

 private:
  friend class UiNode;
  void QueueDestroy(UiNode& node) {
    if (!_tearingDown) _pendingDestroy.push_back(node.Ref());
  }

  struct PointerState {
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    UiRef pressNode;  // the node of the button the press went to
    UiRef dragNode;   // the node of the scroll rect a drag would go to
  };

  std::unique_ptr<UiNode> _root;
  std::vector<UiRef> _layers;
  std::vector<UiRef> _pendingDestroy;
  glm::vec2 _screenSize;
  glm::vec2 _referenceResolution;
  CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float _match = 0.0f;
  float _constantScaleFactor = 1.0f;
  float _dragThreshold = 10.0f;
  bool _tearingDown = false;
  PointerState _pointer;
};

}  // namespace burrow
