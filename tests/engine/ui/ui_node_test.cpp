#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_component.hpp"

namespace burrow {
namespace {

// Records its lifecycle hooks as "<tag>:<hook>".
class Recorder final : public UiComponent {
 public:
  Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
  std::function<void()> onDestroy;

 protected:
  void Awake() override { _log.push_back(_tag + ":Awake"); }
  void OnEnable() override { _log.push_back(_tag + ":OnEnable"); }
  void OnDisable() override { _log.push_back(_tag + ":OnDisable"); }
  void OnDestroy() override {
    _log.push_back(_tag + ":OnDestroy");
    if (onDestroy) onDestroy();
  }

 private:
  std::vector<std::string>& _log;
  std::string _tag;
};

using Log = std::vector<std::string>;

TEST(UiNodeTest, EnableAndDisableFollowActivityInHierarchy) {
  Log log;  // outlives the canvas: recorders write to it while they are torn down
  Canvas canvas;
  UiNode& window = canvas.Layer(Canvas::kWindowsLayer)->CreateChild("window");
  UiNode& label = window.CreateChild("label");
  auto& recorder = label.AddComponent<Recorder>(log, "label");
  EXPECT_EQ(log, (Log{"label:Awake", "label:OnEnable"}));
  EXPECT_EQ(label.GetComponent<Recorder>(), &recorder);
  EXPECT_EQ(&recorder.Node(), &label);

  log.clear();
  window.SetActive(false);
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_FALSE(label.ActiveInHierarchy());
  EXPECT_FALSE(recorder.IsActiveAndEnabled());
  recorder.SetEnabled(false);  // no change in effect while hidden
  recorder.SetEnabled(true);
  window.SetActive(false);  // already inactive
  EXPECT_EQ(log, (Log{"label:OnDisable"}));

  log.clear();
  window.SetActive(true);
  recorder.SetEnabled(false);
  recorder.SetEnabled(false);
  EXPECT_EQ(log, (Log{"label:OnEnable", "label:OnDisable"}));

  // A component added to a hidden node wakes up but is not enabled until the node shows.
  log.clear();
  window.SetActive(false);
  window.AddComponent<Recorder>(log, "window");
  window.SetActive(true);
  EXPECT_EQ(log, (Log{"window:Awake", "window:OnEnable"}));

  // Moving under a hidden parent disables, as hiding would.
  log.clear();
  UiNode& hidden = canvas.Layer(Canvas::kRearHudLayer)->CreateChild("hidden");
  hidden.SetActive(false);
  ASSERT_TRUE(window.SetParent(hidden));
  EXPECT_EQ(log, (Log{"window:OnDisable"}));
}

TEST(UiNodeTest, DestroyIsDeferredToTheFlushAndRefsTestFalseAfter) {
  Log log;
  Canvas canvas;
  UiNode& layer = *canvas.Layer(Canvas::kRearHudLayer);
  UiNode& bar = layer.CreateChild("bar");
  UiNode& fill = bar.CreateChild("fill");
  fill.AddComponent<Recorder>(log, "fill");
  const UiRef barRef = bar.Ref();
  const UiRef fillRef = fill.Ref();
  log.clear();

  bar.Destroy();
  bar.Destroy();  // twice is once
  EXPECT_TRUE(bar.IsPendingDestroy());
  EXPECT_TRUE(fill.IsPendingDestroy());
  EXPECT_EQ(barRef.Get(), &bar);  // still there until the end of the frame
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(canvas.PendingDestroyCount(), 1u);

  canvas.FlushDestroyed();
  EXPECT_EQ(log, (Log{"fill:OnDisable", "fill:OnDestroy"}));
  EXPECT_FALSE(barRef);
  EXPECT_FALSE(fillRef);
  EXPECT_EQ(layer.ChildCount(), 0u);

  // A new node may reuse the slot; the old reference still tests false.
  UiNode& next = layer.CreateChild("next");
  EXPECT_FALSE(barRef);
  EXPECT_FALSE(fillRef);
  EXPECT_TRUE(next.Ref());
  EXPECT_FALSE(UiRef{});
}

TEST(UiNodeTest, DestroyHooksMayDestroyMoreAndTheRootStays) {
  LogCapture capture;
  Log log;
  UiRef survivorRef;
  {
    Canvas canvas;
    UiNode& layer = *canvas.Layer(Canvas::kRearHudLayer);
    UiNode& drop = layer.CreateChild("drop");
    UiNode& countdown = layer.CreateChild("countdown");
    countdown.AddComponent<Recorder>(log, "countdown");
    auto& recorder = drop.AddComponent<Recorder>(log, "drop");
    recorder.onDestroy = [&countdown] { countdown.Destroy(); };
    UiNode& survivor = layer.CreateChild("survivor");
    survivor.AddComponent<Recorder>(log, "survivor");
    survivorRef = survivor.Ref();
    log.clear();

    drop.Destroy();
    canvas.FlushDestroyed();
    EXPECT_EQ(log, (Log{"drop:OnDisable", "drop:OnDestroy", "countdown:OnDisable", "countdown:OnDestroy"}));
    EXPECT_EQ(layer.ChildCount(), 1u);

    canvas.Root().Destroy();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be destroyed"));
    canvas.FlushDestroyed();
    EXPECT_TRUE(survivorRef);
    log.clear();
  }
  // Tearing the canvas down runs the last hooks and frees everything.
  EXPECT_EQ(log, (Log{"survivor:OnDisable", "survivor:OnDestroy"}));
  EXPECT_FALSE(survivorRef);
}

TEST(UiNodeTest, HierarchyEditsAndLookups) {
  LogCapture capture;
  Log log;  // outlives the canvases: recorders write to it while they are torn down
  Canvas canvas;
  UiNode& list = canvas.Layer(Canvas::kWindowsLayer)->CreateChild("List");
  UiNode& a = list.CreateChild("A");
  UiNode& b = list.CreateChild("B");
  UiNode& c = list.CreateChild("C");
  UiNode& label = b.CreateChild("Label");

  EXPECT_EQ(canvas.Root().Find("Windows/List/B/Label"), &label);
  EXPECT_EQ(list.Find("B/Missing"), nullptr);
  EXPECT_EQ(list.FindChild("C"), &c);
  EXPECT_TRUE(label.IsChildOf(list));
  EXPECT_TRUE(list.IsChildOf(list));
  EXPECT_FALSE(list.IsChildOf(label));

  c.SetAsFirstSibling();
  EXPECT_EQ(&list.Child(0), &c);
  EXPECT_EQ(a.SiblingIndex(), 1u);
  a.SetSiblingIndex(99);  // clamped: last
  EXPECT_EQ(&list.Child(2), &a);
  b.SetAsLastSibling();
  EXPECT_EQ(&list.Child(2), &b);
  EXPECT_EQ(&label.Parent()->Child(0), &label);  // addresses stay valid through moves

  EXPECT_FALSE(list.SetParent(label));
  EXPECT_FALSE(list.SetParent(list));
  EXPECT_FALSE(canvas.Root().SetParent(list));
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
  c.Destroy();
  EXPECT_FALSE(c.SetParent(a));
  EXPECT_EQ(list.ChildCount(), 3u);

  // Another canvas can adopt a subtree.
  Canvas other;
  ASSERT_TRUE(b.SetParent(*other.Layer(Canvas::kRearHudLayer)));
  EXPECT_EQ(&label.GetCanvas(), &other);

  // Component searches skip hidden subtrees unless told otherwise.
  a.AddComponent<Recorder>(log, "a");
  UiNode& hidden = a.CreateChild("hidden");
  hidden.SetActive(false);
  auto& hiddenRecorder = hidden.AddComponent<Recorder>(log, "hidden");
  std::vector<Recorder*> found;
  list.GetComponentsInChildren(found);
  EXPECT_EQ(found.size(), 1u);
  found.clear();
  list.GetComponentsInChildren(found, true);
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(hidden.CreateChild("deep").GetComponentInParent<Recorder>(), &hiddenRecorder);
}

}  // namespace
}  // namespace burrow
