/*
 * Drives the windows system through presenting, closing, tapping, hiding and refusing windows, and
 * checks what it records, reports and leaves on the canvas. The first part replays short scripts
 * and compares the order and frame of two signals: AnyWindow, which changes at the moment of a
 * present or a dismissal, and WindowOpened, whose false waits for the end of a tick. The rest are
 * single tests, many of which read widget state after a stretch of simulated time. Closing an
 * animated window needs ticks to finish, while a plain one closes within the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "support/case_name.hpp"
#include "windows_fixture.hpp"

namespace burrow {
namespace {

using test::OtherWindowView;
using test::TestWindowView;
using test::TestWindowViewModel;
using test::WindowsFixture;
using WindowsSystemTest = WindowsFixture;

// What the windows say while a script of presents, closes and frames runs; each entry carries the
// frame it was heard in: f0 before the first tick, fN during the N-th tick or after it, before the
// next one ("f2 WindowOpened(false)": at the end of the second tick).
class WindowsJournal {
 public:
  // Observing AnyWindow does not report its current value: the expected journals all begin with
  // WindowOpened(true), heard at the first present.
  explicit WindowsJournal(WindowsFixture& fixture, IObservable<bool>& opened, IObservableValue<bool>& any)
      : _fixture(fixture), _opened(opened), _any(any) {
    _opened.Observe(Callback<void(const bool&)>::Bind<&WindowsJournal::OnOpened>(this));
    _any.Observe(Callback<void(const bool&)>::Bind<&WindowsJournal::OnAny>(this));
  }
  ~WindowsJournal() {
    // The callbacks hold a pointer to this journal and the observables outlive it, so each one has
    // to be removed, with the same binding it was added with.
    _opened.RemoveObservation(Callback<void(const bool&)>::Bind<&WindowsJournal::OnOpened>(this));
    _any.RemoveObservation(Callback<void(const bool&)>::Bind<&WindowsJournal::OnAny>(this));
  }
  // Called before the tick, so that what the tick raises carries the new number.
  void NextFrame() { ++_frame; }
  void Note(const std::string& what) { _entries.push_back("f" + std::to_string(_frame) + " " + what); }
  const std::vector<std::string>& Entries() const { return _entries; }

 private:
  void OnOpened(const bool& open) { Note(open ? "WindowOpened(true)" : "WindowOpened(false)"); }
  void OnAny(const bool& any) { Note(any ? "AnyWindow(true)" : "AnyWindow(false)"); }

  WindowsFixture& _fixture;
  IObservable<bool>& _opened;
  IObservableValue<bool>& _any;
  int _frame = 0;
  std::vector<std::string> _entries;
};

// One line of a script: "present NAME", "close NAME" (PlayOnClose), "tap NAME" (its background),
// "frame".
struct DismissalCase {
  const char* what;
  std::vector<std::string> script;
  std::vector<std::string> journal;
  // Listed in the order the test probes the names: Plain, QuestWindow, UpgradeWindow. Its size is
  // also compared with the controller's count, so a script that leaves a window of another name
  // open would fail.
  std::vector<std::string> openAtEnd;
};

// WindowsFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WindowsDismissalTest : public WindowsFixture, public ::testing::WithParamInterface<DismissalCase> {};

// Runs the script line by line and then compares the full journal, so that a signal too many fails
// as well as a missing one.
TEST_P(WindowsDismissalTest, JournalFollowsTheScript) {
  const DismissalCase& c = GetParam();
  WindowsJournal journal(*this, controller->WindowOpened(), windows->AnyWindow());
  for (const std::string& line : c.script) {
    // Splits at the first space; for a line without one, find gives npos and the whole line
    // becomes the verb.
    const std::string verb = line.substr(0, line.find(' '));
    const std::string name = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
    if (verb == "present") {
      ASSERT_NE(Present(name), nullptr) << line;
    } else if (verb == "close") {
      auto* view = windows->GetWindow<TestWindowView>(name);
      ASSERT_NE(view, nullptr) << line;
      // On a plain window this dismisses at once; on an animated one it only starts the closing,
      // and the window stays open until enough frames have run.
      view->PlayOnClose();
    } else if (verb == "tap") {
      auto* view = windows->GetWindow<TestWindowView>(name);
      ASSERT_NE(view, nullptr) << line;
      ASSERT_TRUE(Tap(view->blockerButton)) << line;
    } else {
      journal.NextFrame();
      Frame();
    }
  }
  EXPECT_EQ(journal.Entries(), c.journal);
  std::vector<std::string> open;
  for (const char* name : {"Plain", "QuestWindow", "UpgradeWindow"}) {
    if (windows->IsOpen(name)) open.push_back(name);
  }
  EXPECT_EQ(open, c.openAtEnd);
  // The controller keeps a count of its own, which has to agree with the names the system reports
  // as open.
  EXPECT_EQ(controller->OpenWindowCount(), static_cast<int>(c.openAtEnd.size()));
}

// In the first script the close falls after tick 1, so AnyWindow(false) is marked f1, and
// WindowOpened(false) follows at the end of tick 2, marked f2. WindowOpened(true) comes with every
// present, even while another window is open, whereas AnyWindow speaks only on a change. In the
// fourth script AnyWindow goes false twice within f1, but WindowOpened(false) is still raised only
// once, at the end of tick 2.
INSTANTIATE_TEST_SUITE_P(
    Scripts, WindowsDismissalTest,
    ::testing::Values(
        DismissalCase{
            "one window opened and closed",
            {"present Plain", "frame", "close Plain", "frame"},
            {"f0 WindowOpened(true)", "f0 AnyWindow(true)", "f1 AnyWindow(false)", "f2 WindowOpened(false)"},
            {}},
        DismissalCase{"closing one of two keeps AnyWindow and says nothing at the frame's end",
                      {"present Plain", "present UpgradeWindow", "close Plain", "frame", "frame"},
                      {"f0 WindowOpened(true)", "f0 AnyWindow(true)", "f0 WindowOpened(true)"},
                      {"UpgradeWindow"}},
        DismissalCase{"the last of two closes in a later frame: WindowOpened(false) only then",
                      {"present Plain", "present QuestWindow", "close Plain", "frame", "tap QuestWindow",
                       "frame", "frame", "frame"},
                      // The animated close takes 0.666 s, so the quest window is still open here.
                      {"f0 WindowOpened(true)", "f0 AnyWindow(true)", "f0 WindowOpened(true)"},
                      {"QuestWindow"}},
        DismissalCase{
            "two closes in one frame raise WindowOpened(false) once",
            {"present Plain", "frame", "close Plain", "present Plain", "close Plain", "frame", "frame"},
            {"f0 WindowOpened(true)", "f0 AnyWindow(true)", "f1 AnyWindow(false)", "f1 WindowOpened(true)",
             "f1 AnyWindow(true)", "f1 AnyWindow(false)", "f2 WindowOpened(false)"},
            {}},
        DismissalCase{"a window opened in the frame of the last close keeps WindowOpened true",
                      {"present Plain", "frame", "close Plain", "present UpgradeWindow", "frame"},
                      {"f0 WindowOpened(true)", "f0 AnyWindow(true)", "f1 AnyWindow(false)",
                       "f1 WindowOpened(true)", "f1 AnyWindow(true)"},
                      {"UpgradeWindow"}},
        DismissalCase{
            "a background tap closes a plain window at once",
            {"present Plain", "frame", "tap Plain", "frame"},
            {"f0 WindowOpened(true)", "f0 AnyWindow(true)", "f1 AnyWindow(false)", "f2 WindowOpened(false)"},
            {}}),
    test::NameFromWhat{});

TEST_F(WindowsSystemTest, PresentingQuestWindowOpensItAndClosingForgetsItAndItsViewModel) {
  int destroyed = 0;
  TestWindowView* view = Present("QuestWindow", &destroyed);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WindowName(), "QuestWindow");
  EXPECT_TRUE(windows->AnyWindow().Value());
  EXPECT_EQ(windows->GetWindow<TestWindowView>("QuestWindow"), view);
  EXPECT_EQ(windows->GetWindow<OtherWindowView>("QuestWindow"), nullptr) << "another kind of view";
  // The window's scene object hangs under the controller's, not at the root of the scene.
  EXPECT_TRUE(view->gameObject().transform().IsChildOf(controller->gameObject().transform()));

  view->PlayOnClose();
  // The closing animation takes 0.666 s, so one second sees it through.
  Seconds(1.0f);
  EXPECT_FALSE(windows->AnyWindow().Value());
  EXPECT_EQ(windows->GetWindow<TestWindowView>("QuestWindow"), nullptr);
  // Exactly one: the view model goes with the window and is not destroyed a second time.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(windowsLayer().ChildCount(), 0u) << "the window's widgets go with it";
}

// Brackets the moment of dismissal: 0.65 s is 39 frames, and the next 0.0334 s adds 2, which makes
// 41 frames or about 0.683 s. The window has to be open at the first stop and closed at the
// second, so a change to the frame length or to the durations calls for new numbers here.
TEST_F(WindowsSystemTest, DefaultAnimationClosesTheWindow0666SecondsAfterPlayOnClose) {
  TestWindowView* view = Present("QuestWindow");
  ASSERT_NE(view, nullptr);
  // Lets the opening finish first, so that the closing starts from full scale.
  Seconds(1.0f);
  // Read only while the window is open, since the node goes away with it.
  UiNode* content = ContentOf(*view);
  ASSERT_NE(content, nullptr);
  EXPECT_FLOAT_EQ(content->Transform().localScale.x, 1.0f) << "opened";

  view->PlayOnClose();
  Seconds(0.65f);
  EXPECT_TRUE(windows->IsOpen("QuestWindow")) << "still fading out";
  EXPECT_FLOAT_EQ(content->Transform().localScale.x, 0.0f) << "content gone after 0.333 s";
  Seconds(0.0334f);
  EXPECT_FALSE(windows->IsOpen("QuestWindow")) << "dismissed once the background has faded";
}

TEST_F(WindowsSystemTest, OpenAnimationPopsTheContentAndDarkensTheBackgroundBack) {
  TestWindowView* view = Present("QuestWindow");
  ASSERT_NE(view, nullptr);
  auto* animation = view->gameObject().GetComponent<DefaultWindowAnimation>();
  Image* background = view->blockerButton.Get()->GetComponent<Image>();
  // No frame has run since Present, so the starting state has to be set within that call;
  // otherwise the finished look could show before the animation begins.
  EXPECT_FLOAT_EQ(ContentOf(*view)->Transform().localScale.x, 0.0f) << "starts from nothing";
  EXPECT_FLOAT_EQ(background->Color().a, 0.0f) << "starts clear";
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(ContentOf(*view)->Transform().localScale.x, 1.0f);
  // The fixture paints the background with alpha 0.5, so anything below that means the fade is
  // still on its way.
  EXPECT_LT(background->Color().a, 0.5f) << "the background takes a whole second";
  // Brings the total to 1.1 s, just past the background's one second.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(background->Color().a, animation->BaseBackgroundColor().a);
}

TEST_F(WindowsSystemTest, HideSlidesEveryWindowOutByItsWidthAndRevealBringsItBack) {
  TestWindowView* quest = Present("QuestWindow");
  TestWindowView* upgrade = Present("UpgradeWindow");
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(upgrade, nullptr);
  Seconds(1.0f);
  // Taken after the opening has finished. Both windows come from the same prefab, so one base
  // serves for both: x goes from 10 to 410 and back to 10.
  const glm::vec2 base = ContentOf(*quest)->Transform().anchoredPosition;

  windows->HideAllWindows();
  Seconds(0.5f);
  for (TestWindowView* view : {quest, upgrade}) {
    EXPECT_FLOAT_EQ(ContentOf(*view)->Transform().anchoredPosition.x, base.x + 400.0f);
    EXPECT_FLOAT_EQ(ContentOf(*view)->Transform().anchoredPosition.y, base.y);
    EXPECT_FALSE(view->blockerButton.Get()->GetComponent<Button>()->Interactable()) << "no tap while hidden";
  }
  EXPECT_TRUE(windows->IsOpen("QuestWindow")) << "hidden windows stay recorded";
  EXPECT_TRUE(windows->IsOpen("UpgradeWindow"));

  windows->RevealAllWindows();
  Seconds(0.5f);
  for (TestWindowView* view : {quest, upgrade}) {
    EXPECT_FLOAT_EQ(ContentOf(*view)->Transform().anchoredPosition.x, base.x);
    EXPECT_FLOAT_EQ(ContentOf(*view)->Transform().anchoredPosition.y, base.y);
    EXPECT_TRUE(view->blockerButton.Get()->GetComponent<Button>()->Interactable());
  }
}

TEST_F(WindowsSystemTest, ABackgroundTapClosesThroughTheCloseAnimation) {
  TestWindowView* view = Present("QuestWindow");
  ASSERT_NE(view, nullptr);
  Seconds(1.0f);
  ASSERT_TRUE(Tap(view->blockerButton));
  // One tick is enough to show that the tap started the closing without dismissing the window.
  Frame();
  EXPECT_TRUE(windows->IsOpen("QuestWindow")) << "the close animation plays first";
  EXPECT_FALSE(Tap(view->blockerButton)) << "the background stops taking taps while it closes";
  // Together with the frame above this passes the 0.666 s of the closing animation.
  Seconds(0.7f);
  EXPECT_FALSE(windows->IsOpen("QuestWindow"));
}

TEST_F(WindowsSystemTest, PresentRefusesAnOpenNameAndAnUnlistedOneNamingThem) {
  LogCapture log;
  // This window stays open to the end of the test, so the later checks also show that a refused
  // present leaves it alone.
  ASSERT_NE(Present("Plain"), nullptr);
  EXPECT_EQ(Present("Plain"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "window \"Plain\" is open already"));
  EXPECT_EQ(controller->OpenWindowCount(), 1) << "no second copy was made";

  EXPECT_EQ(Present("NoSuchWindow"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no window named \"NoSuchWindow\" is listed"));
  EXPECT_EQ(windows->OpenCount(), 1u);
  EXPECT_TRUE(windows->AnyWindow().Value());
}

// The name is listed, so it passes the name check and fails only when the prefab is looked up;
// that is why the message carries the address as well.
TEST_F(WindowsSystemTest, AnEntryWithAnUnknownPrefabIsRefusedNamingWindowAndAddress) {
  LogCapture log;
  bool opened = false;
  EXPECT_EQ(Present("Broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "window \"Broken\" has no prefab at \"Test/NoSuchPrefab\""));
  EXPECT_FALSE(windows->AnyWindow().Value());
  EXPECT_FALSE(opened);
  EXPECT_EQ(controller->OpenWindowCount(), 0);
}

TEST_F(WindowsSystemTest, APrefabOfAnotherKindOfWindowIsRefusedAndLeavesNothing) {
  LogCapture log;
  int destroyed = 0;
  // Taken before the attempt and compared after it, so that widgets left over from the refused
  // window would show.
  const size_t nodes = NodeCount();
  EXPECT_EQ(windows->Present<OtherWindowView>("Plain", std::make_unique<TestWindowViewModel>(&destroyed)),
            nullptr);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "the prefab \"Test/Plain\" of window \"Plain\" is not that window"));
  EXPECT_FALSE(windows->IsOpen("Plain"));
  // The name has to be free at once, but objects and nodes are counted only after a tick, so that
  // pending destruction can take effect.
  Frame();
  EXPECT_EQ(controller->OpenWindowCount(), 0);
  EXPECT_EQ(NodeCount(), nodes);
}

TEST_F(WindowsSystemTest, OnOpenRunsWhenTheWindowHasOpenedAndAPausingWindowPausesUntilItCloses) {
  TestWindowView* seen = nullptr;
  auto* view = windows->Present<TestWindowView>("PausingPlain", std::make_unique<TestWindowViewModel>(),
                                                [&seen](TestWindowView& opened) { seen = &opened; });
  ASSERT_NE(view, nullptr);
  // No tick has run yet, so the callback must have been called from inside Present.
  EXPECT_EQ(seen, view) << "no open animation: opened at once";
  EXPECT_TRUE(pause->IsPaused().Value());
  // Without a closing animation the window is dismissed inside this call, so the pause is lifted
  // before any tick.
  view->PlayOnClose();
  EXPECT_FALSE(pause->IsPaused().Value());
}

TEST_F(WindowsSystemTest, AnimatedWindowsNeverReportOpeningSoOnOpenWaits) {
  bool opened = false;
  ASSERT_NE(windows->Present<TestWindowView>("QuestWindow", std::make_unique<TestWindowViewModel>(),
                                             [&opened](TestWindowView&) { opened = true; }),
            nullptr);
  // Twice the second that the background fade takes, so a lack of time cannot be why the callback
  // stays silent.
  Seconds(2.0f);
  EXPECT_FALSE(opened) << "the default open animation reports no completion";
}

TEST_F(WindowsSystemTest, ConfirmRunsOnConfirmOnceAndCloses) {
  int confirmed = 0;
  int cancelled = 0;
  auto* view = windows->Present<ConfirmationWindowView>(
      "ConfirmWindow", std::make_unique<ConfirmationWindowViewModel>(
                           "Sell?", "Sell the scrap for 10 goo", "Sell", "Keep",
                           [&confirmed] { ++confirmed; }, [&cancelled] { ++cancelled; }));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->titleLabel.Get()->GetComponent<TextLabel>()->Text(), "Sell?");
  EXPECT_EQ(view->descriptionLabel.Get()->GetComponent<TextLabel>()->Text(), "Sell the scrap for 10 goo");
  EXPECT_EQ(view->confirmLabel.Get()->GetComponent<TextLabel>()->Text(), "Sell");
  EXPECT_EQ(view->cancelLabel.Get()->GetComponent<TextLabel>()->Text(), "Keep");
  ASSERT_TRUE(Tap(view->confirmButton));
  // The results of these two taps are not checked; what counts is that neither callback runs after
  // the first choice, as the counters below show.
  Tap(view->confirmButton);
  Tap(view->cancelButton);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(windows->IsOpen("ConfirmWindow"));
}

TEST_F(WindowsSystemTest, CancelWithoutAnOnCancelJustCloses) {
  int confirmed = 0;
  // The cancel callback is left out here. The button still has to close the window, and it must
  // not run the confirm callback instead.
  auto* view = windows->Present<ConfirmationWindowView>(
      "ConfirmWindow",
      std::make_unique<ConfirmationWindowViewModel>("Quit?", "", "Yes", "No", [&confirmed] { ++confirmed; }));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Tap(view->cancelButton));
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(windows->IsOpen("ConfirmWindow"));
}

TEST_F(WindowsSystemTest, OptionsListShowsACellPerOptionAndAChoiceClosesBeforeReporting) {
  std::vector<std::string> journal;
  auto* view = windows->Present<OptionsListWindowView>(
      "OptionsList",
      std::make_unique<OptionsListWindowViewModel>(
          "Spawn", std::vector<std::string>{"crawler", "brute", "spitter"}, [&](const std::string& option) {
            // Asks at the moment of the report whether the window is still open, which records the
            // order of closing and reporting in the entry itself.
            journal.push_back((windows->IsOpen("OptionsList") ? "open " : "closed ") + option);
          }));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->titleLabel.Get()->GetComponent<TextLabel>()->Text(), "Spawn");
  // Fatal on failure, since the tap below needs a second cell to exist.
  ASSERT_EQ(view->CellCount(), 3u);
  std::vector<std::string> texts;
  for (size_t i = 0; i < view->CellCount(); ++i) {
    texts.push_back(view->Cell(i).label.Get()->GetComponent<TextLabel>()->Text());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"crawler", "brute", "spitter"}));
  // Cells keep the order of the options, so index 1 is "brute".
  ASSERT_TRUE(Tap(view->Cell(1).button));
  EXPECT_EQ(journal, std::vector<std::string>{"closed brute"});
}

TEST_F(WindowsSystemTest, WindowsDestroyedWithoutDismissalAreNotReached) {
  TestWindowView* view = Present("Plain");
  ASSERT_NE(view, nullptr);
  // Destroys the scene object directly, so no dismissal is played and the system still has the
  // name on record; after the tick it has to treat that record as gone.
  engine.scene().Destroy(view->gameObject());
  Frame();
  EXPECT_EQ(windows->GetWindow<TestWindowView>("Plain"), nullptr);
  // Must pass over the destroyed window instead of reaching into its view.
  windows->HideAllWindows();
  EXPECT_NE(Present("Plain"), nullptr) << "the name is free again";
}

}  // namespace
}  // namespace burrow
