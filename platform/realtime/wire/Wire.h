#pragma once
// The realtime wire: the protocol that the room-service client (platform/realtime) and the
// local room server (peers/realtime) speak over ENet. It owns the message types and their
// bodies, the value types they carry, the bounds-checked reader and writer, the limits and
// the table dispatcher. Both sides include only this header. It promises that no byte
// sequence makes a reader read out of bounds, allocate past WireLimits, or throw: a bad
// message is dropped whole and counted.
#include "platform/realtime/wire/WireDispatcher.h"
#include "platform/realtime/wire/WireError.h"
#include "platform/realtime/wire/WireLimits.h"
#include "platform/realtime/wire/WireMessageType.h"
#include "platform/realtime/wire/WireMessages.h"
#include "platform/realtime/wire/WireReader.h"
#include "platform/realtime/wire/WireValue.h"
#include "platform/realtime/wire/WireWriter.h"
