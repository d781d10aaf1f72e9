#include "rooms/RoomCreationProperties.h"

#include "core/GameSettings.h"
#include "match/RatingController.h"
#include "platform/data/Guid.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "social/GroupController.h"

namespace {

using platform::RealtimeValue;

// Any party role counts: a member creating for the party rates it by its strongest player.
int32_t CreatorRating() {
  GroupController& group = GroupController::Instance();
  if (group.GetMyState() != GroupMember::State::SOLO) return group.GetStrongestPlayerRating();
  return RatingController::Instance().playerRating;
}

}  // namespace

RoomCreationProperties RoomCreationProperties::Build(const RoomData& room) {
  RoomCreationProperties result;
  platform::RealtimeTable& p = result.properties;
  auto set = [&p](const char* key, RealtimeValue value) { p.Set(RealtimeValue(key), std::move(value)); };

  // Hidden until its master has joined and starts loading the map.
  set(PhotonKeys::ROOM_IS_INVISIBLE, true);
  set(PhotonKeys::ROOM_MODE, int32_t{static_cast<int32_t>(ModeController::ModeGame())});
  set(PhotonKeys::ROOM_LEVEL, int32_t{GroupController::Instance().GetHighestPlayerLevel()});
  set(PhotonKeys::ROOM_MAP, room.MapName);
  set(PhotonKeys::ROOM_IS_CUSTOM_MAP, room.IsCustomMap);
  set(PhotonKeys::ROOM_BATTLE_UID, platform::Guid::NewGuid().ToString());
  set(PhotonKeys::ROOM_RATING, CreatorRating());
  set(PhotonKeys::ROOM_FINISH_KEY, int32_t{0});
  set(PhotonKeys::ROOM_IS_CREATION, true);
  set(PhotonKeys::ROOM_PHOTON_ID, GameSettings::PhotonId);
  // A battle-royale room gathers its players in the lobby phase: findable at once.
  if (ModeController::IsBattleRoyale()) set(PhotonKeys::ROOM_IS_INVISIBLE, false);
  if (ModeController::isTeamMode) set(PhotonKeys::ROOM_WARM_UP, true);

  result.lobbyKeys.assign(PhotonKeys::LobbyKeys.begin(), PhotonKeys::LobbyKeys.end());
  if (room.IsCustomMap) {
    set(PhotonKeys::ROOM_USER_MAP_ID, int64_t{room.CustomMapId});
    set(PhotonKeys::ROOM_IS_BUILDED_MAP, true);
    set(PhotonKeys::ROOM_USER_MAP_IS_LOW_RATING, false);
    set(PhotonKeys::ROOM_BUILDED_MAP_NAME, room.MapName);
    result.lobbyKeys.insert(result.lobbyKeys.end(), PhotonKeys::UserMapLobbyKeys.begin(),
                            PhotonKeys::UserMapLobbyKeys.end());
  }
  return result;
}
