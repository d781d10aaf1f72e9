/*
 * Loads the room's map through a request with callbacks and, separately, keeps the online builder
 * scene waiting until its map stands. The fetch is static and does not touch mapLoaded; whoever
 * builds the map has to set that flag to end the wait.
 */
#include "builder/NetworkBuilderController.h"

#include "builder/BuildedMapGuard.h"
#include "rooms/ModeController.h"

#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "platform/log/Log.h"
#include "rooms/MapCachePayload.h"
#include "rooms/PhotonKeys.h"
#include "server/library/account/api/MapCacheAPI.h"

void NetworkBuilderController::GetJSonMap(const std::function<void(const std::string&)>& callback,
                                          const std::function<void()>& onFailed) {
  ServiceCallLog::Record("NetworkBuilderController.GetJSonMap");
  const int64_t mapId = PropManager::GetRoomLong(PhotonKeys::ROOM_USER_MAP_ID);
  // An id of 0 is a success with an empty map, not a failure, and the callback runs before this
  // method returns.
  if (mapId == 0) {
    if (callback) callback("");
    return;
  }
  // The callbacks are captured by value because the reply can arrive after this call has returned,
  // when its reference parameters may be gone.
  auto fail = [onFailed](const std::string& why) {
    platform::Log::Warning("NetworkBuilderController: the room's built map cannot be loaded: {}", why);
    if (onFailed) onFailed();
  };
  auto handler = DAL::MapCacheAPI::Load(mapId);
  if (!handler) {
    fail("no request");
    return;
  }
  handler->Subscribe([callback, fail](const Vantor::Common::Responses::MapCacheResponse& reply) {
    if (reply.IsError()) return fail("error " + std::to_string(static_cast<int>(reply.Error)));
    // The byte limit goes into the decoder, so an oversized map ends in the failure path before
    // its JSON is passed on.
    std::optional<std::string> json = MapCachePayload::Decode(reply.Value, BuildedMapGuard::MaxMapBytes);
    if (!json) return fail("the payload does not decode");
    if (callback) callback(*json);
  });
  handler->Catch([fail](const std::string& error) { fail(error); });
}

void NetworkBuilderController::Start() {
  // Offline the interface and camera stay as they are and no wait starts.
  if (!ModeController::isOnline) return;
  if (_builderInterface) _builderInterface->SetActive(false);
  if (_mainCamera) _mainCamera->SetActive(false);
  StartTask(WaitForMap());
}

platform::Task NetworkBuilderController::WaitForMap() {
  // Checks the flag once per frame, without a time limit.
  while (!mapLoaded) {
    const platform::WaitForEndOfFrame end;
    co_await end;
  }
  platform::Log::Info("NetworkBuilderController: the room's map stands");
}
