/*
 * Builds and maintains a tree of named UI nodes. Each node caches whether it and all its ancestors
 * are active, and a change to its own switch or its parent is pushed down the subtree, while
 * placement is worked out afresh from the root on every query. Moves and reorders hand over the
 * owning pointers between or within child lists, so node addresses stay put. Destruction has two
 * stages: the subtree is marked and queued on the canvas, and later the destructor gives back the
 * node's reference slot.
 */
#include "engine/ui/ui_node.hpp"

#include <algorithm>

#include "engine/log/debug.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text_label.hpp"

namespace burrow {
namespace {

// The first match in the chain wins, so a component that fits two of these types is recorded under
// the earlier one only. Any other component yields 0, which adds no bit when Attach ORs it in.
uint32_t KindOf(const UiComponent& component) {
  using Kind = UiNode::WidgetKind;
  Kind kind{};
  if (dynamic_cast<const CanvasGroup*>(&component) != nullptr) {
    kind = Kind::CanvasGroup;
  } else if (dynamic_cast<const RectMask2D*>(&component) != nullptr) {
    kind = Kind::RectMask;
  } else if (dynamic_cast<const Button*>(&component) != nullptr) {
    kind = Kind::Button;
  } else if (dynamic_cast<const Image*>(&component) != nullptr) {
    kind = Kind::Image;
  } else if (dynamic_cast<const TextLabel*>(&component) != nullptr) {
    kind = Kind::TextLabel;
  } else if (dynamic_cast<const LayoutGroup*>(&component) != nullptr) {
    kind = Kind::LayoutGroup;
  } else if (dynamic_cast<const ScrollRect*>(&component) != nullptr) {
    kind = Kind::ScrollRect;
  }
  return static_cast<uint32_t>(kind);
}

// The root's pivot is its centre: a 1080 by 1920 canvas gives offset (540, 960) and a local rect
// from (-540, -960) to (540, 960), which puts the canvas origin at the lower-left corner.
UiPlacement RootPlacement(glm::vec2 canvasSize) {
  UiPlacement placement;
  placement.transform.offset = canvasSize * 0.5f;
  placement.localRect = UiRect{-canvasSize * 0.5f, canvasSize * 0.5f};
  return placement;
}

}  // namespace

UiNode::UiNode(PassKey, Canvas& canvas, UiNode* parent, std::string_view name)
    : _name(name), _canvas(&canvas), _parent(parent), _ref(UiRef::Register(this)) {
  _activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
}

UiNode::~UiNode() {
  // Children and components go first so that nothing below can still find this node by its ref.
  _children.clear();
  _components.clear();
  UiRef::Unregister(_ref);
}

void UiNode::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

void UiNode::RefreshActive() {
  // This flag must be settled before the loops below, because each child reads its parent's cached
  // value instead of walking up the tree.
  _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

void UiNode::Destroy() {
  if (_parent == nullptr) {
    Debug::LogErrorF("UI: the canvas root '{0}' cannot be destroyed", _name);
    return;
  }
  // Marking covers the whole subtree, so a node below an already destroyed one stops here and is
  // not queued again; it goes with its ancestor.
  if (_pendingDestroy) return;
  MarkPendingDestroy();
  _canvas->QueueDestroy(*this);
}

void UiNode::MarkPendingDestroy() {
  _pendingDestroy = true;
  for (auto& child : _children) child->MarkPendingDestroy();
}

void UiNode::RunDestroyHooks() {
  _pendingDestroy = true;
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->RunDestroyHooks();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

UiNode& UiNode::CreateChild(std::string_view name) {
  _children.push_back(std::make_unique<UiNode>(PassKey{}, *_canvas, this, name));
  // Also covers nodes added by a destroy hook; RunDestroyHooks still reaches them because its
  // loops re-read the size on each step.
  if (_pendingDestroy) _children.back()->_pendingDestroy = true;
  return *_children.back();
}

std::unique_ptr<UiNode> UiNode::DetachChild(UiNode& child) {
  const auto it = std::find_if(_children.begin(), _children.end(),
                               [&child](const std::unique_ptr<UiNode>& c) { return c.get() == &child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<UiNode> owned = std::move(*it);
  _children.erase(it);
  return owned;
}

void UiNode::SetCanvas(Canvas& canvas) {
  _canvas = &canvas;
  for (auto& child : _children) child->SetCanvas(canvas);
}

bool UiNode::SetParent(UiNode& parent, bool worldPositionStays) {
  if (_parent == nullptr) {
    Debug::LogErrorF("UI: the canvas root '{0}' cannot be moved", _name);
    return false;
  }
  // IsChildOf counts the node itself, so this refuses moving a node under itself too. Either move
  // would make a cycle of owning pointers.
  if (parent.IsChildOf(*this)) {
    Debug::LogErrorF("UI: '{0}' cannot be moved under '{1}', which is inside it", _name, parent._name);
    return false;
  }
  if (_pendingDestroy) {
    Debug::LogErrorF("UI: '{0}' is being destroyed and cannot be moved", _name);
    return false;
  }
  // Taken before detaching, since Placement depends on the parent chain.
  const UiPlacement before = Placement();
  std::unique_ptr<UiNode> owned = _parent->DetachChild(*this);
  parent._children.push_back(std::move(owned));
  _parent = &parent;
  if (&parent.GetCanvas() != _canvas) SetCanvas(parent.GetCanvas());
  if (parent._pendingDestroy) MarkPendingDestroy();

  if (worldPositionStays) {
    const UiPlacement parentPlacement = parent.Placement();
    const glm::vec2 parentScale = parentPlacement.transform.scale;
    // The old offset is the pivot's canvas position. Undoing the new parent's transform and
    // subtracting the anchor reference leaves the anchoredPosition that puts the pivot back there.
    const glm::vec2 pivotLocal = parentPlacement.transform.Inverse(before.transform.offset);
    _transform.anchoredPosition = pivotLocal - _transform.AnchorReference(parentPlacement.localRect);
    for (int axis = 0; axis < 2; ++axis) {
      // A zero parent scale cannot be divided out, so that axis keeps its local scale. Otherwise a
      // node shown at scale 1 that moves under a parent at scale 2 gets 0.5.
      if (parentScale[axis] != 0.0f)
        _transform.localScale[axis] = before.transform.scale[axis] / parentScale[axis];
    }
  }
  RefreshActive();
  return true;
}

size_t UiNode::SiblingIndex() const {
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void UiNode::SetSiblingIndex(size_t index) {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  const size_t from = SiblingIndex();
  // The target is the final index, counted after removal. Moving B in A, B, C, D to 3 erases it
  // first, leaving A, C, D, and inserting at 3 gives A, C, D, B.
  const size_t to = std::min(index, siblings.size() - 1);
  if (from == to) return;
  std::unique_ptr<UiNode> owned = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
}

void UiNode::SetAsLastSibling() {
  if (_parent != nullptr) SetSiblingIndex(_parent->_children.size() - 1);
}

UiNode* UiNode::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  return nullptr;
}

UiNode* UiNode::Find(std::string_view path) const {
  const UiNode* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    node = node->FindChild(part);
    if (node == nullptr) return nullptr;
    // With no slash left the path becomes empty and the loop ends. A trailing slash does the same,
    // so "A/" finds A, while an empty path never leaves this node and returns null.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<UiNode*>(node);
}

bool UiNode::IsChildOf(const UiNode& ancestor) const {
  for (const UiNode* node = this; node != nullptr; node = node->_parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

UiPlacement UiNode::PlaceChild(const UiPlacement& parent, const RectTransform& childTransform) {
  const glm::vec2 pivot = childTransform.PivotPosition(parent.localRect);
  UiPlacement placement;
  placement.transform.offset = parent.transform.Apply(pivot);
  placement.transform.scale = parent.transform.scale * glm::vec2(childTransform.localScale);
  placement.localRect = childTransform.LocalRect(parent.localRect.Size());
  return placement;
}

// Recurses up to the root, whose own RectTransform is ignored in favour of the canvas size.
UiPlacement UiNode::Placement() const {
  if (_parent == nullptr) return RootPlacement(_canvas->Size());
  return PlaceChild(_parent->Placement(), _transform);
}

UiRect UiNode::ScreenRect() const {
  const UiRect rect = CanvasRect();
  const float scale = _canvas->ScaleFactor();
  return UiRect{rect.min * scale, rect.max * scale};
}

glm::vec2 UiNode::CanvasToLocal(glm::vec2 canvasPoint) const {
  return Placement().transform.Inverse(canvasPoint);
}

glm::vec2 UiNode::AnchoredPositionFor(glm::vec2 canvasPoint) const {
  if (_parent == nullptr) return glm::vec2(0.0f);
  const UiPlacement parent = _parent->Placement();
  return parent.transform.Inverse(canvasPoint) - _transform.AnchorReference(parent.localRect);
}

void UiNode::Attach(std::unique_ptr<UiComponent> component) {
  UiComponent& attached = *component;
  // The node link, kind bit and list entry are all in place before Awake, so its hooks can already
  // find the component through the node. The reference survives the push because only the owning
  // pointer moves.
  attached._node = this;
  _widgetKinds |= KindOf(attached);
  _components.push_back(std::move(component));
  attached.Awake();
  attached.Refresh();
}

}  // namespace burrow
