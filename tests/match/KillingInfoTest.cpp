// Kill banners and streak experience: the streak bonus table, special hits, explosions that
// kill several players, the arena and offline matches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "core/CoreReset.h"
#include "core/GlobalVariables.h"
#include "match/modes/KillingInfo.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "tasks/SoftTaskController.h"

namespace {

using Type = KillingInfo::TypeKill;

// Pump and Sniper share slot and type, so the catalog cannot tell a shotgun from a rifle; the last
// test does it with the gun in hand. Knife and Grenade have the types that lead to the Butcher and
// ExplosionKill banners.
const char* const kItems =
    "@PlayerGuns AK\nSlot=3\ntype=Guns\n"
    "@PlayerGuns Knife\nSlot=2\ntype=Melee\n"
    "@PlayerGuns Grenade\nSlot=6\ntype=Grenades\n"
    "@PlayerGuns Pump\nSlot=4\ntype=Guns\n"
    "@PlayerGuns Sniper\nSlot=4\ntype=Guns\n";

// Drives KillingInfo as the game does, a shot and then a kill, and checks two separate results:
// the experience OnKill returns at once, and the banners that then appear one after another as the
// world's time runs.
class KillingInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Streak, mode and bonus table are static and outlive a test. The reset comes first so that it
    // cannot undo the mode and online flag set below.
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kItems)));
    ModeController::SetModeGame(GameMode::Death_Match);
    ModeController::isOnline = true;
    platform::GameObject* hud = platform::GameObject::Create("KillingInfo");
    info = hud->AddComponent<KillingInfo>();
    info->_killOne = Banner("KillOne");
    info->_doubleKill = Banner("DoubleKill");
    info->_tripleKill = Banner("TripleKill");
    info->_destroyer = Banner("Destroyer");
    info->_multiKill = Banner("MultiKill");
    info->_explosionKill = Banner("ExplosionKill");
    info->_headShot = Banner("HeadShot");
    info->_butcher = Banner("Butcher");
    platform::GameObject* text = platform::GameObject::Create("Text");
    // The streak text hangs below the multi-kill banner under the name "Text", where the streak
    // test looks it up again.
    text->GetTransform().SetParent(&info->_multiKill->GetTransform(), false);
    text->AddComponent<platform::UILabel>();
    platform::GameObject* label = platform::GameObject::Create("LabelExp");
    label->GetTransform().SetParent(&hud->GetTransform(), false);
    info->_labelEXP = label->AddComponent<platform::UILabel>();
    // Bonuses exist for streaks 2, 3 and 5. The gap at 4 is wanted: it shows the difference
    // between the exact length and the bracket a streak falls in.
    KillingInfo::SetExpForRanges(R"({"2":5,"3":10,"5":25})");
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
  }

  platform::GameObject* Banner(const char* name) {
    platform::GameObject* banner = platform::GameObject::Create(name);
    banner->GetTransform().SetParent(&info->GetTransform(), false);
    // Banners start hidden, because Shown() takes an active one as the banner on screen.
    banner->SetActive(false);
    return banner;
  }
  // The shot data must be set before OnKill, which judges the kill by the last shot. Each kill has
  // a base of 10; the result is what was paid with extras and bonus.
  int KillWith(const std::string& weapon, bool headshot = false) {
    info->SetLastShootData(weapon, headshot);
    return info->OnKill(10);
  }
  // Every banner shown from now on, with its experience, each after its 2 s.
  std::vector<std::pair<Type, int>> Shown() {
    std::vector<std::pair<Type, int>> shown;
    world.Step();  // the first banner is taken at the frame's end
    // At most 20 banners are read, so a banner that never hides ends in a failed comparison and
    // not in an endless loop.
    for (int guard = 0; guard < 20; ++guard) {
      platform::GameObject* active = nullptr;
      for (platform::GameObject* banner : Banners()) {
        if (banner->ActiveSelf()) active = banner;
      }
      if (active == nullptr) break;
      // A hidden label counts as no experience. The first character is the plus sign, so "+15" is
      // cut to "15"; stoi ignores what follows the digits.
      const std::string text = info->_labelEXP->GetGameObject().ActiveSelf() ? info->_labelEXP->Text() : "+0 ";
      shown.emplace_back(TypeOf(active), std::stoi(text.substr(1)));
      // Running exactly one banner's time hides the current banner and brings up the next one, if
      // any waits.
      world.RunFor(KillingInfo::BannerSeconds);
    }
    return shown;
  }
  std::vector<platform::GameObject*> Banners() {
    // The order must be that of the TypeKill values, because TypeOf turns the position in this
    // list straight into a type. A banner added or moved here has to match the enum.
    return {info->_killOne.Get(),   info->_butcher.Get(),       info->_destroyer.Get(), info->_doubleKill.Get(),
            info->_tripleKill.Get(), info->_explosionKill.Get(), info->_headShot.Get(), info->_multiKill.Get()};
  }
  Type TypeOf(platform::GameObject* banner) {
    const std::vector<platform::GameObject*> all = Banners();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] == banner) return static_cast<Type>(i);
    }
    return Type::Common;
  }

  platform::TestWorld world;
  platform::Ref<KillingInfo> info;
};

TEST_F(KillingInfoTest, StreakBonusesPayOnlyOnTheirOwnLengthButBannersShowTheBracket) {
  std::vector<int> paid;
  // Paid with base 10: streak 2 adds 5, streak 3 adds 10, streak 5 adds 25, while 1, 4 and 6 add
  // nothing.
  for (int i = 0; i < 6; ++i) paid.push_back(KillWith("AK"));
  EXPECT_EQ(paid, (std::vector<int>{10, 15, 20, 10, 35, 10}));
  // A banner adds the bonus of the highest table row reached. The fourth kill shows 10 + 10 = 20
  // though it paid 10, and the sixth shows 10 + 25 = 35 though it paid 10.
  const std::vector<std::pair<Type, int>> expected = {{Type::Common, 10},     {Type::DoubleKill, 15},
                                                      {Type::TripleKill, 20}, {Type::Destroyer, 20},
                                                      {Type::Multikill, 35},  {Type::Multikill, 35}};
  EXPECT_EQ(Shown(), expected);
  // The text of the multi-kill banner ends with the streak's length, here 6.
  EXPECT_EQ(info->_multiKill->GetTransform().Find("Text")->GetGameObject().GetComponent<platform::UILabel>()->Text(),
            "1113: 6");
}

TEST_F(KillingInfoTest, SpecialHitsShowTheirOwnBannerWithOneMore) {
  EXPECT_EQ(KillWith("AK", true), 11);
  EXPECT_EQ(KillWith("AK", true), 16);  // 10 + 1 + the bonus of streak 2
  // 10, one more for the knife, and the bonus 10 of streak 3.
  EXPECT_EQ(KillWith("Knife"), 21);
  // A special hit splits the sum over two banners: its own shows 10 + 1, and the streak banner
  // behind it shows the bonus alone, 5 and then 10. The first kill has no bonus and so no second
  // banner.
  const std::vector<std::pair<Type, int>> expected = {
      {Type::HeadShot, 11}, {Type::HeadShot, 11}, {Type::DoubleKill, 5}, {Type::Butcher, 11}, {Type::TripleKill, 10}};
  EXPECT_EQ(Shown(), expected);
}

TEST_F(KillingInfoTest, OneGrenadeKillingTwoShowsOneExplosionBannerWithTheSum) {
  // The shot data arrives twice before the first kill and once more before the second, yet the two
  // kills must end in one explosion banner.
  info->SetLastShootData("Grenade", false);
  info->SetLastShootData("Grenade", false);
  EXPECT_EQ(info->OnKill(10), 11);
  info->SetLastShootData("Grenade", false);
  EXPECT_EQ(info->OnKill(10), 16);
  // The banner sums both kills without the bonus, 11 + 11 = 22, and the streak bonus 5 follows on
  // its own. Together that is the 11 + 16 paid.
  const std::vector<std::pair<Type, int>> expected = {{Type::ExplosionKill, 22}, {Type::DoubleKill, 5}};
  EXPECT_EQ(Shown(), expected);
}

TEST_F(KillingInfoTest, TheArenaCountsNoStreakAndOfflineKillsPayOnlyTheirBase) {
  ModeController::SetModeGame(GameMode::Arena);
  // With a counted streak these three would pay 10, 15 and 20.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(KillWith("AK"), 10);
  EXPECT_EQ(KillingInfo::KillingRange, 0);
  ModeController::isOnline = false;
  ModeController::SetModeGame(GameMode::Bot_Death_Match);
  // Offline even the extra point of a headshot is dropped: 10 here against 11 online.
  EXPECT_EQ(KillWith("AK", true), 10);
  EXPECT_EQ(KillWith("AK"), 10);
  EXPECT_EQ(info->GetExpForCurrentRange(), 0);
  // After the own death the streak starts again.
  KillingInfo::ResetKillingRange();
  ModeController::isOnline = true;
  // The streak restarts at 1 in the bot mode once the match is online, so it is the flag and not
  // this mode that held the extras back.
  EXPECT_EQ(KillWith("AK"), 10);
  EXPECT_EQ(KillingInfo::KillingRange, 1);
}

TEST_F(KillingInfoTest, ABadBonusTableIsLoggedAndLeftEmpty) {
  // A list where an object is expected empties the table; the rows set by the fixture do not
  // survive it.
  KillingInfo::SetExpForRanges("[1,2]");
  EXPECT_TRUE(KillingInfo::ExpForRanges.empty());
  // Rows are judged one by one: the key "x" and the text value "ten" are skipped, and the good
  // pair stays.
  KillingInfo::SetExpForRanges(R"({"2":5,"x":3,"3":"ten"})");
  EXPECT_EQ(KillingInfo::ExpForRanges, (std::vector<std::pair<int, int>>{{2, 5}}));
}

TEST_F(KillingInfoTest, RifleKillsAreToldApartByTheGunInTheOwnHand) {
  platform::GameObject* avatar = platform::GameObject::Create("Player0");
  auto* me = avatar->AddComponent<PlayerManager_2>();
  GlobalVariables::myPlayer = avatar;
  GlobalVariables::SetMyPlayerManager(me);
  // Puts a gun into the player's hand: a model whose controller carries gun type and scope flag,
  // tied to the player by Init and set as the current weapon.
  auto arm = [&](const char* name, GunType gun, bool sniperScope) {
    platform::GameObject* model = platform::GameObject::Create(name);
    auto* controller = model->AddComponent<WeaponController>();
    controller->CurrentGunType = gun;
    controller->IsSniperScope = sniperScope;
    auto* weapon = model->AddComponent<Weapon>();
    weapon->Init(nullptr, controller, me);
    me->currWeapon = weapon;
  };
  struct Case {
    const char* inHand;
    GunType gun;
    bool sniperScope;
    const char* killedWith;
    int shortGun, rifle;
  };
  // A task counts only if the killing weapon is the one in hand. Then the Shotgun type counts for
  // the short gun and a sniper scope for the rifle. The last case has the name Pump but neither
  // mark, so the name decides nothing.
  for (const Case& c : {Case{"Pump", GunType::Shotgun, false, "Pump", 1, 0},
                        Case{"Sniper", GunType::Gun, true, "Sniper", 0, 1},
                        Case{"Sniper", GunType::Gun, true, "Pump", 0, 0},  // not the gun in hand
                        Case{"Pump", GunType::Gun, false, "Pump", 0, 0}}) {
    // Task progress is static, so without the reset the 1 of one case would show up in the next.
    // Player, mode and online flag are set again after it.
    CoreReset::ResetAll();
    GlobalVariables::myPlayer = avatar;
    GlobalVariables::SetMyPlayerManager(me);
    ModeController::SetModeGame(GameMode::Death_Match);
    ModeController::isOnline = true;
    arm(c.inHand, c.gun, c.sniperScope);
    KillWith(c.killedWith);
    const std::string what = std::string(c.inHand) + " in hand, killed with " + c.killedWith;
    EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::KillEnemiesWithShortGun).amount, c.shortGun) << what;
    EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::KillEnemiesWithRifle).amount, c.rifle) << what;
  }
}

}  // namespace
