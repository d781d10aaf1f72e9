#pragma once
// The items-sale window of the offers panel: one slot per rented gun with a cashback offer,
// with the gun, its shop price, the cashback prize and a countdown that runs to the end of the
// rent, then to the end of the offer (GunSaleTimer). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/TimeSpan.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"

class GunSale;
class ItemSalePanel;
class PriceLabel;
class Sale;
class UIItemSlot;

class GunSaleTimer : public platform::Component {
 public:
  bool shortFormat = false;
  std::shared_ptr<Sale> sale;
  TimeSpan span;

  // "hh:mm:ss", or "hh:mm" from an hour on and "mm:ss" below it in the short form. The hours
  // count in full: a rent with 26 h left reads 26:00:00.
  static std::string Format(TimeSpan left, bool shortFormat);

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Ref<platform::UILabel> myLabel;
  bool _throwEvent = true;
};

class ItemSaleSlot : public platform::Component {
 public:
  platform::Ref<platform::UILabel> itemTitleLabel;
  platform::Ref<platform::UITexture> itemTexture;
  platform::Ref<GunSaleTimer> saleTimer;
  platform::Ref<GunSaleTimer> saleTimerOffer;
  platform::Ref<PriceLabel> priceLabel;
  platform::Ref<UIItemSlot> bonusVisualSlot;
  platform::Ref<platform::GameObject> _timerBlockRent;
  platform::Ref<platform::GameObject> _timerBlockOffer;

  void SetupSlot(std::shared_ptr<GunSale> sale, ItemSalePanel* window);
  void SomeSaleOver();
  void Buy();
  // Stops listening and forgets the sale (the window rebuilds without this slot).
  void Detach();
  const std::shared_ptr<GunSale>& GetSale() const { return sale; }

  static ItemSaleSlot* Build(platform::GameObject& parent, const std::string& name);

 protected:
  void OnDestroy() override;

 private:
  void StopListening();
  std::shared_ptr<GunSale> sale;
  platform::Ref<ItemSalePanel> salesWindow;
  bool _listening = false;
};

class ItemSalePanel : public platform::Component {
 public:
  static constexpr const char* Path = "UI/Offers/WindowItemSale";
  platform::Ref<platform::UIGrid> slotsGrid;
  platform::Ref<platform::UIScrollView> scrollView;

  void FillSlots();
  void CloseWindow();
  const std::vector<platform::Ref<ItemSaleSlot>>& Slots() const { return _slots; }

  static void BuildResource(platform::GameObject& root);

 protected:
  void Start() override { FillSlots(); }

 private:
  std::vector<platform::Ref<ItemSaleSlot>> _slots;
};
