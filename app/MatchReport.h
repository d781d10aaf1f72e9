#pragma once
// The end of a match run as the main process sees it: one line per player of its room with
// the actor number, name, side, where the avatar stands, its health and its state. Read
// from the room's player properties and the avatars in the scene as they stand. Watched
// through the match: every player's deaths and respawns as this process saw their avatars
// fall and come back, and the kill banners this process's screen showed.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

struct MatchReportLine {
  int actor = 0;
  std::string name;
  bool local = false;
  int team = 0;
  std::optional<glm::vec3> position;  // none while the player has no avatar here
  float walked = 0.0f;                 // metres its avatar walked here (the path; respawn jumps left out)
  int health = 0;
  int kills = 0;
  int deaths = 0;
  std::string state;  // "alive", "dead", "no avatar"
};

class PlayerManager_2;

class MatchReport {
 public:
  MatchReport() = delete;

  // Once a frame in the room: notes the avatars' falls and comebacks and the banners shown.
  static void Watch();
  // "player "Bob": 2 deaths, 2 respawns" for every player seen, then the banners shown here
  // ("kill banners shown here: KillOne 2, DoubleKill 1", or none); empty before any match.
  static std::vector<std::string> LifeLines();
  // What each opponent process's own report says it showed ("opponent 1: kill banners shown
  // there: KillOne 1"), read from their logs (opponent n's under `folder`/n) once they ended.
  static std::vector<std::string> OpponentBannerLines(const std::filesystem::path& folder, int opponents);

  // Empty outside a room. `walked`: the metres each actor's avatar walked here.
  static std::vector<MatchReportLine> Players(const std::map<int, float>& walked = {});
  static std::string Format(const MatchReportLine& line);
  // The avatar of the room's player `actor` in this program (its own or its copy), or null.
  static PlayerManager_2* AvatarOf(int actor);
};
