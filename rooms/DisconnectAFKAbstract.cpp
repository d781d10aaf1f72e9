#include "rooms/DisconnectAFKAbstract.h"

#include "core/loading/LevelLoader.h"
#include "match/RatingController.h"
#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"
#include "rooms/DisconnectAFKCommon.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonController.h"
#include "rooms/WatchDog.h"
#include "ui/LoadingPanel.h"

namespace {
const char* CsBool(bool value) { return value ? "True" : "False"; }
}  // namespace

void DisconnectAFKAbstract::LoadGarage() {
  platform::Log::Info("DisconnectAFKAbstract LoadGarage");
  // The reconnect is over: left set, the next room joined from the garage would be taken
  // for a rejoin and its join work skipped.
  DisconnectAFKCommon::IsReconnecting = false;
  if (platform::Ref<PhotonController> photon = PhotonController::Instance()) {
    photon->DisconnectFromPhoton();
  } else {
    DisconnectAFKCommon::isQuit = true;
  }
  // Also a connection still being made for a reconnect (the leave above skips those).
  platform::SharedRealtime().Disconnect();
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  RatingController::Instance().FinishRatingBattle(MatchResult::Lose);
  LevelLoader::LoadLevel("GaragePlayer");
}

void DisconnectAFKAbstract::OnApplicationPause(bool paused) {
  platform::Log::Info("{}  OnApplicationPause  isPause:{}", HandlerName(), CsBool(paused));
  Arm(paused);
}

void DisconnectAFKAbstract::OnApplicationFocus(bool focused) {
  platform::Log::Info("{}  OnApplicationFocus  focus:{}", HandlerName(), CsBool(focused));
  Arm(!focused);
}

void DisconnectAFKAbstract::Arm(bool on) {
  if (!ModeController::isOnline) return;
  if (on) {
    WatchDog::Start(WatchSeconds());
    return;
  }
  platform::SharedRealtime().FetchServerTimestamp();
  WatchDog::Stop();
}
