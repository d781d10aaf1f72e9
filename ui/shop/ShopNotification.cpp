/*
 * Works out what one shop badge should say and shows it on the badge's first child. CheckGoodIcon
 * is the centre: it first looks for new items in the badge's categories, then lets a finished
 * upgrade override that result. Enabled badges sit in one shared list, through which the static
 * refresh calls reach them. Slot badges also write the state they show to protected storage, and
 * the new-item search of every badge reads it back, so a slot that has shown its news silences it
 * for page, category and main button badges too.
 */
#include "ui/shop/ShopNotification.h"

#include <algorithm>

#include "bots/training/Tutorial.h"
#include "core/Events.h"
#include "platform/storage/Storage.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/UILabel.h"
#include "rewards/ModificationController.h"
#include "rewards/PrizeManager.h"
#include "server/userdata/UserData.h"
#include "shop/ItemLoader.h"
#include "shop/ShopPurchaseManager.h"

namespace {

using Category = ShopController::Category;

// The main button scans exactly these categories, so news in a category left out here doesn't
// reach it.
constexpr Category AllCategories[] = {Category::Guns,       Category::Armor,       Category::Hero,
                                      Category::Consumable, Category::BattleRoyal, Category::GunSets};

}  // namespace

std::string ShopNotification::PrefsKey(const std::string& itemKey) {
  return platform::TextFormat::Format(SHOP_NOTIFICATION_PREFS, itemKey);
}

ShopNotification::State ShopNotification::GetItemPrefsState(const ShopItem& item) {
  return static_cast<State>(platform::Storage::Protected().GetInt(PrefsKey(item.ItemId), 0));
}

// Stores the member state, not a state passed in, so that member has to be set before the call.
void ShopNotification::SaveItemState(const std::string& itemKey) {
  platform::Storage::Protected().SetInt(PrefsKey(itemKey), static_cast<int32_t>(state));
}

void ShopNotification::UpdateNotifications() {
  // Walks a copy because a check may change the live list; the lookup then skips a badge that has
  // left it in the meantime.
  const std::vector<ShopNotification*> badges = enabled;
  for (ShopNotification* badge : badges)
    if (std::find(enabled.begin(), enabled.end(), badge) != enabled.end()) badge->CheckGoodIcon();
}

void ShopNotification::UpdateNotificationsWithDelay() {
  for (ShopNotification* badge : enabled) {
    // Stopping the earlier task restarts the wait instead of queuing a second check: requests at 0
    // s and 1 s give one check, at 2.5 s.
    badge->StopTask(badge->delayed);
    badge->delayed = badge->StartTask(badge->DelayedCheck());
  }
}

platform::Task ShopNotification::DelayedCheck() {
  co_await platform::WaitForSeconds(RefreshDelaySeconds);
  CheckGoodIcon();
}

bool ShopNotification::Listening() const { return std::find(enabled.begin(), enabled.end(), this) != enabled.end(); }

bool ShopNotification::IconShown() const {
  for (int i = 0; i < GetTransform().ChildCount(); ++i)
    if (GetTransform().GetChild(i)->GetGameObject().ActiveSelf()) return true;
  return false;
}

void ShopNotification::Awake() {
  // The icon: a child shown while there is news, reading which picture it shows.
  if (GetTransform().ChildCount() == 0) {
    platform::GameObject* icon = platform::GameObject::Create("Icon");
    icon->GetTransform().SetParent(&GetTransform(), false);
    icon->AddComponent<platform::UILabel>();
    icon->SetActive(false);
  }
}

void ShopNotification::OnEnable() {
  // The check comes before the badge joins the list, so Listening() turns true only after this
  // first check.
  CheckGoodIcon();
  Events::onCurrencyChange.Add(Listener<const Price&>(this, &ShopNotification::OnCurrencyChange));
  enabled.push_back(this);
}

void ShopNotification::OnDisable() {
  Events::onCurrencyChange.Remove(ListenerKey::Of(this, &ShopNotification::OnCurrencyChange));
  // The list holds plain pointers, so a badge has to leave it here before it can be destroyed.
  std::erase(enabled, this);
  StopTask(delayed);
}

void ShopNotification::OnCurrencyChange(const Price&) { CheckGoodIcon(); }

void ShopNotification::SetMainButtonUpgradeIcon() {
  if (Place == Placement::MainButton) SetIcon(State::ShowUpgradeDone);
}

void ShopNotification::CheckGoodIcon() {
  if (!Training::Tutorial::IsFinished() || Place == Placement::BlueprintButton) {
    SetIcon(State::NonShowed);
    return;
  }
  userLevel = DataTransfer::UserData::Level;
  std::vector<Category> categories = CurCategory;
  if (Place == Placement::MainButton) categories.assign(std::begin(AllCategories), std::end(AllCategories));
  const std::string* page = Place == Placement::Page ? &Info : nullptr;
  const std::string* itemKey = Place == Placement::Item ? &Info : nullptr;
  passState = State::NonShowed;
  passItem.clear();
  // A pass can only raise passState to ShowNew and doesn't lower it, so one new item in one
  // category is enough.
  for (Category category : categories) NewItemPass(category, page, itemKey);
  SetIcon(passState);
  if (Place == Placement::Item) {
    if (categories.empty()) return;
    const auto list = ItemLoader::GetItemList(categories.front());
    const auto first = std::find_if(list->begin(), list->end(), [this](const auto& item) { return item->ItemId == Info; });
    if (first != list->end() && ModificationController::IsUpgradeFinished((*first)->ItemId)) SetIcon(State::ShowUpgradeDone);
    return;
  }
  for (Category category : categories) UpgradePass(category, page);
}

void ShopNotification::NewItemPass(Category category, const std::string* page, const std::string* itemKey) {
  for (const auto& item : *ItemLoader::GetItemList(category)) {
    if (page && item->ShopCategory != *page) continue;
    if (itemKey && item->ItemId != *itemKey) continue;
    passItem = item->ItemId;
    const bool examined = [&] {
      if (item->OpenLevel > userLevel) return false;
      // Suits are new only at the level that unlocks them and the next one.
      if (item->Type == PrizeType::SUIT && item->OpenLevel < userLevel - 1) return false;
      if (PrizeManager::CheckWeHaveThis(item->Type, item->ItemId) || item->GameDataRank() == -1) return false;
      const State remembered = GetItemPrefsState(*item);
      if (remembered == State::ShowCanBuy || remembered == State::ShowNew) return false;
      if (ShopPurchaseManager::CanBuy(item->GetPrice())) return false;
      return true;
    }();
    if (examined) {
      passState = State::ShowNew;
      // A slot badge remembers the news at once.
      if (Place == Placement::Item) {
        // SaveItemState writes this member, which still holds the previous state until SetIcon
        // runs after the passes.
        state = State::ShowNew;
        SaveItemState(item->ItemId);
      }
    }
    if (itemKey) break;  // only the first match of each category
  }
}

// One finished upgrade is enough. If there is none, the icon stays as the new-item passes left it.
void ShopNotification::UpgradePass(Category category, const std::string* page) {
  for (const auto& item : *ItemLoader::GetItemList(category)) {
    if (page && item->ShopCategory != *page) continue;
    if (!ModificationController::IsUpgradeFinished(item->ItemId)) continue;
    SetIcon(State::ShowUpgradeDone);
    return;
  }
}

void ShopNotification::SetIcon(State newState) {
  state = newState;
  if (GetTransform().ChildCount() > 0) {
    platform::GameObject& icon = GetTransform().GetChild(0)->GetGameObject();
    icon.SetActive(state != State::NonShowed);
    if (auto* label = icon.GetComponent<platform::UILabel>())
      label->SetText(state == State::ShowNew ? "New" : state == State::ShowCanBuy ? "Buy" : state == State::ShowUpgradeDone ? "Upgraded" : "");
  }
  // Hiding is not stored. After New is shown, 1 is stored; the next check reads 1 and hides the
  // icon. If that hiding wrote 0, the check after it would show New again.
  if (Place != Placement::Item || state == State::NonShowed || Info.empty()) return;
  // Gun sets are remembered together: once one set's badge shows something, the same state is
  // stored for every set in the list.
  if (PrizeManager::GetItemType(Info) == PrizeType::BR_GUN_SET) {
    for (const auto& set : *ItemLoader::GetItemList(Category::GunSets)) SaveItemState(set->ItemId);
    return;
  }
  SaveItemState(Info);
}
