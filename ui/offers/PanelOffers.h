#pragma once
// The offers panel: a strip of offer windows, one per active offer in the order of their
// `sortOrder`, and a row of buttons that select and scroll to a window. Opened with the kind
// of the offer to select (or none: the first active one). Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "rewards/OfferType.h"
#include "ui/menu/MenuBase.h"

class Offer;

class OfferButton : public platform::Component {
 public:
  OfferType offerType = OfferType::None;
  platform::Ref<platform::GameObject> selector;

  // Every live offer button, in creation order.
  static const std::vector<platform::Ref<OfferButton>>& All() { return all; }
  // Highlights this button alone; with selectWindow the panel shows its window.
  void SetSelected(bool selectWindow);
  static void ResetForTests() { all.clear(); }

 protected:
  void Awake() override { all.emplace_back(this); }
  void OnDestroy() override;

 private:
  static inline std::vector<platform::Ref<OfferButton>> all;
};

class PanelOffers : public MenuBase {
 public:
  static constexpr float SelectStepSeconds = 0.02f;

  MenuType Type() const override { return MenuType::OffersPanel; }
  // The live panel, or none.
  static PanelOffers* Instance() { return instance.Get(); }

  platform::Ref<platform::UIScrollView> scrollWindows;
  platform::Ref<platform::UIGrid> gridWindows;
  platform::Ref<platform::UIGrid> gridButtons;

  // Rebuilds the windows and buttons from the registered offers.
  void Initialize();
  // The rebuild a window asks for when its offer ended: the ended offer is no longer the one
  // to open at, so its window does not come back (and rebuild itself again).
  void Rebuild();
  void SelectWindow(OfferButton* button);
  void AddOffer(Offer* offer);
  bool SelectingInProgress() const { return _selectingInProgress; }
  OfferType OpenAtOffer() const { return _openAtOffer; }
  const std::vector<std::pair<platform::Ref<OfferButton>, platform::Ref<platform::GameObject>>>& Pairs() const {
    return _offerPairs;
  }

  static void BuildResource(platform::GameObject& root);
  static void ResetForTests() { instance = {}; }

 protected:
  void Awake() override;
  void OnShow() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task SelectRoutine(platform::Ref<OfferButton> button);

  static inline platform::Ref<PanelOffers> instance;
  std::vector<std::pair<platform::Ref<OfferButton>, platform::Ref<platform::GameObject>>> _offerPairs;
  OfferType _openAtOffer = OfferType::None;
  bool _selectingInProgress = false;
  int32_t _midScreenX = 0;
  int32_t _quarterOfScreen = 0;
};
