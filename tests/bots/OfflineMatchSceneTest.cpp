// The offline matches in their real battle scene: the map's registry, the bot deathmatch that
// seats the own record and one bot a definition of the player's tier, bots that walk the map's
// mesh, the arena's first wave, and the completion that clears the bots.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bots/BotController.h"
#include "bots/BotPanel.h"
#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "match/ArenaController.h"
#include "match/BattleController.h"
#include "match/OfflineDeathMatchController.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"

namespace {

// The file is read in binary mode, so the parser gets its line ends unchanged. A file that cannot
// be opened gives an empty string.
std::string ReadGameData() {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class OfflineMatchScene : public ::testing::Test {
 protected:
  // The order matters: the assets root comes before whatever is read under it, and the maps are
  // fetched before the scenes are registered from their catalogue. Without that registration Enter
  // could not load a map by its name.
  void SetUp() override {
    platform::Resources::SetAssetsRoot(std::string(CLIENT_SOURCE_DIR) + "/assets");
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(ReadGameData())));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameScenes::RegisterMapScenesFromCatalog();
  }
  void TearDown() override { platform::ResetSharedGameData(); }

  // Mode, battle flag and offline switch are set before the scene loads, because its controllers
  // start during the load and the second that follows. The log is captured from the first line on,
  // so that warnings and errors from the load can explain a missing registry.
  void Enter(GameMode mode, const char* map) {
    platform::LogCapture log;
    ModeController::SetModeGame(mode);
    ModeController::IsInBattle = true;
    platform::SharedRealtime().SetOfflineMode(true);
    ASSERT_TRUE(platform::SceneManager::LoadScene(map));
    world.RunFor(1.0);
    std::string errors;
    for (const platform::LogLine& line : log.Lines()) {
      if (line.level != platform::LogLevel::Info) errors += line.text + "\n";
    }
    ASSERT_NE(BotPanel::Instance, nullptr) << "the battle scene's registry; the log said:\n" << errors;
    ASSERT_FALSE(BotPanel::Instance->Nodes.empty()) << "the map's patrol nodes";
  }

  platform::TestWorld world;
};

TEST_F(OfflineMatchScene, TheBotDeathmatchSeatsTheOwnRecordAndABotADefinition) {
  // The level and the match time have to be set before Enter, since loading the scene starts the
  // match and seats its bots. The same level 1 is used below to work out the expected definitions.
  DataTransfer::UserData::Level = 1;
  ConfigLoader::ConfigData()["TimeMatch-3"] = "180";
  Enter(GameMode::Bot_Death_Match, "Wonderful_House");
  auto* match = dynamic_cast<OfflineDeathMatchController*>(BattleController::Controller());
  ASSERT_NE(match, nullptr);
  const std::vector<std::string> keys = BotPanel::GetBotsByLevel(1);
  ASSERT_FALSE(keys.empty());
  ASSERT_EQ(match->ActivePlayerList.size(), keys.size() + 1);
  EXPECT_EQ(match->ActivePlayerList.front()->PlayerType, VirtualPlayer::Type::Player);
  EXPECT_EQ(match->ActivePlayerList.front()->Team, 0);
  // Entry 0 is the own record with team 0; the bots follow in the order of the keys. The bot at
  // index 1 has team 2, the next one 3, so each bot is everyone's opponent.
  for (size_t i = 1; i < match->ActivePlayerList.size(); ++i) {
    EXPECT_EQ(match->ActivePlayerList[i]->Team, static_cast<int>(i) + 1) << "a team of its own";
    EXPECT_EQ(BotPanel::KeyOf(match->ActivePlayerList[i]->Id), keys[i - 1]);
  }
  std::vector<BotController*> bots = BotPanel::AllBots();
  ASSERT_EQ(bots.size(), keys.size());
  EXPECT_FALSE(platform::NavMesh::ForActiveScene()->Empty()) << "the map's mesh";
  // The reference shows whether the controller outlived the 6 s; the raw pointer is used again
  // only after that check.
  const platform::Ref<BaseMatchController> alive(match);
  std::map<BotController*, glm::vec3> start;
  for (BotController* bot : bots) start[bot] = bot->GetTransform().Position();
  world.RunFor(6.0);
  int walked = 0;
  for (BotController* bot : BotPanel::AllBots()) {
    // A bot may have died and been replaced meanwhile, so bots without a recorded start are
    // skipped. One bot more than 2 m from its start is enough, as others may be busy fighting.
    if (start.count(bot) && glm::distance(start[bot], bot->GetTransform().Position()) > 2.0f) ++walked;
    EXPECT_NEAR(bot->GetTransform().Position().y, 0.0f, 0.3f) << "on the floor";
  }
  EXPECT_GT(walked, 0) << "the bots patrol";

  ASSERT_TRUE(alive) << "the match runs on its clock";
  match->ForceCompleteMatch();
  EXPECT_TRUE(BotPanel::AllBots().empty()) << "the completion clears the bots";
}

// The second that Enter runs is enough for the first wave, so nothing is stepped here before the
// checks.
TEST_F(OfflineMatchScene, TheArenaSendsItsFirstWave) {
  Enter(GameMode::Arena, "Wonderful_House");
  auto* arena = dynamic_cast<ArenaController*>(BattleController::Controller());
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->_currentWave, 1);
  // The wave may hold more than four bots, so this is a lower bound, not an exact size.
  EXPECT_GE(BotPanel::AllBots().size(), 4u);
  for (BotController* bot : BotPanel::AllBots()) EXPECT_NE(bot->state, BotState::DEAD);
}

}  // namespace
