#pragma once
// A game-server peer on an ephemeral port and a form POST to it that reads the JSON reply.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "peers/gameserver/GameServerPeer.h"
#include "platform/data/JsonValue.h"

class EndpointTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(peer.Start()); }

  platform::JsonValue Post(const std::string& path, const httplib::Params& fields) {
    httplib::Client client("127.0.0.1", peer.Port());
    auto reply = client.Post(("/" + path).c_str(), fields);
    EXPECT_TRUE(reply);
    if (!reply) return {};
    EXPECT_EQ(reply->status, 200) << path;
    auto json = platform::JsonValue::Parse(reply->body);
    EXPECT_TRUE(json) << reply->body;
    return json ? json.Value() : platform::JsonValue{};
  }

  peers::GameServerPeer peer;
};
