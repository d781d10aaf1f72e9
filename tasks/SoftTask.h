#pragma once
// One task of the player (main, daily, daily block or marathon): the kind of event it counts
// (`type`), its progress toward the goal and its reward, a prize of the shared vocabulary.
// Kinds that look at what was reported derive from it (tasks/SoftTaskKinds.h) and are
// stored with their kind's name. A task is ready once the progress reaches the goal;
// `activated` turns false for good once its reward was taken.
#include <any>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/JsonField.h"
#include "rewards/PrizeType.h"

class SoftTask {
 public:
  enum class Type : int32_t {
    ReachLevel = 0,
    SpendCoins = 1,
    SpendGems = 2,
    ConnectGooglePlay = 3,
    OpenChest = 4,
    UpgradeWeapon = 5,
    UpgradeArmor = 6,
    BuyHamsters = 7,
    BuyWeapon = 8,
    BuyArmor = 9,
    ChangeSkin = 10,
    GoToWeb = 11,
    PlaySomeBattles = 12,
    CompleteEveryMode = 13,
    CreateMap = 14,
    ChangeArmor = 15,
    GetFullArmorSet = 16,
    PlaceObjectsOnMap = 17,
    CraftMapObject = 18,
    GetSpecificItem = 19,
    GetAllWeaponsTypes = 20,
    Win = 21,
    WinInARow = 22,
    WinOnMap = 23,
    WinInMode = 24,
    WinArenaWave = 25,
    KillEnemies = 26,
    KillEnemiesWithPistol = 27,
    KillEnemiesWithMelee = 28,
    KillEnemiesWithAuto = 29,
    KillEnemiesWithRifle = 30,
    KillEnemiesWithHeavy = 31,
    ThrowHamster = 32,
    DailyBlock = 33,
    MarathonTask = 34,
    UseHealthPack = 35,
    UseArmorPack = 36,
    ThrowGrenade = 37,
    BattleRoyale_GetPlaceinMode = 38,
    BattleRoyale_UpgradeBluePrint = 39,
    SpendKeys = 40,
    BattleRoyale_GetAllGuns = 41,
    BattleRoyale_GetAllArmor = 42,
    GetBattleChest = 43,
    GetScoreForBattle = 44,
    KillEnemiesWithGrenade = 45,
    UpgradeGrenade = 46,
    RepairOurArmore = 47,
    UpgradeHealthPack = 48,
    BattleRoyale_GetBlueprint = 49,
    BattleRoyale_GetMeterith = 50,
    BattleRoyale_KillEnemiesWithVioletGun = 51,
    BattleRoyale_Ringing = 52,
    BattleRoyale_KillEnemies = 53,
    BattleRoyale_Buildings = 54,
    BattleRoyale_WearArmor = 55,
    BattleRoyale_WearGun = 56,
    KillEnemiesWithShortGun = 57,
    BuyArmorBearArm = 58,
    BuyBeeGrenade = 59,
  };

  // Where the task panel's go button leads.
  enum class PadType {
    OnlineBattle, Shop, Setting, Chest, Web, Battle, MapEditor, Craft, BattleArena, BattleRoyale, BattleRoyaleShop,
    MyMapBattle, CustomMapsBattle
  };

  using Extra = std::vector<std::any>;

  virtual ~SoftTask() = default;

  int32_t id = 0;
  int32_t level = 0;
  int32_t progressCurrent = 0;
  int32_t progressWin = 0;
  int32_t rewardCount = 0;
  PrizeType prizeType = PrizeType::NONE;
  std::string localization;
  bool activated = true;
  bool replaced = false;
  bool compareResult = false;
  Type type = Type::ReachLevel;
  std::string prizeId;

  bool IsReady() const { return progressCurrent >= progressWin; }

  virtual void AddProgress(int32_t amount, const Extra& extra);
  virtual void ResetProgress() { progressCurrent = 0; }
  // Brings a progress past the goal back to it; true when the goal is reached.
  virtual bool CheckProgressDone();
  // Grants the reward, and opens the prize screen when asked. False (and the task stays
  // untaken) when the grant could not be made.
  virtual bool GetReward(bool showPrizeScreen);
  virtual PadType GetPadType() const;
  virtual std::string GetTexture() const;
  virtual std::string GetLocalizedTitle() const;
  // Whether a task of this kind counts in a battle-royale match.
  virtual bool IsBattleRoyaleKind() const { return false; }

  // The completion notice: "1014", ": " and the title, for 5 seconds.
  void ShowDoneNotice() const;
  // progressCurrent one up, capped at the goal, then the notice when done.
  void StepUp();

  static constexpr auto JsonFields() {
    using platform::JsonField;
    return std::tuple{JsonField("id", &SoftTask::id),
                      JsonField("level", &SoftTask::level),
                      JsonField("progressCurrent", &SoftTask::progressCurrent),
                      JsonField("progressWin", &SoftTask::progressWin),
                      JsonField("rewardCount", &SoftTask::rewardCount),
                      JsonField("prizeType", &SoftTask::prizeType),
                      JsonField("localization", &SoftTask::localization),
                      JsonField("activated", &SoftTask::activated),
                      JsonField("replaced", &SoftTask::replaced),
                      JsonField("compareResult", &SoftTask::compareResult),
                      JsonField("type", &SoftTask::type),
                      JsonField("prizeId", &SoftTask::prizeId)};
  }
};
