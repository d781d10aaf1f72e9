/*
 * Plans local notifications in a map keyed by type, keeps that map as JSON in the protected store
 * and hands the due ones to the device. AddNotificationData only changes the map;
 * UpdateAllNotifications schedules its entries and saves it. RegisterChannel has to run before
 * UpdateAllNotifications in a run, because the latter overwrites the stored plan with whatever the
 * map holds. Due moments are kept as absolute times and turned back into a delay only when they
 * are handed over.
 */
#include "social/NotificationController.h"

#include <array>
#include <fmt/format.h>

#include "core/DebugZK.h"
#include "platform/data/JsonValue.h"
#include "platform/data/JsonWriter.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"

namespace {

using Type = NotificationController::NotificationType;

// Serves both as the list of ids accepted from the store and as the order of handing over. A new
// type has to be added here too, or its stored entry is dropped on loading and its planned entry
// is not sent.
constexpr std::array<Type, 6> kAll = {Type::VipDayLost,        Type::VipHourLost,       Type::Hour24AfterEnter,
                                      Type::Hour170AfterEnter, Type::Hour340AfterEnter, Type::TEST_NOTIFICATION};
struct Reminder {
  Type type;
  int64_t seconds;
};
// Delays in seconds: 170 hours * 3600 = 612000, and 340 hours * 3600 = 1224000.
constexpr std::array<Reminder, 3> kReminders = {
    {{Type::Hour24AfterEnter, 86400}, {Type::Hour170AfterEnter, 612000}, {Type::Hour340AfterEnter, 1224000}}};

void Log(const std::string& line) { DebugZK::Log(DebugZK::Type::NOTIFICATIONS, line); }

// A key without a translation is returned itself, so the notification would show "1227" and not an
// empty title.
std::string Text(const char* key) {
  return platform::Localization::Exists(key) ? platform::Localization::Get(key) : std::string(key);
}

// Compares in 64 bits before the caller casts to the enum, so an id such as 1006, or the -1 used
// for a missing one, is refused.
bool KnownType(int64_t number) {
  for (Type type : kAll)
    if (static_cast<int64_t>(type) == number) return true;
  return false;
}

// Parts are not padded with zeros: 9:05:03 gives "9:5:3". Used for log lines only.
std::string Clock(const platform::DateTime& date) {
  const platform::CivilTime civil = date.Civil();
  return fmt::format("{}:{}:{}", civil.hour, civil.minute, civil.second);
}

}  // namespace

std::string_view NotificationController::TypeName(NotificationType type) {
  switch (type) {
    case Type::VipDayLost: return "VipDayLost";
    case Type::VipHourLost: return "VipHourLost";
    case Type::Hour24AfterEnter: return "Hour24AfterEnter";
    case Type::Hour170AfterEnter: return "Hour170AfterEnter";
    case Type::Hour340AfterEnter: return "Hour340AfterEnter";
    case Type::TEST_NOTIFICATION: return "TEST_NOTIFICATION";
  }
  return {};
}

std::string NotificationController::NotificationData::ToString() const {
  return fmt::format("<{}  {}>", TypeName(id), Clock(date));
}

void NotificationController::SendNotification(NotificationType type, const std::string& title, const std::string& text,
                                              int64_t seconds) {
  platform::LocalNotifications::Schedule(static_cast<int32_t>(type), title, text, seconds);
}

// Leaves the planned entry in the map, so a later UpdateAllNotifications hands it over again if it
// is still due.
void NotificationController::CancelNotification(NotificationType type) {
  platform::LocalNotifications::Cancel(static_cast<int32_t>(type));
}

void NotificationController::AddNotificationData(NotificationType type, const std::string& title,
                                                 const std::string& text, int64_t seconds) {
  Log(fmt::format("AddNotificationData    {}  after  {}", TypeName(type), seconds));
  if (seconds < 0) {
    Log("Передано время меньше нуля");
    return;
  }
  // The extra two seconds are part of the stored due moment: a delay of 86400 is planned 86402
  // seconds ahead, and a delay of 0 still lies in the future. If the date cannot be formed, the
  // current moment is used.
  seconds += 2;
  const platform::DateTime now = platform::LocalNotifications::Now();
  NotificationData data{type, title, text, now.AddSeconds(static_cast<double>(seconds)).value_or(now)};
  Log(_notifications.contains(type) ? "UpdateNotification" : "CreateNotification");
  // One entry per type: planning a type again replaces its texts and its due moment.
  _notifications[type] = data;
  Log(fmt::format("SendNotification   id:{}    {}    {}  to  {}", static_cast<int32_t>(type), title, text, data.ToString()));
}

void NotificationController::UpdateReminder() {
  Log("Notifications   UpdateReminder");
  for (const Reminder& reminder : kReminders) AddNotificationData(reminder.type, Text("1227"), Text("1228"), reminder.seconds);
}

void NotificationController::RegisterChannel() {
  Log("RegisterChannel");
  platform::KeyValueStore& store = platform::Storage::Protected();
  if (store.HasKey(CHANNEL_ID)) {
    // The plan as SaveData wrote it; entries that do not read are dropped, not guessed.
    const auto tree = platform::JsonValue::Parse(store.GetString(CHANNEL_ID));
    // Built aside and moved in as a whole, so a stored text that does not parse leaves an empty
    // plan. Without a stored key the map in memory is kept.
    std::map<NotificationType, NotificationData> plan;
    if (tree && tree.Value().IsObject()) {
      for (const auto& [name, entry] : *tree.Value().GetObject()) {
        const int64_t id = entry["id"].IntOr(-1);
        const auto ticks = entry["date"].GetInt64();
        // The ticks are checked against DateTime's range before they are converted; an entry with
        // a bad id or date is skipped while the others still load.
        if (!KnownType(id) || !ticks || *ticks < 0 || *ticks > platform::DateTime::MaxTicks) continue;
        const auto type = static_cast<NotificationType>(id);
        plan[type] = NotificationData{type, entry["title"].StringOr(""), entry["text"].StringOr(""),
                                      platform::DateTime::FromTicks(*ticks).value_or(platform::DateTime())};
      }
    }
    _notifications = std::move(plan);
  }
  // Runs after the load so that the fresh return reminders replace the stored ones, while the
  // stored VIP entries are kept.
  UpdateReminder();
}

void NotificationController::UpdateAllNotifications() {
  // The garage scene handler reads this flag through Planned() and does not hand the plan over a
  // second time in the run.
  _planned = true;
  UpdateReminder();
  Log("Notifications   UpdateAllNotifications");
  const platform::DateTime now = platform::LocalNotifications::Now();
  // Walks the fixed type list, not the map, so erasing an entry inside the loop does not disturb
  // the iteration.
  for (Type type : kAll) {
    Log(fmt::format("NotificationType: {}   ", TypeName(type)));
    auto it = _notifications.find(type);
    if (it == _notifications.end()) continue;
    // An entry due exactly now is not past and is still sent, with a delay of 0.
    if (it->second.date < now) {
      Log(fmt::format("Notifications   Invalid Date: {}    Removing", Clock(it->second.date)));
      _notifications.erase(it);
      continue;
    }
    // Ticks become seconds as a fraction, and the cast below drops the fraction: 86401.9 seconds
    // left are scheduled as 86401.
    const double left = static_cast<double>(it->second.date.Ticks() - now.Ticks()) / platform::DateTime::TicksPerSecond;
    Log("Notifications      SEND");
    Log(fmt::format("Send    {}     id:{}     after time:{}", TypeName(type), static_cast<int32_t>(type), left));
    SendNotification(type, it->second.title, it->second.text, static_cast<int64_t>(left));
  }
  SaveData();
}

void NotificationController::SaveData() {
  Log("Notifications   SaveData");
  platform::JsonWriter writer;
  writer.BeginObject();
  for (const auto& [type, data] : _notifications) {
    // The name only labels the entry. RegisterChannel identifies it by the "id" inside, so that
    // field must stay even though it looks redundant.
    writer.Key(TypeName(type));
    writer.BeginObject();
    writer.Key("id");
    writer.Int(static_cast<int32_t>(type));
    writer.Key("title");
    writer.String(data.title);
    writer.Key("text");
    writer.String(data.text);
    writer.Key("date");
    writer.Int(data.date.Ticks());
    writer.EndObject();
  }
  writer.EndObject();
  platform::Storage::Protected().SetString(CHANNEL_ID, writer.Take());
}
