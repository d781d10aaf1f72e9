/*
 * Adds a time window to the in-app offer. The base check runs first and stores the record through
 * RegisterOffer, and the End in that record then decides whether the offer is still open.
 */
#include "rewards/OfferBaseInAppTimed.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/ui/Localization.h"
#include "rewards/OfferHooks.h"

bool OfferBaseInAppTimed::OfferActive() {
  if (!OfferBaseInApp::OfferActive()) return false;
  if (!TimeExpired()) return true;
  platform::Log::Info("{} False, time expired", TypeName(type));
  return false;
}

bool OfferBaseInAppTimed::MaxLevelPass() {
  // A player who met the offer keeps it past the level bound until its window ends.
  return Data() != nullptr || OfferBaseInApp::MaxLevelPass();
}

void OfferBaseInAppTimed::RegisterOffer() {
  if (Data()) return;
  const int32_t hours = PropManager::GetConfigInt(ConfigKeyHours(), 0);
  // 24 hours give an End 86400 seconds from now; 0 hours give End equal to now, which TimeExpired
  // already counts as over.
  CreateRecord(GetServerDateTime::dtm.AddSeconds(static_cast<double>(hours) * 3600.0));
}

bool OfferBaseInAppTimed::TimeExpired() {
  const OfferDataLoader::UserOffer* data = Data();
  return data && GetServerDateTime::dtm >= data->End;
}

std::string OfferBaseInAppTimed::GetTimerString() {
  const OfferDataLoader::UserOffer* data = Data();
  const TimeSpan left = data ? data->End - GetServerDateTime::dtm : TimeSpan();
  if (left.Days() >= 1) {
    if (!platform::Localization::Exists("1093")) return fmt::format("{} DAYS", left.Days());
    return platform::Localization::Format("1093", left.Days());
  }
  // Past the end the span is negative and is shown as 00:00:00.
  const TimeSpan shown = left < TimeSpan() ? TimeSpan() : left;
  return fmt::format("{:02}:{:02}:{:02}", shown.Hours(), shown.Minutes(), shown.Seconds());
}
