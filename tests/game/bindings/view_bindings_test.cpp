/*
 * Tests the bindings that connect view models to whole child views: one child through
 * ViewModelBinding, or a row of them through ListBinding. Small cell and shop classes stand in for
 * a real window, with a scene object and a UI node per cell. Two things are watched throughout:
 * child views borrow their view models and never destroy them, and a child is set up again only
 * when its view model changes. Setup counts, subscription counts and a destroyed flag make both
 * visible from outside.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/list_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/bindings/view_model_binding.hpp"
#include "game/entities/base_view.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

// One cell of a list: a name.
class CellViewModel final : public BaseViewModel<CellViewModel> {
 public:
  explicit CellViewModel(std::string name) : _name(std::move(name)) {}
  ObservableValue<std::string>& Name() { return _name; }
  // Set by the destroy hook below, it lets a test tell a view that lets go of its view model from
  // one that destroys it.
  bool destroyed = false;

 protected:
  void OnDestroyImplementation() override { destroyed = true; }

 private:
  ObservableValue<std::string> _name;
};

class CellView final : public BaseView<CellViewModel> {
 public:
  // Has to be assigned before the first Setup, because OnSetup dereferences it.
  TextLabel* label = nullptr;
  int setups = 0;

 protected:
  // Runs once for each view model the view receives, not on enabling, so the counter tells the two
  // apart. The text binding is handed over to the view, which switches it on and off together with
  // itself.
  void OnSetup(CellViewModel& viewModel) override {
    ++setups;
    Bind(std::make_unique<TmpTextBinding>(viewModel.Name(), *label));
  }
};

// The cell prefab: an object under the container with its own UI under the container's node.
CellView* BuildCell(UiElement& container) {
  // A cell lives in two trees: its object hangs under the container's transform and its node under
  // the container's node. Both parents are needed for the cell to go away with its window and to
  // be laid out inside it.
  GameObject& object = container.gameObject().scene().CreateGameObject("Cell", &container.transform());
  auto& element = object.AddComponent<UiElement>(*container.Node(), "Cell");
  auto& view = object.AddComponent<CellView>();
  view.label = &element.Node()->CreateChild("Label").AddComponent<TextLabel>();
  return &view;
}

// A shop window: its cells come from the window's view model, which owns them.
class ShopViewModel final : public BaseViewModel<ShopViewModel> {
 public:
  ObservableValue<std::vector<CellViewModel*>>& Cells() { return _cells; }

 private:
  // These are plain pointers and nothing here deletes them; in the tests the fixture's vector
  // keeps the cells alive.
  ObservableValue<std::vector<CellViewModel*>> _cells;
};

class ShopView final : public BaseView<ShopViewModel> {
 public:
  // Must be set before Setup, since OnSetup passes it straight to the list binding.
  UiElement* container = nullptr;
  ListBinding<CellViewModel, CellView>* list = nullptr;

 protected:
  void OnSetup(ShopViewModel& viewModel) override {
    // The view takes ownership of the binding. The pointer kept here just gives the tests access
    // to Views() and is valid as long as the binding is.
    list = &Bind(
        std::make_unique<ListBinding<CellViewModel, CellView>>(&BuildCell, container, viewModel.Cells()));
  }
};

class ViewBindingTest : public ::testing::Test {
 protected:
  GameObject& Panel(std::string name) {
    GameObject& object = engine.scene().CreateGameObject(std::move(name));
    // The name was moved into the new object, so it is read back from there and not from the
    // parameter.
    object.AddComponent<UiElement>(layer, object.name());
    return object;
  }
  CellViewModel& Cell(std::string name) {
    // Each cell is allocated on its own, so references handed out earlier stay valid when the
    // vector grows.
    cells.push_back(std::make_unique<CellViewModel>(std::move(name)));
    return *cells.back();
  }
  std::vector<CellViewModel*> CellsNamed(std::initializer_list<const char*> names) {
    std::vector<CellViewModel*> list;
    // New cells are appended in the order of the names, so in a test whose first cells come from
    // here, cells[0] is the first name.
    for (const char* name : names) list.push_back(&Cell(name));
    return list;
  }
  static std::string LabelOf(const CellView* view) { return view->label->Text(); }

  // The view models belong to the test, as a window's cells belong to the window's view model; they
  // outlive the views.
  std::vector<std::unique_ptr<CellViewModel>> cells;
  // Declared after the cells so that it is destroyed before them, and the views with it.
  Engine engine;
  SceneCanvas& hud = engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>();
  UiNode& layer = *hud.canvas().Layer(Canvas::kWindowsLayer);
};

TEST_F(ViewBindingTest, AChildViewBorrowsItsViewModelAndIsSetUpOnlyWhenItChanges) {
  GameObject& panel = Panel("Panel");
  CellView& child = *BuildCell(*panel.GetComponent<UiElement>());
  CellViewModel& coin = Cell("Coin");
  CellViewModel& gem = Cell("Gem");
  ObservableValue<CellViewModel*> shown(&coin);
  ViewModelBinding<CellViewModel, CellView> binding(shown, child);
  binding.Enable();
  EXPECT_EQ(child.ViewModel(), &coin);
  EXPECT_EQ(LabelOf(&child), "Coin");
  binding.Disable();
  // Enabling pushes the same pointer again; the binding has to compare it with the one the child
  // already holds.
  binding.Enable();
  EXPECT_EQ(child.setups, 1) << "the same view model is not set up again";

  shown.Setup(&gem);
  EXPECT_EQ(LabelOf(&child), "Gem");
  EXPECT_FALSE(coin.destroyed) << "borrowed: the owner destroys it, not the view";
  EXPECT_EQ(coin.Name().Count(), 0u) << "but the child's bindings to it ended";
  // The child no longer listens, so the new name must not replace "Gem". It shows up later, when
  // coin is given to the child again.
  coin.Name().Setup("Copper");
  EXPECT_EQ(LabelOf(&child), "Gem");

  // A null view model is valid input: the child lets go of gem and keeps running without one.
  shown.Setup(nullptr);
  EXPECT_EQ(child.ViewModel(), nullptr);
  EXPECT_EQ(gem.Name().Count(), 0u);
  shown.Setup(&coin);  // shown again later: still alive and well
  EXPECT_EQ(LabelOf(&child), "Copper");

  engine.scene().Destroy(panel);
  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(coin.destroyed);
  EXPECT_EQ(coin.Name().Count(), 0u);
}

TEST_F(ViewBindingTest, AListShowsOneViewPerViewModelHidesTheRestAndReusesThemLater) {
  GameObject& panel = Panel("List");
  auto& container = *panel.GetComponent<UiElement>();
  // Three ready views for two view models leave one surplus view, which the next steps first hide
  // and then take back into use.
  const std::vector<CellView*> existing{BuildCell(container), BuildCell(container), BuildCell(container)};
  ObservableValue<std::vector<CellViewModel*>> models(CellsNamed({"A", "B"}));
  ListBinding<CellViewModel, CellView> list(&BuildCell, &container, models, existing);
  list.Enable();
  EXPECT_EQ(LabelOf(existing[0]), "A");
  EXPECT_EQ(LabelOf(existing[1]), "B");
  EXPECT_TRUE(existing[1]->gameObject().activeSelf());
  EXPECT_FALSE(existing[2]->gameObject().activeSelf()) << "the surplus view is hidden";
  EXPECT_EQ(existing[2]->ViewModel(), nullptr);

  // A and B keep their places, C takes the hidden third view, and D needs a fourth, which has to
  // be built.
  const std::vector<CellViewModel*> grown{models.Value()[0], models.Value()[1], &Cell("C"), &Cell("D")};
  models.Setup(grown);
  const std::vector<CellView*> views = list.Views();
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[2], existing[2]) << "the hidden view is reused";
  EXPECT_TRUE(existing[2]->gameObject().activeSelf());
  EXPECT_EQ(LabelOf(views[2]), "C");
  EXPECT_EQ(LabelOf(views[3]), "D");
  EXPECT_EQ(views[3]->GetComponent<UiElement>()->Node()->Parent(), container.Node())
      << "built in the container";
  EXPECT_EQ(existing[0]->setups, 1) << "views that keep their view model are not set up again";

  // An empty list hides the four views instead of destroying them, so the pointers read in the
  // next line are still good.
  models.Setup({});
  for (CellView* view : views) EXPECT_FALSE(view->gameObject().activeSelf());
  for (const auto& cell : cells) EXPECT_FALSE(cell->destroyed);
}

TEST_F(ViewBindingTest, EnablingAListViewAgainLeavesItsChildViewsAndViewModelsAlone) {
  GameObject& window = Panel("Shop");
  auto& shop = window.AddComponent<ShopView>();
  shop.container = window.GetComponent<UiElement>();
  auto viewModel = std::make_unique<ShopViewModel>();
  viewModel->Cells().Setup(CellsNamed({"Sword", "Shield"}));
  // The window owns its own view model from here on, unlike the cells, which it merely shows.
  shop.Setup(std::move(viewModel));
  const std::vector<CellView*> views = shop.list->Views();
  ASSERT_EQ(views.size(), 2u);

  window.SetActive(false);
  EXPECT_EQ(cells[0]->Name().Count(), 0u) << "hidden children stop following";
  // Changed while nobody listens, so the label can learn of it only when the child's binding is
  // enabled again.
  cells[0]->Name().Setup("Axe");
  window.SetActive(true);
  // The same view objects in the same order: showing the window must neither rebuild nor shuffle
  // them.
  EXPECT_EQ(shop.list->Views(), views);
  EXPECT_EQ(views[0]->setups, 1);
  EXPECT_EQ(views[1]->setups, 1);
  EXPECT_EQ(LabelOf(views[0]), "Axe") << "the child's own bindings show the current value again";
  EXPECT_FALSE(cells[0]->destroyed);

  engine.scene().Destroy(window);
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(cells[0]->Name().Count(), 0u) << "the children went with the window";
  EXPECT_FALSE(cells[0]->destroyed) << "but the cells are their owner's to destroy";
  EXPECT_FALSE(cells[1]->destroyed);
}

TEST_F(ViewBindingTest, AListThatCannotBuildAViewSaysWhyAndSkipsIt) {
  LogCapture log;
  GameObject& panel = Panel("List");
  auto& container = *panel.GetComponent<UiElement>();
  CellView* only = BuildCell(container);

  // This form has ready views but no way to build more. A takes the one view, and B finds none,
  // which gives exactly one error.
  ListBinding<CellViewModel, CellView> noTemplate(CellsNamed({"A", "B"}), {only});
  noTemplate.Enable();
  EXPECT_EQ(LabelOf(only), "A");
  EXPECT_EQ(log.Messages(LogLevel::Error),
            (std::vector<std::string>{"Template for new element is not specified"}));

  log.Clear();
  // Here a builder exists but no place to put its result, so each of the three view models reports
  // the problem and the list stays empty.
  ListBinding<CellViewModel, CellView> noContainer(&BuildCell, nullptr, CellsNamed({"C", "D", "E"}), {});
  noContainer.Enable();
  // Messages are compared whole, so a change of their wording in the binding has to be made here
  // as well.
  EXPECT_EQ(log.Messages(LogLevel::Error),
            (std::vector<std::string>(3, "Containter for new element is null")));
  EXPECT_TRUE(noContainer.Views().empty());
}

TEST_F(ViewBindingTest, AManagedViewDestroyedElsewhereIsRebuiltAtItsPlace) {
  GameObject& panel = Panel("List");
  auto& container = *panel.GetComponent<UiElement>();
  ObservableValue<std::vector<CellViewModel*>> models(CellsNamed({"A", "B"}));
  ListBinding<CellViewModel, CellView> list(&BuildCell, &container, models);
  list.Enable();
  CellView* first = list.Views()[0];
  engine.scene().Destroy(first->gameObject());
  // The frame carries out the destruction, leaving the list with an entry whose view is gone.
  engine.Tick(1.0f / 60.0f);
  // Swapping the two makes both places change: the first needs a new view for B, while the
  // surviving second view goes from B to A.
  models.Setup({models.Value()[1], models.Value()[0]});
  const std::vector<CellView*> views = list.Views();
  ASSERT_EQ(views.size(), 2u);
  // Checked before LabelOf, which would dereference a null entry.
  ASSERT_NE(views[0], nullptr);
  EXPECT_EQ(LabelOf(views[0]), "B");
  EXPECT_EQ(LabelOf(views[1]), "A");
}

}  // namespace
}  // namespace burrow
