#pragma once
// What the chat and the friend list ask of the folders above them, handed down by those
// folders' modules (rooms: the match state, the room service; ui: leaving a battle, the
// loading overlay, the yes/no question and closing the menus). Unset, each reads as "not in a
// battle" or does nothing.
#include <functional>
#include <string>

#include "platform/data/JsonValue.h"
#include "rooms/GameMode.h"
#include "server/library/account/News.h"
#include "ui/MenuType.h"

struct SocialHooks {
  static inline std::function<bool()> isInBattle;
  static inline std::function<bool()> isOnlineMatch;
  static inline std::function<void()> exitBattle;
  static inline std::function<void()> showLoadingOverlay;
  static inline std::function<void()> hideLoadingOverlay;
  // The yes/no question: text, on yes, on no, seconds after which it closes answering nothing.
  static inline std::function<void(const std::string&, std::function<void()>, std::function<void()>, float)> askQuestion;
  // Opens a menu panel without parameters (the chat's ban warning).
  static inline std::function<void(MenuType)> openMenu;
  // Every open menu closes and the garage shows its main view.
  static inline std::function<void()> closeMenus;
  // The room service: connect (lobby included), and join a named room for a mode.
  static inline std::function<void()> connectToRooms;
  static inline std::function<void(const std::string&, GameMode)> joinRoom;
  // The first-run tutorial is over (bots), and the news popup for one item (ui: it shows the
  // first item offered in a run and ignores the rest).
  static inline std::function<bool()> tutorialFinished;
  static inline std::function<void(const Vantor::Common::News::News&)> tryShowNews;
  // The count of unseen news changed (ui: the garage's news badge follows it).
  static inline std::function<void()> newsCountChanged;

  // The player's worn armour as it travels in his party record (combat).
  static inline std::function<platform::JsonValue()> currentArmor;

  // The match's kind, for the in-match chat's colours and kill lines.
  static inline std::function<bool()> isTeamMode;
  static inline std::function<bool()> isDeathMatch;

  static bool TeamMode() { return isTeamMode && isTeamMode(); }
  static bool DeathMatchMode() { return isDeathMatch && isDeathMatch(); }
  static bool InBattle() { return isInBattle && isInBattle(); }
  static bool OnlineMatch() { return isOnlineMatch && isOnlineMatch(); }
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};
