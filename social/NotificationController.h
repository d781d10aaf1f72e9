#pragma once
// The plan of local notifications: the three return reminders (24, 170 and 340 hours after the
// moment they are planned) and the VIP expiry reminders, one entry per kind with its texts and
// the moment it is due on the device's clock. The plan is kept in the protected store under
// CHANNEL_ID; entries whose moment has passed are dropped. SendNotification and
// CancelNotification hand notifications to the device (platform LocalNotifications). The plan
// is registered and handed over once a run, at the first garage visit. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "platform/data/DateTimeTicks.h"

class NotificationController {
 public:
  enum class NotificationType : int32_t {
    VipDayLost = 1004,
    VipHourLost = 1005,
    Hour24AfterEnter = 1008,
    Hour170AfterEnter = 1009,
    Hour340AfterEnter = 1010,
    TEST_NOTIFICATION = 1012,
  };
  struct NotificationData {
    NotificationType id = NotificationType::TEST_NOTIFICATION;
    std::string title;
    std::string text;
    platform::DateTime date;  // device clock
    // "<Name  h:m:s>" for the logs.
    std::string ToString() const;
  };

  static constexpr const char* CHANNEL_ID = "ZK_1.5";

  static const std::map<NotificationType, NotificationData>& Notifications() { return _notifications; }

  // Hands one notification to the device, due that many seconds from now.
  static void SendNotification(NotificationType type, const std::string& title, const std::string& text, int64_t seconds);
  static void CancelNotification(NotificationType type);
  static void NotificationsStart() {}
  static void NotificationsStop() {}

  // Plans one entry (a negative delay plans nothing); not stored by itself.
  static void AddNotificationData(NotificationType type, const std::string& title, const std::string& text, int64_t seconds);
  static void UpdateReminder();
  // Loads the stored plan, then plans the reminders.
  static void RegisterChannel();
  // Plans the reminders again, drops past entries, hands the rest to the device and stores.
  static void UpdateAllNotifications();
  static void SaveData();
  // The plan has been handed over in this run.
  static bool Planned() { return _planned; }

  static std::string_view TypeName(NotificationType type);
  static void ResetForTests() {
    _notifications.clear();
    _planned = false;
  }

 private:
  static inline bool _planned = false;
  static inline std::map<NotificationType, NotificationData> _notifications;
};
