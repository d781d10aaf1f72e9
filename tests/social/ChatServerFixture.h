#pragma once
// A local chat server that checks logins against the test's game server, the game's chat
// pointed at it, and a second player's account with a raw chat client of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "peers/chat/ChatServerPeer.h"
#include "platform/chat/ChatClient.h"
#include "platform/http/SharedHttpClient.h"
#include "server/account/AccountFixture.h"
#include "social/ChatController.h"

class ChatServerFixture : public AccountFixture {
 protected:
  // Call from SetUp once authorised, inside ASSERT_NO_FATAL_FAILURE.
  void StartChatServer() {
    chatFolder = dataDir.string() + "-chat";
    peers::ChatServerOptions options;
    options.dataDir = chatFolder;
    options.sessionCheckUrl = peer.BaseUrl() + "api/Account/CheckToken";
    ASSERT_TRUE(chat.Start(options));
    address = {chat.Host(), chat.Port(), chat.Domain(), chat.ChannelDomain()};
    ChatController::serverAddress = address;
    otherId = AuthorizeOther(otherToken);
    ASSERT_FALSE(otherId.empty());
  }
  void TearDown() override {
    other.Disconnect();
    other.StopBackgroundSender();
    AccountFixture::TearDown();
    chat.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(chatFolder, ignored);
  }

  // A second player's account, made straight on the game server.
  std::string AuthorizeOther(std::string& token) {
    auto request = platform::SharedHttpClient().PostForm(peer.BaseUrl() + "api/Account/Authorization",
                                                         {{"data", R"({"DeviceUid":"the-other-device"})"}});
    if (!StepUntil([&] { return request->IsDone(); })) return {};
    auto json = platform::JsonValue::Parse(request->Text());
    if (!json) return {};
    token = json.Value()["Token"].StringOr("");
    return std::to_string(json.Value()["UserId"].IntOr(0));
  }

  std::string chatFolder;
  peers::ChatServerPeer chat;
  platform::ChatServerAddress address;
  platform::ChatClient other;
  std::string otherId, otherToken;
};
