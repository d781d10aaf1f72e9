/*
 * Shows or hides the garage object from the configuration flag and the suits owned, and runs the
 * packs that sell suits. CheckSuits decides the visibility at start and again when a shop, bank or
 * suit-offer menu closes, since suits may have been bought there. Run waits for all menus to
 * close, then starts the clip loop and counts the visit. A pack hides itself when it is enabled
 * without qualifying, and a successful purchase grants its suits and closes the panel.
 */
#include "ui/offers/SuitOffer.h"

#include <algorithm>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/task/Waits.h"
#include "server/userdata/UserSuits.h"
#include "shop/PurchaseController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/offers/OfferSlots.h"

// --- The garage object.

bool GarageSuitOffer::IsActive() { return PropManager::GetConfigurationString(ConfigActivationKey) == "1"; }

void GarageSuitOffer::Awake() {
  MenuEvents::OnCloseMenu.Add(Listener<MenuType>(this, &GarageSuitOffer::OnCloseMenu));
  _listening = true;
}

void GarageSuitOffer::Start() {
  CheckSuits();
  StartTask(Run());
}

void GarageSuitOffer::OnDestroy() {
  // Only OnDestroy removes the listener, so a hidden object still hears menus close and can show
  // itself again.
  if (_listening) MenuEvents::OnCloseMenu.Remove(ListenerKey::Of(this, &GarageSuitOffer::OnCloseMenu));
}

void GarageSuitOffer::OnCloseMenu(MenuType type) {
  if (type == MenuType::Shop || type == MenuType::Bank || type == MenuType::OfferSuit) CheckSuits();
}

void GarageSuitOffer::CheckSuits() {
  const bool active = IsActive();
  size_t owned = 0;
  if (active)
    owned = static_cast<size_t>(std::count_if(suitsForOffer.begin(), suitsForOffer.end(),
                                              [](int16_t id) { return UserSuits::Instance().HaveItem(id); }));
  // With three suits listed and two owned the object shows; with all three owned, or an empty
  // list, it hides.
  GetGameObject().SetActive(active && !suitsForOffer.empty() && owned != suitsForOffer.size());
}

platform::Task GarageSuitOffer::Run() {
  if (!IsActive()) co_return;
  co_await platform::WaitForEndOfFrame();
  // The controller is looked up again each frame, and a missing one counts as no open menu.
  for (;;) {
    platform::Ref<MenuController> menus = MenuController::Instance();
    if (!menus || menus->OpenedMenuCount() == 0) break;
    co_await platform::WaitForEndOfFrame();
  }
  StartTask(AnimationLoop());
  ++garageOpenCount;
  // The static count outlives the object: visits 1 and 2 pass, 3 and 6 open the panel.
  if (garageOpenCount % 3 == 0) MenuEvents::OpenMenuEvent(MenuType::OfferSuit);
}

platform::Task GarageSuitOffer::AnimationLoop() {
  // The clip first plays after 2 seconds, then every 18: at about 2, 20 and 38.
  co_await platform::WaitForSeconds(2.0f);
  for (;;) {
    if (auto* animation = animationClip.Get()) animation->CrossFade(ClipName);
    co_await platform::WaitForSeconds(18.0f);
  }
}

// --- One pack of the panel.

bool OfferSuits::IsAvailable() const {
  if (SuitIds.empty()) {
    platform::Log::Error("Hasn't any suits in offer");
    return false;
  }
  const UserSuits& suits = UserSuits::Instance();
  for (int16_t id : SuitIds) {
    if (!suits.HaveItem(id)) continue;
    platform::Log::Info("we already have suit with id:{}", id);
    return false;
  }
  // An empty conditional list sets no condition.
  for (int16_t id : ConditionalSuits) {
    if (suits.HaveItem(id)) continue;
    platform::Log::Info("we haven't suit with id:{}", id);
    return false;
  }
  return true;
}

void OfferSuits::OnEnable() {
  if (!IsAvailable()) GetGameObject().SetActive(false);
}

void OfferSuits::Start() {
  if (auto* label = _priceLabel.Get()) label->SetText(PricesCollector::GetPriceLocalized(PurchaseId));
}

void OfferSuits::onPurchase() {
  platform::Ref<OfferSuits> self(this);
  PurchaseController::Purchase(PurchaseId, [self](const std::string&) {
    OfferSuits* pack = self.Get();
    if (!pack) return;
    // In order: the last suit of the list ends up worn.
    for (int16_t id : pack->SuitIds) UserSuits::Instance().AddSuit(id);
    MenuEvents::CloseMenuEvent(MenuType::OfferSuit);
  });
}
