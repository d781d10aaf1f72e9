#pragma once
// The room-service client. Owns the connection to the room server (ENet, peers/realtime)
// or its offline stand-in, the lobby's room list, the current room with its players and
// properties, the networked objects (NetworkView) and the service clock. Game code calls it
// through SharedRealtime(); the frame loop calls Service() once per frame, which is when
// messages are handled and callbacks reach the registered receivers (main thread only).
// Promises: every message from outside is bounds-checked and a malformed or oversized one
// is dropped and counted, never acted on; a password is sent to the server only, never
// logged or listed; Disconnect() may be called from any thread; offline mode runs rooms,
// properties, calls and instantiation locally through this same interface.
#include "platform/realtime/CallTarget.h"
#include "platform/realtime/ClientState.h"
#include "platform/realtime/DisconnectCause.h"
#include "platform/realtime/MessageInfo.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/realtime/ReceiverRegistry.h"
#include "platform/realtime/RoomInfo.h"
#include "platform/realtime/RoomOptions.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/realtime/StateStream.h"
