/*
 * Declares the SoftTask subclasses that change how a report counts, which title is shown or which
 * pad a task leads to. The amount passed to AddProgress has no single meaning: depending on the
 * kind it is a level, a mode, a wave or a quantity. Kinds with their own data publish it through
 * JsonFields, which extends a base class's field list, so a new member must be added there to be
 * stored.
 */
#pragma once
// The task kinds that look at what was reported or at the player's inventory. Each keeps a
// few members of its own (stored in the task record under these names) and replaces some of
// the base operations. RegisterJsonKinds names every kind for the stored record.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tasks/GetSpecificItem.h"
#include "tasks/SoftTask.h"

// Marks its descendants as royale tasks and gives them the suffixed title. It adds no stored
// fields, which is why subclasses can pass SoftTask as the base to TASK_FIELDS; if it gains any,
// they must name this class instead or lose them.
class BattleRoyaleSoftTask : public SoftTask {
 public:
  std::string GetLocalizedTitle() const override;
  bool IsBattleRoyaleKind() const override { return true; }
};

// Defines a static JsonFields that hides the inherited one and returns the base's fields followed
// by the new ones. Base must be the nearest ancestor with fields: ReachLevelAfterTask names
// ReachLevel, so its record holds the SoftTask fields, then desiredLvl, then WaitForCompleteId.
#define TASK_FIELDS(Base, ...) \
  static constexpr auto JsonFields() { return std::tuple_cat(Base::JsonFields(), std::tuple{__VA_ARGS__}); }

class BuyGun : public SoftTask {
 public:
  // Lowest level that counts; 0 accepts any gun.
  int32_t desiredLvl = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredLvl", &BuyGun::desiredLvl))
};

class ChangeWeaponsInAllSlots : public SoftTask {
 public:
  void AddProgress(int32_t amount, const Extra& extra) override;
  // Public because the main task list calls it to set the starting progress.
  void CheckUserGuns();
};

class CompleteEveryMode : public BattleRoyaleSoftTask {
 public:
  CompleteEveryMode();
  // Modes already counted. It is stored with the task so that a reload does not let the same mode
  // count again.
  std::vector<int32_t> winnedModes;
  // Its size becomes the goal on the next report, whatever progressWin held before.
  std::vector<int32_t> neededModes;
  void AddProgress(int32_t amount, const Extra& extra) override;
  // Skips the royale suffix whatever the task's type is, whereas the parent's version decides by
  // type.
  std::string GetLocalizedTitle() const override { return SoftTask::GetLocalizedTitle(); }
  TASK_FIELDS(SoftTask, platform::JsonField("winnedModes", &CompleteEveryMode::winnedModes),
              platform::JsonField("neededModes", &CompleteEveryMode::neededModes))
};

class DailyBlock : public SoftTask {
 public:
  void AddProgress(int32_t amount, const Extra& extra) override;
};

class GetFullArmorSet : public SoftTask {
 public:
  int32_t desiredLvl = 0;
  // When set, the reported piece must have "Rank" 1.
  bool needLegendary = false;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredLvl", &GetFullArmorSet::desiredLvl),
              platform::JsonField("needLegendary", &GetFullArmorSet::needLegendary))
};

class GetPlaceInMode : public BattleRoyaleSoftTask {
 public:
  // 0 accepts a place in any mode.
  int32_t Mode = 0;
  // Worst place that still counts. At the default 0, places from 1 upwards are refused, so a row
  // has to set it.
  int32_t PlaceForWin = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("Mode", &GetPlaceInMode::Mode),
              platform::JsonField("PlaceForWin", &GetPlaceInMode::PlaceForWin))
};

class GetSpecificItemTask : public SoftTask {
 public:
  int32_t desiredLvl = 0;
  // ALL accepts every item type; otherwise the reported type must be equal.
  GetSpecificItem::ItemType itemType = GetSpecificItem::ItemType::ALL;
  bool legendary = false;
  // Requires a chest as the source and also points the pad to the chest, unless the item is one of
  // the two royale types.
  bool fromChest = false;
  void AddProgress(int32_t amount, const Extra& extra) override;
  PadType GetPadType() const override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredLvl", &GetSpecificItemTask::desiredLvl),
              platform::JsonField("itemType", &GetSpecificItemTask::itemType),
              platform::JsonField("legendary", &GetSpecificItemTask::legendary),
              platform::JsonField("fromChest", &GetSpecificItemTask::fromChest))
};

class GoToWeb : public SoftTask {
 public:
  // Both the link to open and the value a report must carry to match this task.
  std::string url;
  void AddProgress(int32_t amount, const Extra& extra) override;
  TASK_FIELDS(SoftTask, platform::JsonField("url", &GoToWeb::url))
};

// Adds no behavior; the separate type gives these tasks their own name in the stored record.
class MarathonTask : public SoftTask {};

class ReachLevel : public SoftTask {
 public:
  int32_t desiredLvl = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredLvl", &ReachLevel::desiredLvl))
};

// Counting and title come from ReachLevel. AddProgress does not look at WaitForCompleteId, so the
// waiting is not enforced by this class.
class ReachLevelAfterTask : public ReachLevel {
 public:
  int32_t WaitForCompleteId = 0;
  TASK_FIELDS(ReachLevel, platform::JsonField("WaitForCompleteId", &ReachLevelAfterTask::WaitForCompleteId))
};

class UpgradeArmor : public SoftTask {
 public:
  int32_t desiredLvl = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredLvl", &UpgradeArmor::desiredLvl))
};

class UpgradeSpecificArmor : public UpgradeArmor {
 public:
  // The level a report must carry in its extras; separate from the inherited desiredLvl, which is
  // passed to the armor count hook.
  int32_t ArmorLevel = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(UpgradeArmor, platform::JsonField("ArmorLevel", &UpgradeSpecificArmor::ArmorLevel))
};

class UpgradeBattleRoyalePrint : public BattleRoyaleSoftTask {
 public:
  // Only the first entry is read. The default 0 lets any non-negative report count.
  std::vector<int32_t> NeededUpgradeData{0};
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("NeededUpgradeData", &UpgradeBattleRoyalePrint::NeededUpgradeData))
};

class UpgradeGun : public SoftTask {
 public:
  int32_t desiredLvl = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredLvl", &UpgradeGun::desiredLvl))
};

class WinArenaWaves : public SoftTask {
 public:
  // Lowest wave that counts as one step; progressWin says how many such reports are needed.
  int32_t desiredWave = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredWave", &WinArenaWaves::desiredWave))
};

class WinInMode : public SoftTask {
 public:
  int32_t desiredMode = 0;
  void AddProgress(int32_t amount, const Extra& extra) override;
  TASK_FIELDS(SoftTask, platform::JsonField("desiredMode", &WinInMode::desiredMode))
};

class WinOnMap : public SoftTask {
 public:
  std::string mapName;
  // Adds the requirement that the hook recognizes the map as the player's own, on top of the
  // mapName match.
  bool onMyMap = false;
  void AddProgress(int32_t amount, const Extra& extra) override;
  PadType GetPadType() const override;
  std::string GetLocalizedTitle() const override;
  TASK_FIELDS(SoftTask, platform::JsonField("mapName", &WinOnMap::mapName), platform::JsonField("onMyMap", &WinOnMap::onMyMap))
};

#undef TASK_FIELDS

namespace SoftTaskKinds {
// Names every kind for the stored record ("$type"); once per process.
void RegisterJsonKinds();
}
