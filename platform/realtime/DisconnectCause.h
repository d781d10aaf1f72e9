#pragma once
// Why a connection attempt failed or a connection ended, as the client's callbacks see it.
namespace platform {

enum class DisconnectCause {
  None,
  ClientRequest,      // Disconnect() (from any thread), or leaving for offline mode
  InvalidAddress,     // the server address cannot be resolved or is malformed
  ConnectFailed,      // no answer to the connection attempt
  Refused,            // the server refused the handshake (e.g. another protocol version)
  ConnectionLost,     // the server closed the connection or stopped answering
};

const char* DisconnectCauseName(DisconnectCause cause);

}  // namespace platform
