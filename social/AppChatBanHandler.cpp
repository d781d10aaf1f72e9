/*
 * Counts down warnings and, when they run out, records a chat ban and switches the chat controls
 * off. The stored start time and length let CheckBan answer later, while a timer task switches the
 * controls back on. CheckBan only reports and changes no control.
 */
#include "social/AppChatBanHandler.h"

#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"

bool AppChatBanHandler::CheckBan() {
  const platform::KeyValueStore& store = platform::Storage::Protected();
  if (!store.HasKey(PREFS_BAN_TIME)) return false;
  DateTime began;
  if (!GetServerDateTime::TryParseDateTimeSQL(store.GetString(PREFS_BAN_TIME), began)) {
    platform::Log::Error("ERROR: AppChatBanHandler.CheckBan() cannot parse DateTime");
    // An unreadable start time becomes the minimum date, so the ban counts as expired.
    began = DateTime::MinValue();
  }
  const int hours = store.GetInt(PREFS_BAN_HOURS, BanHours);
  // A 2-hour ban begun at 10:00 holds until just before 12:00; at 12:00 exactly it is over.
  return began.AddSeconds(hours * 3600.0) > GetServerDateTime::dtm;
}

void AppChatBanHandler::AddAttention() {
  // Decrements first: a count of 3 gives two warnings, and the third call bans.
  --_attentionCount;
  if (_attentionCount > 0) {
    PropManager::SendGlobalMessage(platform::Localization::Get("0215"), MessageSeconds);
    return;
  }
  platform::KeyValueStore& store = platform::Storage::Protected();
  store.SetString(PREFS_BAN_TIME, GetServerDateTime::DateForSQL());
  store.SetInt(PREFS_BAN_HOURS, BanHours);
  ShowBan();
}

void AppChatBanHandler::ShowBan() {
  SetChatEnabled(false);
  PropManager::SendGlobalMessage(platform::Localization::Get("0207"), MessageSeconds);
  // Without this, an earlier timer could re-enable the chat before the new ban ends.
  StopTask(unban_);
  unban_ = StartTask(EnableAfter(BanHours * 3600.0f));
}

void AppChatBanHandler::SetChatEnabled(bool enabled) {
  banned_ = !enabled;
  if (_input) _input->SetEnabled(enabled);
  if (_inputCollider) _inputCollider->SetEnabled(enabled);
  if (_chatHub) _chatHub->SetActive(enabled);
  if (_blockedSign) _blockedSign->SetActive(!enabled);
}

platform::Task AppChatBanHandler::EnableAfter(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  SetChatEnabled(true);
}
