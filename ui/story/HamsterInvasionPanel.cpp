/*
 * Shows the progress of the hamster mission by reading HamsterInvasionController's static values
 * every frame, so the controller never has to push numbers here. The state decides what is
 * refreshed: counters while saving people, the health bar in the boss fight, nothing when off.
 * Awake must run first, as it publishes the instance and stores the full boss health.
 */
#include "ui/story/HamsterInvasionPanel.h"

#include "bots/story/HamsterInvasionController.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "ui/story/StoryModeFinish.h"

using StoryMode::HamsterInvasionController;

void HamsterInvasionPanel::Awake() {
  instance = this;
  GetGameObject().SetName("HamsterInvasionPanel");
  bossHpDefault = HamsterInvasionController::data.bossHp;
  if (bossHpBar.Get()) bossHpBar->SetFillAmount(1.0f);
  for (const auto& card : cards)
    if (card.Get()) card->SetActive(false);
  state = State::SAVE_PEOPLE;
  // The developer panel never shows in a run without the debug flag.
  if (devPanel.Get() && !GlobalVariables::debug) devPanel->SetActive(false);
}

void HamsterInvasionPanel::OnDestroy() {
  // A newer panel may already have taken over the instance, and it must stay registered.
  if (instance == this) instance = nullptr;
}

void HamsterInvasionPanel::SwitchState(State newState) {
  if (newState == State::OFF) {
    // Only the children are hidden; the panel's own object stays active.
    for (int i = 0; i < GetTransform().ChildCount(); ++i) GetTransform().GetChild(i)->GetGameObject().SetActive(false);
  } else {
    for (const auto& thing : bossFightStuff)
      if (thing.Get()) thing->SetActive(newState == State::BOSS_FIGHT);
  }
  state = newState;
}

void HamsterInvasionPanel::Update() {
  if (state == State::SAVE_PEOPLE) {
    if (txtSaved.Get()) txtSaved->SetText(std::to_string(HamsterInvasionController::allSaved));
    if (txtKidnapped.Get()) txtKidnapped->SetText(std::to_string(HamsterInvasionController::allKidnapped));
  } else if (state == State::BOSS_FIGHT && bossHpBar.Get() && bossHpDefault > 0.0f) {
    // Full health 500 with 125 left fills 0.25 of the bar. The check above keeps a zero default
    // out of the division.
    bossHpBar->SetFillAmount(HamsterInvasionController::BossHp() / bossHpDefault);
  }
}

// Cards appear in list order, one per call; once all are shown, further calls change nothing.
void HamsterInvasionPanel::ActivateCard() {
  for (const auto& card : cards) {
    if (card.Get() && !card->ActiveSelf()) {
      card->SetActive(true);
      return;
    }
  }
}

void HamsterInvasionPanel::TestSwitchStar(int index) {
  if (!GlobalVariables::debug || index < 0 || index >= static_cast<int>(testStars.size())) return;
  Star& star = testStars[static_cast<size_t>(index)];
  // The colour is picked before the flag flips, so a lit star turns black here.
  if (star.sprite.Get()) star.sprite->color = star.activated ? glm::vec4(0, 0, 0, 1) : glm::vec4(1.0f);
  star.activated = !star.activated;
  for (size_t i = 0; i < testStars.size(); ++i) _activeStars[i] = testStars[i].activated;
}

void HamsterInvasionPanel::TestSetComplete() {
  // The match ends only if DevComplete accepts the result.
  if (StoryModeFinish::DevComplete(true, _activeStars)) Events::MatchCompleted();
}

void HamsterInvasionPanel::TestSetFail() {
  if (StoryModeFinish::DevComplete(false, _activeStars)) Events::MatchCompleted();
}
