#pragma once
// One node of the UI tree: a name, an active switch, a RectTransform, child nodes and components.
//
// Ownership and lifetime: every node belongs to a Canvas. The canvas owns its root, and each node
// owns its children (std::unique_ptr), so a node's address is stable for its whole life, also
// when it moves to another parent. `Destroy()` only marks a node (and its subtree); the canvas
// frees it at its end-of-frame `FlushDestroyed()`, so a button may destroy its own window from a
// click listener. Hold a `UiRef` (see Ref()) wherever a node may die before the holder; raw
// pointers and references are fine inside one subtree that dies together.
//
// Draw order is pre-order: a node is drawn before its children, and later siblings in front of
// earlier ones. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_component.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class Canvas;

class UiNode {
  struct PassKey {
    explicit PassKey() = default;
  };

 public:
  UiNode(PassKey, Canvas& canvas, UiNode* parent, std::string_view name);
  ~UiNode();
  UiNode(const UiNode&) = delete;
  UiNode& operator=(const UiNode&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string_view name) { _name = name; }
  UiRef Ref() const { return _ref; }
  Canvas& GetCanvas() const { return *_canvas; }

  RectTransform& Transform() { return _transform; }
  const RectTransform& Transform() const { return _transform; }

  // --- activity -------------------------------------------------------------------------------
  bool ActiveSelf() const { return _activeSelf; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Marks this node and its subtree for destruction at the canvas's next FlushDestroyed(); until
  // then it stays in the tree but takes no pointer hits. The root cannot be destroyed.
  void Destroy();
  bool IsPendingDestroy() const { return _pendingDestroy; }

  // --- hierarchy ------------------------------------------------------------------------------
  UiNode* Parent() const { return _parent; }
  size_t ChildCount() const { return _children.size(); }
  UiNode& Child(size_t index) { return *_children.at(index); }
  const UiNode& Child(size_t index) const { return *_children.at(index); }
  // A new last child (drawn in front of its siblings), active, with a default RectTransform.
  UiNode& CreateChild(std::string_view name);
  // Moves this node under `parent` as its last child. With `worldPositionStays` the pivot keeps
  // its place on the canvas and the scale its look (anchors and size delta are kept either way).
  // Refused (false, error logged) for the root, for a move under itself or its own subtree, and
  // for a node already marked for destruction.
  bool SetParent(UiNode& parent, bool worldPositionStays = false);
  size_t SiblingIndex() const;
  // Clamped to the valid range.
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The first direct child with that name.
  UiNode* FindChild(std::string_view name) const;
  // A descendant by a '/'-separated path of names ("Header/Coins/Label").
  UiNode* Find(std::string_view path) const;
  // True for `ancestor` itself and for every node under it.
  bool IsChildOf(const UiNode& ancestor) const;

  // --- geometry (canvas units, origin at the canvas's lower-left corner, y up) --------------
  // Computed from the current RectTransforms on every call (O(depth)); layout groups move their
  // children when the canvas lays out (Canvas::UpdateLayout) or when asked to (LayoutGroup::Apply).
  UiPlacement Placement() const;
  // The node's own rectangle relative to its pivot, before scaling (what a designer calls its rect).
  UiRect LocalRect() const { return Placement().localRect; }
  glm::vec2 Size() const { return LocalRect().Size(); }
  UiRect CanvasRect() const { return Placement().CanvasRect(); }
  // Screen pixels, origin at the lower-left corner of the screen.
  UiRect ScreenRect() const;
  glm::vec2 LocalToCanvas(glm::vec2 localPoint) const { return Placement().transform.Apply(localPoint); }
  glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
  // The anchoredPosition that would put this node's pivot on `canvasPoint` under its current
  // parent and anchors (zero for the root).
  glm::vec2 AnchoredPositionFor(glm::vec2 canvasPoint) const;
  // How a child with `childTransform` is placed under a parent placed at `parent`.
  static UiPlacement PlaceChild(const UiPlacement& parent, const RectTransform& childTransform);

  // --- components -----------------------------------------------------------------------------
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<UiComponent, T>, "UI components derive from UiComponent");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  // The first component of type T on this node, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }
  // On this node or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const UiNode* node = this; node != nullptr; node = node->_parent) {
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // Appends every T on this node and its descendants in draw order; inactive subtrees only when
  // `includeInactive`.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
      if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
  }
  size_t ComponentCount() const { return _components.size(); }
  UiComponent& ComponentAt(size_t index) const { return *_components.at(index); }

  // Which of the engine's widget kinds this node holds (enabled or not), so that per-frame walks
  // skip the many nodes without a group, mask or tappable widget. Components are never removed,
  // so the set only grows.
  enum class WidgetKind : uint32_t {
    CanvasGroup = 1u << 0,
    RectMask = 1u << 1,
    Button = 1u << 2,
    Image = 1u << 3,
    TextLabel = 1u << 4,
    LayoutGroup = 1u << 5,
    ScrollRect = 1u << 6,
  };
  bool Holds(WidgetKind kind) const { return (_widgetKinds & static_cast<uint32_t>(kind)) != 0; }

 private:
  friend class Canvas;

  void Attach(std::unique_ptr<UiComponent> component);
  void RefreshActive();
  void MarkPendingDestroy();
  void RunDestroyHooks();
  void SetCanvas(Canvas& canvas);
  std::unique_ptr<UiNode> DetachChild(UiNode& child);

  std::string _name;
  Canvas* _canvas;
  UiNode* _parent;
  RectTransform _transform;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _pendingDestroy = false;
  uint32_t _widgetKinds = 0;
  UiRef _ref;
  std::vector<std::unique_ptr<UiNode>> _children;
  std::vector<std::unique_ptr<UiComponent>> _components;
};

}  // namespace burrow
