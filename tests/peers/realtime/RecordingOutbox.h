#pragma once
// Keeps what the room service sends, per session, and decodes it on demand.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "peers/realtime/RoomOutbox.h"
#include "platform/realtime/wire/Wire.h"

struct SentMessage {
  uint8_t channel;
  std::vector<uint8_t> bytes;
  platform::WireMessageType Type() const { return static_cast<platform::WireMessageType>(bytes.at(0)); }
};

class RecordingOutbox : public peers::RoomOutbox {
 public:
  void Send(std::span<const peers::SessionId> sessions, uint8_t channel, std::span<const uint8_t> bytes) override {
    for (peers::SessionId session : sessions) {
      sent[session].push_back(SentMessage{channel, std::vector<uint8_t>(bytes.begin(), bytes.end())});
    }
  }
  void Disconnect(peers::SessionId session) override { disconnected.insert(session); }

  std::vector<SentMessage> Take(peers::SessionId session) { return std::exchange(sent[session], {}); }

  std::map<peers::SessionId, std::vector<SentMessage>> sent;
  std::set<peers::SessionId> disconnected;
};

// The messages of one type decoded, in order; a message that fails to decode fails the test.
template <typename Message>
std::vector<Message> Decoded(const std::vector<SentMessage>& messages) {
  std::vector<Message> out;
  for (const SentMessage& message : messages) {
    if (message.Type() != Message::kType) continue;
    platform::WireReader reader(message.bytes.data() + 1, message.bytes.size() - 1);
    Message decoded;
    if (!platform::DecodeWireBody(reader, decoded)) {
      ADD_FAILURE() << "undecodable " << platform::WireMessageTypeName(Message::kType);
      continue;
    }
    out.push_back(std::move(decoded));
  }
  return out;
}

inline std::vector<platform::WireMessageType> Types(const std::vector<SentMessage>& messages) {
  std::vector<platform::WireMessageType> types;
  for (const SentMessage& message : messages) types.push_back(message.Type());
  return types;
}
