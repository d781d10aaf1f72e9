/*
 * Joins a configured base address, a publisher number and the user id into one page address and
 * hands it to the browser; a missing base or user id ends the call with a warning.
 */
#include "ads/TovrinsHelper.h"

#include <fmt/format.h>

#include "ads/AnalyticsManager.h"
#include "ads/ServiceKeys.h"
#include "core/Defines.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/services/UrlOpener.h"

void TovrinsHelper::Open() {
  if (Defines::Editor()) PropManager::SendGlobalMessage("Open OfferWall", 2.0f);
  const std::string base = ServiceKeys::Get(ServiceKeys::OfferwallUrl);
  if (base.empty()) {
    platform::Log::Warning("TovrinsHelper: no offer-wall address is configured");
    return;
  }
  // The page needs an authorised user.
  const std::string& userId = AnalyticsManager::Instance().UserId();
  if (userId.empty()) {
    platform::Log::Warning("TovrinsHelper: no user yet; the offer wall stays closed");
    return;
  }
  const int32_t publisher = PropManager::GetConfigInt(LinkKey, DefaultId);
  // The path brings its own leading slash: publisher 1529 and user "u1" append "/offers/1529/u1".
  platform::UrlOpener::Open(base + fmt::format(OffersPath, publisher, userId));
}
