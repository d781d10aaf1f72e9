#pragma once
// The suit offer: the garage object that advertises it (and opens the suit-offer panel on every
// third garage visit of a run), and the packs of that panel, each one store product that grants
// its suits. Switched by the configuration flag "SuitsOfferActive". Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "ui/MenuType.h"

class GarageSuitOffer : public platform::Component {
 public:
  static constexpr const char* ConfigActivationKey = "SuitsOfferActive";
  static constexpr const char* ClipName = "SuitOfferGarage";

  platform::Ref<platform::Animation> animationClip;
  std::vector<int16_t> suitsForOffer;

  static bool IsActive();
  static int32_t GarageOpenCount() { return garageOpenCount; }
  static void ResetForTests() { garageOpenCount = 0; }
  // Shown while the offer is on and some suit of the list is not owned.
  void CheckSuits();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCloseMenu(MenuType type);
  platform::Task Run();
  platform::Task AnimationLoop();
  static inline int32_t garageOpenCount = 0;
  bool _listening = false;
};

class OfferSuits : public platform::Component {
 public:
  std::string PurchaseId;
  std::vector<int16_t> SuitIds;
  std::vector<int16_t> ConditionalSuits;
  platform::Ref<platform::UILabel> _priceLabel;

  // Offered when it has suits, none of them owned, and every conditional suit owned (logged).
  bool IsAvailable() const;
  void onPurchase();

 protected:
  void OnEnable() override;
  void Start() override;
};
