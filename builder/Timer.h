#pragma once
// A scene's stopwatch and countdown: game time scaled by its own factor, read as whole
// hours, minutes and seconds or as formatted text; a countdown tells its callback object
// "timerDone" once when it runs out (until the next start, reset or callback). It also
// reads the device clock in the same forms.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Timer : public platform::Component {
 public:
  static constexpr const char* DoneMessage = "timerDone";

  float timeElapsed = 0.0f;
  float currentTime = 0.0f;
  float lastTime = 0.0f;
  float cdTime = 0.0f;  // a countdown when above 0
  float timeScaleFactor = 1.0f;
  bool isTimerRunning = false;
  bool doneCallback = false;
  int aHour = 0, aMinute = 0, aTime = 0, aSecond = 0, aMillis = 0;
  std::string seconds, minutes, hour, mills, timeString;
  float parseTime = 0.0f;
  platform::Ref<platform::GameObject> callback;

  void StartTimer();
  void StopTimer() { isTimerRunning = false; }
  void ResetTimer();
  void SetCountdownTime(int time) { cdTime = static_cast<float>(time); }
  void SetCallback(platform::GameObject* target);
  int GetTime() const { return static_cast<int>(currentTime); }
  int GetHours();
  int GetMinutes();
  int GetSeconds();
  // 2: "mm:ss", 1: "mm:ss:cc", any other: "hh:mm:ss:cc".
  std::string GetFormattedTime(int returnType);
  int getClockTimeHour();
  int getClockTimeMinute();
  int getClockTimeSeconds();
  std::string GetClockFormattedTime(int returnType);

  // The text of the parts in the form `returnType` names.
  static std::string Format(int returnType, const std::string& hours, const std::string& minutes,
                            const std::string& seconds, const std::string& last);

 protected:
  void Update() override;

 private:
  static float Now();
  void UpdateParseTime();
};
