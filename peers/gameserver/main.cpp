// The game server peer as a program of its own; runs until SIGINT or SIGTERM.
#include "peers/common/PeerProgram.h"
#include "peers/gameserver/GameServerCommandLine.h"
#include "peers/gameserver/GameServerPeer.h"

int main(int argc, char** argv) {
  return peers::RunPeerProgram<peers::GameServerCommandLine, peers::GameServerPeer>("gameserver", argc, argv);
}
