// The battle entry through a real menu stack: the room list's filter and order, the slot's
// lock, the password prompt (which hands the typed password to the join and keeps it out of
// the log), the mode choice's roads, room creation's player limit, and the pause.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/ui/Localization.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/ServiceCalls.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "match/RatingController.h"
#include "platform/ui/Texture.h"
#include "rooms/ModeController.h"
#include "rooms/ModeRestrictController.h"
#include "server/library/SpecialPoint.h"
#include "server/userdata/UserMaps.h"
#include "server/userdata/UserData.h"
#include "tests/rooms/RoomsTestSupport.h"
#include "tests/support/CleanRun.h"
#include "tests/support/LocalAds.h"
#include "tests/support/MenuStack.h"
#include "ui/MatchHooks.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/PauseController.h"
#include "ui/battle/BuilderSlotInChooseMode.h"
#include "ui/battle/ChoiceModeHub.h"
#include "ui/battle/CreateGamePanel.h"
#include "ui/battle/ModeSelectPanel.h"
#include "ui/battle/SelectMapItemHandler.h"
#include "ui/battle/SelectRoomPanel.h"

namespace {

using UI::BattleMode::ModeSelectPanel;
using UI::Menu::SelectRoom::SelectRoomPanel;

// Builds a lobby entry with one of eight seats taken, on a fixed map at level 5, so that rooms
// differ only in name, mode and rating. The custom-map property is set only on request and
// otherwise left as the listed room has it.
platform::RoomInfo Lobby(const std::string& name, int mode, int rate, bool custom = false) {
  platform::RoomInfo room;
  room.name = name;
  room.playerCount = 1;
  room.maxPlayers = 8;
  room.customProperties = rooms_test::ListedRoom(mode, "Wonderful_House", 5, rate).customRoomProperties;
  if (custom) room.customProperties.Set(platform::RealtimeValue(PhotonKeys::ROOM_IS_CUSTOM_MAP), true);
  return room;
}

// Keeps the order of the rooms, so one comparison checks both which rooms are listed and how they
// are sorted.
std::vector<std::string> Names(const std::vector<platform::RoomInfo>& rooms) {
  std::vector<std::string> names;
  for (const platform::RoomInfo& room : rooms) names.push_back(room.name);
  return names;
}

// Gives each test a fresh world with the menus on top and an offline realtime connection, so that
// no test needs a server. Tests open a panel through a menu event, step a few frames and then
// fetch it with Opened.
class BattleEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old state is cleared before the new world is made. The menu stack comes after the
    // modules have registered, because the panels it opens are registered by them.
    rooms_test::ResetGameState();
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    platform::SharedRealtime().SetOfflineMode(true);
    stack.emplace();
    menu = stack->menu;
    world->Step();
  }
  void TearDown() override {
    // The world goes first, so its objects are destroyed while the shared connection and game data
    // they may use still exist.
    world.reset();
    platform::ResetSharedRealtime();
    platform::ResetSharedGameData();
  }

  // Gives null when no such panel is open; one test relies on this to see that a panel has closed
  // itself.
  template <typename Panel>
  Panel* Opened() {
    return stack->Opened<Panel>();
  }

  std::unique_ptr<platform::TestWorld> world;
  std::optional<testsupport::MenuStack> stack;
  platform::Ref<MenuController> menu;
};

TEST_F(BattleEntryTest, TheRoomListDropsForeignAndRoyaleRoomsFiltersByModeAndSortsByRating) {
  // The room has team-battle mode, so neither of the two mode filters below would remove it. Its
  // changed version property alone must keep it out of both lists.
  platform::RoomInfo foreign = Lobby("foreign", 4, 0);
  foreign.customProperties.Set(platform::RealtimeValue(PhotonKeys::ROOM_PHOTON_ID), std::string());
  // The mode numbers match the game modes: 4 is team battle, 5 deathmatch, 6 capture point and 7
  // battle royale. The deathmatch room is also marked as a custom map, which must not keep it from
  // being listed.
  const std::vector<platform::RoomInfo> lobby{Lobby("far", 4, 120),      Lobby("royale", 7, 0), foreign,
                                              Lobby("near-a", 6, 40),    Lobby("death", 5, 60, true),
                                              Lobby("near-b", 4, 40)};
  // Own rating 0: distances far 120, near-a 40, death 60, near-b 40 (lobby order breaks the tie).
  RatingController::Instance().SetPlayerRating(0);
  // The list is sorted through this hook, so the test stops here when it is not set instead of
  // failing later with a confusing order.
  ASSERT_TRUE(static_cast<bool>(MatchHooks::sortRoomsByRating)) << "the match module sets the hook";
  // In this static field the value Test stands for no chosen mode.
  ModeSelectPanel::selectedMode = GameMode::Test;
  EXPECT_EQ(Names(SelectRoomPanel::ListedRooms(lobby)), (std::vector<std::string>{"near-a", "near-b", "death", "far"}))
      << "no mode chosen: every mode but battle royale, never a room of another version";
  ModeSelectPanel::selectedMode = GameMode::Team_Battle;
  // Only the two rooms of mode 4 remain: near-b at distance 40 comes before far at 120, although
  // far is first in the lobby.
  EXPECT_EQ(Names(SelectRoomPanel::ListedRooms(lobby)), (std::vector<std::string>{"near-b", "far"}));
}

TEST_F(BattleEntryTest, ASlotShowsItsLockAndThePromptHandsTheTypedPasswordToTheJoinUnlogged) {
  // The capture starts before the panel is opened, so the search at the end covers every line
  // logged during the test.
  platform::LogCapture log;
  MenuEvents::OpenMenuEvent(MenuType::SelectRoom);
  world->Step(3);
  EXPECT_TRUE(log.Contains("SelectRoomPanel: no matchmaking")) << "the panel is registered by the interface module";
  EXPECT_EQ(Opened<SelectRoomPanel>(), nullptr) << "without matchmaking in the scene the browser closes itself";

  platform::GameObject* holder = platform::GameObject::Create("Slot");
  auto* slot = UI::Menu::SelectRoom::RoomSlot::Build(*holder);
  platform::RoomInfo locked = Lobby("secret", 4, 0);
  // Only the password flag is changed, so the lock shown below cannot come from another property.
  locked.hasPassword = true;
  slot->Init(locked);
  EXPECT_TRUE(slot->_lockObject->ActiveSelf());
  EXPECT_EQ(slot->_players->Text(), "(1/8)");
  EXPECT_EQ(slot->_level->Text(), "5");
  // The same slot is filled a second time, which shows that Init also switches the lock off and
  // does not keep the state of the previous room.
  slot->Init(Lobby("open", 4, 0));
  EXPECT_FALSE(slot->_lockObject->ActiveSelf());

  platform::GameObject* promptObject = platform::GameObject::Create(PasswordCheckPanel::ObjectName);
  PasswordCheckPanel* prompt = PasswordCheckPanel::Build(*promptObject);
  std::vector<std::string> joins;
  // Takes the place of the real join and records each password it is given, so the test can see
  // both the text and the number of joins.
  prompt->OnPasswordEntered = [&joins](const std::string& password) { joins.push_back(password); };
  prompt->CheckPassword();
  EXPECT_TRUE(promptObject->ActiveSelf());
  prompt->_password->SetValue("hunter2");
  prompt->OnApply();
  EXPECT_EQ(joins, std::vector<std::string>{"hunter2"});
  EXPECT_FALSE(promptObject->ActiveSelf());
  // The input outlives the closing of the prompt, so OnApply has to empty it after handing the
  // text over.
  EXPECT_EQ(prompt->_password->Value(), "") << "the typed password does not stay in the hidden input";
  prompt->CheckPassword();
  // Something is typed before the cancel, so the check that follows proves that the text is
  // dropped, not that there was nothing to send.
  prompt->_password->SetValue("typo");
  prompt->OnCancel();
  EXPECT_EQ(joins.size(), 1u) << "cancel joins nothing";
  for (const platform::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
  }
}

TEST_F(BattleEntryTest, TheModeChoiceSelectsItsDefaultsAndItsRoomButtonSetsTheMode) {
  MenuEvents::OpenMenuEvent(MenuType::ModeSelect);
  world->Step(3);
  ModeSelectPanel* panel = Opened<ModeSelectPanel>();
  ASSERT_NE(panel, nullptr);
  // No button has been pressed yet, so the static choice can only have been set by opening the
  // panel.
  EXPECT_EQ(ModeSelectPanel::selectedMode, GameMode::Team_Battle) << "the default mode button ran its description";
  EXPECT_EQ(panel->_modeDescriptionLabel->Text(), platform::Localization::Get("0330"));
  ASSERT_NE(panel->_map->GetSelectedButton(), nullptr);
  platform::Ref<UI::BattleMode::BuilderSlotInChooseMode> own = UI::BattleMode::BuilderSlotInChooseMode::instance;
  ASSERT_TRUE(own) << "the own map entry carries its tile";
  EXPECT_TRUE(own->mapButton->Locked()) << "no built map: the own map entry is locked";
  // The first entry of the map list is the random map, which has a name and a preview like the
  // others.
  auto* face = panel->_map->_buttons[0]->GetGameObject().GetComponent<UI::BattleMode::SelectMapItemHandler>();
  ASSERT_NE(face, nullptr) << "every map entry shows its name and preview";
  EXPECT_EQ(face->_mapNameLabel->Text(), "Random map");
  EXPECT_EQ(face->_mapPreviewTexture->textureName, "PreviewMaps/" + std::string(ModeSelectPanel::RANDOM) + "_Preview");
  // Selecting a tile changes only the panel's own choice. The game's mode follows when OnRooms is
  // called, and that is why the two values are checked one after the other.
  panel->_mode->SelectButton(2);
  EXPECT_EQ(ModeSelectPanel::selectedMode, GameMode::Capture_Point);
  panel->OnRooms();
  EXPECT_EQ(ModeController::ModeGame(), GameMode::Capture_Point);
}

// The "my map" tile follows the own map and the chosen mode: its title, picture and lock.
TEST_F(BattleEntryTest, TheOwnMapTileShowsTheSavedMapAndLocksWhileItCannotBePlayed) {
  using UI::BattleMode::BuilderSlotInChooseMode;
  using Vantor::Legacy::DidArere::BuildedMapData;
  using Vantor::Legacy::DidArere::SpecialPoint;
  // The first fields describe the own map and the chosen mode; locked and title are what the tile
  // has to show for them.
  struct Case {
    const char* what;
    bool stored;
    bool finished;
    bool capturePoint;
    const char* name;
    GameMode mode;
    bool locked;
    const char* title;  // null: the no-name text
  };
  // The tile is open only for a stored, finished map that fits the mode. In capture-point mode a
  // finished map without a capture point is locked and shows the no-name text even though it is
  // called Castle, while an unfinished map is locked but keeps its name.
  const Case cases[] = {
      {"no map", false, false, false, "", GameMode::Team_Battle, true, nullptr},
      {"unfinished", true, false, true, "Castle", GameMode::Team_Battle, true, "Castle"},
      {"finished", true, true, false, "Castle", GameMode::Team_Battle, false, "Castle"},
      {"finished, unnamed", true, true, false, "", GameMode::Team_Battle, false, nullptr},
      {"capture point mode, no capture point", true, true, false, "Castle", GameMode::Capture_Point, true, nullptr},
      {"capture point mode with one", true, true, true, "Castle", GameMode::Capture_Point, false, "Castle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map store is static, so without this reset a map saved by one case would still be there
    // in the next.
    DataTransfer::UserMaps::ResetForTests();
    BuildedMapData map;
    map.mapName = c.name;
    map.SetIsFinished(c.finished);
    if (c.capturePoint) {
      Vantor::Legacy::DidArere::SpecialPosition point;
      // A map counts as having a capture point when its list of special positions holds an entry
      // with this id.
      point.id = static_cast<int>(SpecialPoint::CapturePoint);
      map.spec.push_back(point);
    }
    platform::RgbaImage preview;
    preview.width = 2;
    preview.height = 2;
    // Two by two pixels with four bytes each make 16 bytes; at 255 every pixel is white and fully
    // opaque.
    preview.pixels.assign(16, 255);  // white
    if (c.stored) {
      // An answer from the server has to be taken in first, even an empty one, before the map and
      // its picture are stored. The case without a map passes no answer at all.
      DataTransfer::UserMaps::GetUserMaps(std::string("{}"), map);
      DataTransfer::UserMaps::UpdateMapData(1, map, preview);
    } else {
      DataTransfer::UserMaps::GetUserMaps(std::nullopt, map);
    }
    // The panel is opened after the map data is in place, so the tile is built from the data of
    // this case.
    MenuEvents::OpenMenuEvent(MenuType::ModeSelect);
    world->Step(3);
    ModeSelectPanel* panel = Opened<ModeSelectPanel>();
    ASSERT_NE(panel, nullptr);
    // The mode is chosen with the panel already open, so the tile has to refresh its title and
    // lock when the mode changes.
    panel->SetModeDescription(static_cast<int>(c.mode));
    platform::Ref<BuilderSlotInChooseMode> own = BuilderSlotInChooseMode::instance;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->mapButton->Locked(), c.locked);
    // The label appears for every kind of lock, including the case where no map exists.
    EXPECT_EQ(own->notFinishedLabel->ActiveSelf(), c.locked);
    EXPECT_EQ(own->title->Text(), c.title ? std::string(c.title) : platform::Localization::Get(BuilderSlotInChooseMode::noNameKey));
    if (c.stored && !c.locked) {
      ASSERT_TRUE(own->texturePreview->mainTexture) << "the stored preview is shown";
      // Pixel 1,1 is the corner opposite to 0,0, so the picture has to have been read to its end.
      // A byte of 255 becomes 1.0 in each channel.
      EXPECT_EQ(own->texturePreview->mainTexture->GetPixel(1, 1), glm::vec4(1.0f));
    }
    EXPECT_FALSE(own->needLevelObject->ActiveSelf()) << "no minimum level for the builder";
    // Closing the panel and stepping a few frames lets it go away completely, so the next case
    // opens a new one.
    panel->Close();
    world->Step(3);
  }
}

TEST_F(BattleEntryTest, TheOwnMapTileShowsTheLevelTheBuilderNeeds) {
  using UI::BattleMode::BuilderSlotInChooseMode;
  ConfigLoader::ConfigData()["MinimumLevel-6"] = "12";
  // The reset makes the controller read the limit anew from the changed configuration. The
  // player's level of 3 is below the required 12, so the restriction applies.
  ModeRestrictController::ResetForTests();
  DataTransfer::UserData::Level = 3;
  platform::LogCapture log;
  MenuEvents::OpenMenuEvent(MenuType::ModeSelect);
  world->Step(3);
  platform::Ref<BuilderSlotInChooseMode> own = BuilderSlotInChooseMode::instance;
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->needLevelObject->ActiveSelf());
  EXPECT_EQ(own->needLevelLabel->Text(), "12 " + platform::Localization::Get("0400"));
  EXPECT_TRUE(log.Contains("Disable " + own->GetGameObject().Name()));
  // The configuration and the restriction controller are shared by all tests, so both are brought
  // back to a state without this limit.
  ConfigLoader::ConfigData().clear();
  ModeRestrictController::ResetForTests();
}

TEST_F(BattleEntryTest, OnlyTheSelectedModeTileShowsItsRoomButtonAndDescriptionAndIgnoresClicks) {
  MenuEvents::OpenMenuEvent(MenuType::ModeSelect);
  world->Step(3);
  ModeSelectPanel* panel = Opened<ModeSelectPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->_modeTiles.size(), 3u);
  // Clicks go by the full path of an object, so the path is built from where the panel really sits
  // in the scene.
  const std::string modes = testsupport::MenuStack::PathOf(panel->GetGameObject()) + "/" + ModeSelectPanel::ModesName;
  // A tile is reported only when its room button, its description and its selection mark are all
  // visible at once; a selected tile that lacks one of them is missing from the list and fails the
  // comparison.
  const auto shownTiles = [&] {
    std::vector<std::string> shown;
    for (const auto& tile : panel->_modeTiles) {
      const bool revealed = tile->_roomsListOpenButton->GetGameObject().ActiveInHierarchy() &&
                            tile->_modeDescriptionLabel->GetGameObject().ActiveInHierarchy() &&
                            tile->_modeButtonSelection->ActiveInHierarchy();
      if (revealed) shown.push_back(tile->GetGameObject().Name());
    }
    return shown;
  };
  EXPECT_EQ(shownTiles(), std::vector<std::string>{"Mode_4"}) << "team battle is the default tile";
  EXPECT_FALSE(platform::UI::Click(modes + "/Mode_4")) << "the selected tile cannot be clicked again";
  ASSERT_TRUE(platform::UI::Click(modes + "/Mode_6"));
  EXPECT_EQ(shownTiles(), std::vector<std::string>{"Mode_6"});
  EXPECT_EQ(panel->_modeTiles[2]->_modeDescriptionLabel->Text(), platform::Localization::Get("0889"));
  // The same click was refused above while this tile was selected. It works now because the
  // selection has moved to Mode_6.
  ASSERT_TRUE(platform::UI::Click(modes + "/Mode_4")) << "a hidden tile answers clicks again";
  ASSERT_TRUE(platform::UI::Click(modes + "/Mode_5"));
  // The room button can be clicked because the line before has selected its tile; on the other
  // tiles it is hidden.
  ASSERT_TRUE(platform::UI::Click(modes + "/Mode_5/" + ModeSelectPanel::RoomsButton));
  EXPECT_EQ(ModeController::ModeGame(), GameMode::Death_Match) << "the tile's room button opens the list in its mode";
}

TEST_F(BattleEntryTest, TheBattleButtonStartsMatchmakingAfterTheBeforeMatchInterstitialWhenOneIsDue) {
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
  // The player began five days ago and the ads start after two, so the number of days does not
  // hold the ad back.
  DataTransfer::UserData::LastNewGame = GetServerDateTime::dtm.AddDays(-5);
  ConfigLoader::ConfigData()["DayStartShowingBeforeMatchAds"] = "2";
  ConfigLoader::ConfigData()["DaysAfterDonateToShowAds"] = "-1";
  testsupport::StartLocalAds();
  // Counts the interstitials shown since the start of the log. Each round compares with its own
  // starting value, because earlier calls stay recorded.
  const auto interstitials = [] {
    size_t n = 0;
    for (const std::string& call : platform::ServiceCalls::Calls())
      if (call.rfind("AdsMediation.Show(Interstitial", 0) == 0) ++n;
    return n;
  };
  // The switch is the only thing that differs between the rounds: with 0 the button leads straight
  // to matchmaking, with 1 the ad comes first.
  for (const char* enabled : {"0", "1"}) {
    SCOPED_TRACE(std::string("BeforeMatchAdsEnable ") + enabled);
    ConfigLoader::ConfigData()["BeforeMatchAdsEnable"] = enabled;
    const size_t before = interstitials();
    // A new capture in each round keeps the matchmaking line of the first round from satisfying
    // the check in the second.
    platform::LogCapture log;
    MenuEvents::OpenMenuEvent(MenuType::ModeSelect);
    world->Step(3);
    ModeSelectPanel* panel = Opened<ModeSelectPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(platform::UI::Click(testsupport::MenuStack::PathOf(panel->GetGameObject()) + "/" + ModeSelectPanel::BattleButton));
    if (*enabled == '1') {
      EXPECT_EQ(interstitials(), before + 1);
      EXPECT_FALSE(log.Contains("ModeSelectPanel: no matchmaking")) << "matchmaking waits for the interstitial";
      // Plays the ad to its end by stepping the world through the callback. Matchmaking may start
      // only after that, which the check below the branch confirms for both rounds.
      testsupport::PlayVideo([this] { world->Step(); });
    } else {
      EXPECT_EQ(interstitials(), before);
    }
    EXPECT_TRUE(log.Contains("ModeSelectPanel: no matchmaking")) << "the road to matchmaking ran";
    world->Step(3);
  }
}

TEST_F(BattleEntryTest, CreationLimitRunsFromFourToTheMapsMaximum) {
  MenuEvents::OpenMenuEvent(MenuType::CreateRoom);
  world->Step(3);
  CreateGamePanel* panel = Opened<CreateGamePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_currentMode, GameMode::Team_Battle) << "any other mode builds the team battle list";
  EXPECT_TRUE(panel->_roomName->Value().starts_with(CreateGamePanel::randomName));
  // Fort (10 players) and Wonderful_House (8): team battle maps at level 5, in text order.
  std::vector<std::string> entries;
  RadioButtonMap* fort = nullptr;
  platform::Transform& grid = panel->_gridMaps->GetTransform();
  // The children are read in the order of the grid, so the comparison below also checks the
  // sorting. The Fort button is kept on the way because the limit is tested on that map.
  for (int i = 0; i < grid.ChildCount(); ++i) {
    platform::GameObject& entry = grid.GetChild(i)->GetGameObject();
    entries.push_back(entry.Name());
    if (entry.Name() == "1/Fort") fort = entry.GetComponent<RadioButtonMap>();
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"1/Fort", "1/Wonderful_House"}));
  ASSERT_NE(fort, nullptr);
  panel->OnMapClick(fort);
  EXPECT_EQ(panel->_playerLimit, 4) << "the slider starts at its left end";
  struct Case {
    float value;
    int limit;
  };
  // The limit is 4 plus the slider value times the seats above 4, which for Fort are 10 - 4 = 6. A
  // value of 1 gives 10 and 0.5 gives 7; 1/9 gives about 4.67, which is rounded to 5.
  for (const Case c : {Case{1.0f, 10}, Case{0.5f, 7}, Case{1.0f / 9.0f, 5}}) {
    // The steps are switched off first, so that a value such as 1/9 is kept as it is and not moved
    // to the nearest step.
    panel->_playersLimitBar->SetNumberOfSteps(0);
    panel->_playersLimitBar->SetValue(c.value);
    panel->OnLimitBarChange();
    EXPECT_EQ(panel->_playerLimit, c.limit) << c.value;
    EXPECT_EQ(panel->_playersLimitLabel->Text(), std::to_string(c.limit));
  }
  // The field holds the seats above the minimum of four, not the map's total, so 0 leaves the
  // limit at 4 wherever the slider stands.
  panel->_maxCount = 0;  // a map of 4 players
  panel->OnLimitBarChange();
  EXPECT_EQ(panel->_playerLimit, 4);
}

TEST_F(BattleEntryTest, AnOfflinePauseStopsTheClockAndAnOnlineOneOnlyNotifies) {
  int paused = 0;
  // The event is static and the listener refers to a local counter, so it is removed at the end of
  // the test.
  PauseController::Paused += {ListenerKey::Slot(this, 0), [&paused] { ++paused; }};
  ModeController::isOnline = false;
  PauseController::Pause();
  EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(PauseController::IsPaused);
  PauseController::UnPause();
  EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(PauseController::IsPaused);
  ModeController::isOnline = true;
  PauseController::Pause();
  // Other players go on in an online match, so the time scale must stay at 1 and the paused flag
  // must stay off.
  EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(PauseController::IsPaused);
  // One notice comes from the offline pause and one from the online pause. The UnPause in between
  // adds none.
  EXPECT_EQ(paused, 2);
  PauseController::UnPause();
  PauseController::Paused.Remove(ListenerKey::Slot(this, 0));
}

TEST_F(BattleEntryTest, ThePauseKeyOpensThePauseOnlyWhileABattleRuns) {
  platform::GameObject::Create("PauseController")->AddComponent<PauseController>();
  // The hook is a plain function pointer, which only a lambda without captures can become, so the
  // flag has to be static. It is also set again on the next line, since a static keeps its value
  // when the test is repeated in one process.
  static bool active = false;
  active = false;
  // The real hook comes back however the test ends.
  struct Restore {
    bool (*saved)();
    ~Restore() { MatchHooks::isBattleActive = saved; }
  } restore{MatchHooks::isBattleActive};
  MatchHooks::isBattleActive = [] { return active; };
  // The key is held for one frame so that the game sees it go down, then released. The two frames
  // after that give the menu time to open or close.
  const auto pressTab = [this] {
    platform::Input::Feed().PressKey(platform::KeyCode::Tab);
    world->Step();
    platform::Input::Feed().ReleaseKey(platform::KeyCode::Tab);
    world->Step(2);
  };
  pressTab();
  EXPECT_FALSE(menu->IsMenuOpened(MenuType::Pause)) << "warm-up or after the end: no pause";
  active = true;
  pressTab();
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::Pause));
  EXPECT_TRUE(PauseController::IsPaused) << "offline the pause menu stops the clock";
  // Its options button opens the settings over it.
  const std::string pause = testsupport::MenuStack::PathOf(menu->GetOpenedMenus().back()->GetGameObject());
  ASSERT_TRUE(platform::UI::Click(pause + "/ButtonOptions"));
  world->Step(2);
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::Settings));
  MenuEvents::CloseMenuEvent(MenuType::Settings);
  world->Step(2);
  // Closing the settings must take away only the top menu. The pause below it has to be open
  // still, or the next Tab would open it instead of closing it.
  ASSERT_TRUE(menu->IsMenuOpened(MenuType::Pause));
  pressTab();
  world->Step(2);
  EXPECT_FALSE(menu->IsMenuOpened(MenuType::Pause)) << "Tab closes it again";
  EXPECT_FALSE(PauseController::IsPaused);
}

}  // namespace
