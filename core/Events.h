#pragma once
// The static hub through which parts of the client that do not know each other say that
// something happened: match life, players coming and going, kills and deaths, currency
// changes, purchases, configuration and server time arriving, language and resolution
// changes, and a bus of named text messages (BroadcastString).
//
// Raising is a direct, synchronous call of every listener on the main thread; nothing is
// queued. Every notification but onNameChanged starts with an empty handler. Anyone may add
// and remove listeners of the 41 events (from any thread); only the hub's raise operations
// call them. The four EventHandler lists are raised by their owners directly and changed on
// the main thread only. Components add their listeners when created or enabled and remove
// them when disabled or destroyed.
//
//   Events::onMyPlayerDeath += {this, &Hud::OnDeath};
//   Events::onMyPlayerDeath -= {this, &Hud::OnDeath};
//   Events::OnMyPlayerDeath();
#include <any>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/EventHandler.h"

class VirtualPlayer;
class Price;
class ISlotEqupable;
namespace platform {
class RealtimePlayer;  // the realtime service's record of one player in a room
}

class Events {
 public:
  template <typename... Args>
  using Notification = Event<Events, Args...>;

  Events() = delete;

  static inline EventHandler<> onReplay;
  static inline Notification<> onChangeControl;
  static inline Notification<> onMyPlayerDeathDelayed;
  static inline Notification<> onAnyOfferByed;
  static inline Notification<> OnCustomSkinUpdated;
  static inline Notification<> onChangeLanguage;
  static inline Notification<> botsRefreshTargets;
  static inline Notification<> waitServerTime;
  static inline Notification<> onMyPlayerDisconnected;
  static inline Notification<> OnConfigLoaded;
  static inline Notification<const std::string&> onWeaponChanged;
  static inline Notification<VirtualPlayer*> OnBotDie;
  // killer, victim, killer's weapon name
  static inline Notification<VirtualPlayer*, VirtualPlayer*, const std::string&> OnPlayerKill;
  // Heard on every client, once per life of every avatar of the room (the own one and the
  // others): the killer's nickname (empty when unknown) and the victim's actor number.
  static inline Notification<const std::string&, int32_t> onAvatarDiedInRoom;
  static inline Notification<> cancelButton;
  static inline Notification<> onUpdateCraftInfo;
  static inline Notification<> onResetShopCharacter;
  static inline Notification<bool> onScopeActivate;
  static inline Notification<int> onNewLevel;
  static inline Notification<int> changeTeamColor;
  static inline Notification<const std::string&> broadcastString;
  // hit point, damage, headshot
  static inline Notification<const glm::vec3&, float, bool> onAddHitLabel;
  static inline Notification<> onMyPlayerDeath;
  static inline Notification<const std::string&> onPurchaseStart;  // product id
  static inline Notification<const std::string&> onPurchaseEnd;
  static inline Notification<const Price&> onCurrencyChange;  // the signed change of one currency
  static inline Notification<> onShopCurrentItemUpdate;
  static inline Notification<ISlotEqupable*> applyUpgradeItem;
  static inline Notification<const std::string&> onItemChanged;  // item key
  static inline Notification<const std::string&> onWeaponAmmoChanged;
  static inline Notification<platform::RealtimePlayer*> onPlayerConnected;
  static inline Notification<platform::RealtimePlayer*> onPlayerDisonnected;
  // [0] the realtime player (platform::RealtimePlayer*), [1] the table of changed properties
  // (const platform::RealtimeTable*, valid for the call: listeners copy what they keep)
  static inline Notification<const std::vector<std::any>&> onPlayerPropertiesChange;
  static inline Notification<> OnCustomRoomPropertiesChanged;
  static inline Notification<> OnMatchStarted;
  static inline Notification<> OnMatchCompleted;
  static inline Notification<> OnRebirthStart;
  static inline Notification<> OnRebirthCompleted;
  static inline Notification<> OnMatchAbandoned;
  static inline Notification<> OnBattleRoyalEnd;
  static inline EventHandler<float> onMyPlayerDamaged;  // amount; negative heals
  static inline EventHandler<> onHealthChanged;
  static inline EventHandler<> onArmorChanged;
  static inline Notification<> OnAutorizationDone;
  static inline Notification<const std::string&> onNameChanged{EventStart::Empty};  // never raised
  static inline Notification<int, int> OnChangeResolution;  // width, height

  static void OnChangeControl();
  static void OnMyPlayerDeathDelayed();
  static void OnAnyOfferByed();
  static void CustomSkinUpdate();
  static void OnChangeLanguage();
  static void BotsRefreshTargets();
  static void ServerTimeReceived();
  static void OnMyPlayerDisconnected();
  static void ConfigLoaded();
  static void OnWeaponChanged(const std::string& weaponName);
  static void BotDie(VirtualPlayer* bot);
  static void PlayerKill(VirtualPlayer* killer, VirtualPlayer* victim, const std::string& weaponName);
  static void AvatarDiedInRoom(const std::string& killerNick, int32_t victimActor);
  static void CancelButton();
  static void UpdateCraftInfo();
  static void OnResetShopCharacter();
  static void OnScopeActivated(bool scopeOn);
  static void OnNewLevel(int newLevel);
  static void ChangeTeamColor(int team);
  static void BroadcastString(const std::string& message);
  static void AddHitLabel(const glm::vec3& position, float damage, bool headshot);
  static void OnMyPlayerDeath();
  static void OnPurchaseStart(const std::string& productId);
  static void OnPurchaseEnd(const std::string& productId);
  static void ChangeCurrencyEvent(const Price& change);
  static void ShopCurrentItemUpdate();
  static void ApplyUpgradeItem(ISlotEqupable* slot);
  static void OnItemChanged(const std::string& itemKey);
  static void OnWeaponAmmoChanged(const std::string& weaponName);
  static void OnPlayerConnected(platform::RealtimePlayer* player);
  static void OnPlayerDisonnected(platform::RealtimePlayer* player);
  static void OnPlayerPropertiesChange(const std::vector<std::any>& playerAndUpdatedProps);
  static void CustomRoomPropertiesChange();
  static void MatchStarted();
  static void MatchCompleted();
  static void RebirthStart();
  static void RebirthCompleted();
  static void MatchAbandoned();
  static void BattleRoyalEnd();
  static void AutorizationDone();
  static void ChangeResolution(int width, int height);

  // Every list back to how it started.
  static void ResetForTests();
};
