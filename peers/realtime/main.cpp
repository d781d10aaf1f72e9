// The room server peer as a program of its own; runs until SIGINT or SIGTERM.
#include "peers/common/PeerProgram.h"
#include "peers/realtime/RoomServerCommandLine.h"
#include "peers/realtime/RoomServerPeer.h"

int main(int argc, char** argv) {
  return peers::RunPeerProgram<peers::RoomServerCommandLine, peers::RoomServerPeer>("roomserver", argc, argv);
}
