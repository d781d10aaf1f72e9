#pragma once
// The client's command line: how long to run, how to pace frames, where the data folder is
// and how much of the log to print. Parsing never exits the process; the caller decides.
#include <optional>
#include <string>
#include <vector>

struct ClientOptions {
  std::optional<long long> frames;   // stop after this many frames
  std::optional<double> seconds;     // stop after this much game time
  bool realtime = false;             // pace frames to the wall clock
  double frameStep = 1.0 / 60.0;     // game seconds per frame when not paced
  std::string dataDir;               // empty: the default under the user's data home
  bool printAllLog = false;          // print every log line, as a debug build would
  bool help = false;
};

struct ClientOptionsResult {
  ClientOptions options;
  std::string error;  // empty when the command line was valid
};

ClientOptionsResult ParseClientOptions(const std::vector<std::string>& args);
std::string ClientOptionsUsage();
