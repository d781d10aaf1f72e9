// The HUD panels of the deathmatch, the team battle and the arena, as their match
// controllers create them (the capture point's is with its other objects).
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/resource/Resources.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/hud/ArenaPanel.h"
#include "ui/hud/DeathmatchPanel.h"
#include "ui/WidgetLayout.h"
#include "ui/hud/ScorePanels.h"
#include "ui/hud/TeamBattlePanel.h"

namespace GameScenes {
namespace {

using platform::UIPivot;
using WidgetLayout::Anchor;
using WidgetLayout::Style;

constexpr glm::vec4 kBlue{0.35f, 0.6f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.35f, 0.3f, 1.0f};

// A score beside the clock, `across` from the top centre.
platform::UILabel* CreateScore(platform::GameObject& root, const char* name, float across, const glm::vec4& colour) {
  // The text starts at "0", so a mode's score has a value to show before its panel component first
  // writes to the label.
  platform::UILabel* label = Style(CreateLabel(&root, name, "0"), 30, colour);
  // The scores share the -16 drop of the match timer's label, so they sit on one line. The clock's
  // backing is 150 wide, 75 to each side of the centre, so a score at 130 or -130 is placed
  // outside it; a much smaller `across` would run into the clock.
  Anchor(label->GetGameObject(), UIPivot::Top, {across, -16.0f});
  return label;
}

// Fills in a root object it is given: adds the panel component, then stores the labels it creates
// in that component's fields.
void BuildDeathmatch(platform::GameObject& root) {
  auto* panel = root.AddComponent<DeathmatchPanel>();
  panel->_kills = CreateScore(root, "Kills", 130.0f, glm::vec4(1.0f));
  panel->_timer = CreateMatchTimer(root);
  // Offsets run right and up from the anchor point, so {-16, -64} is 16 in from the right edge and
  // 64 below the top.
  Anchor(ScoreDeathMatch::Create(root, "ScorePanel")->GetGameObject(), UIPivot::TopRight, {-16.0f, -64.0f});
}

void BuildTeamBattle(platform::GameObject& root) {
  auto* panel = root.AddComponent<TeamBattlePanel>();
  // Blue goes left of the clock and red right, at equal distances; the sign of `across` picks the
  // side.
  panel->_bluePoints = CreateScore(root, "BluePoints", -130.0f, kBlue);
  panel->_redPoints = CreateScore(root, "RedPoints", 130.0f, kRed);
  panel->_timer = CreateMatchTimer(root);
  Anchor(ScoreTeamFight::Create(root, "ScorePanel")->GetGameObject(), UIPivot::TopRight, {-16.0f, -64.0f});
}

void BuildArena(platform::GameObject& root) {
  auto* panel = root.AddComponent<ArenaPanel>();
  panel->_scoreLabel = CreateScore(root, "Score", -150.0f, glm::vec4(1.0f));
  panel->_enemyLabel = CreateScore(root, "Enemies", 150.0f, kRed);
  // Unlike the scores, the wave labels start empty, so neither shows text until something sets it.
  panel->_wavesLabel = Style(CreateLabel(&root, "Waves", ""), 24);
  Anchor(panel->_wavesLabel->GetGameObject(), UIPivot::Top, {0.0f, -16.0f});
  panel->_currentWaveLabel = Style(CreateLabel(&root, "WaveBanner", ""), 40, {1.0f, 0.9f, 0.4f, 1.0f});
  Anchor(panel->_currentWaveLabel->GetGameObject(), UIPivot::Center, {0.0f, 120.0f});
  platform::GameObject* offer = CreateChild(&root, "ReviveOffer");
  WidgetLayout::Sprite(*offer, 420, 160, {0.08f, 0.09f, 0.11f, 0.85f});
  Anchor(*offer, UIPivot::Center);
  panel->_infoLabels = Style(CreateLabel(offer, "Info", ""), 22);
  // The width is fixed at 380 and the height follows the text, so a longer message wraps downwards
  // instead of leaving the 420 wide sheet.
  panel->_infoLabels->overflow = platform::UILabel::Overflow::ResizeHeight;
  panel->_infoLabels->SetSize(380, panel->_infoLabels->height);
  // Declining the revive ends the run.
  CreateButton(offer, "Close", "Close", [panel = platform::Ref<ArenaPanel>(panel)] {
    // The handler holds a Ref instead of the raw pointer and looks it up on each click, so a click
    // that finds no panel does nothing.
    if (ArenaPanel* live = panel.Get()) live->OnADSOfferClose();
  });
  // Switching off the parent hides its sheet, text and button together, so showing the offer again
  // takes one call on `_adsOffer`.
  offer->SetActive(false);
  panel->_adsOffer = offer;
}

}  // namespace

// Hands over the builder functions without calling them. The paths are the names the panels are
// requested by, so a changed path must change at the place that asks for it too.
void RegisterModePanels() {
  platform::Resources::RegisterTemplate("UI/Battle/DeathmatchUI", BuildDeathmatch);
  platform::Resources::RegisterTemplate("UI/Battle/TeamBattleUI", BuildTeamBattle);
  platform::Resources::RegisterTemplate("UI/Battle/ArenaUI", BuildArena);
}

}  // namespace GameScenes
