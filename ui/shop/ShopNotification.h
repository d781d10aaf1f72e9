#pragma once
// The small news badge of the shop: on the garage's shop button, on the shop's category and
// page buttons and on every slot. It works its state out from the shop lists, the player's
// level, what is owned and affordable and the running upgrades, whenever it is enabled, a
// balance changes, or someone asks every badge to refresh. A slot badge remembers on the
// device what it showed, so that an item is new only once.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/task/Task.h"
#include "shop/Price.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"

class ShopNotification : public platform::Component {
 public:
  enum class Placement : int32_t { MainButton = 0, Categoty = 1, Page = 2, Item = 3, BlueprintButton = 4 };
  enum class State : int32_t { NonShowed = 0, ShowNew = 1, ShowCanBuy = 2, ShowUpgradeDone = 3 };

  static constexpr const char* SHOP_NOTIFICATION_PREFS = "ShopNotify{0}";
  static constexpr float RefreshDelaySeconds = 1.5f;

  Placement Place = Placement::Item;
  std::vector<ShopController::Category> CurCategory;
  std::string Info;  // the page of a page badge; the item key of a slot badge
  int userLevel = 0;

  State CurrentState() const { return state; }
  // Its enabling has run (it checks on every refresh and currency change).
  bool Listening() const;
  bool IconShown() const;

  // Every enabled badge checks now / after 1.5 s of game time.
  static void UpdateNotifications();
  static void UpdateNotificationsWithDelay();
  static std::string PrefsKey(const std::string& itemKey);
  static State GetItemPrefsState(const ShopItem& item);

  void CheckGoodIcon();
  // The garage's shop button shows the upgrade picture once an upgrade timer ends.
  void SetMainButtonUpgradeIcon();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void NewItemPass(ShopController::Category category, const std::string* page, const std::string* itemKey);
  void UpgradePass(ShopController::Category category, const std::string* page);
  void SetIcon(State newState);
  void SaveItemState(const std::string& itemKey);
  void OnCurrencyChange(const Price& change);
  platform::Task DelayedCheck();

  State state = State::NonShowed;
  State passState = State::NonShowed;
  std::string passItem;
  platform::TaskHandle delayed;
  static inline std::vector<ShopNotification*> enabled;
};
