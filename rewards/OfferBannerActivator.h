#pragma once
// Shows the garage banner of the ItemsSale offer while that offer is registered, active and the
// first-run training is over; checks at once when it starts, then every timerDefault seconds.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class OfferBannerActivator : public platform::Component {
 public:
  platform::Ref<platform::GameObject> offerBanner;
  float timerDefault = 1.0f;
  float timer = 0;

  void Check();

 protected:
  void Start() override;
  void Update() override;
};
