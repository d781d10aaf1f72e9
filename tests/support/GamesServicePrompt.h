#pragma once
// The daily games-service prompt ends the garage's automatic chain for a player who has not
// met it today. Tests about other garage panels store today's showing, as the prompt's opening
// does, so the chain ends without it.
#include "core/GetServerDateTime.h"
#include "platform/storage/Storage.h"
#include "ui/SocialServicePanel.h"

namespace testsupport {

inline void GamesServicePromptShownToday() {
  platform::Storage::Protected().SetLong(SocialServicePanelController::SERVICES_OPENED_DATA, GetServerDateTime::dtm.Ticks());
}

}  // namespace testsupport
