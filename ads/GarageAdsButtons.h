#pragma once
// The garage's ad buttons: a rare chest for a rewarded ad, the ads roulette and the offer wall.
// The chest and roulette buttons show once the tutorial is finished (the chest only while an ad
// chest is still allowed today); they are checked again whenever the tutorial stage changes.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class GarageAdsButtons : public platform::Component {
 public:
  platform::Ref<platform::GameObject> offerwallButton;
  platform::Ref<platform::GameObject> adsRouletteButton;
  platform::Ref<platform::GameObject> garageChestButton;

  void CheckButtonActive();
  void CheckRouletteButton();
  void OnButtonChestClick();
  void OnOfferwallClick();
  void OnRouletteClick();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task ShowChestButtonAfter(float seconds);
};
