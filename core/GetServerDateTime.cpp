#include "core/GetServerDateTime.h"

#include <utility>

#include <fmt/format.h>

#include "core/CoreReset.h"
#include "core/Events.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"

namespace {

// Reads `count` decimal digits at `pos`; false when any of them is not a digit.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
  value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

const bool registered = CoreReset::Register(&GetServerDateTime::ResetForTests);

}  // namespace

std::string GetServerDateTime::ConvertDateToString(const DateTime& date) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.Year(), date.Month(), date.Day(), date.Hour(),
                     date.Minute(), date.Second());
}

bool GetServerDateTime::TryParseDateTimeSQL(std::string_view text, DateTime& date) {
  if (text.size() != FORMAT_DATE_SQL.size()) return false;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
    return false;
  }
  if (!DateTime::IsValid(year, month, day, hour, minute, second)) return false;
  date = DateTime(year, month, day, hour, minute, second);
  return true;
}

DateTime GetServerDateTime::ParseDateTimeSQL(std::string_view text) {
  if (text.empty()) return dtm;
  DateTime date;
  if (TryParseDateTimeSQL(text, date)) return date;
  // A wrong reply can be a whole error page: keep the log line short.
  platform::Log::Error("GetServerDateTime: '{}' is not a date of the form {}", text.substr(0, 64), FORMAT_DATE_SQL);
  return dtm;
}

bool GetServerDateTime::IsNextDay(const DateTime& date) { return dtm - date >= TimeSpan(1, 0, 0, 0); }

void GetServerDateTime::ForceServerTime() {
  _inited = true;
  _uri = DAL::Settings::WebHost() + "api/time";
  StartTask(TimeRequest());
}

platform::Task GetServerDateTime::TimeRequest() {
  if (_uri.empty()) co_return;
  // Made before it is awaited: g++ 12 may destroy temporaries of a co_await expression twice.
  platform::Task request =
      TransferController::Instance().RequestEmptyPost(_uri, &GetServerDateTime::OnTimeReply, nullptr,
                                                      TimeRequestAttempts, nullptr);
  co_await std::move(request);
}

void GetServerDateTime::OnTimeReply(const std::string& text) {
  // An empty reply keeps the clock and still counts as an answer; a reply of another layout
  // is no answer at all, so whoever waits for the time keeps waiting.
  DateTime date = dtm;
  if (!text.empty() && !TryParseDateTimeSQL(text, date)) {
    platform::Log::Error("GetServerDateTime: the server time '{}' is not of the form {}; the clock keeps {}",
                         std::string_view(text).substr(0, 64), FORMAT_DATE_SQL, ConvertDateToString(dtm));
    return;
  }
  dtm = date;
  Events::ServerTimeReceived();
}

void GetServerDateTime::Update() {
  if (!_inited) return;
  _counter += platform::Time::UnscaledDeltaTime();
  if (_counter > 1.0f) {
    dtm = dtm.AddSeconds(_counter);
    time = DateForSQL();
    _counter = 0;
  }
}

void GetServerDateTime::OnApplicationFocus(bool focused) {
  if (focused) StartTask(TimeRequest());
}

void GetServerDateTime::ResetForTests() {
  dtm = DateTime();
  _uri.clear();
}
