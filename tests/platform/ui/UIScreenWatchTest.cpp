// A watch of the screen hands over what the visible-tree walk with the same filter hands over,
// frame after frame, through every change that can show, hide, add, move or rename a widget.
#include "platform/ui/UIScreenWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/World.h"
#include "platform/ui/UI.h"
#include "tests/support/ObjectTree.h"

namespace platform {
namespace {

// The leading slash makes the last name match whole: "HUD/ButtonClose" passes, while
// "HUD/XButtonClose" and a root that is itself named "ButtonClose" do not.
bool ClosesSomething(std::string_view path) { return path.ends_with("/ButtonClose"); }

// Flattens one pass over the screen into text such as "2 UIButton HUD/PanelA/ButtonClose". Two
// passes then compare by plain vector equality, which also catches a wrong order or a wrong level.
std::vector<std::string> Lines(const std::function<void(const UIDump::Visitor&)>& visitScreen) {
  std::vector<std::string> lines;
  visitScreen([&](const UIBehaviour& widget, const std::string& path, int level) {
    lines.push_back(std::to_string(level) + " " + widget.Kind() + " " + path);
  });
  return lines;
}

// Two roots:
//   HUD (UIRoot)
//     PanelA > ButtonClose (UIButton + UISprite), Title (UILabel)
//     PanelB (inactive) > ButtonClose (UIButton)
//     Grid (UIGrid by name, inactive) > Zeta > ButtonClose, Alpha > ButtonClose
//   Menus (UIRoot)
//     PanelC > ButtonClose (UIButton, disabled)
//     Inner (UIRoot) > ButtonClose (UIButton)
class UIScreenWatchTest : public ::testing::Test {
 protected:
  UIScreenWatchTest() {
    World::Reset();
    hud = GameObject::Create("HUD");
    hud->AddComponent<UIRoot>();
    panelA = Child(hud, "PanelA");
    closeA = Child(panelA, "ButtonClose");
    closeA->AddComponent<UIButton>();
    // Two widgets on one object share a path and are handed over one by one, so showing or hiding
    // closeA changes the count by two.
    closeA->AddComponent<UISprite>();
    title = Child(panelA, "Title");
    title->AddComponent<UILabel>();
    panelB = Child(hud, "PanelB");
    Child(panelB, "ButtonClose")->AddComponent<UIButton>();
    panelB->SetActive(false);
    grid = Child(hud, "Grid");
    // Zeta is made before Alpha, so name order and sibling order differ and a watch that ignored
    // the sorting would fail the comparison.
    grid->AddComponent<UIGrid>()->sorting = UISorting::Ascending;
    Child(Child(grid, "Zeta"), "ButtonClose")->AddComponent<UIButton>();
    Child(Child(grid, "Alpha"), "ButtonClose")->AddComponent<UIButton>();
    grid->SetActive(false);
    menus = GameObject::Create("Menus");
    menus->AddComponent<UIRoot>();
    closeC = Child(Child(menus, "PanelC"), "ButtonClose")->AddComponent<UIButton>();
    // Here the component is off while its object stays active, a different switch from that of the
    // inactive panels.
    closeC->SetEnabled(false);
    GameObject* inner = Child(menus, "Inner");
    inner->AddComponent<UIRoot>();
    Child(inner, "ButtonClose")->AddComponent<UIButton>();
  }
  ~UIScreenWatchTest() override { World::Reset(); }

  static GameObject* Child(GameObject* parent, const char* name) { return testsupport::ChildOf(parent, name); }

  // Plain pointers into the world. closeA and hud dangle once their destroy steps have run, so a
  // step added after those must not use them.
  GameObject* hud = nullptr;
  GameObject* panelA = nullptr;
  GameObject* closeA = nullptr;
  GameObject* title = nullptr;
  GameObject* panelB = nullptr;
  GameObject* grid = nullptr;
  GameObject* menus = nullptr;
  UIButton* closeC = nullptr;
};

TEST_F(UIScreenWatchTest, HandsOverWhatTheFilteredWalkDoesThroughEveryChange) {
  struct Step {
    const char* change;
    std::function<void()> apply;
    size_t shown;  // what the walk hands over then, so that no step compares two empty screens
  };
  // The steps build on one another, so their order matters and each count assumes all the earlier
  // changes. The first 3 is closeA's button and sprite plus the button under Inner, a root inside
  // a root whose widgets are still counted once.
  const Step steps[] = {
      {"as built", [] {}, 3},
      {"a second panel shown", [&] { panelB->SetActive(true); }, 4},
      {"the first panel hidden", [&] { panelA->SetActive(false); }, 2},
      {"a grid shown, its children in name order",
       [&] {
         panelB->SetActive(false);
         grid->SetActive(true);
       },
       3},
      {"the grid's sorting dropped", [&] { grid->GetComponent<UIGrid>()->sorting = UISorting::None; }, 3},
      {"the grid hidden, a disabled button enabled",
       [&] {
         // From 3, the grid takes away two, PanelA brings back two and closeC adds one, which
         // makes 4.
         grid->SetActive(false);
         panelA->SetActive(true);
         closeC->SetEnabled(true);
       },
       4},
      {"a shown button renamed out of the filter", [&] { closeC->SetName("ButtonShut"); }, 3},
      {"a label renamed into it, beside a namesake", [&] { title->SetName("ButtonClose"); }, 4},
      {"a widget added to a shown object", [&] { closeA->AddComponent<UILabel>(); }, 5},
      {"a new object added", [&] { Child(hud, "ButtonClose")->AddComponent<UIButton>(); }, 6},
      {"a shown button destroyed", [&] { Object::DestroyImmediate(closeA); }, 3},
      {"a panel moved to the other root",
       [&] {
         // The panel moves while it is still inactive and is shown afterwards, so its one button
         // first appears under the new root.
         panelB->GetTransform().SetParent(&menus->GetTransform(), false);
         panelB->SetActive(true);
       },
       4},
      {"the outer root's marker destroyed: the inner root is a screen of its own",
       [&] { Object::DestroyImmediate(menus->GetComponent<UIRoot>()); }, 3},
      {"a whole root hidden", [&] { hud->SetActive(false); }, 1},
      {"a whole root destroyed", [&] { Object::DestroyImmediate(hud); }, 1},
  };
  // One watch lives through all the steps, so whatever it keeps from an earlier frame must hold up
  // after the next change. A new watch per step would test nothing but a first visit.
  UIScreenWatch watch(ClosesSomething);
  for (const Step& step : steps) {
    step.apply();
    const std::vector<std::string> walked = Lines([](const UIDump::Visitor& visit) {
      UI::VisitScreen([&](const UIBehaviour& widget, const std::string& path, int level) {
        if (ClosesSomething(path)) visit(widget, path, level);
      });
    });
    EXPECT_EQ(walked.size(), step.shown) << step.change;
    EXPECT_EQ(Lines([&](const UIDump::Visitor& visit) { watch.Visit(visit); }), walked) << step.change;
  }
}

}  // namespace
}  // namespace platform
