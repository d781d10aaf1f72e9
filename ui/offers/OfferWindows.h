#pragma once
// The windows of the offers panel, one per offer: the prizes, the store price, the sale
// percentage and (timed) the time left; the buy button runs the purchase through the store and
// grants the prizes. The kinds: timed, first-purchase pack (hamster), pick-one (black market)
// and the marathon (crystal). Also the garage banner of one timed offer. Main thread only.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITweener.h"
#include "rewards/OfferType.h"
#include "rewards/Prize.h"
#include "ui/offers/OfferSlots.h"

class Offer;
class OfferBaseInApp;
class OfferBaseInAppTimed;
class OfferCrystal;

class OfferBaseInAppWindow : public platform::Component {
 public:
  OfferType _offerType = OfferType::None;
  platform::Ref<platform::UILabel> _labelSalePercent;
  platform::Ref<platform::GameObject> _labelSale;
  platform::Ref<platform::GameObject> _spriteTimer;
  platform::Ref<platform::UILabel> _labelPrice;
  platform::Ref<platform::GameObject> _closeButton;
  platform::Ref<platform::UITweener> _lableSaleTween;
  std::vector<platform::Ref<UIItemSlot>> _itemSlots;

  virtual void OnClickBuy();
  virtual void BuySuccess();
  virtual void BuyFail();
  void OnClickClose();
  OfferBaseInApp* MyOffer() const;
  const std::vector<Prize>& Items() const { return _items; }

  // The window resources, one per kind (every offer of a kind shares its kind's resource).
  static void BuildInApp(platform::GameObject& root);
  static void BuildTimed(platform::GameObject& root);
  static void BuildHamster(platform::GameObject& root);
  static void BuildBlackmarket(platform::GameObject& root);
  static void BuildCrystal(platform::GameObject& root);
  static constexpr const char* InAppPath = "UI/Offers/WindowInApp";
  static constexpr const char* TimedPath = "UI/Offers/WindowTimed";
  static constexpr const char* HamsterPath = "UI/Offers/WindowHamster";
  static constexpr const char* BlackmarketPath = "UI/Offers/WindowBlackmarket";
  static constexpr const char* CrystalPath = "UI/Offers/WindowCrystal";

 protected:
  void Start() override;
  // Grants every prize in order; false when one could not be granted (logged).
  bool GrantAll() const;
  // Marks the offer bought and closes the offers panel.
  void Finish();
  static void AddCommon(platform::GameObject& root, OfferBaseInAppWindow& window, int slots);

  platform::Ref<OfferBaseInApp> _myOffer;
  std::vector<Prize> _items;
};

class OfferBaseInAppWindowTimed : public OfferBaseInAppWindow {
 public:
  static constexpr const char* AfterTutorKey = "HamsterOfferAfterTutor";
  platform::Ref<platform::UILabel> _labelTimer;
  float _delayForCloseButton = 3.0f;

 protected:
  void Start() override;
  void Update() override;
  // The timed start steps after the kind's own fill.
  void StartTimed();

 private:
  platform::Task ShowCloseLater();
  bool _rebuilt = false;
};

class OfferHamsterWindow : public OfferBaseInAppWindow {
 public:
  platform::Ref<platform::GameObject> _buttonTest;
  platform::Ref<platform::GameObject> _buttonTestDisabled;
  void BuySuccess() override;

 protected:
  void Start() override;
};

class OfferBlackmarketWindow : public OfferBaseInAppWindow {
 public:
  platform::Ref<platform::GameObject> _buttonTest;
  platform::Ref<platform::GameObject> _buttonTestDisabled;
  void OnClickBuy() override;
  void BuySuccess() override;
  // The picked prize's index: 0 when no live slot is picked.
  static int32_t PickedIndex();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSelected();
  bool _listening = false;
};

class OfferCrystalWindow : public OfferBaseInAppWindowTimed {
 public:
  platform::Ref<platform::GameObject> _blockBuyButton;
  platform::Ref<platform::GameObject> _blockAlreadyPurchased;
  platform::Ref<platform::UILabel> _labelForMaximumDays;
  platform::Ref<platform::UILabel> _labelGetNowCount;
  platform::Ref<platform::UILabel> _labelEverydayCount;
  platform::Ref<platform::UILabel> _labelFullPrizeCount;
  platform::Ref<platform::UILabel> _labelDaysLeft;

  void BuySuccess() override;
  void Fill();

 protected:
  void Start() override;
};

class GarageOfferBanner : public platform::Component {
 public:
  OfferType offerType = OfferType::None;
  std::vector<platform::Ref<platform::UILabel>> itemTitles;
  platform::Ref<platform::UILabel> labelSalePercent;
  platform::Ref<platform::UILabel> labelTimer;

  OfferBaseInAppTimed* MyOffer() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Ref<OfferBaseInAppTimed> myOffer;
};
