#pragma once
// The outside services of the device and the stores, as local implementations: the clipboard,
// URL opening, the games service, ads mediation, the analytics and attribution sinks, consent,
// the device region, the web portal's page and the local notifications. Each keeps the state a caller can read back and
// records the calls that leave the device in ServiceCalls, as "Service.Operation(arg, ...)".
// Game code calls them; tests and the main job read them. Main thread only; Update() delivers
// their asynchronous answers once a frame, Reset() (from PlatformRuntime::Reset) returns all of
// them to a clean start.
#include "platform/services/AdsMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Consent.h"
#include "platform/services/DeviceRegion.h"
#include "platform/services/GamesService.h"
#include "platform/services/InAppStore.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ServiceCalls.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebPortal.h"

namespace platform {

class Services {
 public:
  static void Update() {
    AdsMediation::Update();
    ProductAnalytics::Update();
    GamesService::Update();
    WebPortal::Update();
    InAppStore::Update();
  }
  static void Reset() {
    AdsMediation::Reset();
    ProductAnalytics::Reset();
    EventAnalytics::Reset();
    Attribution::Reset();
    Consent::Reset();
    DeviceRegion::Reset();
    Clipboard::Reset();
    UrlOpener::Reset();
    GamesService::Reset();
    WebPortal::Reset();
    InAppStore::Reset();
    LocalNotifications::Reset();
    ServiceCalls::Reset();
  }
};

}  // namespace platform
