// The chat controller of the garage against the real chat server: it joins the language
// channels and "Global", shows only the current channel's lines, caches private lines while
// no private chat is open, acts on friendship notices by their rules, and drops what is not a
// record or comes during its first second.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "peers/chat/ChatServerPeer.h"
#include "platform/chat/ChatClient.h"
#include "platform/http/HttpClient.h"
#include "platform/http/SharedHttpClient.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "builder/SoundPlayer.h"
#include "social/ChatController.h"
#include "social/ChatPanel.h"
#include "social/ChatServerFixture.h"
#include "social/FriendsController.h"
#include "social/MessageData.h"

namespace {

using namespace std::chrono_literals;

class ChatControllerTest : public ChatServerFixture {
 protected:
  void SetUp() override {
    ChatServerFixture::SetUp();
    // The channels are the localisation table's languages; the current one is the first.
    ASSERT_TRUE(platform::Localization::RegisterBuiltIn("KEY,English,Russian\nhello,Hello,Privet\n"));
    ASSERT_TRUE(Authorize()->IsDone());
    ASSERT_NO_FATAL_FAILURE(StartChatServer());
  }
  // The garage's controller, connected and past its first second.
  ChatController* StartController() {
    platform::GameObject* object = platform::GameObject::Create("Chat");
    ChatController* controller = object->AddComponent<ChatController>();
    const bool ready = StepUntil([&] { return controller->IsConnected() && !controller->Initializing(); }, 30s);
    return ready ? controller : nullptr;
  }

  bool OtherJoins(const std::vector<std::string>& channels) {
    bool subscribed = false;
    other.listener.onConnected = [&, channels] { other.Subscribe(channels, 0); };
    other.listener.onSubscribed = [&](const auto&, const auto&) { subscribed = true; };
    other.Connect(address, "app", "1", otherId, otherToken);
    return StepUntil([&] {
      other.Service();
      return subscribed;
    }, 30s);
  }

  std::string Record(MessageData::Type type, const std::string& text, const std::string& name = "Other") {
    MessageData record;
    record.userNickName = name;
    record.message = text;
    record.type = static_cast<int32_t>(type);
    record.userLevel = 7;
    return record.ToJson();
  }

};

TEST_F(ChatControllerTest, OnlyTheCurrentChannelsLinesReachAnOpenWindow) {
  // A bare window on the public chat, opened before the controller exists.
  platform::GameObject* windowObject = platform::GameObject::Create("Window");
  ChatPanel& panel = *windowObject->AddComponent<ChatPanel>();
  platform::GameObject* bubbles = platform::GameObject::Create(ChatPanel::BubblesName);
  bubbles->GetTransform().SetParent(&windowObject->GetTransform(), false);
  panel._messages = platform::Ref<platform::GameObject>(bubbles);
  panel.Open(false, "", "");
  auto spawned = [&] {
    std::vector<std::string> lines;
    for (const auto& bubble : panel.Shown()) lines.push_back(bubble->UserID + "|" + bubble->currentMessageData.message);
    return lines;
  };
  ChatController* controller = StartController();
  ASSERT_NE(controller, nullptr);
  const std::string current = controller->CurrentChannel();
  ASSERT_TRUE(OtherJoins({current, "Global"}));
  other.PublishMessage("Global", Record(MessageData::Type::MESSAGE, "to everyone"));
  other.PublishMessage(current, Record(MessageData::Type::MESSAGE, "[ff0000]hello[-]"));
  other.PublishMessage(current, "not a record");
  EXPECT_TRUE(StepUntil([&] { return !panel.Shown().empty(); }, 20s));
  StepAWhile();
  EXPECT_EQ(spawned(), std::vector<std::string>{otherId + "|hello"}) << "markup removed, Global not shown";
  panel.Close();
}

TEST_F(ChatControllerTest, APrivateLineWhileTheWindowIsClosedIsCachedWithItsSound) {
  ChatController* controller = StartController();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(OtherJoins({"Global"}));
  other.SendPrivateMessage(controller->MyChatId, Record(MessageData::Type::MESSAGE, "psst"));
  ASSERT_TRUE(StepUntil([&] { return controller->HaveCashedMessages(otherId); }, 20s));
  EXPECT_EQ(controller->cashedPrivateMessages.front().messageData.message, "psst");
  EXPECT_FALSE(SoundPlayer::Played().empty());
  EXPECT_EQ(SoundPlayer::Played().back(), Sound::Track::ChatMessage);
}

TEST_F(ChatControllerTest, FriendshipNoticesFollowTheirRules) {
  ChatController* controller = StartController();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(OtherJoins({"Global"}));
  // An acceptance without an invite of ours changes nothing; an invite adds one row however
  // often it comes.
  other.SendPrivateMessage(controller->MyChatId, Record(MessageData::Type::ACCEPT_FRIEND, ""));
  other.SendPrivateMessage(controller->MyChatId, Record(MessageData::Type::INVITE_FRIEND, ""));
  other.SendPrivateMessage(controller->MyChatId, Record(MessageData::Type::INVITE_FRIEND, ""));
  other.SendPrivateMessage(controller->MyChatId, Record(MessageData::Type::MESSAGE, "last"));
  ASSERT_TRUE(StepUntil([&] { return controller->HaveCashedMessages(otherId); }, 20s));
  ASSERT_EQ(FriendsController::Friends.size(), 1u);
  EXPECT_EQ(FriendsController::Friends[0].State, FriendsController::Status::InviteReceived);
  EXPECT_EQ(std::to_string(FriendsController::Friends[0].Id), otherId);
  EXPECT_FALSE(controller->FriendIsOnline(otherId));
  // The other removes us: every row of that user goes.
  other.SendPrivateMessage(controller->MyChatId, Record(MessageData::Type::DELETE_FRIEND, ""));
  EXPECT_TRUE(StepUntil([&] { return FriendsController::Friends.empty(); }, 20s));
}

TEST_F(ChatControllerTest, ASecondControllerRemovesItselfAndTheFirstStaysTheInstance) {
  ChatController* controller = StartController();
  ASSERT_NE(controller, nullptr);
  platform::GameObject* second = platform::GameObject::Create("Chat 2");
  second->AddComponent<ChatController>();
  Frame();
  EXPECT_EQ(ChatController::instance, controller);
  controller->DisconnectChat(true);
  EXPECT_EQ(ChatController::instance, nullptr);
  world->Step(60);  // its object goes half a second later
}

}  // namespace
