#pragma once
// The page around the browser build (the web portal's bridge): keeps the addresses the page
// was asked to open, in order, and plays the portal's ad breaks. A rewarded break calls back
// on the next Update() with whether it was watched to the end (the explicit switch
// SetBreaksWatched, on by default); a commercial break always calls back. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class WebPortal {
 public:
  static void OpenUrl(std::string_view url);
  static const std::vector<std::string>& Opened();

  static void RewardedBreak(std::function<void(bool watched)> done);
  static void CommercialBreak(std::function<void()> done);
  static void SetBreaksWatched(bool watched);

  static void Update();
  static void Reset();
};

}  // namespace platform
