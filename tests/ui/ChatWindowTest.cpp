// The chat window of the garage against the real chat server, opened as the player opens it
// (the friends panel's chat button, a friend's private-chat button): lines show in their
// sender's colours; bad words warn, then block the window for the server day; complaints go to
// the line's author and count once per complainer; a private chat follows the friend's online
// state and keeps the latest 50 lines on the device.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "bots/training/Tutorial.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "core/loading/LevelLoader.h"
#include "peers/chat/ChatServerPeer.h"
#include "platform/chat/ChatClient.h"
#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"
#include "social/ChatCustomization.h"
#include "platform/http/SharedHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISprite.h"
#include "platform/services/InAppStore.h"
#include "server/PingController.h"
#include "shop/PurchaseCatalog.h"
#include "server/storage.h"
#include "social/BadWordsHandler.h"
#include "social/ChatController.h"
#include "social/ChatPanel.h"
#include "social/ChatServerFixture.h"
#include "social/MessageUI.h"
#include "ui/MenuEvents.h"
#include "ui/GlobalMessage.h"
#include "ui/QuestionPanel.h"
#include "ui/StickerPanelUI.h"
#include "tests/support/UiRead.h"

namespace {

using testsupport::Shown;
using testsupport::LabelText;

using namespace std::chrono_literals;

// The game's chat items from the assets' game data.
bool LoadChatCatalogue() {
  // The path starts at the source directory fixed at build time, so the working directory does not
  // matter. Binary mode keeps the bytes of the file as they are.
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!platform::LoadSharedGameData(std::string_view(text.str()))) return false;
  // The chat table is filled from the shared game data, so that has to be loaded first; an empty
  // table counts as failure.
  Data::GameData::ChatCustomization.Init(storage::GDE::ITEM_ID);
  ChatCustomization::GetCustomization();
  return Data::GameData::ChatCustomization.Count() > 0;
}

// These prefixes end in a slash so that a child's name can be appended directly.
const std::string kChat = "GarageUI/MenuController/Container/Panel_Chat/";
const std::string kPicker = "GarageUI/MenuController/Container/StickerPanel/";
const std::string kNotice = "GarageUI/NewMessageNotification/Content/";

// Two clients talk through one real server: the game's ChatController, driven by Frame, and other,
// driven by his own Service calls. Waits that depend on the other player therefore have to go
// through Until or this class's StepFrames. What reaches him gathers in otherGot, and what reaches
// the game is read from the ChatPanel's bubbles or the stored history.
class ChatWindowTest : public ChatServerFixture {
 protected:
  void SetUp() override {
    ChatServerFixture::SetUp();
    PingController::checkHost = "localhost";
    GameModules::Installed().RegisterRun();
    ASSERT_TRUE(Authorize()->IsDone());
    // Set before the garage loads, so the level comes up with the training already finished.
    Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
    // A failed ASSERT in a helper returns from that helper alone; this wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartChatServer());
    LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
    ASSERT_TRUE(StepUntil([] { return !LevelLoader::IsLoading(); }, 60s));
    // A loaded level is not enough: the tests read CurrentChannel and MyChatId, so the controller
    // must be connected and through its initialisation.
    ASSERT_TRUE(StepUntil([] {
      ChatController* controller = ChatController::instance;
      return controller && controller->IsConnected() && !controller->Initializing();
    }, 30s));
    StepFrames(12);
    // The task panel is closed before a test starts clicking in the garage.
    MenuEvents::CloseMenuEvent(MenuType::TaskPanel);
    StepFrames(3);
    // One known word lets the tests decide what is bad: "you darn fool" and "darn!" match, "hello
    // all" does not.
    BadWordsHandler::SetWords({"darn"});
  }
  // The other player on the current channel, collecting what reaches him.
  void OtherJoins() {
    bool subscribed = false;
    const std::string channel = ChatController::instance->CurrentChannel();
    // Subscribing has to wait for the connection, so it is done in the callback, and the callbacks
    // are in place before Connect is called.
    other.listener.onConnected = [&, channel] { other.Subscribe({channel}, 0); };
    other.listener.onSubscribed = [&](const auto&, const auto&) { subscribed = true; };
    other.listener.onChannelMessages = [this](const std::string&, const std::vector<std::string>&, const std::vector<std::string>& texts) {
      for (const std::string& text : texts) otherGot.push_back(text);
    };
    other.listener.onPrivateMessage = [this](const std::string& sender, const std::string& text, const std::string&) {
      // His own private lines are left out, so a private text in otherGot came from somebody else.
      // The channel callback has no such filter.
      if (sender != otherId) otherGot.push_back(text);
    };
    other.Connect(address, "app", "1", otherId, otherToken);
    // Returns once the subscription is confirmed; a line sent to the channel earlier could miss
    // him.
    ASSERT_TRUE(StepUntil([&] {
      other.Service();
      return subscribed;
    }, 30s));
  }
  // Hides the support function of the same name so that the other client is serviced after each
  // frame.
  void StepFrames(int frames) {
    testsupport::StepFrames([this] {
      Frame();
      other.Service();
    }, frames);
  }
  // Services the other client before each look at the condition and gives up after 20 seconds with
  // false, which the caller has to check.
  bool Until(const std::function<bool()>& condition) {
    return StepUntil([&] {
      other.Service();
      return condition();
    }, 20s);
  }
  // Builds the JSON text that travels through the chat server. For a sticker the text is the
  // sticker's id, and a complaint has an empty text with type BAN.
  static std::string Line(const std::string& name, const std::string& text, int vip = 0, int style = 0,
                          MessageData::Type type = MessageData::Type::MESSAGE) {
    MessageData record;
    record.userNickName = name;
    record.message = text;
    record.vipLevel = vip;
    record.userColorID = style;
    record.type = static_cast<int32_t>(type);
    record.userGame = 2;
    return record.ToJson();
  }
  void OpenPublic() {
    ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Main/ButtonFriends"));
    // The frames between the clicks let the friends panel open before its chat button is looked
    // up.
    StepFrames(4);
    ASSERT_TRUE(platform::UI::Click("GarageUI/MenuController/Container/Panel_Friends/ButtonChat"));
    StepFrames(3);
    ASSERT_NE(ChatPanel::instance, nullptr);
    ASSERT_FALSE(ChatPanel::instance->PrivateChat());
  }
  void OpenPrivate() {
    // The parameters go by position: private flag, friend's id, shown name. The explicit
    // std::string matters, since std::any would keep a bare literal as const char* and a cast to
    // std::string would fail.
    MenuEvents::OpenMenuEvent(MenuType::Chat, std::make_shared<MenuParams>(std::vector<std::any>{true, otherId, std::string("Other")}));
    StepFrames(3);
    ASSERT_NE(ChatPanel::instance, nullptr);
    ASSERT_TRUE(ChatPanel::instance->HavePrivateChatWith(otherId));
  }
  void CloseWindow() {
    ASSERT_TRUE(platform::UI::Click(kChat + "ButtonClose"));
    StepFrames(3);
  }
  // Sets the text and clicks the real send button. After a line has gone out the button is locked
  // for a while, so tests step 200 frames before they type the next line.
  void Type(const std::string& text) {
    platform::UI::Find(kChat + "Input")->GetComponent<platform::UIInput>()->SetValue(text);
    ASSERT_TRUE(platform::UI::Click(kChat + "ButtonSend"));
    StepFrames(2);
  }
  // The tests read a blocked window, and an offline friend, from this button being disabled.
  static bool SendEnabled() { return platform::UI::Find(kChat + "ButtonSend")->GetComponent<platform::UIButton>()->IsEnabled(); }
  // Texts include their colour codes, oldest line first.
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> texts;
    for (const auto& bubble : ChatPanel::instance->Shown()) texts.push_back(bubble->Text());
    return texts;
  }
  // Takes the first bubble of that author and builds its path from the object's current name.
  // Without a match the result is empty, so callers check it before clicking.
  std::string BubblePath(const std::string& userId) const {
    for (const auto& bubble : ChatPanel::instance->Shown())
      if (bubble->UserID == userId) return kChat + ChatPanel::BubblesName + "/" + bubble->GetGameObject().Name();
    return {};
  }
  bool OtherGot(const std::string& text, MessageData::Type type) const {
    for (const std::string& got : otherGot) {
      // A text that cannot be parsed is passed over, and both text and type have to match. An
      // empty text with type BAN therefore finds a complaint.
      auto record = MessageData::FromJson(got);
      if (record && record->message == text && record->TypeOf() == type) return true;
    }
    return false;
  }
  static platform::KeyValueStore& Store() { return platform::Storage::Protected(); }

  // Grows for the whole test and is not cleared, so tests search it or compare its size with an
  // earlier one.
  std::vector<std::string> otherGot;
};

TEST_F(ChatWindowTest, LinesShowInTheirSendersColoursAndBadWordsWarnThenBlockForTheDay) {
  ASSERT_TRUE(LoadChatCatalogue());
  OpenPublic();
  OtherJoins();
  const std::string channel = ChatController::instance->CurrentChannel();
  // The first line has VIP level 5 and no style, the second style 20 and no VIP level, so each
  // colour source is seen on its own.
  other.PublishMessage(channel, Line("Vip", "hi", 5));
  other.PublishMessage(channel, Line("Styled", "look", 0, 20));
  ASSERT_TRUE(Until([] { return ChatPanel::instance->Shown().size() == 2; }));
  // The first code colours the name, the second the message. The VIP line keeps a white message,
  // while style 20 colours both.
  EXPECT_EQ(Bubbles(), (std::vector<std::string>{"[FFE6A6B4]Vip: [FFFFFFFF]hi", "[FFD700FF]Styled: [FFF5E0FF]look"}));
  const auto& shown = ChatPanel::instance->Shown();
  EXPECT_TRUE(shown[0]->_vipBadge->ActiveSelf());
  EXPECT_EQ(shown[0]->_vipLabel->Text(), "5");
  EXPECT_FALSE(shown[1]->_vipBadge->ActiveSelf());
  EXPECT_NEAR(shown[1]->_backOthers->color.r, 1.0f, 0.01f) << "the style's background FF4500";
  // Hex 45 is 69, so green is 69 / 255, about 0.27.
  EXPECT_NEAR(shown[1]->_backOthers->color.g, 0x45 / 255.0f, 0.01f);

  // Empty input and the prompt send nothing; a clean line goes out.
  Type("");
  Type(ChatPanel::INITIAL_INPUT_VALUE);
  Type("hello all");
  EXPECT_TRUE(Until([&] { return OtherGot("hello all", MessageData::Type::MESSAGE); }));
  StepFrames(200);  // past the send button's lock

  // The first bad line of the day warns and is not sent; the second blocks the window.
  const size_t got = otherGot.size();
  Type("you darn fool");
  EXPECT_TRUE(Shown("GarageUI/MenuController/Container/BanAttention"));
  // The stored count is the state: 1 means warned, 2 means blocked.
  EXPECT_EQ(Store().GetInt(ChatPanel::PREFS_BAD_WORDS), 1);
  EXPECT_TRUE(platform::UI::Find(kChat + "Input")->GetComponent<platform::UIInput>()->Value().empty());
  MenuEvents::CloseMenuEvent(MenuType::BanChatAttention);
  StepFrames(200);
  Type("darn!");
  EXPECT_EQ(Store().GetInt(ChatPanel::PREFS_BAD_WORDS), 2);
  EXPECT_FALSE(SendEnabled());
  EXPECT_EQ(LabelText(kChat + "Input/Prompt"), platform::Localization::Get("0207"));
  // Time for a bad line to arrive, had it been sent, before the sizes are compared.
  StepFrames(100);
  EXPECT_EQ(otherGot.size(), got) << "no bad line was sent";

  // Still blocked when opened again the same day; free again on the next server day.
  CloseWindow();
  OpenPublic();
  EXPECT_FALSE(SendEnabled());
  CloseWindow();
  // Moves the game's server clock one day on while the window is closed. Opening the window then
  // finds a new day, sets the stored count to 0 and enables sending.
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddDays(1);
  OpenPublic();
  EXPECT_TRUE(SendEnabled());
  EXPECT_EQ(Store().GetInt(ChatPanel::PREFS_BAD_WORDS), 0);
}

TEST_F(ChatWindowTest, AComplaintGoesToTheLinesAuthorAndComplaintsCountOncePerComplainer) {
  OpenPublic();
  OtherJoins();
  other.PublishMessage(ChatController::instance->CurrentChannel(), Line("Other", "rude"));
  ASSERT_TRUE(Until([] { return !ChatPanel::instance->Shown().empty(); }));
  const std::string bubble = BubblePath(otherId);
  ASSERT_FALSE(bubble.empty());
  EXPECT_FALSE(Shown(bubble + "/ButtonComplaint")) << "shows only on a selected line";
  ASSERT_TRUE(platform::UI::Click(bubble));
  ASSERT_TRUE(Shown(bubble + "/ButtonComplaint"));
  EXPECT_TRUE(Shown(bubble + "/ButtonAddFriend"));
  ASSERT_TRUE(platform::UI::Click(bubble + "/ButtonComplaint"));
  StepFrames(2);
  // The click just asks; the complaint goes out when the answer onYes is called.
  ASSERT_FALSE(QuestionPanel::Questions().empty());
  // The name is set in its own colour, and the trailing code returns the rest of the question to
  // white.
  EXPECT_EQ(QuestionPanel::Questions().back().text, platform::Localization::Format("1168", "[53C2FFFF]Other[FFFFFFFF]"));
  QuestionPanel::Questions().back().onYes();
  EXPECT_TRUE(Until([&] { return OtherGot("", MessageData::Type::BAN); }));
  // Each id is stored with a bar in front, the form that ListHolds searches.
  EXPECT_EQ(Store().GetString(ChatPanel::PREFS_COMPLAINTED_PLAYERS), "|" + otherId);
  EXPECT_FALSE(platform::UI::Find(bubble + "/ButtonComplaint")->GetComponent<platform::UIButton>()->IsEnabled());

  // The same player's complaints count once a day; fifteen more players block the window.
  other.SendPrivateMessage(ChatController::instance->MyChatId, Line("Other", "", 0, 0, MessageData::Type::BAN));
  other.SendPrivateMessage(ChatController::instance->MyChatId, Line("Other", "", 0, 0, MessageData::Type::BAN));
  ASSERT_TRUE(Until([] { return Store().GetInt(ChatPanel::PREFS_COMPLAINT) == 1; }));
  // The first has been counted by now; these frames give the second time to arrive and, wrongly,
  // raise the count.
  StepFrames(60);
  EXPECT_EQ(Store().GetInt(ChatPanel::PREFS_COMPLAINT), 1);
  // The ids 9000 to 9013 add 14 different complainers to the one already counted, 15 in all. The
  // window still sends, and the next id makes 16 and blocks it.
  for (int i = 0; i < 14; ++i) ChatPanel::instance->AddComplaintBan(std::to_string(9000 + i));
  EXPECT_TRUE(SendEnabled()) << "15 complaints";
  ChatPanel::instance->AddComplaintBan("9999");
  EXPECT_FALSE(SendEnabled()) << "16 complaints";
  EXPECT_EQ(LabelText(kChat + "Input/Prompt"), platform::Localization::Get("0207"));
}

// A plain substring search would fail here: "34" begins 345, "1" begins 12 and "2" ends it, yet
// none is in the list. An empty id is never held, not even after a bar.
TEST(ChatComplaintList, NamesWholeIdsOnly) {
  const struct {
    const char* list;
    const char* id;
    bool holds;
  } cases[] = {{"|12|345", "345", true}, {"|12|345", "34", false}, {"|12|345", "1", false},
               {"|12|345", "2", false},  {"", "1", false},          {"|1", "", false}};
  for (const auto& c : cases) EXPECT_EQ(ChatPanel::ListHolds(c.list, c.id), c.holds) << c.list << " " << c.id;
}

TEST_F(ChatWindowTest, APrivateChatFollowsTheFriendsStateAndKeepsTheLatestFiftyLines) {
  ChatController* controller = ChatController::instance;
  OtherJoins();
  // An offline friend: the window reads but cannot send.
  controller->friendsStatuses[otherId] = 0;
  OpenPrivate();
  EXPECT_FALSE(SendEnabled());
  EXPECT_EQ(LabelText(kChat + "Input/Prompt"), platform::Localization::Get("1165"));
  EXPECT_EQ(LabelText(kChat + "Title"), platform::Localization::Get("0108") + ": [9FF1FFFF]Other");
  CloseWindow();

  // A line while the window is closed is cached; opening the chat shows it and stores it.
  // A banned player may still chat with an online friend.
  Store().SetInt(ChatPanel::PREFS_BAD_WORDS, 2);
  // The ban needs today's date beside it. With another date the opening would clear the count, and
  // the case would no longer show a banned player chatting.
  Store().SetString(ChatPanel::PREFS_CHECK_DATE, GetServerDateTime::DateForSQL());
  controller->friendsStatuses[otherId] = 2;
  other.SendPrivateMessage(controller->MyChatId, Line("Other", "line 0"));
  ASSERT_TRUE(Until([&] { return controller->HaveCashedMessages(otherId); }));
  OpenPrivate();
  EXPECT_TRUE(SendEnabled());
  // Opening moves the line out of the controller's cache into the window and the stored history.
  EXPECT_FALSE(controller->HaveCashedMessages(otherId));
  ASSERT_EQ(Bubbles().size(), 1u);
  EXPECT_EQ(ChatPanel::LoadHistory(otherId).size(), 1u);

  // The own line comes back and is stored; fifty more lines keep the latest fifty.
  Type("mine");
  // The own line is stored when the server returns it, not when it is typed, hence the wait.
  ASSERT_TRUE(Until([&] { return ChatPanel::LoadHistory(otherId).size() == 2; }));
  EXPECT_EQ(ChatPanel::LoadHistory(otherId).back().senderId, controller->MyChatId);
  for (int i = 1; i <= 50; ++i) other.SendPrivateMessage(controller->MyChatId, Line("Other", "line " + std::to_string(i)));
  ASSERT_TRUE(Until([&] { return ChatPanel::LoadHistory(otherId).back().messageData.message == "line 50"; }));
  const auto history = ChatPanel::LoadHistory(otherId);
  EXPECT_EQ(history.size(), 50u);
  EXPECT_EQ(history.front().messageData.message, "line 1") << "line 0 and the own line went first";
  // The conversation is filed under the friend's id, not under the player's own.
  EXPECT_EQ(history.front().channel, otherId);
  EXPECT_EQ(ChatPanel::instance->Shown().size(), 50u) << "the 51st line reuses the oldest bubble";

  // Opened again, the window shows the stored conversation; an unreadable one shows empty and
  // the next line replaces it.
  CloseWindow();
  OpenPrivate();
  EXPECT_EQ(ChatPanel::instance->Shown().size(), 50u);
  EXPECT_EQ(ChatPanel::instance->Shown().back()->currentMessageData.message, "line 50");
  CloseWindow();
  Store().SetString(ChatPanel::HistoryKey(otherId), "not json");
  OpenPrivate();
  EXPECT_TRUE(ChatPanel::instance->Shown().empty());
  other.SendPrivateMessage(controller->MyChatId, Line("Other", "fresh"));
  // One entry means that the damaged text was replaced and not added to.
  ASSERT_TRUE(Until([&] { return ChatPanel::LoadHistory(otherId).size() == 1; }));
}

TEST_F(ChatWindowTest, StickersOfOwnedPacksGoOutAndShowOnBothSidesFromOurOwnCatalogue) {
  ASSERT_TRUE(LoadChatCatalogue());
  // Ownership is set directly to pack 1, so pack 2 starts out refused and for sale.
  ChatCustomization::OwnedSets = {1};
  // The store sells the second pack; its purchases succeed.
  platform::InAppStore::Initialize({{"chat_stickers_2", platform::InAppStore::ProductKind::NonConsumable}});
  // The item id has to equal the product id registered with the store above, because that is what
  // ties the catalogue entry to the purchase.
  PurchaseCatalog::InitFrom(R"([{"itemId":"chat_stickers_2","price":-1,"prize":"NONE","currency":"Real","productType":"NonConsumable"}])");
  OpenPublic();
  OtherJoins();
  ASSERT_TRUE(platform::UI::Click(kChat + "ButtonSticker"));
  StepFrames(3);
  ASSERT_TRUE(Shown(kPicker + "Tabs/Tab5"));
  EXPECT_TRUE(Shown(kPicker + "Tabs/Tab1/Marker")) << "the first pack opens";
  EXPECT_TRUE(Shown(kPicker + "Stickers/Sticker6"));
  EXPECT_FALSE(Shown(kPicker + "Styles"));
  EXPECT_FALSE(Shown(kPicker + "ButtonBuy")) << "an owned pack is not for sale";

  // A sticker of a pack not owned is refused with "1152"; the picker stays.
  ASSERT_TRUE(platform::UI::Click(kPicker + "Tabs/Tab2"));
  StepFrames(2);
  // Sticker1 belongs to pack 1, so its absence shows that the tab changed the contents and not
  // just the marker.
  EXPECT_FALSE(Shown(kPicker + "Stickers/Sticker1"));
  EXPECT_TRUE(Shown(kPicker + "ButtonBuy"));
  ASSERT_TRUE(platform::UI::Click(kPicker + "Stickers/Sticker7"));
  StepFrames(2);
  ASSERT_NE(GlobalMessage::Instance(), nullptr);
  EXPECT_EQ(GlobalMessage::Instance()->_message->Text(), platform::Localization::Get("1152"));
  EXPECT_TRUE(Shown(kPicker + "Tabs"));

  // Bought in the store, the pack's stickers go to the channel, the picker closes, and both
  // sides show the picture.
  ASSERT_TRUE(platform::UI::Click(kPicker + "ButtonBuy"));
  // The purchase is waited for, and ownership of set 2 is the sign that it went through.
  ASSERT_TRUE(Until([] { return ChatCustomization::IsUserHaveSet(2); }));
  StepFrames(2);
  EXPECT_FALSE(Shown(kPicker + "ButtonBuy"));
  ASSERT_TRUE(platform::UI::Click(kPicker + "Stickers/Sticker8"));
  StepFrames(2);
  EXPECT_FALSE(Shown(kPicker + "Tabs"));
  // What goes out is the id 8, not a picture; each side looks the picture up for itself.
  ASSERT_TRUE(Until([&] { return OtherGot("8", MessageData::Type::STICKER); }));
  const std::string channel = ChatController::instance->CurrentChannel();
  // One known sticker, one id that is not in the catalogue, and one id that is there but belongs
  // to a text style. With the own sticker that makes four bubbles.
  other.PublishMessage(channel, Line("Other", "3", 0, 0, MessageData::Type::STICKER));
  other.PublishMessage(channel, Line("Other", "999", 0, 0, MessageData::Type::STICKER));
  other.PublishMessage(channel, Line("Other", "20", 0, 0, MessageData::Type::STICKER));
  ASSERT_TRUE(Until([] { return ChatPanel::instance->Shown().size() == 4; }));
  const auto& shown = ChatPanel::instance->Shown();
  const struct {
    const char* picture;
    const char* why;
  } expected[] = {{"Sticker_2_2", "the own sticker"}, {"Sticker_1_3", "the other's sticker"},
                  {"", "an id our catalogue lacks"}, {"", "a text style's id is no sticker"}};
  for (size_t i = 0; i < shown.size(); ++i) {
    // A hidden sticker object counts as an empty name, so both bad ids must leave the picture off.
    const std::string picture = shown[i]->_sticker->ActiveSelf() ? shown[i]->_sticker->GetComponent<platform::UISprite>()->spriteName : "";
    EXPECT_EQ(picture, expected[i].picture) << expected[i].why;
    // This is the separator between name and message seen in ordinary lines; without it the raw id
    // is not shown as text.
    EXPECT_EQ(shown[i]->Text().find(": [FFFFFFFF]"), std::string::npos) << "a sticker line shows the name alone";
  }
}

TEST_F(ChatWindowTest, StylesOfOwnedPacksAreChosenAndClearedInThePicker) {
  ASSERT_TRUE(LoadChatCatalogue());
  // Pack 4 is owned and pack 5 is not, so the same kind of tap is tried with both outcomes.
  ChatCustomization::OwnedSets = {4};
  OpenPublic();
  ASSERT_TRUE(platform::UI::Click(kChat + "ButtonSticker"));
  StepFrames(3);
  ASSERT_TRUE(platform::UI::Click(kPicker + "Tabs/Tab5"));
  StepFrames(2);
  ASSERT_TRUE(Shown(kPicker + "Styles"));
  ASSERT_TRUE(platform::UI::Click(kPicker + "Styles/Style22"));
  StepFrames(2);
  // 0 means that no style is chosen; the refused tap must leave it so.
  EXPECT_EQ(ChatCustomization::TextId, 0) << "pack 5 is not owned";
  EXPECT_EQ(GlobalMessage::Instance()->_message->Text(), platform::Localization::Get("1152"));
  ASSERT_TRUE(platform::UI::Click(kPicker + "Tabs/Tab4"));
  StepFrames(2);
  ASSERT_TRUE(platform::UI::Click(kPicker + "Styles/Style20"));
  StepFrames(2);
  EXPECT_EQ(ChatCustomization::TextId, 20);
  EXPECT_TRUE(Shown(kPicker + "Styles/Style20/Marker"));
  // The marker belongs to the chosen style alone, not to its neighbour in the same pack.
  EXPECT_FALSE(Shown(kPicker + "Styles/Style19/Marker"));
  ASSERT_TRUE(platform::UI::Click(kPicker + "Styles/Style20"));
  StepFrames(2);
  EXPECT_EQ(ChatCustomization::TextId, 0) << "the chosen style tapped again clears it";
  EXPECT_FALSE(Shown(kPicker + "Styles/Style20/Marker"));
}

TEST_F(ChatWindowTest, WhileTheWindowIsClosedTheLatestPublicLineShowsInThePopUp) {
  ASSERT_TRUE(LoadChatCatalogue());
  // The chat window is not opened in this test, so incoming lines go to the pop-up.
  OtherJoins();
  EXPECT_FALSE(Shown(kNotice + "Text")) << "hidden until a line comes";
  const std::string channel = ChatController::instance->CurrentChannel();
  other.PublishMessage(channel, Line("Other", "short one"));
  ASSERT_TRUE(Until([] { return Shown(kNotice + "Text"); }));
  EXPECT_EQ(LabelText(kNotice + "Text"), "short one");
  other.PublishMessage(channel, Line("Other", "[FF0000FF]a rather long line indeed"));
  // The first text is still showing, so the wait is for a change, not for the label to appear.
  ASSERT_TRUE(Until([] { return LabelText(kNotice + "Text") != "short one"; }));
  // Without the colour code the text is "a rather long line indeed". Its first 15 characters,
  // spaces included, are "a rather long l", followed by three dots. "short one" has 9 and stays
  // whole.
  EXPECT_EQ(LabelText(kNotice + "Text"), "a rather long l...") << "markup removed, then cut to 15";
  other.PublishMessage(channel, Line("Other", "1", 0, 0, MessageData::Type::STICKER));
  ASSERT_TRUE(Until([] { return Shown(kNotice + "Sticker"); }));
  // The label and the sticker share the pop-up, so showing one hides the other.
  EXPECT_FALSE(Shown(kNotice + "Text"));
  EXPECT_EQ(platform::UI::Find(kNotice + "Sticker")->GetComponent<platform::UISprite>()->spriteName, "Sticker_1_1");
}

}  // namespace
