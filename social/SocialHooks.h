#pragma once
// What the chat and the friend list ask of the folders above them, handed down by those
// folders' modules (rooms: the match state; ui: leaving a battle and the loading overlay).
// Unset, each reads as "not in a battle" or does nothing.
#include <functional>

struct SocialHooks {
  static inline std::function<bool()> isInBattle;
  static inline std::function<bool()> isOnlineMatch;
  static inline std::function<void()> exitBattle;
  static inline std::function<void()> showLoadingOverlay;
  static inline std::function<void()> hideLoadingOverlay;

  static bool InBattle() { return isInBattle && isInBattle(); }
  static bool OnlineMatch() { return isOnlineMatch && isOnlineMatch(); }
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};
