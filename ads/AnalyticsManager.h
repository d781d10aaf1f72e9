#pragma once
// The analytics adapters: every event goes out through Event() to both analytics SDKs.
#include <string>
#include <utility>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  static inline ::Event<AnalyticsManager> onInitialized{EventStart::EmptyHandler};

  // Activates the second SDK and raises onInitialized.
  void Initialization();
  // The user id both analytics SDKs report under.
  void SetUserId(const std::string& userId);
  const std::string& UserId() const { return userId; }
  // Sends one event with its parameters to both SDKs (the second gets them as one JSON text).
  static void Event(const std::string& name, const Parameters& parameters = {});
  // Matches started so far on this device (stored protected under "AnalyticsMatchCount").
  int GetMatchCount() const;
  static void ResetForTests() { onInitialized.Reset(); }

 private:
  std::string userId;
};
