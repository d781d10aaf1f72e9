/*
 * Reports a match in two ways: a tally kept frame by frame, and a snapshot taken on demand. Watch
 * compares the avatars and the banner on screen with what it stored at the call before, and counts
 * the changes in one process-wide record that LifeLines later prints. Players reads the room's
 * player properties at the moment of the call and adds what the avatars here show, and Format
 * turns one such entry into text. OpponentBannerLines looks in other processes' logs for the
 * banner line that LifeLines words.
 */
#include "app/MatchReport.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "match/modes/KillingInfo.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/Realtime.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"

namespace {

// The flag holds the state at the previous call, so the counters move only on a change. It starts
// false, so an avatar first seen dead counts as one death.
struct Lives {
  std::string name;
  bool dead = false;
  int deaths = 0;
  int respawns = 0;
};

struct Watched {
  bool inMatch = false;
  std::string room;  // a new room starts the watch afresh
  // Entries stay when an avatar leaves the scene and go only with a new watch, and the map's order
  // makes LifeLines print them by ascending actor number.
  std::map<int, Lives> players;  // by actor number
  std::vector<std::pair<std::string, int>> banners;  // in the order first shown
  std::string bannerUp;  // the banner on the screen now
};

Watched& State() {
  static Watched watched;
  return watched;
}

// Has static lifetime because BannerShown returns a reference to it.
const std::string kNone;

// The kill banner on the screen now, by its object's name; empty without one.
const std::string& BannerShown() {
  const platform::Ref<KillingInfo> info = KillingInfo::Instance();
  if (!info) return kNone;
  for (const auto* banner : {&info->_killOne, &info->_butcher, &info->_destroyer, &info->_doubleKill,
                             &info->_tripleKill, &info->_explosionKill, &info->_headShot, &info->_multiKill}) {
    // The first active banner in list order wins: with both _killOne and _headShot up, the name of
    // _killOne is returned.
    if (const platform::GameObject* object = banner->Get(); object && object->ActiveInHierarchy()) return object->Name();
  }
  return kNone;
}

}  // namespace

void MatchReport::Watch() {
  Watched& watched = State();
  const std::shared_ptr<platform::RealtimeRoom> room = platform::SharedRealtime().CurrentRoom();
  // Every frame of a match: nothing here copies a text that has not changed.
  const std::string& name = room ? room->Name() : kNone;
  // Replacing the whole record drops the old counts, names and banners together. Outside a room
  // the name is kNone, so a call made there after a room also starts a new tally.
  if (!watched.inMatch || name != watched.room) watched = Watched{.inMatch = true, .room = name, .players = {}, .banners = {}, .bannerUp = {}};
  const std::shared_ptr<platform::RealtimeClient> shared = platform::SharedRealtimePtr();
  for (PlayerManager_2* avatar : PlayerManager_2::All()) {
    const platform::NetworkView* view = avatar->View();
    // Avatars whose view belongs to another client are passed over, so the actor numbers used as
    // keys come from one client only.
    if (!view || view->Client() != shared || !view->Owner()) continue;
    // The lookup creates the entry at first sight, so a player who never dies still gets a line
    // with zeros.
    Lives& lives = watched.players[view->OwnerActorNumber()];
    if (const std::string& nick = view->Owner()->NickName(); lives.name != nick) lives.name = nick;
    // Counts edges, not frames: alive, dead, dead, alive over four calls gives one death and one
    // respawn. The stored flag must be updated after both tests.
    if (avatar->dead && !lives.dead) ++lives.deaths;
    if (!avatar->dead && lives.dead) ++lives.respawns;
    lives.dead = avatar->dead;
  }
  const std::string& banner = BannerShown();
  // A banner that stays up for many frames is counted once.
  if (banner == watched.bannerUp) return;
  if (!banner.empty()) {
    auto it = std::find_if(watched.banners.begin(), watched.banners.end(), [&](const auto& b) { return b.first == banner; });
    if (it == watched.banners.end()) watched.banners.emplace_back(banner, 1);
    else ++it->second;
  }
  // The empty name is stored too, so the same banner coming back after a gap counts again:
  // KillOne, none, KillOne gives 2.
  watched.bannerUp = banner;
}

std::vector<std::string> MatchReport::LifeLines() {
  const Watched& watched = State();
  std::vector<std::string> lines;
  if (!watched.inMatch) return lines;
  for (const auto& [actor, lives] : watched.players)
    lines.push_back(fmt::format("player {} \"{}\": {} deaths, {} respawns", actor, lives.name, lives.deaths, lives.respawns));
  std::string banners;
  for (const auto& [name, count] : watched.banners) banners += fmt::format("{}{} {}", banners.empty() ? "" : ", ", name, count);
  lines.push_back("kill banners shown here: " + (banners.empty() ? std::string("none") : banners));
  return lines;
}

std::vector<std::string> MatchReport::OpponentBannerLines(const std::filesystem::path& folder, int opponents) {
  // Has to stay in step with the wording of the last line of LifeLines; if only one of them
  // changes, the line is no longer found.
  constexpr std::string_view kBanners = "client: kill banners shown here: ";
  std::vector<std::string> lines;
  for (int n = 1; n <= opponents; ++n) {
    // A log that cannot be opened makes the first read fail, which leaves "no report" in place.
    std::ifstream log(folder / std::to_string(n) / "client.log");
    std::string shown = "no report";
    for (std::string line; std::getline(log, line);) {
      // The search goes on after a match, so the last report in the log wins.
      if (line.starts_with(kBanners)) shown = line.substr(kBanners.size());
    }
    lines.push_back(fmt::format("opponent {}: kill banners shown there: {}", n, shown));
  }
  return lines;
}

PlayerManager_2* MatchReport::AvatarOf(int actor) {
  const std::shared_ptr<platform::RealtimeClient> shared = platform::SharedRealtimePtr();
  for (PlayerManager_2* avatar : PlayerManager_2::All()) {
    const platform::NetworkView* view = avatar->View();
    if (view && view->Client() == shared && view->OwnerActorNumber() == actor) return avatar;
  }
  return nullptr;
}

std::vector<MatchReportLine> MatchReport::Players(const std::map<int, float>& walked) {
  std::vector<MatchReportLine> lines;
  platform::RealtimeClient& client = platform::SharedRealtime();
  if (!client.InRoom()) return lines;
  for (const platform::PlayerPtr& player : client.PlayerList()) {
    MatchReportLine line;
    line.actor = player->ActorNumber();
    line.name = player->NickName();
    line.local = player->IsLocal();
    line.team = PropManager::GetPlayerInt(player, PhotonKeys::PLAYER_TEAM);
    line.health = PropManager::GetPlayerInt(player, PhotonKeys::PLAYER_HP);
    line.kills = PropManager::GetPlayerInt(player, PhotonKeys::PLAYER_KILLS);
    line.deaths = PropManager::GetPlayerInt(player, PhotonKeys::PLAYER_DEATHS);
    bool dead = PropManager::GetPlayerBool(player, PhotonKeys::PLAYER_IS_DEAD);
    // Without an avatar the position stays unset and the distance walked stays 0; the unset
    // position is what later selects "no avatar".
    if (const PlayerManager_2* avatar = AvatarOf(line.actor)) {
      line.position = avatar->GetTransform().Position();
      if (auto path = walked.find(line.actor); path != walked.end()) line.walked = path->second;
      // Either source is enough: the published property or the avatar itself.
      dead = dead || avatar->dead;
      // The own health is kept here; the others' as they last published it.
      if (line.local) line.health = static_cast<int>(static_cast<float>(GlobalVariables::playerHealth));
    }
    // A missing avatar is tested first, so a player published as dead but without one is reported
    // as "no avatar".
    line.state = !line.position ? "no avatar" : dead ? "dead" : "alive";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string MatchReport::Format(const MatchReportLine& line) {
  const std::string where =
      line.position ? fmt::format("({:.2f}, {:.2f}, {:.2f})", line.position->x, line.position->y, line.position->z)
                    : std::string("-");
  return fmt::format("player {} \"{}\"{} team {}: position {}, walked {:.1f} m, health {}, {} kills, {} deaths, {}",
                     line.actor, line.name, line.local ? " (this client)" : "", line.team, where, line.walked,
                     line.health, line.kills, line.deaths, line.state);
}
