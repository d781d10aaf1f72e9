// The layout pass: anchors to the parent's and the screen's edges, grids and tables that
// place their children by size, labels measured from the font (sized to their text, wrapped,
// clamped or shrunk), scroll views that clip, and a new layout when the screen changes size.
#include <functional>

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/object/World.h"
#include "platform/ui/UI.h"
#include "tests/support/ObjectTree.h"

using namespace platform;

namespace {

// Anchors the widget's object to a side, the widget's pivot on that same side.
void WidgetAnchor(UIWidget& widget, UIPivot side, glm::vec2 offset,
                  UIAnchor::Container container = UIAnchor::Container::Parent) {
  auto* anchor = widget.GetGameObject().AddComponent<UIAnchor>();
  anchor->side = side;
  anchor->pixelOffset = offset;
  anchor->container = container;
  // The anchor puts the widget's pivot on the container's edge. With the pivot on the same side,
  // the widget's own edge lands there; with a centred pivot half of the widget would stick out.
  widget.pivot = side;
}

// The world, the UI and the screen are shared static state, so they are put back on both sides of
// each test. The screen must be back at its defaults before a test lays out, since the expected
// positions are worked out from 1280 x 720.
class UILayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    UI::Reset();
    Application::Screen() = ScreenInfo{};
    rootObject = GameObject::Create("Root");
    root = rootObject->AddComponent<UIRoot>();
  }
  void TearDown() override {
    World::Reset();
    UI::Reset();
    Application::Screen() = ScreenInfo{};
  }

  static GameObject* Child(GameObject* parent, const char* name) { return testsupport::ChildOf(parent, name); }
  // Leaves the overflow at its default, which sizes the label to its text. The size of such a
  // label means nothing until a layout pass has measured it.
  UILabel* Label(GameObject* parent, const char* name, const char* text, int fontSize = 20) {
    auto* label = Child(parent, name)->AddComponent<UILabel>();
    label->SetText(text);
    label->fontSize = fontSize;
    return label;
  }
  // Runs the pass directly, without a frame. Tests call it after each change and before they read
  // a rectangle.
  void LayOut() { UILayoutPass::Run(*root); }

  // Plain pointers to objects of the world; the fixture does not delete them, and they are not to
  // be used after the world's reset.
  GameObject* rootObject = nullptr;
  UIRoot* root = nullptr;
};

TEST_F(UILayoutTest, AnchorsPlaceWidgetsAtTheEdgesTheySay) {
  // A 400 x 200 panel right of the screen's centre; labels anchored to its edges.
  GameObject* panelObject = Child(rootObject, "Panel");
  auto* panel = panelObject->AddComponent<UISprite>();
  panel->SetSize(400, 200);
  panelObject->GetTransform().SetLocalPosition({100, 50, 0});
  const struct {
    UIPivot side;
    glm::vec2 offset;
    // Given as fractions of a rectangle: 0, 0 is its bottom left corner and 1, 1 its top right.
    glm::vec2 edge;  // the point of the label's rectangle that must meet the panel's
  } cases[] = {
      {UIPivot::Right, {0, 0}, {1.0f, 0.5f}},      {UIPivot::Left, {0, 0}, {0.0f, 0.5f}},
      {UIPivot::TopRight, {-10, -5}, {1.0f, 1.0f}}, {UIPivot::Bottom, {0, 8}, {0.5f, 0.0f}},
      {UIPivot::Center, {0, 0}, {0.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    UILabel* label = Label(panelObject, "Label", "Score 1200");
    WidgetAnchor(*label, c.side, c.offset);
    LayOut();
    const UIRect rect = UILayoutPass::RectInRoot(*label);
    const UIRect box = UILayoutPass::RectInRoot(*panel);
    // The panel is centred on 100, 50, so its top right corner is at 300, 150; with the offset of
    // -10, -5 the label's corner has to be at 290, 145.
    const glm::vec2 want = box.At(c.edge) + c.offset;
    EXPECT_NEAR(rect.At(c.edge).x, want.x, 0.01f) << static_cast<int>(c.side);
    EXPECT_NEAR(rect.At(c.edge).y, want.y, 0.01f) << static_cast<int>(c.side);
    EXPECT_GT(rect.width, 50.0f) << "sized to its text";
    // Removed at once, so that the next case has the panel to itself.
    Object::DestroyImmediate(&label->GetGameObject());
  }
  // Right-anchored: it ends exactly at the panel's right edge, 100 + 200.
  UILabel* right = Label(panelObject, "Right", "Ends at the edge");
  WidgetAnchor(*right, UIPivot::Right, {0, 0});
  LayOut();
  EXPECT_NEAR(UILayoutPass::RectInRoot(*right).Right(), 300.0f, 0.01f);
}

TEST_F(UILayoutTest, ScreenAnchorsFollowAChangeOfScreenSize) {
  GameObject* corner = Child(rootObject, "Corner");
  auto* sprite = corner->AddComponent<UISprite>();
  sprite->SetSize(50, 20);
  WidgetAnchor(*sprite, UIPivot::TopRight, {-10, -10}, UIAnchor::Container::Screen);
  GameObject* stretched = Child(rootObject, "Bar");
  auto* bar = stretched->AddComponent<UISprite>();
  auto* stretch = stretched->AddComponent<UIAnchor>();
  stretch->side = UIPivot::Bottom;
  stretch->container = UIAnchor::Container::Screen;
  stretch->stretchWidth = true;
  stretch->stretchMargin = {20, 0};
  bar->pivot = UIPivot::Bottom;

  LayOut();  // 1280 x 720: the root is 720 high, 1280 wide
  // The root's origin is the centre of the screen, so its right edge is at 640 and its top at 360;
  // the offset takes 10 from each.
  EXPECT_NEAR(UILayoutPass::RectInRoot(*sprite).Right(), 630.0f, 0.01f);
  EXPECT_NEAR(UILayoutPass::RectInRoot(*sprite).Top(), 350.0f, 0.01f);
  // The margin of 20 is taken off at both ends: 1280 - 40.
  EXPECT_EQ(bar->width, 1240);

  Application::Screen().width = 960;  // 4:3, still laid out 720 high
  // This time the pass comes from the root's own late update instead of a direct call. The starts
  // run first, as they would for components made since the last frame, and nothing tells the root
  // that the screen has changed.
  World::RunStarts();
  World::RunLateUpdates();  // the root lays out after the frame
  // Half of 960 is 480, less the offset of 10. The bar becomes 960 - 40 wide, and its bottom stays
  // at -360 because the height is still 720.
  EXPECT_NEAR(UILayoutPass::RectInRoot(*sprite).Right(), 470.0f, 0.01f);
  EXPECT_EQ(bar->width, 920);
  EXPECT_NEAR(UILayoutPass::RectInRoot(*bar).y, -360.0f, 0.01f);
}

TEST_F(UILayoutTest, GridsAndTablesPlaceTheirChildrenBySize) {
  GameObject* gridObject = Child(rootObject, "Grid");
  auto* grid = gridObject->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  // The sprites are smaller than the cells on purpose: the children must step by the cell's 100,
  // not by their own 90.
  for (int i = 0; i < 4; ++i) Child(gridObject, "Cell")->AddComponent<UISprite>()->SetSize(90, 40);
  LayOut();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gridObject->GetTransform().GetChild(i)->LocalPosition().x, 100.0f * i);
  // The fourth cell is still in the first row, as no limit on the row's length is set.
  EXPECT_EQ(gridObject->GetTransform().GetChild(3)->LocalPosition().y, 0.0f);

  // Three labels of different heights, each as its text is: stacked down without overlap.
  GameObject* tableObject = Child(rootObject, "Table");
  tableObject->AddComponent<UITable>()->columns = 1;
  UILabel* labels[] = {Label(tableObject, "Small", "small", 12), Label(tableObject, "Large", "LARGE", 40),
                       Label(tableObject, "Two", "two\nlines", 20)};
  LayOut();
  for (int i = 0; i < 3; ++i) {
    const UIRect a = UILayoutPass::RectInRoot(*labels[i]);
    EXPECT_GT(a.height, 10.0f);
    // Compares each pair once. The y axis points up and y is the bottom of a rectangle, so a later
    // label has to have its top at or under the bottom of each earlier one; the 0.01 allows for
    // rounding.
    for (int j = i + 1; j < 3; ++j) {
      const UIRect b = UILayoutPass::RectInRoot(*labels[j]);
      EXPECT_FALSE(a.Overlaps(b)) << i << " and " << j;
      EXPECT_LT(b.Top(), a.y + 0.01f) << j << " below " << i;
    }
  }
  // The fonts are 40 and 12, a ratio of about 3.3, so twice the height leaves room for rounding to
  // whole pixels.
  EXPECT_GT(labels[1]->height, labels[0]->height * 2);
  EXPECT_GT(labels[2]->height, labels[0]->height);
}

TEST_F(UILayoutTest, LabelsWrapClampOrShrinkAsTheirOverflowSays) {
  const char* text = "The storm closes in on the whole map soon";
  UILabel* free = Label(rootObject, "Free", text);
  LayOut();
  const int natural = free->width;
  // The labels below are held to a width of 150, so the text has to be clearly wider than that in
  // one line, or they would have nothing to wrap, clamp or shrink.
  ASSERT_GT(natural, 200);
  EXPECT_EQ(free->Lines().size(), 1u);

  UILabel* wrapped = Label(rootObject, "Wrapped", text);
  wrapped->overflow = UILabel::Overflow::ResizeHeight;
  // The width is what the label must keep; the height of 10 is a throwaway value that the pass
  // replaces.
  wrapped->SetSize(150, 10);
  LayOut();
  EXPECT_EQ(wrapped->width, 150);
  EXPECT_GE(wrapped->Lines().size(), 3u);
  EXPECT_GT(wrapped->height, free->height * 2);
  for (const TextLine& line : wrapped->Lines()) EXPECT_LE(line.width, 150.0f) << "every line fits the width";
  EXPECT_LE(wrapped->TextRect().width, 150.0f);

  UILabel* clamped = Label(rootObject, "Clamped", text);
  clamped->overflow = UILabel::Overflow::ClampContent;
  // The extra 1 keeps room for two lines when the cast drops the fraction: with a line height of
  // 23.8 two lines need 47.6, and 48.6 is cut to 48, where 47.6 alone would be cut to 47 and hold
  // one line.
  clamped->SetSize(150, static_cast<int>(TextMetrics::LineHeight(20) * 2 + 1));
  LayOut();
  EXPECT_EQ(clamped->Lines().size(), 2u) << "only what fits the height";
  EXPECT_EQ(clamped->DrawnFontSize(), 20.0f);

  UILabel* shrunk = Label(rootObject, "Shrunk", text);
  shrunk->overflow = UILabel::Overflow::ShrinkContent;
  // With a single line allowed the text cannot wrap, so a smaller font is the one way left to fit
  // the width.
  shrunk->maxLineCount = 1;
  shrunk->SetSize(150, 30);
  LayOut();
  EXPECT_LT(shrunk->DrawnFontSize(), 20.0f);
  EXPECT_EQ(shrunk->Lines().size(), 1u);
  EXPECT_LE(shrunk->TextRect().width, 150.0f + 0.01f);
  EXPECT_EQ(shrunk->width, 150) << "a shrinking label keeps its size";

  // One word wider than the width is cut inside the word.
  UILabel* word = Label(rootObject, "Word", "Supercalifragilistic");
  word->overflow = UILabel::Overflow::ResizeHeight;
  word->SetSize(60, 10);
  LayOut();
  EXPECT_GE(word->Lines().size(), 2u);
  // The runs of the lines are put together again in order. The word has no spaces, so the result
  // must equal it exactly, with no character dropped or doubled at a cut.
  std::string joined;
  for (const TextLine& line : word->Lines()) {
    EXPECT_LE(line.width, 60.0f);
    for (const MarkupRun& run : line.runs) joined += run.text;
  }
  EXPECT_EQ(joined, "Supercalifragilistic") << "nothing lost at the cuts";

  // Markup colours survive the cut; the plain text is what is measured.
  UILabel* marked = Label(rootObject, "Marked", "[FF0000]red words[-] and white ones");
  marked->overflow = UILabel::Overflow::ResizeHeight;
  marked->SetSize(110, 10);
  LayOut();
  ASSERT_GE(marked->Lines().size(), 2u);
  EXPECT_EQ(marked->Lines().front().runs.front().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(UILayoutTest, ALabelIsMeasuredAgainAfterEachChangeItDependsOn) {
  // One label changed step by step; after each pass it must read as a label made with its
  // settings afresh does.
  UILabel* label = Label(rootObject, "Kept", "Kills 3");
  // Builds a second label from the current settings of the first, lays out both and compares what
  // was measured. A label that held on to an old measurement would differ from the new one. A case
  // that changes a further setting the measuring depends on needs that setting copied here as
  // well.
  auto expectAsMadeAfresh = [&](const char* after) {
    UILabel* fresh = Label(rootObject, "Fresh", "");
    fresh->SetText(label->Text());
    fresh->fontSize = label->fontSize;
    fresh->spacingY = label->spacingY;
    fresh->supportEncoding = label->supportEncoding;
    fresh->overflow = label->overflow;
    // A label that wraps, clamps or shrinks takes its size as input, so the new one has to start
    // from the same size.
    fresh->SetSize(label->width, label->height);
    LayOut();
    EXPECT_EQ(label->width, fresh->width) << after;
    EXPECT_EQ(label->height, fresh->height) << after;
    EXPECT_EQ(label->Lines().size(), fresh->Lines().size()) << after;
    EXPECT_EQ(label->DrawnFontSize(), fresh->DrawnFontSize()) << after;
    EXPECT_EQ(label->LineHeight(), fresh->LineHeight()) << after;
    // Removed at once, so that the copies do not pile up under the root from case to case.
    Object::DestroyImmediate(&fresh->GetGameObject());
  };
  // The steps build on each other and their order matters: the font of 32, the line spacing of 6
  // and the markup switched off stay in force for the cases after them.
  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"a longer text", [&] { label->SetText("Kills 3 of the 12 players"); }},
      {"the same text again", [&] { label->SetText("Kills 3 of the 12 players"); }},
      {"the first text back", [&] { label->SetText("Kills 3"); }},
      {"a larger font", [&] { label->fontSize = 32; }},
      {"two lines", [&] { label->SetText("Kills 3\nDeaths 1"); }},
      {"more space between lines", [&] { label->spacingY = 6; }},
      {"markup", [&] { label->SetText("[FF0000]Kills[-] 3"); }},
      {"markup shown as written", [&] { label->supportEncoding = false; }},
      {"wrapped to a width", [&] {
         label->overflow = UILabel::Overflow::ResizeHeight;
         label->SetSize(60, 10);
       }},
      {"a narrower width", [&] { label->SetSize(30, label->height); }},
      {"clamped to a height", [&] {
         label->overflow = UILabel::Overflow::ClampContent;
         label->SetSize(200, 30);
       }},
      {"shrunk to fit", [&] { label->overflow = UILabel::Overflow::ShrinkContent; }},
  };
  // Measures the label once before the first change, so that each change has an older result to
  // replace.
  LayOut();
  for (const auto& c : cases) {
    c.apply();
    LayOut();
    expectAsMadeAfresh(c.change);
  }
}

TEST_F(UILayoutTest, ADisabledAnchorLabelOrGridIsLeftAsItIsUntilEnabledAgain) {
  GameObject* panel = Child(rootObject, "Panel");
  panel->AddComponent<UISprite>()->SetSize(200, 100);
  UILabel* anchored = Label(panel, "Anchored", "Kills 3");
  WidgetAnchor(*anchored, UIPivot::Right, {0, 0});
  UILabel* measured = Label(panel, "Measured", "Kills 3");
  GameObject* gridObject = Child(panel, "Grid");
  auto* grid = gridObject->AddComponent<UIGrid>();
  grid->cellWidth = 50;
  // The grid's children are bare objects without widgets; a grid moves their transforms, so the
  // second one goes to 50, one cell width along.
  Child(gridObject, "A");
  GameObject* second = Child(gridObject, "B");
  LayOut();
  // What the pass gives while the parts are enabled is the yardstick for the cases below.
  const glm::vec3 anchoredAt = anchored->GetTransform().LocalPosition();
  const int measuredWidth = measured->width;
  ASSERT_EQ(second->GetTransform().LocalPosition().x, 50.0f);

  // Each case pairs a change that a working part would answer in the next pass with a test of
  // whether it did. Text that grows, for example, widens a label that is still measured.
  const struct {
    const char* part;
    Component* component;
    std::function<void()> disturb;
    std::function<bool()> laidOut;
  } cases[] = {
      {"an anchor", anchored->GetGameObject().GetComponent<UIAnchor>(),
       [&] { anchored->GetTransform().SetLocalPosition({0, 0, 0}); },
       [&] { return anchored->GetTransform().LocalPosition() == anchoredAt; }},
      {"a label", measured, [&] { measured->SetText("Kills 3 of the 12 players"); },
       [&] { return measured->width > measuredWidth; }},
      {"a grid", grid, [&] { second->GetTransform().SetLocalPosition({0, 0, 0}); },
       [&] { return second->GetTransform().LocalPosition().x == 50.0f; }},
  };
  for (const auto& c : cases) {
    // The part is disabled before the change, so the pass is the first chance to react and must
    // not take it. Enabling it again has to be enough to catch up, as the change is not repeated.
    c.component->SetEnabled(false);
    c.disturb();
    LayOut();
    EXPECT_FALSE(c.laidOut()) << c.part << " disabled";
    c.component->SetEnabled(true);
    LayOut();
    EXPECT_TRUE(c.laidOut()) << c.part << " enabled again";
  }
}

TEST_F(UILayoutTest, AScrollViewClipsWhatItsContentMovesOutOfView) {
  GameObject* viewObject = Child(rootObject, "View");
  auto* view = viewObject->AddComponent<UIScrollView>();
  auto* panel = viewObject->AddComponent<UIPanel>();
  panel->clipping = UIPanel::Clipping::Clip;
  // Left, bottom, width and height: the region reaches from -100 to 100 across and from -50 to 50
  // up. The list below starts at its top left corner and grows downwards.
  panel->clipRegion = {-100, -50, 200, 100};
  GameObject* list = Child(viewObject, "List");
  list->AddComponent<UITable>()->columns = 1;
  list->GetTransform().SetLocalPosition({-100, 50, 0});
  std::vector<UILabel*> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(Label(list, "Row", "row", 20));
  LayOut();
  EXPECT_TRUE(UILayoutPass::IsVisible(*rows.front()));
  EXPECT_FALSE(UILayoutPass::IsVisible(*rows.back())) << "below the clip region";
  // A row that is out of view still has a clip rectangle.
  ASSERT_TRUE(UILayoutPass::ClipInRoot(*rows.back()).has_value());

  // The 30 sideways is dropped and the 400 upwards is taken whole, far more than the region's
  // height of 100.
  view->MoveRelative({30, 400});  // vertical only
  EXPECT_EQ(view->ContentOffset(), glm::vec2(0, 400));
  EXPECT_FALSE(UILayoutPass::IsVisible(*rows.front())) << "scrolled up out of view";
  // Undoes the 400 and leaves an offset of seven row heights less 20. With rows 24 high and no
  // gaps the offset is 148: the last row's top, at 50 - 168 = -118, moves up to 30, well inside
  // the region.
  view->MoveRelative({0, -400 + rows.back()->height * 7.0f - 20.0f});
  EXPECT_TRUE(UILayoutPass::IsVisible(*rows.back()));
}

TEST_F(UILayoutTest, EachPassFollowsWhatChangedInTheTreeSinceTheLast) {
  // Makes a sprite of a given size directly under the root; the order of the calls is the order of
  // the children, which the inactive branch further down relies on.
  auto panel = [&](const char* name, int width, int height, glm::vec3 at) {
    GameObject* object = Child(rootObject, name);
    auto* sprite = object->AddComponent<UISprite>();
    sprite->SetSize(width, height);
    object->GetTransform().SetLocalPosition(at);
    return sprite;
  };
  UISprite* left = panel("Left", 400, 200, {-300, 0, 0});
  UISprite* right = panel("Right", 200, 100, {300, 0, 0});
  // The middle of the right edge, the point that a right-anchored widget shares with its parent.
  auto rightEdgeOf = [](const UIWidget& widget) { return UILayoutPass::RectInRoot(widget).At({1.0f, 0.5f}); };
  auto expectAtRightEdge = [&](const UIWidget& widget, const UIWidget& parent, const char* when) {
    EXPECT_NEAR(rightEdgeOf(widget).x, rightEdgeOf(parent).x, 0.01f) << when;
    EXPECT_NEAR(rightEdgeOf(widget).y, rightEdgeOf(parent).y, 0.01f) << when;
  };
  UILabel* label = Label(&left->GetGameObject(), "Label", "Score 1200");
  WidgetAnchor(*label, UIPivot::Right, {0, 0});
  LayOut();
  expectAtRightEdge(*label, *left, "first pass");

  // The panels differ in width, so a position kept from the old parent shows: the edge is 200 from
  // the centre of the left panel but 100 from that of the right one.
  label->GetTransform().SetParent(&right->GetTransform(), false);
  LayOut();
  expectAtRightEdge(*label, *right, "moved to another parent");

  // An anchor added after the first pass, on an object made before it.
  GameObject* badge = Child(&left->GetGameObject(), "Badge");
  // Lets a pass go over the badge while it has no widget and no anchor, so that both arrive on an
  // object the layout has already met.
  LayOut();
  auto* badgeSprite = badge->AddComponent<UISprite>();
  badgeSprite->SetSize(20, 20);
  WidgetAnchor(*badgeSprite, UIPivot::Right, {0, 0});
  LayOut();
  expectAtRightEdge(*badgeSprite, *left, "anchor added later");

  // Inactive objects are left where they are until they are active again.
  right->GetGameObject().SetActive(false);
  // Pulls the label off the edge, so that it is plain whether a pass has placed it again.
  label->GetTransform().SetLocalPosition({0, 0, 0});
  LayOut();
  EXPECT_EQ(label->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "its parent is inactive";
  right->GetGameObject().SetActive(true);
  LayOut();
  expectAtRightEdge(*label, *right, "active again");
  // An inactive branch is passed over whole, and the pass goes on after it.
  GameObject* deeper = Child(badge, "Deeper");
  auto* deeperSprite = deeper->AddComponent<UISprite>();
  deeperSprite->SetSize(10, 10);
  WidgetAnchor(*deeperSprite, UIPivot::Right, {0, 0});
  // The left panel comes before the right one under the root. Skipping its branch must leave out
  // the badge and what is below it, yet still reach the label under the right panel.
  left->GetGameObject().SetActive(false);
  label->GetTransform().SetLocalPosition({0, 0, 0});
  deeper->GetTransform().SetLocalPosition({0, 0, 0});
  LayOut();
  EXPECT_EQ(deeper->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "below an inactive branch";
  expectAtRightEdge(*label, *right, "after an inactive branch");
  left->GetGameObject().SetActive(true);
  LayOut();
  expectAtRightEdge(*deeperSprite, *badgeSprite, "the branch active again");

  // A destroyed anchored object is gone from the next pass; the rest is still laid out.
  Object::DestroyImmediate(&label->GetGameObject());
  // The badge has to be placed anew here; otherwise its old position would pass the check even if
  // the pass stopped at the destroyed label.
  badge->GetTransform().SetLocalPosition({0, 0, 0});
  LayOut();
  expectAtRightEdge(*badgeSprite, *left, "after a destroy");
}

TEST_F(UILayoutTest, ARootsPlanIsTakenAgainOnlyWhenItsOwnTreeChanges) {
  GameObject* panel = Child(rootObject, "Panel");
  auto* sprite = panel->AddComponent<UISprite>();
  sprite->SetSize(200, 100);
  UILabel* label = Label(panel, "Label", "Kills 3");
  WidgetAnchor(*label, UIPivot::Right, {0, 0});
  GameObject* elsewhere = GameObject::Create("Bullets");
  struct Case {
    const char* change;
    std::function<void()> apply;
    // Whether the next pass must take a new plan. Changes to the objects or components under the
    // root call for one; text, size and active state do not, nor does anything in a separate tree.
    bool takenAgain;
  };
  // The cases share one tree and run in order: the icon is added before it is destroyed, the panel
  // is active again before the later cases, and the outside object is moved in after it was
  // changed from outside.
  const Case cases[] = {
      {"a component added in another tree", [&] { elsewhere->AddComponent<UISprite>(); }, false},
      {"an object made and destroyed elsewhere", [&] { Object::DestroyImmediate(GameObject::Create("Shot")); }, false},
      {"a text changed", [&] { label->SetText("Kills 4"); }, false},
      {"an object deactivated", [&] { panel->SetActive(false); }, false},
      {"an object activated", [&] { panel->SetActive(true); }, false},
      {"a widget resized", [&] { sprite->SetSize(300, 100); }, false},
      {"a component added below", [&] { Child(panel, "Icon")->AddComponent<UISprite>(); }, true},
      {"an object destroyed below", [&] { Object::DestroyImmediate(&panel->GetTransform().Find("Icon")->GetGameObject()); }, true},
      {"an object moved in from elsewhere", [&] { elsewhere->GetTransform().SetParent(&panel->GetTransform(), false); }, true},
      {"the root moved under another tree", [&] { rootObject->GetTransform().SetParent(&GameObject::Create("Canvas")->GetTransform(), false); }, true},
  };
  // The first pass takes a plan in any case, so it is done before the counting starts.
  LayOut();
  for (const Case& c : cases) {
    c.apply();
    // Read after the change and right before the pass, so that the comparison covers the pass
    // alone.
    const uint64_t before = UILayoutPass::PlansTaken();
    LayOut();
    EXPECT_EQ(UILayoutPass::PlansTaken() != before, c.takenAgain) << c.change;
    // Whatever the plan, the pass lays out what is there now.
    if (!panel->ActiveInHierarchy()) continue;
    // Moved off the edge so that the following pass has to bring it back. The panel's edge is at
    // 100 at first and at 150 once it is resized to 300, so a remembered position would not do.
    // With the panel inactive the label would stay at zero, which is why that case is skipped
    // above.
    label->GetTransform().SetLocalPosition({0, 0, 0});
    LayOut();
    EXPECT_NEAR(UILayoutPass::RectInRoot(*label).Right(), UILayoutPass::RectInRoot(*sprite).Right(), 0.01f) << c.change;
  }
}

}  // namespace
