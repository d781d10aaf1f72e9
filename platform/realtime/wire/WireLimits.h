#pragma once
// Hard limits of the realtime wire. A message that breaks one is dropped whole and counted;
// nothing from the network allocates more than these allow.
#include <cstddef>
#include <cstdint>

namespace platform::WireLimits {

inline constexpr uint16_t kProtocolVersion = 1;

// ENet channels: everything reliable and ordered on one, state streams unreliable
// (ENet drops late packets of an unreliable channel, so they arrive sequenced).
inline constexpr uint8_t kReliableChannel = 0;
inline constexpr uint8_t kStreamChannel = 1;
inline constexpr size_t kChannelCount = 2;

inline constexpr size_t kMaxMessageBytes = 256 * 1024;  // a room snapshot with its cache
inline constexpr size_t kMaxStateMessageBytes = 4 * 1024;
inline constexpr size_t kMaxStringBytes = 32 * 1024;
inline constexpr size_t kMaxElements = 16 * 1024;  // entries of one array
inline constexpr size_t kMaxTableEntries = 1024;   // keys are checked for duplicates pairwise
inline constexpr int kMaxDepth = 16;               // nesting of object arrays and tables

inline constexpr size_t kMaxNameBytes = 128;  // room names, user ids, template and method names

}  // namespace platform::WireLimits
