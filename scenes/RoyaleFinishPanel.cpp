// The battle-royale finish panel, as the match controller creates it in the match scene: a UI
// tree of its own (it outlives the HUD panel it hides), with the counters, the reward, the
// video, VIP, spectate and exit buttons.
#include <string>
#include <utility>

#include "match/battleroyale/BattleRoyaleController.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/WidgetLayout.h"
#include "ui/finish/FinishPanelBattleRoyale.h"

namespace GameScenes {
namespace {

// Over the battle HUD.
constexpr int kPanelDepth = 20;

using platform::UIPivot;
using WidgetLayout::Place;
using WidgetLayout::Sprite;
using WidgetLayout::Style;

// Deduces the type from the pointer, so the assignments below need not spell it out.
template <typename T>
platform::Ref<T> RefOf(T* target) {
  return platform::Ref<T>(target);
}

// Returns the object it was given, so a creation call can be wrapped in it and stored in one
// expression.
platform::GameObject* Hidden(platform::GameObject* object) {
  object->SetActive(false);
  return object;
}

// Builds the whole tree under the root it receives and leaves that root inactive at the end;
// whoever creates the panel has to activate it.
void BuildRoyaleFinish(platform::GameObject& root) {
  // Kept hidden, so that it first wakes (and hides the HUD panel) when the controller shows it.
  root.SetActive(false);
  root.AddComponent<platform::UIRoot>();
  root.AddComponent<platform::UIPanel>()->depth = kPanelDepth;
  auto* panel = root.AddComponent<FinishPanelBattleRoyale>();
  const platform::Ref<FinishPanelBattleRoyale> ref = RefOf(panel);
  // Turns a member function of the panel into a click handler. The inner lambda copies both the
  // Ref and the member pointer, so it stays valid after this function has returned and its locals
  // are gone.
  const auto on = [ref](void (FinishPanelBattleRoyale::*action)()) {
    return [ref, action] {
      if (FinishPanelBattleRoyale* p = ref.Get()) (p->*action)();
    };
  };
  // A dark sheet over the screen, the title at its top, a caption and its number on each
  // line, the buttons along the bottom.
  Sprite(root, 640, 560, {0.06f, 0.07f, 0.09f, 0.92f});
  panel->_labelResult = RefOf(Style(CreateLabel(&root, "Result", ""), 40, {1.0f, 0.9f, 0.45f, 1.0f}));
  Place(panel->_labelResult->GetGameObject(), {0.0f, 230.0f});
  // Makes one row and returns its number label. The caption is right-aligned and ends at -12, the
  // number is left-aligned and starts at 12, so both keep clear of the centre however long they
  // grow. Capturing by reference is fine here because the lambda is used only while the panel is
  // being built.
  const auto line = [&](const char* name, const char* captionKey, float y) {
    platform::UILabel* caption = Style(CreateCaption(&root, std::string(name) + "Caption", captionKey), 24,
                                       {0.75f, 0.8f, 0.9f, 1.0f}, UIPivot::Right);
    Place(caption->GetGameObject(), {-12.0f, y});
    platform::UILabel* value = Style(CreateLabel(&root, name, "0"), 26, glm::vec4(1.0f), UIPivot::Left);
    Place(value->GetGameObject(), {12.0f, y});
    return RefOf(value);
  };
  // The rows step down by 40, from 150 to -10; a new row needs the same step and room above the
  // bonus text at -60.
  panel->_labelPosition = line("Place", "ui.finish.place", 150.0f);
  panel->_labelKills = line("Kills", "ui.finish.kills", 110.0f);
  panel->_labelCreated = line("Built", "ui.finish.built", 70.0f);
  panel->_labelMined = line("Opened", "ui.finish.opened", 30.0f);
  // "1365" is passed as a localisation key like the captions above, so the text it stands for is
  // shown, not the digits.
  panel->_labelRoyaleTags = line("RoyaleTags", "1365", -10.0f);
  // The bonus label below is a child of this object, so it appears and disappears with it.
  panel->_bockRefundGem = RefOf(Hidden(CreateChild(&root, "RefundGem")));
  Place(*panel->_bockRefundGem.Get(), {0.0f, -60.0f});
  panel->_labelBonus = RefOf(Style(CreateLabel(panel->_bockRefundGem.Get(), "Bonus", ""), 20, {0.6f, 1.0f, 0.6f, 1.0f}));
  panel->_labelBonus->overflow = platform::UILabel::Overflow::ResizeHeight;
  panel->_labelBonus->SetSize(560, panel->_labelBonus->height);
  // A child of the root, not of the refund object, so showing that object does not show this
  // image; each has to be switched on by itself.
  panel->_bonusImageObject = RefOf(Hidden(CreateChild(&root, "BonusImage")));
  Sprite(*panel->_bonusImageObject.Get(), 40, 40, {0.6f, 1.0f, 0.6f, 1.0f});
  Place(*panel->_bonusImageObject.Get(), {-290.0f, -60.0f});
  // The VIP image starts visible and the day-count container starts hidden at the same position,
  // {0, -120}. They are laid out to take turns, and with both on they would overlap.
  panel->_vipImageObject = RefOf(CreateChild(&root, "VipImage"));
  Sprite(*panel->_vipImageObject.Get(), 120, 40, {1.0f, 0.85f, 0.3f, 0.9f})->spriteName = "VIP";
  Place(*panel->_vipImageObject.Get(), {0.0f, -120.0f});
  panel->_vipLabelsContainer = RefOf(Hidden(CreateChild(&root, "VipLabels")));
  Place(*panel->_vipLabelsContainer.Get(), {0.0f, -120.0f});
  panel->_labelVipDayCount = RefOf(Style(CreateLabel(panel->_vipLabelsContainer.Get(), "VipDays", ""), 20, {1.0f, 0.85f, 0.3f, 1.0f}));
  // Hidden at first, yet still sized and placed in the loop below, so it has its slot at the left
  // end of the row when it is shown. The other buttons do not move to fill the gap.
  panel->_buttonAds = RefOf(Hidden(CreateButton(&root, "ButtonAds", "x2", on(&FinishPanelBattleRoyale::OnShowAdsClick))));
  panel->_vipButtonObject = RefOf(CreateButton(&root, "ButtonVipBuy", "VIP", on(&FinishPanelBattleRoyale::OnVipPurchase)));
  panel->_buttonSpectate = RefOf(CreateButton(&root, "ButtonSpectate", "Spectate", on(&FinishPanelBattleRoyale::Observe)));
  // The panel keeps no reference to the exit button, so unlike the other three it cannot be hidden
  // through a field.
  platform::GameObject* exit = CreateButton(&root, "ButtonExit", "Exit", on(&FinishPanelBattleRoyale::OnExitClick));
  // The centres are 150 apart and each button is 140 wide, which leaves gaps of 10. The outer
  // edges come to 225 + 70 = 295, inside the sheet's half width of 320.
  const std::pair<platform::GameObject*, float> buttons[] = {
      {panel->_buttonAds.Get(), -225.0f}, {panel->_vipButtonObject.Get(), -75.0f}, {panel->_buttonSpectate.Get(), 75.0f}, {exit, 225.0f}};
  for (const auto& [button, across] : buttons) {
    Sprite(*button, 140, 56, {0.25f, 0.28f, 0.34f, 0.95f});
    Place(*button, {across, -230.0f});
    // Relies on CreateButton naming its text child "Label". The result of Find is used without a
    // check, so renaming that child there means changing it here too.
    Style(button->GetTransform().Find("Label")->GetGameObject().GetComponent<platform::UILabel>(), 22);
  }
}

}  // namespace

// The name comes from the controller's own constant, so the registration and the controller's
// request cannot drift apart.
void RegisterRoyaleFinishPanel() {
  platform::Resources::RegisterTemplate(BattleRoyaleController::FinishPanelResource, BuildRoyaleFinish);
}

}  // namespace GameScenes
