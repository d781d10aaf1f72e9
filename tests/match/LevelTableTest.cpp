// The level table from the configuration and the garage's experience bar: levels gained and
// announced, the balance kept inside the table, the bar's width and the level-up panel.
#include <gtest/gtest.h>

#include <vector>

#include "core/ConfigLoader.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "match/ExpController.h"
#include "match/LevelController.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "ui/MenuEvents.h"

namespace {

using DataTransfer::UserData;

// Feeds the level table through the configuration and lets an experience bar apply it to the
// static user balance. Results are read from three places: the announced levels, the bar's label
// and sprite, and the number writes sent to the server.
class LevelTableTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    NetworkReachability::SetReachable(true);
    LoadedParts::FinishLoad(UserDataPart::Profile, true);
    // The key made from this fixture and slot 0 is what TearDown removes the listener by. Left in
    // the static event, the lambda would later write into a destroyed fixture.
    Events::onNewLevel += {ListenerKey::Slot(this, 0), [this](int level) { announced.push_back(level); }};
  }
  void TearDown() override {
    Events::onNewLevel.Remove(ListenerKey::Slot(this, 0));
    LegacyWireFixture::TearDown();
  }

  // The table arrives with the configuration, heard by a controller that started before.
  void LoadTable(const std::string& table, const std::string& key = LevelController::KEY_LEVEL_DATA) {
    ConfigLoader::ConfigData()[key] = table;
    platform::GameObject::Create("Levels")->AddComponent<LevelController>();
    // The controller must have run its first frame before the configuration is announced,
    // otherwise it is not listening yet and the table stays empty.
    world->Step();
    Events::ConfigLoaded();
  }

  // The references are set before the step because the bar does its work in its first frame, so
  // callers can check the results at once. Label and sprite point to the newest bar after each
  // call.
  ExpController* CreateBar() {
    platform::GameObject* object = platform::GameObject::Create("ExpBar");
    auto* bar = object->AddComponent<ExpController>();
    label = platform::GameObject::Create("Level")->AddComponent<platform::UILabel>();
    sprite = platform::GameObject::Create("Progress")->AddComponent<platform::UISprite>();
    bar->levelLabel = platform::Ref<platform::UILabel>(label);
    bar->progressSprite = platform::Ref<platform::UISprite>(sprite);
    world->Step();
    return bar;
  }

  // Counts the requests to this address, whichever number they set.
  int ExpWrites() const { return static_cast<int>(SentTo("api/Legacy/UserData/Num/Set").size()); }

  // "exp" is the balance at which a level begins. Coins, gems and keys differ within each row, so
  // a lookup that reads the wrong column is noticed.
  static constexpr const char* Table =
      R"([{"lvl":1,"exp":0,"coins":5,"gems":1,"keys":0},{"lvl":2,"exp":100,"coins":10,"gems":2,"keys":1},)"
      R"({"lvl":3,"exp":200,"coins":15,"gems":3,"keys":2},{"lvl":4,"exp":400,"coins":20,"gems":4,"keys":3}])";

  std::vector<int> announced;
  platform::UILabel* label = nullptr;
  platform::UISprite* sprite = nullptr;
};

TEST_F(LevelTableTest, LookupsGoByLevelNumberAndMissingLevelsReadZero) {
  EXPECT_EQ(LevelController::GetExpByLevel(2), 0) << "no table before the configuration";
  LoadTable(Table);
  EXPECT_EQ(LevelController::GetCountLevels(), 4);
  EXPECT_EQ(LevelController::GetExpByLevel(3), 200);
  EXPECT_EQ(LevelController::GetRewardCoinsByLevel(2), 10);
  EXPECT_EQ(LevelController::GetRewardGemsByLevel(4), 4);
  EXPECT_EQ(LevelController::GetRewardKeysByLevel(3), 2);
  // Levels run from 1 to 4. Level 0 must not be taken as the first row, nor 5 or -1 reach outside
  // the table.
  for (int missing : {0, 5, -1}) {
    EXPECT_EQ(LevelController::GetExpByLevel(missing), 0);
    EXPECT_EQ(LevelController::GetRewardCoinsByLevel(missing), 0);
  }
  // A second configuration notice is not heard.
  ConfigLoader::ConfigData()[LevelController::KEY_LEVEL_DATA] = "[]";
  Events::ConfigLoaded();
  // The text is now an empty list, yet the four rows of the first notice remain.
  EXPECT_EQ(LevelController::GetCountLevels(), 4);

  LevelController::ChangeLevelData(3, 1, 2, 3, 4);
  EXPECT_EQ(LevelController::GetExpByLevel(3), 200) << "only with the debug flag";
  GlobalVariables::debug = true;
  LevelController::ChangeLevelData(3, 1, 2, 3, 4);
  // The values after the level start with the experience, 1, and end with the keys, 4.
  EXPECT_EQ(LevelController::GetExpByLevel(3), 1);
  EXPECT_EQ(LevelController::GetRewardKeysByLevel(3), 4);
}

TEST_F(LevelTableTest, TheTestTableAndBadTablesAreRead) {
  // The flag has to be set before the load, because it decides which configuration key is read.
  // The table is stored under the test key only.
  LevelController::useTestLevelData = true;
  LoadTable(R"([{"lvl":1,"exp":0},{"lvl":2,"exp":20}])", LevelController::KEY_LEVEL_DATA_TEST);
  EXPECT_EQ(LevelController::GetExpByLevel(2), 20);

  std::vector<LevelData> rows;
  // No text, an object in place of the list, a word as level, a number as row, and an experience
  // beyond the 32-bit limit of 2147483647. Each one fails and leaves no rows behind.
  for (const char* bad : {"", "{}", R"([{"lvl":"two"}])", R"([1])", R"([{"lvl":1,"exp":99999999999}])"}) {
    EXPECT_FALSE(LevelController::ParseTable(bad, rows)) << bad;
    EXPECT_TRUE(rows.empty()) << bad;
  }
  LevelController developer;
  // CreateData writes the developer's table as text into json; parsing it back shows that it keeps
  // to the format the parser accepts.
  developer.CreateData();
  ASSERT_TRUE(LevelController::ParseTable(developer.json, rows));
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[14].gems, 4);
}

TEST_F(LevelTableTest, TheBarRaisesTheLevelAnnouncesEachAndShowsTheProgress) {
  LoadTable(Table);
  UserData::Level = 1;
  // 250 passes the thresholds 100 and 200 but not 400, so level 1 rises over 2 to 3 and each step
  // is announced.
  UserData::Score = 250;
  ExpController* bar = CreateBar();
  EXPECT_EQ(announced, (std::vector<int>{2, 3}));
  EXPECT_EQ(UserData::Level, 3);
  EXPECT_EQ(label->Text(), "3");
  // (250 - 200) / (400 - 200) is a quarter, and 22.5 is cut to 22.
  EXPECT_EQ(sprite->width, 22) << "25 % of 90";
  EXPECT_EQ(ExpWrites(), 0) << "a balance inside the band is not written";

  // Opening the panel clears the mark: a second try opens nothing.
  EXPECT_TRUE(bar->IsLevelUpPending());
  ExpController::TryShowLevelUp();
  ExpController::TryShowLevelUp();
  ASSERT_EQ(MenuEvents::Requests().size(), 1u);
  EXPECT_EQ(MenuEvents::Requests()[0].type, MenuType::LevelUpPanel);

  // Refreshed again (the prize screen closed), nothing is announced twice.
  bar->RefreshLevel();
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_FALSE(bar->IsLevelUpPending());
}

TEST_F(LevelTableTest, TheBalanceIsKeptInsideTheTable) {
  LoadTable(R"([{"lvl":1,"exp":0},{"lvl":2,"exp":100},{"lvl":3,"exp":200},{"lvl":4,"exp":400},)"
            R"({"lvl":5,"exp":1000},{"lvl":6,"exp":1500},{"lvl":7,"exp":3000}])");
  struct Case {
    int level, exp;
    int keptExp;
    int width;  // of 90
  };
  // First row traced: level 5 spans 1000 to 1500. The balance 150 lies halfway between the rows
  // 100 and 200, so it lands halfway in the band at 1250, and the bar is 45 wide. At the threshold
  // itself the least share gives 2 % of 90 = 1.8, cut to 1.
  const Case cases[] = {
      {5, 150, 1250, 45},   // below its threshold: placed into the band by the rows around it
      {5, 1000, 1000, 1},   // just at it: at least 2 %
      {5, 1001, 1001, 1},
      {6, 9000, 3000, 90},  // beyond the last level: cut down to it, full
      {7, 3000, 3000, 90},
      {3, 50, 200, 1},      // between rows 0 and 100 maps into 200..400 at 50 %: 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.exp);
    UserData::Level = static_cast<uint8_t>(c.level);
    UserData::Score = c.exp;
    if (c.level == 3) {
      // Checked through the function alone. No bar is created, so this row adds nothing to the
      // writes counted below.
      EXPECT_EQ(ExpController::RemapExp(3, 50), 300);
      continue;
    }
    ExpController* bar = CreateBar();
    EXPECT_EQ(bar->CurrentExp(), c.keptExp);
    EXPECT_EQ(UserData::Score, c.keptExp);
    EXPECT_EQ(sprite->width, c.width);
  }
  // Only 5/150 and 6/9000 change the balance. The other bars find it within the table and send
  // nothing.
  EXPECT_EQ(ExpWrites(), 2) << "the re-mapped and the cut balance are written back";
}

TEST_F(LevelTableTest, WithoutATableTheBalanceStays) {
  // Lookups without a table read 0, so a bar that still cut the balance to the last level would
  // wipe it.
  UserData::Level = 4;
  UserData::Score = 777;
  CreateBar();
  EXPECT_EQ(UserData::Score, 777);
  EXPECT_EQ(UserData::Level, 4);
  EXPECT_TRUE(announced.empty());
}

}  // namespace
