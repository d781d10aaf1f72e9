#pragma once
// The user-built map of the current room. Stand-in: no room carries a built map yet, so the
// callback gets "".
#include <functional>
#include <string>

#include "core/ServiceCallLog.h"

class NetworkBuilderController {
 public:
  static void GetJSonMap(const std::function<void(const std::string&)>& callback) {
    ServiceCallLog::Record("NetworkBuilderController.GetJSonMap");
    if (callback) callback("");
  }
};
