#pragma once
// What the ads and analytics code asks of the folders above it (the tutorial, the room, the
// match, the user data, the menus, the chests, the store), handed down by those folders'
// modules. An unset hook answers the safe default named beside it: no ad shown, nothing granted.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventHandler.h"
#include "ui/MenuType.h"

struct AdsHooks {
  // The first-run training is over (bots; unset: not finished).
  static inline std::function<bool()> tutorialFinished;
  // Raised by the bots module whenever the tutorial stage changes.
  static inline EventHandler<> tutorialStageChanged;
  // A match is running (match; unset: none).
  static inline std::function<bool()> battleActive;
  // The match being played or just finished was online (rooms; unset: offline).
  static inline std::function<bool()> matchOnline;
  // The cached connectivity flag of the connection watch (server; unset: not connected). It
  // never resolves a host itself.
  static inline std::function<bool()> connected;
  // The profile's first-game date (server; unset: the minimum date).
  static inline std::function<DateTime()> lastNewGame;
  // The player level (server; unset: 0).
  static inline std::function<int32_t()> playerLevel;
  // The active weapons' item keys (server; unset: none).
  static inline std::function<std::vector<std::string>()> activeWeapons;
  // The own party role's name (social; unset: "SOLO").
  static inline std::function<std::string()> groupState;
  // The store's price and currency code of a product, and the recorded purchases (shop).
  static inline std::function<double(const std::string&)> inAppPrice;
  static inline std::function<std::string(const std::string&)> inAppCurrency;
  static inline std::function<int32_t()> purchaseCount;
  static inline std::function<bool()> isHaveAnyDonate;
  // The loading overlay (ui; unset: nothing shown).
  static inline std::function<void()> showLoadingOverlay;
  static inline std::function<void()> hideLoadingOverlay;
  // Opens a menu panel (ui).
  static inline std::function<void(MenuType)> openMenu;
  // The chest for a rewarded ad (rewards): whether one may be opened today, and opening it with
  // its prizes shown (unset: no ad chest).
  static inline std::function<bool()> canViewChestAd;
  static inline std::function<void()> openChestForAd;

  // Pauses and mutes the game for a web-portal ad break, and puts time scale and volume back
  // when it ends (server; unset: nothing changes).
  static inline std::function<void()> saveGameSettings;
  static inline std::function<void()> restoreGameSettings;

  static void ResetForTests();
};
