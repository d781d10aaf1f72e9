#include "core/GetServerDateTime.h"

#include <utility>

#include "core/Events.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"

std::string GetServerDateTime::ConvertDateToString(const DateTime& date) { return date.Platform().ToSqlString(); }

bool GetServerDateTime::TryParseDateTimeSQL(std::string_view text, DateTime& date) {
  auto parsed = platform::DateTime::ParseSql(text);
  if (!parsed) return false;
  date = *parsed;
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
  auto host = DAL::Settings::WebHost();
  _uri = host ? host.Value() + "api/time" : std::string();
  StartTask(TimeRequest());
}

platform::Task GetServerDateTime::TimeRequest() {
  if (_uri.empty()) co_return;
  // Made before it is awaited: g++ 12 may destroy temporaries of a co_await expression twice.
  auto transfer = TransferController::Instance();
  if (!transfer) co_return;
  platform::Task request =
      transfer->RequestEmptyPost(_uri, &GetServerDateTime::OnTimeReply, nullptr, TimeRequestAttempts, nullptr);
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
