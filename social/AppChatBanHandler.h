#pragma once
// The in-match chat's warnings and ban: a bad line costs a warning, the last warning bans
// the chat for a day, counted on the device ("Ban_Time", "BanHours") so that the ban
// outlives the match and a restart.
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/task/Task.h"
#include "platform/ui/UIInput.h"

class AppChatBanHandler : public platform::Component {
 public:
  static constexpr const char* PREFS_BAN_TIME = "Ban_Time";
  static constexpr const char* PREFS_BAN_HOURS = "BanHours";
  static constexpr int BanHours = 24;
  static constexpr float MessageSeconds = 5.0f;

  int _attentionCount = 2;  // the warnings left in this match
  platform::Ref<platform::UIInput> _input;
  platform::Ref<platform::BoxCollider> _inputCollider;
  platform::Ref<platform::GameObject> _chatHub;
  platform::Ref<platform::GameObject> _blockedSign;

  // The stored ban has not run out by server time.
  static bool CheckBan();
  // One warning less; the last one stores the ban and shows it.
  void AddAttention();
  // The chat switched off, the ban's text, and the chat back on once the ban's time passed.
  void ShowBan();
  bool ChatEnabled() const { return !banned_; }

 private:
  void SetChatEnabled(bool enabled);
  platform::Task EnableAfter(float seconds);

  bool banned_ = false;
  platform::TaskHandle unban_;
};
