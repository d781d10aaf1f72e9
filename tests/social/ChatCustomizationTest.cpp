// The chat items over the game data's catalogue and the game server: a text style can be
// chosen only from an owned text-style pack and chosen again to clear it; the colours of a
// line follow the sender's style, else the defaults (gold names for VIP senders); the owned
// packs and the style are stored on the server and read back at the next load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/gamedata/GameData.h"
#include "platform/task/TaskHandle.h"
#include "platform/task/TaskScheduler.h"
#include "server/account/AccountFixture.h"
#include "server/storage.h"
#include "server/userdata/catalog/GameData.h"
#include "social/ChatCustomization.h"
#include "social/MessageData.h"

namespace {

class ChatCustomizationTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    ASSERT_TRUE(Authorize()->IsDone());
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(text.str())));
    Data::GameData::ChatCustomization.Init(storage::GDE::ITEM_ID);
    ChatCustomization::GetCustomization();
  }
  bool Load() {
    platform::TaskHandle load = platform::TaskScheduler::Start(ChatCustomization::LoadUserData());
    return StepUntil([&] { return !load.IsRunning(); });
  }
};

TEST_F(ChatCustomizationTest, PacksComeInCatalogueOrderWithTheirItems) {
  EXPECT_EQ(ChatCustomization::SetIds, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ChatCustomization::GetMostSuitableSet(), 1);
  EXPECT_EQ(ChatCustomization::GetAllInSet(4).size(), 3u);
  EXPECT_EQ(ChatCustomization::GetFirstBySetId(2)->Id.Value, 7);
  EXPECT_EQ(ChatCustomization::StickerName("7"), "Sticker_2_1");
  EXPECT_EQ(ChatCustomization::StickerName("999"), "");
  EXPECT_EQ(ChatCustomization::StickerName("7x"), "") << "a text id reads whole or names nothing";
}

TEST_F(ChatCustomizationTest, OnlyAnOwnedStyleIsChosenAndColoursTheLines) {
  // Style 20 (pack 4): not owned; a sticker is no style.
  EXPECT_FALSE(ChatCustomization::SetupTextId(20));
  ChatCustomization::BuyPack(1);
  EXPECT_FALSE(ChatCustomization::SetupTextId(7)) << "a sticker of an owned pack";
  ChatCustomization::BuyPack(4);
  EXPECT_TRUE(ChatCustomization::SetupTextId(20));
  EXPECT_EQ(ChatCustomization::TextId, 20);

  MessageData line;
  line.userNickName = "Ann";
  line.message = "hi";
  const struct {
    int32_t style;
    int32_t vip;
    const char* shown;
  } cases[] = {{0, 0, "[9FF1FFFF]Ann: [FFFFFFFF]hi"},
               {0, 4, "[FFE6A6B4]Ann: [FFFFFFFF]hi"},
               {0, 3, "[9FF1FFFF]Ann: [FFFFFFFF]hi"},
               {20, 4, "[FFD700FF]Ann: [FFF5E0FF]hi"},
               {7, 0, "[9FF1FFFF]Ann: [FFFFFFFF]hi"},
               {999, 0, "[9FF1FFFF]Ann: [FFFFFFFF]hi"}};
  for (const auto& c : cases) {
    line.userColorID = c.style;
    line.vipLevel = c.vip;
    EXPECT_EQ(line.GetFormattedMessage(), c.shown) << c.style << " " << c.vip;
  }
  EXPECT_EQ(ChatCustomization::GetColorText(20, ChatCustomization::TextPlace::SpriteBack, false), "FF4500");
  EXPECT_EQ(ChatCustomization::GetColorText(0, ChatCustomization::TextPlace::SpriteBack, false), "");

  // Stored on the server: a new run reads the packs and the style back; 0 clears the style.
  ASSERT_TRUE(StepUntil([&] {
    const auto forms = FormsAt("api/Legacy/ChatItems/Set");
    return !forms.empty() && Field(forms.back(), "data").find("\"TextId\":20") != std::string::npos;
  }));
  ChatCustomization::ResetForTests();
  ASSERT_TRUE(Load());
  EXPECT_EQ(ChatCustomization::OwnedSets, (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(ChatCustomization::TextId, 20);
  EXPECT_TRUE(ChatCustomization::SetupTextId(0));
  EXPECT_EQ(ChatCustomization::TextId, 0);
}

}  // namespace
