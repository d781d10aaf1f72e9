/*
 * Decides how a reported event moves each task kind forward, and builds the title and target pad
 * that some kinds show. A report arrives as an integer plus a list of loosely typed extras. Each
 * AddProgress override filters it first and returns without a change when it does not fit.
 * Accepted reports either go through the base step or change progressCurrent directly and then run
 * the done check and notice. Some kinds ignore the reported number and recount from the player's
 * inventory through TaskHooks callbacks, which may be unset. Titles start from a localization key
 * and have their placeholders filled from the task's own members.
 */
#include "tasks/SoftTaskKinds.h"

#include <algorithm>
#include <charconv>

#include "core/DateManager.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "tasks/SoftTaskController.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskText.h"

namespace {

using platform::Localization;

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short list
// and a wrongly typed entry look the same to callers. The stored type must match T exactly;
// nothing is converted.
template <typename T>
const T* ExtraAt(const SoftTask::Extra& extra, size_t index) {
  return index < extra.size() ? std::any_cast<T>(&extra[index]) : nullptr;
}

// A number from the extra data: an integer or its text.
bool ExtraInt(const SoftTask::Extra& extra, size_t index, int32_t& out) {
  // Callers must test the result and not just read out: the text "12x" leaves 12 in out yet
  // returns false, because the parse has to end at the last character. Leading spaces and a plus
  // sign are refused too.
  if (const auto* value = ExtraAt<int32_t>(extra, index)) {
    out = *value;
    return true;
  }
  // any_cast matches exact types, so this second test matters only on a platform where int32_t is
  // not plain int.
  if (const auto* value = ExtraAt<int>(extra, index)) {
    out = *value;
    return true;
  }
  const std::string* text = ExtraAt<std::string>(extra, index);
  if (!text) return false;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), out);
  return error == std::errc() && end == text->data() + text->size();
}

// Accepts a std::string or a C string. A missing entry, another type and a null pointer all come
// back as an empty string, so callers cannot tell these cases apart.
std::string ExtraText(const SoftTask::Extra& extra, size_t index) {
  if (const auto* value = ExtraAt<std::string>(extra, index)) return *value;
  if (const auto* value = ExtraAt<const char*>(extra, index)) return *value ? *value : "";
  return {};
}

std::string RoyaleSuffix() { return "\n(" + Localization::Get("1038") + ")"; }

// Levels below 2 return the text unchanged, with any "$$" still in it; level 3 turns "$$" into
// "3".
std::string WithDesiredLevel(const std::string& text, int32_t desiredLvl) {
  return desiredLvl >= 2 ? TaskText::ReplaceAll(text, "$$", std::to_string(desiredLvl)) : text;
}

}  // namespace

// Adds the bracketed royale suffix on a new line, except for the two types that keep the base
// title. Subclasses call this first and then fill placeholders in the result.
std::string BattleRoyaleSoftTask::GetLocalizedTitle() const {
  if (type == Type::GetBattleChest || type == Type::CompleteEveryMode) return SoftTask::GetLocalizedTitle();
  return Localization::Get(localization) + RoyaleSuffix();
}

// Here amount is a level, not a quantity: one accepted report makes one step however high it is. A
// desiredLvl of 0 accepts every report.
void BuyGun::AddProgress(int32_t amount, const Extra&) {
  if (desiredLvl > 0 && amount < desiredLvl) return;
  StepUp();
}

std::string BuyGun::GetLocalizedTitle() const { return WithDesiredLevel(Localization::Get(localization), desiredLvl); }

// The report is only a trigger; both arguments are ignored and progress is recounted from the
// hook.
void ChangeWeaponsInAllSlots::AddProgress(int32_t, const Extra&) {
  CheckUserGuns();
  if (CheckProgressDone()) ShowDoneNotice();
}

// Overwrites progress instead of adding to it, so repeated calls cannot count a slot twice and the
// value can also fall. Without the hook it becomes 0. It shows no notice, which lets the task list
// use it to set a starting value.
void ChangeWeaponsInAllSlots::CheckUserGuns() {
  const int32_t changed = TaskHooks::changedWeaponSlots ? TaskHooks::changedWeaponSlots() : 0;
  progressCurrent = std::min(changed, progressWin);
}

CompleteEveryMode::CompleteEveryMode() : neededModes{-5, -2, 4, 6, 7} { progressWin = 5; }

// The amount is a mode number. The goal is reset from neededModes on each report, before any
// filter, because a stored record may carry a different list: three needed modes give a goal of 3.
// A second win in mode 4 stops at the winnedModes test and adds nothing.
void CompleteEveryMode::AddProgress(int32_t amount, const Extra&) {
  progressWin = static_cast<int32_t>(neededModes.size());
  if (std::find(neededModes.begin(), neededModes.end(), amount) == neededModes.end()) return;
  if (std::find(winnedModes.begin(), winnedModes.end(), amount) != winnedModes.end()) return;
  winnedModes.push_back(amount);
  StepUp();
}

// The base counts first, since readiness depends on the updated progress. The controller is told
// and the prize shown only after GetReward succeeds.
void DailyBlock::AddProgress(int32_t amount, const Extra& extra) {
  SoftTask::AddProgress(amount, extra);
  if (!IsReady() || !activated) return;
  // The block pays itself out; its prize shows 3 s later. A grant that fails (offline) leaves
  // the block untaken, so the next daily reward tries again.
  if (!GetReward(false)) return;
  SoftTaskController::Instance().OnDailyBlockDone();
  PrizeItem prize;
  prize.type = prizeType;
  prize.itemKey = prizeId;
  prize.count = rewardCount;
  platform::Ref<DateManager> dates = DateManager::Instance();
  // The prize is captured by value because the timer runs this after the function has returned and
  // the local is gone.
  auto show = [prize] {
    if (TaskHooks::showPrizes) TaskHooks::showPrizes({prize});
  };
  if (dates) {
    // The delay needs a DateManager; without one the prize is shown at once.
    dates->SetTimeCounter(3.0f, show, false);
  } else {
    show();
  }
}

// Extra 0 is the key of the armor piece just obtained. The rank and level conditions are tested on
// that piece; the other owned pieces are matched by set name.
void GetFullArmorSet::AddProgress(int32_t, const Extra& extra) {
  const std::string key = ExtraText(extra, 0);
  if (key.empty()) return;
  if (needLegendary && PropManager::GetItemInt(key, "Rank") != 1) return;
  if (PropManager::GetItemInt(key, "Level") < desiredLvl) return;
  const std::string setName = PropManager::GetItemString(key, "SetName");
  // Starts at 1 for the reported piece, and the loop skips its key so it is not counted twice if
  // it is already in the owned list. Three other owned pieces of the same set bring the count to
  // 4, which completes a set.
  int count = 1;
  if (TaskHooks::ownedArmorKeys) {
    for (const std::string& owned : TaskHooks::ownedArmorKeys()) {
      if (owned != key && PropManager::GetItemString(owned, "SetName") == setName) ++count;
    }
  }
  if (count >= 4) StepUp();
}

std::string GetFullArmorSet::GetLocalizedTitle() const {
  return WithDesiredLevel(Localization::Get(localization), desiredLvl);
}

// The amount is the mode and extra 0 the place reached, as an integer or text. Mode 0 accepts any
// mode. Lower places are better: with PlaceForWin 3, place 2 counts and place 4 does not.
void GetPlaceInMode::AddProgress(int32_t amount, const Extra& extra) {
  if (extra.empty() || (Mode != 0 && amount != Mode)) return;
  int32_t place = 0;
  if (!ExtraInt(extra, 0, place)) return;
  if (GlobalVariables::debug) {
    platform::Log::Info("tasks: place in mode {} (wanted {}): {} of {}", amount, Mode, place, PlaceForWin);
  }
  if (place > PlaceForWin) return;
  ++progressCurrent;
  if (CheckProgressDone()) ShowDoneNotice();
}

std::string GetPlaceInMode::GetLocalizedTitle() const {
  std::string title = BattleRoyaleSoftTask::GetLocalizedTitle();
  if (localization == "1250") title = TaskText::ReplaceAll(title, "$$", std::to_string(PlaceForWin));
  return title;
}

// Expects three extras in fixed order: item key, ItemType and a bool for "came from a chest". The
// last two must have exactly those types, or the report is dropped.
void GetSpecificItemTask::AddProgress(int32_t, const Extra& extra) {
  if (extra.size() < 3) return;
  const std::string key = ExtraText(extra, 0);
  const auto* reported = ExtraAt<GetSpecificItem::ItemType>(extra, 1);
  const auto* chest = ExtraAt<bool>(extra, 2);
  if (!reported || !chest) return;
  // Guns keep their level under a different property from other items, so the reported type picks
  // the name to read.
  const int32_t itemLevel = PropManager::GetItemInt(key, *reported == GetSpecificItem::ItemType::GUN ? "LevelToOpen" : "Level");
  if (itemType != GetSpecificItem::ItemType::ALL && itemType != *reported) return;
  if (itemLevel < desiredLvl) return;
  // With fromChest unset, both chest and non-chest items count.
  if (fromChest && !*chest) return;
  if (legendary && PropManager::GetItemInt(key, "Rank") != 1) return;
  StepUp();
}

// The royale item types are tested first, so they lead to the royale shop even when fromChest is
// set.
SoftTask::PadType GetSpecificItemTask::GetPadType() const {
  if (itemType == GetSpecificItem::ItemType::BR_FLIER || itemType == GetSpecificItem::ItemType::BR_LINE) {
    return PadType::BattleRoyaleShop;
  }
  return fromChest ? PadType::Chest : SoftTask::GetPadType();
}

std::string GetSpecificItemTask::GetLocalizedTitle() const {
  const std::string text = Localization::Get(localization);
  if (itemType == GetSpecificItem::ItemType::BR_FLIER || itemType == GetSpecificItem::ItemType::BR_LINE) {
    return text + RoyaleSuffix();
  }
  // This item type uses Format with an argument list, while the remaining ones use the "$$"
  // marker.
  if (itemType == GetSpecificItem::ItemType::ARMOR_BODY) return TaskText::Format(text, {std::to_string(desiredLvl)});
  return TaskText::ReplaceAll(text, "$$", std::to_string(desiredLvl));
}

// The url identifies the task: a report for another link is ignored, so several web tasks can
// receive the same report. Progress is recorded before the link opens, and also when no openUrl
// hook is set.
void GoToWeb::AddProgress(int32_t amount, const Extra& extra) {
  if (ExtraText(extra, 0) != url) return;
  SoftTask::AddProgress(amount, extra);
  if (TaskHooks::openUrl) TaskHooks::openUrl(url);
}

void ReachLevel::AddProgress(int32_t amount, const Extra&) {
  // Levels above the target count as well, so a report of 8 satisfies a target of 7.
  if (amount < desiredLvl) return;
  ++progressCurrent;
  if (CheckProgressDone()) ShowDoneNotice();
}

std::string ReachLevel::GetLocalizedTitle() const {
  return TaskText::ReplaceAll(Localization::Get(localization), "$$", std::to_string(desiredLvl));
}

// With a desired level, progress is recounted from the hook, so repeated reports do not add up;
// without one, each report adds 1. Both results are capped at the goal before the done check.
void UpgradeArmor::AddProgress(int32_t, const Extra&) {
  if (desiredLvl > 0) {
    progressCurrent = TaskHooks::armorUpgradedCount ? TaskHooks::armorUpgradedCount(desiredLvl) : 0;
  } else {
    ++progressCurrent;
  }
  progressCurrent = std::min(progressCurrent, progressWin);
  if (CheckProgressDone()) ShowDoneNotice();
}

std::string UpgradeArmor::GetLocalizedTitle() const {
  std::string text = TaskText::ReplaceAll(Localization::Get(localization), "$$", std::to_string(desiredLvl));
  // "$$" has to be replaced before "$"; the other way round, each "$$" would be consumed as two
  // single markers.
  if (localization == "0980") text = TaskText::ReplaceAll(text, "$", std::to_string(progressWin));
  if (localization == "1261") text = TaskText::Format(text, {std::to_string(progressWin)});
  return text;
}

// Extra 0 must equal ArmorLevel exactly. Past that filter the inherited rule applies, so
// desiredLvl still chooses between recounting and adding.
void UpgradeSpecificArmor::AddProgress(int32_t amount, const Extra& extra) {
  int32_t level = 0;
  if (!ExtraInt(extra, 0, level) || level != ArmorLevel) return;
  UpgradeArmor::AddProgress(amount, extra);
}

std::string UpgradeSpecificArmor::GetLocalizedTitle() const {
  const std::string text = TaskText::ReplaceAll(Localization::Get(localization), "$$", std::to_string(desiredLvl));
  // These two keys take two positional values, ArmorLevel first; other keys fall back to the
  // inherited title.
  if (localization == "1255") return TaskText::Format(text, {std::to_string(ArmorLevel), std::to_string(desiredLvl)});
  if (localization == "1274") return TaskText::Format(text, {std::to_string(ArmorLevel), std::to_string(progressWin)});
  return UpgradeArmor::GetLocalizedTitle();
}

void UpgradeBattleRoyalePrint::AddProgress(int32_t amount, const Extra&) {
  // Just the first entry is used, and an empty list means 0. With {3}, a report of 2 is ignored
  // and 3 counts.
  const int32_t needed = NeededUpgradeData.empty() ? 0 : NeededUpgradeData.front();
  if (amount < needed) return;
  ++progressCurrent;
  if (CheckProgressDone()) ShowDoneNotice();
}

std::string UpgradeBattleRoyalePrint::GetLocalizedTitle() const {
  std::string title = BattleRoyaleSoftTask::GetLocalizedTitle();
  const int32_t needed = NeededUpgradeData.empty() ? 0 : NeededUpgradeData.front();
  if (localization == "1253") title = TaskText::ReplaceAll(title, "$$", std::to_string(needed));
  return title;
}

void UpgradeGun::AddProgress(int32_t amount, const Extra&) {
  if (desiredLvl > 0 && amount < desiredLvl) return;
  StepUp();
}

std::string UpgradeGun::GetLocalizedTitle() const {
  std::string text = Localization::Get(localization);
  if (localization == "0959") return TaskText::ReplaceAll(text, "$$", std::to_string(desiredLvl));
  if (localization == "0987") {
    // The inner call clears "$$" first, so the outer "$" can only match single markers.
    return TaskText::ReplaceAll(TaskText::ReplaceAll(text, "$$", std::to_string(desiredLvl)), "$",
                                std::to_string(progressWin));
  }
  // For this key "$$" stands for the goal count, not the level.
  if (localization == "0999") return TaskText::ReplaceAll(text, "$$", std::to_string(progressWin));
  return text;
}

void WinArenaWaves::AddProgress(int32_t amount, const Extra&) {
  if (amount < desiredWave) return;
  StepUp();
}

std::string WinArenaWaves::GetLocalizedTitle() const {
  return TaskText::ReplaceAll(Localization::Get(localization), "$$", std::to_string(desiredWave));
}

void WinInMode::AddProgress(int32_t amount, const Extra&) {
  // Needs an exact match; unlike GetPlaceInMode, 0 is not a wildcard here.
  if (amount != desiredMode) return;
  StepUp();
}

// Extra 0 is the map name and extra 1 is handed to the ownership hook. When onMyMap is set, a
// missing hook rejects the report.
void WinOnMap::AddProgress(int32_t amount, const Extra& extra) {
  if (extra.size() < 2 || ExtraText(extra, 0) != mapName) return;
  if (onMyMap && !(TaskHooks::ownFinishedMap && TaskHooks::ownFinishedMap(ExtraText(extra, 1)))) return;
  // Here amount is a real quantity. The sum is made in 64 bits so it cannot overflow before the
  // cap: 8 plus 5 with a goal of 10 gives 10.
  progressCurrent = static_cast<int32_t>(std::min<int64_t>(int64_t{progressCurrent} + amount, progressWin));
  if (CheckProgressDone()) ShowDoneNotice();
}

// For an own-map task the hook picks between playing the map and the editor; an unset hook leads
// to the editor.
SoftTask::PadType WinOnMap::GetPadType() const {
  if (onMyMap) {
    if (TaskHooks::ownFinishedMap && TaskHooks::ownFinishedMap({})) {
      platform::Log::Info("Selected pad type: MyMapBattle");
      return PadType::MyMapBattle;
    }
    return PadType::MapEditor;
  }
  return mapName == "Builder" ? PadType::CustomMapsBattle : PadType::OnlineBattle;
}

std::string WinOnMap::GetLocalizedTitle() const {
  std::string text = Localization::Get(localization);
  // This key gets the map's own localized name appended, looked up through its item properties.
  if (localization == "0537") text += " " + Localization::Get(PropManager::GetItemString(mapName, "LocalizationKey"));
  if (localization == "1004") text = TaskText::ReplaceAll(text, "$$", std::to_string(progressWin));
  return text + " (" + Localization::Get("0003") + ")";
}

namespace SoftTaskKinds {

// The strings are the type names used in stored records, so changing one would stop existing
// records from matching. A new kind needs its own line here.
void RegisterJsonKinds() {
  using platform::Json;
  Json::RegisterType<SoftTask, BattleRoyaleSoftTask>("BattleRoyaleSoftTask");
  Json::RegisterType<SoftTask, BuyGun>("BuyGun");
  Json::RegisterType<SoftTask, ChangeWeaponsInAllSlots>("ChangeWeaponsInAllSlots");
  Json::RegisterType<SoftTask, CompleteEveryMode>("CompleteEveryMode");
  Json::RegisterType<SoftTask, DailyBlock>("DailyBlock");
  Json::RegisterType<SoftTask, GetFullArmorSet>("GetFullArmorSet");
  Json::RegisterType<SoftTask, GetPlaceInMode>("GetPlaceInMode");
  // The registered name differs from the class name, because GetSpecificItem already names the
  // scope that holds ItemType.
  Json::RegisterType<SoftTask, GetSpecificItemTask>("GetSpecificItem");
  Json::RegisterType<SoftTask, GoToWeb>("GoToWeb");
  Json::RegisterType<SoftTask, MarathonTask>("MarathonTask");
  Json::RegisterType<SoftTask, ReachLevel>("ReachLevel");
  Json::RegisterType<SoftTask, ReachLevelAfterTask>("ReachLevelAfterTask");
  Json::RegisterType<SoftTask, UpgradeArmor>("UpgradeArmor");
  Json::RegisterType<SoftTask, UpgradeSpecificArmor>("UpgradeSpecificArmor");
  Json::RegisterType<SoftTask, UpgradeBattleRoyalePrint>("UpgradeBattleRoyalePrint");
  Json::RegisterType<SoftTask, UpgradeGun>("UpgradeGun");
  Json::RegisterType<SoftTask, WinArenaWaves>("WinArenaWaves");
  Json::RegisterType<SoftTask, WinInMode>("WinInMode");
  Json::RegisterType<SoftTask, WinOnMap>("WinOnMap");
}

}  // namespace SoftTaskKinds
