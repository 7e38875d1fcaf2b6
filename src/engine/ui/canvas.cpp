/*
 * Keeps the layer tree, scales it to the screen and routes a single pointer to its widgets.
 * Drawing and hit testing share one walk that carries placement, group state and clip from parent
 * to child, so what is tapped matches what is drawn. A press records node references that later
 * moves and the release check again, since nodes can vanish between events. Destroyed nodes wait
 * in a queue until FlushDestroyed runs their hooks and frees them.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/log/debug.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text_label.hpp"

namespace burrow {
namespace {

bool IsFinite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// A node's groups are applied before the recursion reaches its children, so a nested group works
// from the rectangle its parent has just given it. An inactive node ends the descent, leaving its
// whole subtree as it was.
void LayOut(UiNode& node) {
  if (!node.ActiveSelf()) return;
  if (node.Holds(UiNode::WidgetKind::LayoutGroup)) {
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
      if (auto* group = dynamic_cast<LayoutGroup*>(&node.ComponentAt(i));
          group != nullptr && group->Enabled()) {
        group->Apply();
      }
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) LayOut(node.Child(i));
}

}  // namespace

// The fields start at 1080x1920 because the setters refuse bad values by leaving the field alone;
// a NaN screen size passed here therefore ends up as that default.
Canvas::Canvas(glm::vec2 screenSize, glm::vec2 referenceResolution)
    : _screenSize(1080.0f, 1920.0f), _referenceResolution(1080.0f, 1920.0f) {
  SetScreenSize(screenSize);
  SetReferenceResolution(referenceResolution);
  _root = std::make_unique<UiNode>(UiNode::PassKey{}, *this, nullptr, "Canvas");
  _root->Transform().Stretch();
  AddLayer(kRearHudLayer);
  AddLayer(kFrontHudLayer);
  AddLayer(kWindowsLayer);
}

Canvas::~Canvas() {
  // Components hear OnDisable / OnDestroy while the whole tree still exists.
  _tearingDown = true;
  _root->RunDestroyHooks();
  _root.reset();
}

UiNode& Canvas::AddLayer(std::string_view name) {
  if (UiNode* existing = Layer(name)) {
    Debug::LogWarningF("UI: the canvas already has a layer named '{0}'", name);
    return *existing;
  }
  UiNode& layer = _root->CreateChild(name);
  layer.Transform().Stretch();
  _layers.push_back(layer.Ref());
  return layer;
}

UiNode* Canvas::Layer(std::string_view name) const {
  for (const UiRef& ref : _layers) {
    UiNode* layer = ref.Get();
    if (layer != nullptr && layer->Name() == name) return layer;
  }
  return nullptr;
}

std::vector<std::string> Canvas::LayerNames() const {
  std::vector<std::string> names;
  // Goes through the root's children rather than _layers because the child order is the draw
  // order; _layers only tells which children are layers.
  for (size_t i = 0; i < _root->ChildCount(); ++i) {
    const UiNode& child = _root->Child(i);
    for (const UiRef& ref : _layers) {
      if (ref.Get() == &child) names.push_back(child.Name());
    }
  }
  return names;
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
  if (!IsFinite(pixels) || pixels.x < 0.0f || pixels.y < 0.0f) {
    Debug::LogWarningF("UI: ignoring screen size {0}x{1}", pixels.x, pixels.y);
    return;
  }
  _screenSize = pixels;
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
  if (!IsFinite(resolution) || resolution.x <= 0.0f || resolution.y <= 0.0f) {
    Debug::LogWarningF("UI: ignoring reference resolution {0}x{1}", resolution.x, resolution.y);
    return;
  }
  _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
  _match = std::isnan(match) ? 0.0f : std::fmin(std::fmax(match, 0.0f), 1.0f);
}

void Canvas::SetConstantScaleFactor(float factor) {
  if (!std::isfinite(factor) || factor <= 0.0f) {
    Debug::LogWarningF("UI: ignoring canvas scale factor {0}", factor);
    return;
  }
  _constantScaleFactor = factor;
}

float Canvas::ScaleFactor() const {
  if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return _constantScaleFactor;
  // An empty screen would send log2 to minus infinity and the scale to 0, and Size() divides by
  // the scale.
  if (_screenSize.x <= 0.0f || _screenSize.y <= 0.0f) return 1.0f;
  const float logWidth = std::log2(_screenSize.x / _referenceResolution.x);
  const float logHeight = std::log2(_screenSize.y / _referenceResolution.y);
  // Blending logarithms makes doubling and halving cancel out at a match of 0.5. With a 1080x1920
  // reference, a 2160x960 screen gives logs 1 and -1: match 0 scales by 2, match 1 by 0.5, and 0.5
  // by exactly 1.
  return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void Canvas::UpdateLayout() {
  LayOut(*_root);
}

void Canvas::FlushDestroyed() {
  // Hooks may destroy more nodes; keep going until nothing is queued.
  while (!_pendingDestroy.empty()) {
    std::vector<UiRef> batch;
    // Hooks can append to _pendingDestroy, which would invalidate the loop below, so the loop runs
    // over a list of its own.
    batch.swap(_pendingDestroy);
    for (const UiRef& ref : batch) {
      UiNode* node = ref.Get();
      if (node == nullptr || node->Parent() == nullptr) continue;  // freed with an ancestor already
      node->RunDestroyHooks();
      // The hooks may have freed or detached this node themselves, so the reference is resolved
      // again before its parent is used.
      if (UiNode* still = ref.Get(); still != nullptr && still->Parent() != nullptr) {
        still->Parent()->DetachChild(*still).reset();
      }
    }
  }
}

namespace {

// What a node receives on the way down: its own placement, but the group state and clip of its
// ancestors, before its own group or mask is added.
struct WalkState {
  UiPlacement placement;
  UiGroupState group;
  std::optional<UiRect> clip;
};

bool HasMask(const UiNode& node) {
  if (!node.Holds(UiNode::WidgetKind::RectMask)) return false;
  const auto* mask = node.GetComponent<RectMask2D>();
  return mask != nullptr && mask->Enabled();
}

// Calls fn on a node before its children and on siblings in order, which is back-to-front draw
// order. An inactive node hides its whole subtree.
template <class Fn>
void Walk(const UiNode& node, const WalkState& state, Fn& fn) {
  if (!node.ActiveSelf()) return;
  const UiGroupState group = CanvasGroup::Combine(state.group, node);
  const UiRect rect = state.placement.CanvasRect();
  fn(node, rect, group, state.clip);
  if (node.ChildCount() == 0) return;
  WalkState childState;
  childState.group = group;
  childState.clip = state.clip;
  // The mask clips the children only, as fn has already run for this node with the outer clip.
  // Nested masks intersect, so an inner one can't reveal what an outer one hides.
  if (HasMask(node)) childState.clip = state.clip ? state.clip->Intersect(rect) : rect;
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const UiNode& child = node.Child(i);
    childState.placement = UiNode::PlaceChild(state.placement, child.Transform());
    Walk(child, childState, fn);
  }
}

// A button counts even when not interactable, so a greyed-out one still stops the tap. Disabled
// components are passed over, but another on the same node can still qualify.
bool IsRaycastTarget(const UiNode& node) {
  using Kind = UiNode::WidgetKind;
  if (!node.Holds(Kind::Button) && !node.Holds(Kind::Image) && !node.Holds(Kind::TextLabel)) return false;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const UiComponent& component = node.ComponentAt(i);
    if (!component.Enabled()) continue;
    if (dynamic_cast<const Button*>(&component) != nullptr) return true;
    if (const auto* image = dynamic_cast<const Image*>(&component);
        image != nullptr && image->RaycastTarget()) {
      return true;
    }
    if (const auto* label = dynamic_cast<const TextLabel*>(&component);
        label != nullptr && label->RaycastTarget()) {
      return true;
    }
  }
  return false;
}

// The nearest active, enabled component of type T at or above `node`.
template <class T>
T* HandlerFor(UiNode* node) {
  // The search climbs from the hit node, so a tap on a label finds the button around it.
  for (; node != nullptr; node = node->Parent()) {
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
      if (auto* typed = dynamic_cast<T*>(&node->ComponentAt(i));
          typed != nullptr && typed->IsActiveAndEnabled()) {
        return typed;
      }
    }
  }
  return nullptr;
}

WalkState RootState(const UiNode& root) {
  WalkState state;
  state.placement = root.Placement();
  return state;
}

}  // namespace

void Canvas::Visit(const std::function<void(const UiNode&, const UiVisual&)>& visitor) const {
  auto fn = [&visitor](const UiNode& node, const UiRect& rect, const UiGroupState& group,
                       const std::optional<UiRect>& clip) {
    visitor(node, UiVisual{rect, group.alpha, clip});
  };
  Walk(*_root, RootState(*_root), fn);
}

std::optional<UiHit> Canvas::Raycast(glm::vec2 screenPoint) const {
  const glm::vec2 point = ScreenToCanvas(screenPoint);
  const UiNode* front = nullptr;
  // Later in draw order is further in front, so the last match wins.
  auto fn = [&](const UiNode& node, const UiRect& rect, const UiGroupState& group,
                const std::optional<UiRect>& clip) {
    // Returning rejects this node only; the walk goes on into its children, where a group that
    // ignores its parents can block raycasts again.
    if (!group.blocksRaycasts || node.IsPendingDestroy()) return;
    if (clip && !clip->Contains(point)) return;
    if (!rect.Contains(point) || !IsRaycastTarget(node)) return;
    front = &node;
  };
  Walk(*_root, RootState(*_root), fn);
  if (front == nullptr) return std::nullopt;
  UiNode* target = const_cast<UiNode*>(front);
  return UiHit{target, HandlerFor<Button>(target), point};
}

UiPointerResult Canvas::PointerDown(glm::vec2 screenPoint) {
  UpdateLayout();
  // A new press discards whatever an unfinished one left behind.
  _pointer = PointerState{};
  _pointer.down = true;
  _pointer.pressPosition = screenPoint;
  _pointer.lastPosition = screenPoint;
  const std::optional<UiHit> hit = Raycast(screenPoint);
  if (!hit) return UiPointerResult{};
  UiPointerResult result{true, hit->target, hit->button, false};
  if (ScrollRect* scroll = HandlerFor<ScrollRect>(hit->target)) _pointer.dragNode = scroll->Node().Ref();
  if (hit->button != nullptr) {
    _pointer.pressNode = hit->button->Node().Ref();
    _pointer.eligibleForClick = true;
    // Listeners run last, once the press is recorded and the result built, because they may
    // destroy the nodes involved.
    hit->button->PointerDown();
  }
  return result;
}

void Canvas::PointerMove(glm::vec2 screenPoint) {
  if (!_pointer.down) return;
  const glm::vec2 previous = _pointer.lastPosition;
  // Updated before the early returns, so the first scroll step is measured from the latest move
  // and doesn't jump by the distance spent reaching the threshold.
  _pointer.lastPosition = screenPoint;
  UiNode* dragNode = _pointer.dragNode.Get();
  if (dragNode == nullptr) return;
  if (!_pointer.dragging) {
    const glm::vec2 moved = screenPoint - _pointer.pressPosition;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100, which
    // is not below 100, so the drag starts.
    if (moved.x * moved.x + moved.y * moved.y < _dragThreshold * _dragThreshold) return;
    _pointer.dragging = true;
    // The scroll takes the gesture over: a button inside the list must not also click.
    if (_pointer.pressNode != _pointer.dragNode) _pointer.eligibleForClick = false;
    return;  // scrolling follows the finger from here on
  }
  // Looked up on each move, since the scroll rect may be disabled or removed while the finger is
  // still down.
  ScrollRect* scroll = dragNode->GetComponent<ScrollRect>();
  if (scroll == nullptr || !scroll->IsActiveAndEnabled()) return;
  // The conversion is a plain division with no offset, so it works on differences too: 30 pixels
  // at scale 1.5 scroll 20 units.
  scroll->ScrollBy(ScreenToCanvas(screenPoint - previous));
}

UiPointerResult Canvas::PointerUp(glm::vec2 screenPoint) {
  if (!_pointer.down) return UiPointerResult{};
  const PointerState pressed = _pointer;
  // Cleared before the click, so listeners see the pointer as up and each early return below
  // leaves no press behind.
  _pointer = PointerState{};
  UpdateLayout();
  const std::optional<UiHit> hit = Raycast(screenPoint);
  if (!hit) return UiPointerResult{};
  UiPointerResult result{true, hit->target, hit->button, false};
  if (!pressed.eligibleForClick || hit->button == nullptr) return result;
  // A press on one button released over another clicks neither.
  if (hit->button->Node().Ref() != pressed.pressNode) return result;
  // Nothing of this canvas is touched after the click: a listener may end the level.
  result.clicked = hit->button->Click();
  return result;
}

UiPointerResult Canvas::Tap(glm::vec2 screenPoint) {
  PointerDown(screenPoint);
  return PointerUp(screenPoint);
}

UiPointerResult Canvas::TapNode(const UiNode& node) {
  // Tap lays out as well, but the centre is computed before that and needs current positions.
  UpdateLayout();
  return Tap(node.ScreenRect().Center());
}

}  // namespace burrow
