/*
 * Builds small widget trees in a fresh world, drives them by path as taps, typing and drags would,
 * and checks the widgets' state, callback counters and log warnings. The fixture rebuilds one
 * dialog for each of its tests; the scroll view test steps a world of its own, since a glide needs
 * frames to pass. Reading goes through the dump and the screen visit, which must agree on what is
 * visible and in which order. World and interface state outlives a test, so the fixture clears
 * both before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/TestWorld.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/ui/UI.h"
#include "tests/support/ObjectTree.h"

using namespace platform;

namespace {

// A small dialog:
//   Root (UIRoot, UIPanel)
//     Dialog (UIPanel depth 2)
//       Title (UILabel)         "[FFCC00]Game over[-]"
//       Bar (UISprite)          fill 0.25
//       ButtonOk (UIButton + UISprite)
//       ButtonNo (UIButton, disabled)
//       Hidden (inactive) > Secret (UILabel)
//       Sound (UIToggle on)
//       Name (UIInput) > Text (UILabel)
class UITreeTest : public ::testing::Test {
 protected:
  // The resets come first because a root left over from elsewhere would show up in the dump and
  // break its exact text.
  void SetUp() override {
    World::Reset();
    UI::Reset();
    root = GameObject::Create("Root");
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>();
    GameObject* dialog = Child(root, "Dialog");
    dialog->AddComponent<UIPanel>()->depth = 2;
    Child(dialog, "Title")->AddComponent<UILabel>()->SetText("[FFCC00]Game over[-]");
    Child(dialog, "Bar")->AddComponent<UISprite>()->SetFillAmount(0.25f);
    GameObject* ok = Child(dialog, "ButtonOk");
    okButton = ok->AddComponent<UIButton>();
    okButton->onClick.push_back([this] { ++okClicks; });
    ok->AddComponent<UISprite>()->spriteName = "btn_green";
    noButton = Child(dialog, "ButtonNo")->AddComponent<UIButton>();
    noButton->onClick.push_back([this] { ++noClicks; });
    // SetIsEnabled(false) leaves the button on screen, where the dump lists it as "disabled";
    // SetEnabled(false) takes the component out of the dump altogether.
    noButton->SetIsEnabled(false);
    hidden = Child(dialog, "Hidden");
    Child(hidden, "Secret")->AddComponent<UILabel>()->SetText("secret");
    // Secret itself stays active and is out of sight through its parent alone, so activating
    // Hidden is enough to show it.
    hidden->SetActive(false);
    sound = Child(dialog, "Sound")->AddComponent<UIToggle>();
    sound->SetValue(true);
    GameObject* name = Child(dialog, "Name");
    input = name->AddComponent<UIInput>();
    nameLabel = Child(name, "Text")->AddComponent<UILabel>();
  }
  void TearDown() override {
    World::Reset();
    UI::Reset();
  }

  static GameObject* Child(GameObject* parent, const char* name) { return testsupport::ChildOf(parent, name); }

  GameObject* root = nullptr;
  GameObject* hidden = nullptr;
  UIButton* okButton = nullptr;
  UIButton* noButton = nullptr;
  UIToggle* sound = nullptr;
  UIInput* input = nullptr;
  UILabel* nameLabel = nullptr;
  int okClicks = 0;
  int noClicks = 0;
};

TEST_F(UITreeTest, DumpListsActiveWidgetsInTreeOrder) {
  // Each tree level adds two spaces, and the components of one object get a line each at the same
  // level, as UIRoot and UIPanel do on Root. Label text appears without its colour markup, and
  // nothing below Hidden is listed.
  const std::string expected =
      "UIRoot Root\n"
      "UIPanel Root depth=0 alpha=1.00\n"
      "  UIPanel Root/Dialog depth=2 alpha=1.00\n"
      "    UILabel Root/Dialog/Title \"Game over\"\n"
      "    UISprite Root/Dialog/Bar sprite=\"\" fill=0.25\n"
      "    UIButton Root/Dialog/ButtonOk enabled\n"
      "    UISprite Root/Dialog/ButtonOk sprite=\"btn_green\" fill=1.00\n"
      "    UIButton Root/Dialog/ButtonNo disabled\n"
      "    UIToggle Root/Dialog/Sound on\n"
      "    UIInput Root/Dialog/Name \"\"\n"
      "      UILabel Root/Dialog/Name/Text \"\"\n";
  EXPECT_EQ(UI::Dump(), expected);

  hidden->SetActive(true);
  okButton->SetEnabled(false);
  // This looks for a piece of the dump, so the line may be indented deeper than the four spaces
  // given.
  EXPECT_NE(UI::Dump().find("    UILabel Root/Dialog/Hidden/Secret \"secret\"\n"), std::string::npos);
  EXPECT_EQ(UI::Dump().find("ButtonOk enabled"), std::string::npos) << "a disabled component is not shown";
}

// What reads the screen every frame gets the dump's widgets one by one, in its order, with
// whole paths: a root's name may hold a space, which a reader splitting the text at spaces loses.
TEST_F(UITreeTest, VisitScreenHandsOverTheDumpsWidgetsInOrderWithWholePaths) {
  GameObject* hud = GameObject::Create("UI Root");
  hud->AddComponent<UIRoot>();
  Child(Child(hud, "RespawnPanel"), "Button_Respawn")->AddComponent<UIButton>();
  std::vector<std::string> visited;
  UI::VisitScreen([&](const UIBehaviour& widget, const std::string& path, int level) {
    // Holds indent, kind and path; the dump's line may go on with the widget's state, hence the
    // prefix comparison below. The level counts objects, not widgets: RespawnPanel carries no
    // widget, yet its button is at level 2, four spaces in.
    visited.push_back(std::string(static_cast<size_t>(level) * 2, ' ') + widget.Kind() + " " + path);
  });
  std::vector<std::string> lines;
  const std::string dump = UI::Dump();
  // Cuts at line ends, not at spaces, which keeps the root's name "UI Root" in one piece. A line
  // counts only if it is closed by a line end, as the dump's last one is.
  for (size_t start = 0, end; (end = dump.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(dump.substr(start, end - start));
  // Stops the test on a length mismatch, since the loop below indexes both lists with one counter.
  ASSERT_EQ(visited.size(), lines.size()) << dump;
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i].starts_with(visited[i])) << lines[i];
  EXPECT_NE(std::find(visited.begin(), visited.end(), "    UIButton UI Root/RespawnPanel/Button_Respawn"), visited.end());
}

TEST_F(UITreeTest, ClickByPathAnswersAsATap) {
  LogCapture log;
  EXPECT_TRUE(UI::Click("Root/Dialog/ButtonOk"));
  EXPECT_EQ(okClicks, 1);

  struct Case {
    const char* path;
    const char* warning;
  };
  // Hidden gets a button so that its refusal comes from being inactive and not from having nothing
  // to click.
  hidden->AddComponent<UIButton>();
  const Case refused[] = {
      {"Root/Dialog/ButtonNo", "is disabled"},
      {"Root/Dialog/Hidden", "is inactive"},
      {"Root/Dialog/Missing", "nothing at"},
      {"Other/Dialog/ButtonOk", "nothing at"},
      {"", "nothing at"},
      {"Root/Dialog/Title", "answers a click"},
  };
  for (const auto& c : refused) {
    // Three cases in a row expect "nothing at"; without this the first one's warning would satisfy
    // the other two.
    log.Clear();
    EXPECT_FALSE(UI::Click(c.path)) << c.path;
    EXPECT_TRUE(log.Contains(c.warning)) << c.path;
  }
  EXPECT_EQ(noClicks, 0);

  // Object and component are switched off in turn, with the object back on in between, so each
  // refusal has a single cause. okClicks stays at the 1 from the first click.
  okButton->GetGameObject().SetActive(false);
  EXPECT_FALSE(UI::Click("Root/Dialog/ButtonOk"));
  okButton->GetGameObject().SetActive(true);
  okButton->SetEnabled(false);
  EXPECT_FALSE(UI::Click("Root/Dialog/ButtonOk"));
  EXPECT_EQ(okClicks, 1);
}

// A game component that answers the click notification itself, as a scripted button does.
class ClickCounter : public Component {
 public:
  int clicks = 0;

 protected:
  // The test clicks right after AddComponent with no frame in between, so Awake has to have run by
  // then; without the registration clicks would stay 0.
  void Awake() override { RegisterMessage("OnClick", [this] { ++clicks; }); }
};

TEST_F(UITreeTest, ClickReachesEveryReceiverAndKnowsTheCurrentButton) {
  auto* counter = okButton->GetGameObject().AddComponent<ClickCounter>();
  UIButton* seen = nullptr;
  // The current button is known while the handlers run and is null again once Click has returned,
  // so it has to be copied from inside a handler.
  okButton->onClick.push_back([&seen] { seen = UIButton::Current(); });
  EXPECT_TRUE(UI::Click("Root/Dialog/ButtonOk"));
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(seen, okButton);
  EXPECT_EQ(UIButton::Current(), nullptr);

  // A handler that destroys the button's object mid-click.
  okButton->onClick.insert(okButton->onClick.begin(), [this] { Object::DestroyImmediate(&okButton->GetGameObject()); });
  // The destroying handler stands at the front of the list with two others behind it, and Click
  // still has to return true. okButton and counter dangle from here on, so the next check goes by
  // path.
  EXPECT_TRUE(UI::Click("Root/Dialog/ButtonOk"));
  EXPECT_EQ(UI::Find("Root/Dialog/ButtonOk"), nullptr);
}

TEST_F(UITreeTest, FindPrefersTheActiveOneOfTwins) {
  GameObject* dialog = UI::Find("Root/Dialog");
  ASSERT_NE(dialog, nullptr);
  GameObject* twinA = Child(dialog, "Item");
  GameObject* twinB = Child(dialog, "Item");
  twinA->SetActive(false);
  // twinA comes first among the siblings but is inactive, so twinB wins. With both inactive the
  // answer is twinA, not null.
  EXPECT_EQ(UI::Find("Root/Dialog/Item"), twinB);
  twinB->SetActive(false);
  EXPECT_EQ(UI::Find("Root/Dialog/Item"), twinA);
}

TEST_F(UITreeTest, TypeAndToggleByPath) {
  int changes = 0, submits = 0;
  input->onChange.push_back([&changes] { ++changes; });
  input->onSubmit.push_back([&submits] { ++submits; });
  input->characterLimit = 5;
  // The text has 11 characters and the limit keeps 5: four Cyrillic letters and the space, 9 bytes
  // in UTF-8. A cut at 5 bytes would split the third letter.
  EXPECT_TRUE(UI::Type("Root/Dialog/Name", "Иван Петров", true));
  EXPECT_EQ(input->Value(), "Иван ") << "the limit counts characters, not bytes";
  // The setup never links the input to this label; sitting below the input's object is enough for
  // it to show the value.
  EXPECT_EQ(nameLabel->Text(), "Иван ");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(submits, 1);
  EXPECT_TRUE(UI::Type("Root/Dialog/Name", "Иван "));
  EXPECT_EQ(changes, 1) << "no change, no onChange";

  int toggled = 0;
  sound->onChange.push_back([&toggled] { ++toggled; });
  EXPECT_TRUE(UI::SetToggle("Root/Dialog/Sound", false));
  // The toggle starts on. The first call turns it off and fires onChange; the second finds it off
  // already, still returns true and fires nothing.
  EXPECT_TRUE(UI::SetToggle("Root/Dialog/Sound", false));
  EXPECT_EQ(toggled, 1);
  EXPECT_TRUE(UI::Click("Root/Dialog/Sound")) << "a click flips a toggle";
  EXPECT_TRUE(sound->Value());

  LogCapture log;
  EXPECT_FALSE(UI::Type("Root/Dialog/Title", "x"));
  EXPECT_TRUE(log.Contains("has no input"));
  // The click above turned the toggle on again, and the refused call must leave it on.
  sound->SetEnabled(false);
  EXPECT_FALSE(UI::SetToggle("Root/Dialog/Sound", false));
  EXPECT_TRUE(sound->Value());
}

TEST_F(UITreeTest, GridOrdersChildrenAndTheDumpFollows) {
  GameObject* list = Child(root, "List");
  auto* grid = list->AddComponent<UIGrid>();
  grid->cellHeight = 50;
  grid->arrangement = UIGrid::Arrangement::Vertical;
  // Made in the order b, c, a, which is sorted neither way, so the three cases expect three
  // different orders. z is inactive and takes no cell.
  for (const char* name : {"b", "c", "a"}) Child(list, name)->AddComponent<UILabel>()->SetText(name);
  Child(list, "z")->SetActive(false);

  struct Case {
    UISorting sorting;
    std::vector<std::string> order;
  };
  const Case cases[] = {{UISorting::None, {"b", "c", "a"}},
                        {UISorting::Ascending, {"a", "b", "c"}},
                        {UISorting::Descending, {"c", "b", "a"}}};
  for (const auto& c : cases) {
    grid->sorting = c.sorting;
    grid->Reposition();
    std::vector<std::string> names;
    for (Transform* t : grid->GetChildList()) names.push_back(t->Name());
    EXPECT_EQ(names, c.order);
    // Cells run downwards: in ascending order a is at 0, b at -50 and c at -100. For i = 0 the
    // product is -0.0, which compares equal to 0.
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(list->GetTransform().Find(names[i])->LocalPosition().y, -50.0f * static_cast<float>(i));
  }
  // The last case left the grid descending, so the dump has to list c, b, a although the children
  // were made as b, c, a.
  const std::string dump = UI::Dump();
  EXPECT_LT(dump.find("List/c"), dump.find("List/b"));
  EXPECT_LT(dump.find("List/b"), dump.find("List/a"));
}

TEST_F(UITreeTest, AGridsOrderFollowsEveryChangeOfItsChildren) {
  GameObject* list = Child(root, "List");
  auto* grid = list->AddComponent<UIGrid>();
  grid->sorting = UISorting::Ascending;
  for (const char* name : {"b", "c", "a"}) Child(list, name);
  auto order = [](const UIGrid& g) {
    std::string names;
    for (Transform* t : g.GetChildList()) names += t->Name();
    return names;
  };
  // Finds inactive children too, which the step that activates c again relies on. The result is
  // dereferenced at once, so the name must exist at that point in the sequence.
  auto child = [&](const char* name) { return &list->GetTransform().Find(name)->GetGameObject(); };
  struct Case {
    const char* change;
    std::function<void()> apply;
    const char* order;
  };
  // The changes pile up, and the sibling order beneath the sorting matters: b, c, a becomes b, c,
  // d by the rename, then b, c, d, a, then c, d, a. That is why dropping the sorting gives "cda".
  const Case cases[] = {
      {"as made", [] {}, "abc"},
      {"a child renamed", [&] { child("a")->SetName("d"); }, "bcd"},
      {"a child added", [&] { Child(list, "a"); }, "abcd"},
      {"a child destroyed", [&] { Object::DestroyImmediate(child("b")); }, "acd"},
      {"a child deactivated", [&] { child("c")->SetActive(false); }, "ad"},
      {"inactive children taking part", [&] { grid->hideInactive = false; }, "acd"},
      {"activated again", [&] { child("c")->SetActive(true); grid->hideInactive = true; }, "acd"},
      {"sorted the other way", [&] { grid->sorting = UISorting::Descending; }, "dca"},
      {"in sibling order", [&] { grid->sorting = UISorting::None; }, "cda"},
      {"a sibling moved", [&] { child("a")->GetTransform().SetSiblingIndex(0); }, "acd"},
      {"a child moved to another parent", [&] { child("c")->GetTransform().SetParent(&root->GetTransform(), false); }, "ad"},
  };
  for (const Case& c : cases) {
    c.apply();
    grid->Reposition();
    EXPECT_EQ(order(*grid), c.order) << c.change;
  }
  // A copy lays out its own children, not the original's.
  GameObject* copy = Object::Instantiate(*list, &root->GetTransform());
  // The copy starts with a and d and is asked for its order without a Reposition. A child list
  // carried over from the original would lack e and would fail the parent check below.
  Child(copy, "e");
  EXPECT_EQ(order(*copy->GetComponent<UIGrid>()), "ade");
  EXPECT_EQ(copy->GetComponent<UIGrid>()->GetChildList().front()->Parent(), &copy->GetTransform());
}

TEST_F(UITreeTest, PanelAlphaFadesWidgetsAndValuesAreClamped) {
  auto* label = UI::Find("Root/Dialog/Title")->GetComponent<UILabel>();
  UI::Find("Root/Dialog")->GetComponent<UIPanel>()->SetAlpha(0.5f);
  label->SetAlpha(0.5f);
  // The panel's 0.5 times the label's 0.5; the root's own panel stays at 1 and changes nothing.
  EXPECT_FLOAT_EQ(label->FinalAlpha(), 0.25f);
  label->SetAlpha(3.0f);
  EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
  auto* bar = UI::Find("Root/Dialog/Bar")->GetComponent<UISprite>();
  bar->SetFillAmount(-1.0f);
  EXPECT_EQ(bar->FillAmount(), 0.0f);
  // NaN fails every ordering comparison, so a clamp built on plain comparisons can let it through;
  // here it has to end as 0.
  bar->SetFillAmount(NAN);
  EXPECT_EQ(bar->FillAmount(), 0.0f);
  label->color = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  const auto runs = label->Runs();
  // The colour tag spans the whole text, so there is one run. FFCC00 has red 1.0 and green 204/255
  // = 0.8; times the label's 0.5 that gives 0.5 and 0.4.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0].color.r, 0.5f, 1e-6f) << "markup colour tinted by the label's";
  EXPECT_NEAR(runs[0].color.g, 0.4f, 1e-6f);
}

TEST_F(UITreeTest, LocalizedLabelFollowsTheLanguage) {
  Localization::RegisterBuiltIn("KEY,English,Russian\n0007,Loading,Загрузка\n");
  GameObject* status = Child(root, "Status");
  status->AddComponent<UILabel>();
  auto* localize = status->AddComponent<UILocalize>();
  localize->key = "0007";
  // The key is set after the component was added, so the first text is asked for explicitly. The
  // language change below reaches the label without such a call.
  localize->Localize();
  EXPECT_EQ(status->GetComponent<UILabel>()->Text(), "Loading");
  Localization::SetLanguage("Russian");
  EXPECT_EQ(status->GetComponent<UILabel>()->Text(), "Загрузка");
  status->SetActive(false);
  Localization::SetLanguage("English");
  EXPECT_EQ(status->GetComponent<UILabel>()->Text(), "Загрузка") << "inactive: not listening";
  status->SetActive(true);
  // Activation fetches the text in the current language, which makes up for the change missed
  // while inactive.
  EXPECT_EQ(status->GetComponent<UILabel>()->Text(), "Loading");
  Object::DestroyImmediate(status);
  Localization::SetLanguage("Russian");  // a destroyed label must not be called
}

// A press on a scroll view is a drag: down starts it, drags move the content only while it is
// held, up ends it. A free view rests at once; a paged one glides onto its nearest child
// first; a view hidden mid-glide rests where it is.
TEST(UIScrollViewDragTest, APressDragsAndAPagedViewGlidesOntoItsNearestChild) {
  TestWorld world;
  GameObject* rootObject = GameObject::Create("Root");
  rootObject->AddComponent<UIRoot>();
  GameObject* viewObject = GameObject::Create("View");
  viewObject->GetTransform().SetParent(&rootObject->GetTransform(), false);
  auto* view = viewObject->AddComponent<UIScrollView>();
  view->movement = UIScrollView::Movement::Horizontal;
  // With pages 300 apart, the view rests on a page at an offset of 0, -300 or -600.
  for (float x : {0.0f, 300.0f, 600.0f}) {
    GameObject* page = GameObject::Create("Page");
    page->GetTransform().SetParent(&viewObject->GetTransform(), false);
    page->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
  }
  // The three callbacks append to one list, so their order is checked as well as their number.
  std::vector<std::string> events;
  view->onDragStarted.push_back([&] { events.push_back("started"); });
  view->onDragFinished.push_back([&] { events.push_back("finished"); });
  view->onStoppedMoving.push_back([&] { events.push_back("stopped"); });
  world.Step();

  // True means that the drag reached a view, not that the content moved: with no press before it
  // the offset stays at zero.
  EXPECT_TRUE(UI::Drag("Root/View", {-50.0f, 0.0f}));
  EXPECT_EQ(view->ContentOffset(), glm::vec2(0.0f)) << "no finger down";
  ASSERT_TRUE(UI::Press("Root/View", true));
  EXPECT_TRUE(view->IsDragging());
  // The view is horizontal, so the 40 of vertical movement is dropped and the offset ends at -200,
  // 0.
  UI::Drag("Root/View", {-200.0f, 40.0f});
  UI::Press("Root/View", false);
  EXPECT_EQ(view->ContentOffset(), glm::vec2(-200.0f, 0.0f));
  // With no child to centre on, "stopped" comes with the release itself; no frame has been stepped
  // since the press.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "stopped"}));
  EXPECT_FALSE(view->IsMoving());

  view->centerOnChild = true;
  events.clear();
  // A press and release without a drag is enough to start the centring. At offset -200 the first
  // page is 200 away, the second 100 and the third 400, so the target is -300.
  UI::Press("Root/View", true);
  UI::Press("Root/View", false);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
  world.Step();
  EXPECT_TRUE(view->IsMoving());
  EXPECT_GT(view->ContentOffset().x, -300.0f);
  EXPECT_LT(view->ContentOffset().x, -200.0f) << "glides, not jumps";
  world.Step(120);
  EXPECT_EQ(view->ContentOffset(), glm::vec2(-300.0f, 0.0f)) << "the second child is nearest";
  EXPECT_EQ(events.back(), "stopped");
  // Three events in all: "stopped" was fired once on arrival and not again in the frames after it.
  EXPECT_EQ(events.size(), 3u);

  UI::Press("Root/View", true);
  // Takes the offset from -300 to -550, which is 50 short of the third page. The single step below
  // leaves the glide under way when the view is hidden.
  UI::Drag("Root/View", {-250.0f, 0.0f});
  UI::Press("Root/View", false);
  world.Step();
  events.clear();
  viewObject->SetActive(false);
  // The event comes from the deactivation itself, before another frame is stepped.
  EXPECT_EQ(events, std::vector<std::string>{"stopped"});
  const glm::vec2 rest = view->ContentOffset();
  viewObject->SetActive(true);
  // If showing the view again resumed the glide towards -600, these 60 frames would carry it off
  // the offset noted above.
  world.Step(60);
  EXPECT_EQ(view->ContentOffset(), rest);
}

}  // namespace
