// The room server peer as a program of its own; runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "peers/realtime/RoomServerCommandLine.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  auto commandLine = peers::RoomServerCommandLine::Parse(args);
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "roomserver: %s\n%s", commandLine.error.c_str(), peers::RoomServerCommandLine::Usage());
    return 2;
  }
  if (commandLine.showHelp) {
    std::fputs(peers::RoomServerCommandLine::Usage(), stdout);
    return 0;
  }

  platform::Log::AddSink([](const platform::LogLine& line) {
    std::fprintf(stderr, "[%s] %s\n", platform::Log::LevelName(line.level), line.text.c_str());
  });

  // Blocked before any thread starts, so every thread inherits the mask and sigwait gets them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  peers::RoomServerPeer peer;
  if (!peer.Start(commandLine.options)) return 1;
  std::printf("roomserver listening on %s:%d\n", commandLine.options.host.c_str(), peer.Port());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  peer.Stop();
  return 0;
}
