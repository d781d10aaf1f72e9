/*
 * Gives lookups over the room's players and passes option and property writes to the client, which
 * checks them, updates this object and sends them.
 */
#include "platform/realtime/RealtimeRoom.h"

#include "platform/realtime/RealtimeClient.h"

namespace platform {

std::vector<PlayerPtr> RealtimeRoom::Players() const {
  std::vector<PlayerPtr> players;
  players.reserve(players_.size());
  for (const auto& [actor, player] : players_) players.push_back(player);
  return players;
}

// Gives null for an unknown actor, without adding an entry as operator[] would.
PlayerPtr RealtimeRoom::FindPlayer(int actorNumber) const {
  auto it = players_.find(actorNumber);
  return it == players_.end() ? nullptr : it->second;
}

// Writes reach the service only while this is the client's current room.
namespace {

// Compares addresses, so a room object still held after leaving gets null and its setters return
// false, instead of changing the room the client has since joined.
std::shared_ptr<RealtimeClient> ClientFor(const std::weak_ptr<RealtimeClient>& weak, const RealtimeRoom* room) {
  auto client = weak.lock();
  return client && client->CurrentRoom().get() == room ? client : nullptr;
}

}  // namespace

// With no protected keys the answer is false, and everyone may write every property.
bool RealtimeRoom::TouchesMasterOnly(const RealtimeTable& changes) const {
  return !masterKeys_.empty() && changes.NamesAnyStringKey(masterKeys_);
}

bool RealtimeRoom::SetCustomProperties(const RealtimeTable& changes, const RealtimeTable& expected) {
  auto client = ClientFor(client_, this);
  return client && client->SetRoomProperties(changes, expected);
}

bool RealtimeRoom::SetIsOpen(bool open) {
  auto client = ClientFor(client_, this);
  return client && client->SetRoomOpen(open);
}

bool RealtimeRoom::SetIsVisible(bool visible) {
  auto client = ClientFor(client_, this);
  return client && client->SetRoomVisible(visible);
}

bool RealtimeRoom::SetMaxPlayers(int maxPlayers) {
  auto client = ClientFor(client_, this);
  return client && client->SetRoomMaxPlayers(maxPlayers);
}

bool RealtimeRoom::SetExpectedUsers(std::vector<std::string> userIds) {
  auto client = ClientFor(client_, this);
  // The list is moved only once a client is found, because && stops at null.
  return client && client->SetExpectedUsers(std::move(userIds));
}

}  // namespace platform
