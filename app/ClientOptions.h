#pragma once
// The client's command line: how long to run, how to pace frames, where the data folder is,
// which outside services to use and how much of the log to print. Parsing never exits the
// process; the caller decides.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rooms/GameMode.h"

struct ClientOptions {
  // The smallest map takes 8 players.
  static constexpr int MaxOpponents = 7;

  std::optional<long long> frames;   // stop after this many frames
  std::optional<double> seconds;     // stop after this much game time
  bool unpaced = false;              // frames as fast as the machine goes (tests, benchmarks)
  double frameStep = 1.0 / 60.0;     // game seconds per frame when unpaced
  std::string dataDir;               // empty: the default under the user's data home
  bool printAllLog = false;          // print every log line, as a debug build would
  bool help = false;

  // Outside services; each one not given is started in-process on loopback (the embedded
  // default). The configuration host also plays the game server it names.
  std::string configHost;            // "http://host:port/" (always ends in "/")
  std::string roomServerHost;        // with roomServerPort, from "--room-server HOST:PORT"
  uint16_t roomServerPort = 0;
  std::string checkHost;             // the internet check's host; empty: the build's or loopback's

  // A match after start-up: the mode ("--match deathmatch"), and how many more client
  // processes of this executable join it as opponents.
  std::optional<GameMode> match;
  int opponents = 0;
  // On the opponent processes a main job starts (not for users): their number, 1..N; 0 on
  // the main process.
  int opponent = 0;

  // A map built in the builder and saved after start-up ("--build-map NAME"); a deathmatch
  // builds one first when the player has none finished.
  std::string buildMap;
  // The shop road after start-up ("--shop"): a coin pack from the bank, a gun, equipped.
  bool shop = false;
  // The claim road after start-up ("--claim"): take the rewards the task list holds.
  bool claim = false;
  // The VIP road after start-up ("--vip"): buy VIP through the local store.
  bool vip = false;
  // The social road after start-up ("--social"): chat, friends and a party with opponent 1.
  bool social = false;

  // A new player accepts the training and plays it to the first offline match ("--training").
  bool training = false;

  // The picture of the scene: one at the end of the run, and a numbered series.
  std::string screenshot;
  std::string audioOut;  // the mixed sound of the run, 16-bit PCM WAV
  std::optional<double> screenshotEvery;

  // Every analytics event the run sent, one JSON line each; the garage's ads road (--ads).
  std::string analyticsOut;
  bool ads = false;
  // With an online --match: leave the match through the pause menu S seconds after it starts.
  std::optional<double> leaveEarly;
  // After start-up: rename the player to this name and change a setting on the options screen.
  std::string optionsRename;
};

struct ClientOptionsResult {
  ClientOptions options;
  std::string error;  // empty when the command line was valid
};

ClientOptionsResult ParseClientOptions(const std::vector<std::string>& args);
std::string ClientOptionsUsage();
