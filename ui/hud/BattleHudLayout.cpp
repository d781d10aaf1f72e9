/*
 * Turns the HUD's object tree into the finished battle screen and gives the interface controller
 * references to its parts. Apply is the entry and calls one helper per block. Helpers find objects
 * by name: some parts are created when absent, while the slot bar, kill banners, minimap and
 * ammunition pad are simply skipped. Several blocks move objects to a new parent, so order
 * matters: each lookup has to start from the parent an object has at that moment.
 */
#include "ui/hud/BattleHudLayout.h"

#include <string>
#include <string_view>
#include <tuple>

#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "ui/InterfaceController.h"
#include "ui/MinimapController.h"
#include "ui/Sight.h"
#include "ui/UIHintWebGL.h"
#include "ui/WidgetLayout.h"
#include "ui/hud/HudTween.h"

namespace {

using platform::GameObject;
using platform::UIPivot;
using WidgetLayout::Anchor;
using WidgetLayout::Place;
using WidgetLayout::Sprite;
using WidgetLayout::Style;

// The HUD's colours: dark translucent backings, the health red and the armor blue.
constexpr glm::vec4 kBacking{0.08f, 0.09f, 0.11f, 0.7f};
constexpr glm::vec4 kButton{0.25f, 0.28f, 0.34f, 0.85f};
constexpr glm::vec4 kHealth{0.86f, 0.16f, 0.16f, 1.0f};
constexpr glm::vec4 kArmor{0.22f, 0.52f, 1.0f, 1.0f};
constexpr glm::vec4 kSight{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kBanner{0.95f, 0.74f, 0.2f, 0.9f};

// Over the world's floating numbers, under the finish screens.
constexpr int kHudDepth = 5;
// One above the HUD's own depth, so the minimap's separate panel draws over the rest.
constexpr int kMinimapDepth = 6;

// Spacing against size: 84 minus 76 leaves a gap of 8 between neighbouring slots.
constexpr int kSlotCell = 84;
constexpr int kSlotSize = 76;

GameObject* Child(GameObject& parent, std::string_view name) {
  GameObject* child = GameObject::Create(std::string(name));
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// The named child, made when the builder left it out.
GameObject& Part(GameObject& parent, std::string_view name) {
  // Reusing a part that exists keeps the components and children the builder gave it and avoids a
  // second object of the same name.
  if (platform::Transform* found = parent.GetTransform().Find(name)) return found->GetGameObject();
  return *Child(parent, name);
}

// A name that is not found is ignored. After the move the object can no longer be looked up
// directly under the HUD.
void Reparent(GameObject& hud, std::string_view name, GameObject& to) {
  if (platform::Transform* found = hud.GetTransform().Find(name)) found->SetParent(&to.GetTransform(), false);
}

// Anchored to a corner (or edge) of the screen with its centre at the offset from it.
void AtCorner(GameObject& object, UIPivot corner, glm::vec2 offset) {
  Anchor(object, corner, offset);
  // Set after anchoring, so the offset is measured to the middle: a button 136 wide at x = -110
  // reaches from -178 to -42. Only widgets already on the object are changed, so a button's sprite
  // has to be added before this call.
  for (platform::UIWidget* widget : object.GetComponents<platform::UIWidget>()) widget->pivot = UIPivot::Center;
}

GameObject* Button(GameObject& parent, std::string_view name, int size, const glm::vec4& colour, const char* sprite) {
  GameObject& object = Part(parent, name);
  Sprite(object, size, size, colour)->spriteName = sprite;
  // The check leaves a button that the builder already wired as it is, handlers included.
  if (!object.GetComponent<platform::UIButton>()) object.AddComponent<platform::UIButton>();
  return &object;
}

// Health above armor, top left; the backing is what the slot bar shows and hides with it.
GameObject* HealthBars(GameObject& hud) {
  GameObject& back = Part(hud, "HPBarBack");
  Sprite(back, 300, 46, kBacking);
  Anchor(back, UIPivot::TopLeft, {20.0f, -20.0f});
  // Inside the backing of 46, health runs from -6 to -24 and armor from -28 to -40, which leaves
  // margins of 6 and a gap of 4. The width of 288 is 300 less 6 on each side.
  for (const auto& [name, colour, top, tall] :
       {std::tuple{"HealthBar", kHealth, -6.0f, 18}, std::tuple{"ArmorBar", kArmor, -28.0f, 12}}) {
    GameObject& bar = Part(back, name);
    // The track is the bar's own colour at 35 percent brightness but full opacity, so the empty
    // part still tells which bar it is.
    Sprite(bar, 288, tall, colour * glm::vec4(0.35f, 0.35f, 0.35f, 1.0f));
    Anchor(bar, UIPivot::TopLeft, {6.0f, top}, platform::UIAnchor::Container::Parent);
    // Same size and corner as the track, so a full bar covers it completely.
    GameObject& fill = Part(bar, "Fill");
    Sprite(fill, 288, tall, colour);
    Anchor(fill, UIPivot::TopLeft, {0.0f, 0.0f}, platform::UIAnchor::Container::Parent);
  }
  return &back;
}

// The sight's arms around the centre, the hit marker over it and the sniper's reload ring.
void AddSight(GameObject& panel, InterfaceController& controller) {
  GameObject& holder = Part(panel, "Sight");
  auto* sight = holder.GetComponent<::Sight>();
  if (!sight) sight = holder.AddComponent<::Sight>();
  Sprite(Part(holder, "Dot"), 4, 4, kSight);
  // An arm is 10 long and placed by its centre, so its inner end lies 6 - 5 = 1 beyond the sight's
  // own offset.
  const float arm = sight->armOffset + 6.0f;
  for (const auto& [name, at, w, h] : {std::tuple{"Up", glm::vec2(0.0f, arm), 2, 10}, std::tuple{"Down", glm::vec2(0.0f, -arm), 2, 10},
                                       std::tuple{"Left", glm::vec2(-arm, 0.0f), 10, 2}, std::tuple{"Right", glm::vec2(arm, 0.0f), 10, 2}}) {
    GameObject& piece = Part(holder, name);
    Sprite(piece, w, h, kSight);
    Place(piece, at);
  }
  controller.sight = platform::Ref<::Sight>(sight);

  GameObject& hit = Part(panel, "HitIndicator");
  Sprite(hit, 28, 28, {1.0f, 0.25f, 0.2f, 0.8f})->spriteName = "hit";
  // Starts hidden; the controller gets the reference to show it on a hit.
  hit.SetActive(false);
  controller.hitIndicator = &hit;

  GameObject& ring = Part(panel, "SniperLoading");
  auto* fill = Sprite(ring, 64, 6, {1.0f, 1.0f, 1.0f, 0.75f});
  Place(ring, {0.0f, -40.0f});
  // Starts from the controller's current value, so laying out the HUD does not reset a reload in
  // progress.
  fill->SetFillAmount(controller.sniperLoading);
  controller.sniperRifleLoading = platform::Ref<platform::UISprite>(fill);
}

void AddMessage(GameObject& hud, InterfaceController& controller) {
  GameObject& line = Part(hud, "GameMessage");
  auto* label = line.GetComponent<platform::UILabel>();
  if (!label) label = line.AddComponent<platform::UILabel>();
  Style(label, 26, {1.0f, 0.95f, 0.6f, 1.0f});
  // The width stays at 760 and the height follows the text, so a long message wraps instead of
  // running across the screen.
  label->overflow = platform::UILabel::Overflow::ResizeHeight;
  label->SetSize(760, label->height);
  Anchor(line, UIPivot::Top, {0.0f, -120.0f});
  auto* tween = line.GetComponent<HudTween>();
  if (!tween) tween = line.AddComponent<HudTween>();
  // The tween acts on the widget it is given, so it is pointed at the label explicitly.
  tween->target = platform::Ref<platform::UIWidget>(label);
  controller._gameMessage = platform::Ref<platform::UILabel>(label);
  controller._gameMessageTween = platform::Ref<HudTween>(tween);
  // Comes last, when the controller already holds the label and the tween: it puts the message the
  // controller has at this moment on the new line.
  controller.SetMessage(controller.message, false);
}

// The slot bar at the bottom centre: each group of slots a row of cells.
void SlotBar(GameObject& hud) {
  platform::Transform* found = hud.GetTransform().Find("Inventory");
  if (!found) return;
  GameObject& bar = found->GetGameObject();
  // Half a slot is added to the margin because the cells are centred on the bar: 24 + 38 = 62 puts
  // the slots' lower edge 24 above the screen's.
  Anchor(bar, UIPivot::Bottom, {0.0f, 24.0f + kSlotSize / 2.0f});
  for (const char* group : {"SlotsGuns", "SlotsBuild"}) {
    platform::Transform* slots = bar.GetTransform().Find(group);
    if (!slots) continue;
    auto* grid = slots->GetGameObject().GetComponent<platform::UIGrid>();
    if (!grid) grid = slots->GetGameObject().AddComponent<platform::UIGrid>();
    grid->cellWidth = static_cast<float>(kSlotCell);
    grid->cellHeight = static_cast<float>(kSlotCell);
    // Inactive slots keep their cell, so the others do not shift and the centring below, which
    // counts all children, stays right.
    grid->hideInactive = false;
    // Moves the row left by half its span to centre it. Five slots give -(5 - 1) * 84 / 2 = -168,
    // so the cells run from -168 to 168; a single slot stays at 0.
    Place(slots->GetGameObject(), {-(slots->ChildCount() - 1) * kSlotCell / 2.0f, 0.0f});
    for (int i = 0; i < slots->ChildCount(); ++i) {
      GameObject& slot = slots->GetChild(i)->GetGameObject();
      Sprite(slot, kSlotSize, kSlotSize, kBacking);
      if (platform::Transform* icon = slot.GetTransform().Find("Icon"))
        if (auto* texture = icon->GetGameObject().GetComponent<platform::UITexture>()) texture->SetSize(60, 60);
      if (platform::Transform* selector = slot.GetTransform().Find("Selector")) {
        auto* frame = Sprite(selector->GetGameObject(), kSlotSize + 6, 4, {1.0f, 0.85f, 0.3f, 1.0f});
        frame->spriteName = "selected";
        // The marker's centre is at -38 - 4 = -42 and it is 4 high, so it sits 2 below the slot.
        // Its width of 82 still fits the cell of 84.
        Place(selector->GetGameObject(), {0.0f, -kSlotSize / 2.0f - 4.0f});
      }
    }
  }
}

// The kill banners over the centre, one at a time, with the experience they earned below.
void KillBanners(GameObject& hud) {
  platform::Transform* found = hud.GetTransform().Find("KillingInfo");
  if (!found) return;
  GameObject& holder = found->GetGameObject();
  Anchor(holder, UIPivot::Center, {0.0f, 170.0f});
  for (int i = 0; i < holder.GetTransform().ChildCount(); ++i) {
    GameObject& banner = holder.GetTransform().GetChild(i)->GetGameObject();
    // A child that carries a label itself is the experience line; every other child is treated as
    // a banner with its text in a child object.
    if (auto* exp = banner.GetComponent<platform::UILabel>()) {
      Style(exp, 22, {0.6f, 1.0f, 0.6f, 1.0f});
      // The banners are 56 high around the holder's origin, so they end at -28 and this line
      // clears them.
      Place(banner, {0.0f, -52.0f});
      continue;
    }
    // The object's own name picks the picture, so renaming a banner also changes its sprite.
    // Banners are not moved apart, as they share one place.
    Sprite(banner, 280, 56, kBanner)->spriteName = banner.Name();
    if (platform::Transform* text = banner.GetTransform().Find("Text"))
      Style(text->GetGameObject().GetComponent<platform::UILabel>(), 24, {0.1f, 0.08f, 0.05f, 1.0f});
  }
}

// The minimap in the top-right group; it clips its moving map to its frame and goes to the
// screen's centre when opened in full.
void LayOutMinimap(GameObject& hud, GameObject& topRight, GameObject& centre, platform::UIRoot& root) {
  platform::Transform* found = hud.GetTransform().Find("Minimap");
  if (!found) return;
  GameObject& holder = found->GetGameObject();
  // From here on the minimap is found under the top-right group, no longer under the HUD; Apply
  // relies on this when it looks it up.
  holder.GetTransform().SetParent(&topRight.GetTransform(), false);
  Sprite(holder, 200, 200, {0.05f, 0.07f, 0.09f, 0.85f});
  // With a frame of 200 the centre at -120 leaves 20 to the screen's top and right edges.
  Place(holder, {-120.0f, -120.0f});
  auto* clip = holder.GetComponent<platform::UIPanel>();
  // Clipping belongs to a panel, so the minimap needs one of its own; clipping the HUD's panel
  // would cut everything else too.
  if (!clip) clip = holder.AddComponent<platform::UIPanel>();
  clip->depth = kMinimapDepth;
  clip->clipping = platform::UIPanel::Clipping::Clip;
  if (auto* minimap = holder.GetComponent<MinimapController>()) {
    // The root and the two anchors are what the minimap needs to travel between its corner and the
    // screen's centre.
    minimap->root = platform::Ref<platform::UIRoot>(&root);
    minimap->sideAnchor = platform::Ref<platform::Transform>(&topRight.GetTransform());
    minimap->centerAnchor = platform::Ref<platform::Transform>(&centre.GetTransform());
  }
  if (platform::Transform* mine = holder.GetTransform().Find("MyPoint")) Sprite(mine->GetGameObject(), 10, 10, {0.3f, 1.0f, 0.4f, 1.0f});
  if (platform::Transform* other = holder.GetTransform().Find("PlayerPoint/Sprite"))
    Sprite(other->GetGameObject(), 8, 8, {1.0f, 0.35f, 0.3f, 1.0f});
}

// The controls a player presses, bottom right, and the movement stick, bottom left.
GameObject* ControlPanel(GameObject& hud, InterfaceController& controller) {
  GameObject& panel = Part(hud, "InGamePlayerPanel");
  GameObject& stick = Part(panel, "LeftJoystickField");
  Sprite(stick, 200, 200, {1.0f, 1.0f, 1.0f, 0.12f})->spriteName = "joystick";
  Anchor(stick, UIPivot::BottomLeft, {40.0f, 40.0f});
  // Done before the lookups below, which search the control panel. It also lets these buttons show
  // and hide together with the other controls.
  for (const char* name : {"Button_Fire", "Button_Grenade", "Button_Health"}) Reparent(hud, name, panel);
  if (platform::Transform* fire = panel.GetTransform().Find("Button_Fire")) {
    Sprite(fire->GetGameObject(), 136, 136, kButton)->spriteName = "fire";
    // Centre at 120 and half of 136 put the top edge at 188; the jump button above starts at 270 -
    // 48 = 222.
    AtCorner(fire->GetGameObject(), UIPivot::BottomRight, {-110.0f, 120.0f});
    for (int i = 0; i < fire->ChildCount(); ++i) Sprite(fire->GetChild(i)->GetGameObject(), 56, 56, {1.0f, 1.0f, 1.0f, 0.8f});
  }
  for (const auto& [name, at] : {std::pair{"Button_Grenade", glm::vec2(-260.0f, 70.0f)}, std::pair{"Button_Health", glm::vec2(-260.0f, 170.0f)}}) {
    platform::Transform* found = panel.GetTransform().Find(name);
    if (!found) continue;
    AtCorner(found->GetGameObject(), UIPivot::BottomRight, at);
    if (platform::Transform* container = found->Find("Container")) {
      // The name is a plain char pointer here; wrapping one side in a string_view compares the
      // text rather than the addresses.
      Sprite(container->GetGameObject(), 84, 84, kButton)->spriteName = name == std::string_view("Button_Health") ? "health" : "grenade";
      if (platform::Transform* count = container->Find("Count"))
        if (auto* label = count->GetGameObject().GetComponent<platform::UILabel>()) {
          Style(label, 18);
          // Towards the lower right corner of the container, whose edges are 42 from its centre.
          Place(count->GetGameObject(), {26.0f, -28.0f});
        }
    }
  }
  GameObject* jump = Button(panel, "Jump", 96, kButton, "jump");
  AtCorner(*jump, UIPivot::BottomRight, {-110.0f, 270.0f});
  controller.JumpButton = jump;
  // The browser build on a computer names the jump key beside the button.
  if (!jump->GetTransform().Find("Hint")) UI::UIHintWebGL::Create(*jump, "Jump");
  GameObject* scope = Button(panel, "Button_Scope", 72, kButton, "scope");
  AtCorner(*scope, UIPivot::BottomRight, {-250.0f, 280.0f});
  // Follows the state the controller already has, so a scope button that should be visible does
  // not vanish with the layout.
  scope->SetActive(controller.scopeButtonShown);
  controller.scopeButton = scope;
  GameObject* build = Button(panel, "Button_Build", 72, kButton, "build");
  AtCorner(*build, UIPivot::BottomRight, {-370.0f, 70.0f});
  build->SetActive(false);  // the HUD shows it on crafted maps when it starts
  controller.BuildButton = build;
  controller.InGamePlayerPanel = &panel;
  return &panel;
}

// The ammunition counter above the fire button.
void LayOutAmmo(GameObject& hud) {
  // Searches the object it is given, so the pad must have been moved into the main panel before
  // this call.
  platform::Transform* pad = hud.GetTransform().Find("Pad_Ammo");
  if (!pad) return;
  Sprite(pad->GetGameObject(), 150, 50, kBacking);
  // At 340 the counter clears the jump button, whose top edge is at 270 + 48 = 318.
  Anchor(pad->GetGameObject(), UIPivot::BottomRight, {-24.0f, 340.0f});
  if (platform::Transform* label = pad->Find("Label_Ammo")) {
    Style(label->GetGameObject().GetComponent<platform::UILabel>(), 30);
    Anchor(label->GetGameObject(), UIPivot::Center, {0.0f, 0.0f}, platform::UIAnchor::Container::Parent);
  }
}

}  // namespace

void BattleHudLayout::Apply(GameObject& hud, GameObject& uiRoot) {
  auto* controller = hud.GetComponent<InterfaceController>();
  auto* root = uiRoot.GetComponent<platform::UIRoot>();
  // Both components are required; without either one the HUD is left exactly as it was, not half
  // laid out.
  if (!controller || !root) return;
  hud.GetTransform().SetParent(&uiRoot.GetTransform(), false);
  auto* panel = hud.GetComponent<platform::UIPanel>();
  if (!panel) panel = hud.AddComponent<platform::UIPanel>();
  panel->depth = kHudDepth;

  // The two anchor groups come first, since the pause button and the minimap are placed relative
  // to them.
  GameObject& topRight = Part(hud, "AnchorTopRight");
  Anchor(topRight, UIPivot::TopRight);
  GameObject& centre = Part(hud, "AnchorCenter");
  Anchor(centre, UIPivot::Center);
  controller->AnchorTopRight = &topRight;
  GameObject* pause = Button(topRight, "Button_Pause", 52, kButton, "pause");
  // The right edge is at -260 + 26 = -234, clear of the minimap's left edge at -220, and the top
  // edge is level with the minimap's at -20.
  Place(*pause, {-260.0f, -46.0f});
  controller->PauseButton = pause;

  // What a builder test walk hides beside the controls.
  GameObject& main = Part(hud, "MainPanel");
  controller->mainPanel = &main;
  controller->_hPBarBack = HealthBars(main);
  GameObject* controls = ControlPanel(hud, *controller);
  // The sight goes under the controls, so hiding the player's controls hides it as well.
  AddSight(*controls, *controller);
  AddMessage(main, *controller);
  SlotBar(hud);
  if (platform::Transform* bar = hud.GetTransform().Find("Inventory")) controller->_padInventory = &bar->GetGameObject();
  KillBanners(hud);
  LayOutMinimap(hud, topRight, centre, *root);
  // Searched under the top-right group because the layout step has just moved it there.
  if (platform::Transform* minimap = topRight.GetTransform().Find("Minimap")) controller->minimap = &minimap->GetGameObject();
  // The move has to come before LayOutAmmo, which looks in the main panel. It also makes the
  // counter hide along with the health bars.
  Reparent(hud, "Pad_Ammo", main);
  LayOutAmmo(main);
}
