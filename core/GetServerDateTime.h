#pragma once
// The server clock. Every date of the game rules is server time, never the device clock:
// the clock is read from the game server at start-up and whenever the program regains
// focus, and advanced by real elapsed time in between. It also owns the one text form in
// which such dates are stored and exchanged, "yyyy-MM-dd HH:mm:ss".
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/SingletonComponent.h"
#include "platform/task/Task.h"

// A persistent scene component reached through its single instance.
class GetServerDateTime : public SingletonComponent<GetServerDateTime> {
 public:
  GetServerDateTime() : SingletonComponent(true) {}

  static constexpr std::string_view FORMAT_DATE_SQL = "yyyy-MM-dd HH:mm:ss";

  // The server's wall-clock time as the server wrote it; the default date-time until the
  // first reply.
  static inline DateTime dtm;

  static std::string DateForSQL() { return ConvertDateToString(dtm); }
  static std::string ConvertDateToString(const DateTime& date);
  // An empty text gives the current dtm; a text of another layout is logged as an error
  // and also gives the current dtm.
  static DateTime ParseDateTimeSQL(std::string_view text);
  // True and the date only when the text has exactly the layout (no blanks, no zone).
  static bool TryParseDateTimeSQL(std::string_view text, DateTime& date);
  // The clock is later than the date by one whole day or more.
  static bool IsNextDay(const DateTime& date);

  // Starts the clock and its first time request.
  void ForceServerTime();

  std::string time;  // the clock as date text, refreshed whenever it advances
  // Developer console fields; they do not touch the clock.
  bool test = false;
  std::string testTime = "dd.MM.yyyy HH:mm:ss";
  bool testDataFromServer = false;

  static void ResetForTests();

 protected:
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  static constexpr int TimeRequestAttempts = 50;
  static inline std::string _uri;  // empty until the clock is started

  platform::Task TimeRequest();
  static void OnTimeReply(const std::string& text);

  float _counter = 0;  // real seconds since the clock last advanced
  bool _inited = false;
};
