/*
 * Turns a disconnect cause into a string literal that callers must not free; a number outside the
 * enum yields "?" instead of a null pointer.
 */
#include "platform/realtime/DisconnectCause.h"

namespace platform {

const char* DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::ClientRequest: return "ClientRequest";
    case DisconnectCause::InvalidAddress: return "InvalidAddress";
    case DisconnectCause::ConnectFailed: return "ConnectFailed";
    case DisconnectCause::Refused: return "Refused";
    case DisconnectCause::ConnectionLost: return "ConnectionLost";
  }
  return "?";
}

}  // namespace platform
