// The chat service peer as a program of its own; runs until SIGINT or SIGTERM.
#include "peers/chat/ChatServerCommandLine.h"
#include "peers/chat/ChatServerPeer.h"
#include "peers/common/PeerProgram.h"

int main(int argc, char** argv) {
  return peers::RunPeerProgram<peers::ChatServerCommandLine, peers::ChatServerPeer>("chatserver", argc, argv);
}
