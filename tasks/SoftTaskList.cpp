/*
 * Builds the rows of the main, daily, daily block and marathon task lists, plus random marathon
 * substitutes. Each call creates new task objects, so a caller can change them without touching a
 * shared template. Row fills the common members, and kind-specific ones are set on the typed
 * pointer before or after it joins the list. The main list depends on platform, language and what
 * the TaskHooks callbacks say the player owns at the time of the call. Daily tiers and marathon
 * days come from configuration text, with a fallback when it cannot be read.
 */
#include "tasks/SoftTaskList.h"

#include <array>
#include <random>

#include "core/Defines.h"
#include "core/PropManager.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "server/library/Language.h"
#include "tasks/GPGManager.h"
#include "tasks/SoftTaskKinds.h"
#include "tasks/TaskHooks.h"

namespace {

using T = SoftTask::Type;
using P = PrizeType;

// Returns a pointer to the concrete kind so callers can still set its own members. The goal
// replaces whatever progressWin the constructor chose, and an omitted prizeId stays empty.
template <typename Kind = SoftTask>
std::shared_ptr<Kind> Row(int32_t id, int32_t level, T type, int32_t goal, std::string title, P prize, int32_t count,
                          std::string prizeId = {}) {
  auto task = std::make_shared<Kind>();
  task->id = id;
  task->level = level;
  task->type = type;
  task->progressWin = goal;
  task->localization = std::move(title);
  task->prizeType = prize;
  task->rewardCount = count;
  task->prizeId = std::move(prizeId);
  return task;
}

// Web tasks share a goal of one visit and a prize of 50 gems. The url is also what GoToWeb
// compares reports with.
std::shared_ptr<GoToWeb> Web(int32_t id, int32_t level, std::string title, std::string url) {
  auto task = Row<GoToWeb>(id, level, T::GoToWeb, 1, std::move(title), P::GEM, 50);
  task->url = std::move(url);
  return task;
}

// Here from is the level of the row and toReach the level that completes it: Reach(12, 3, 7, ...)
// makes a level 3 row finished at player level 7. The goal is 1 because one sufficient report is
// enough.
std::shared_ptr<ReachLevel> Reach(int32_t id, int32_t from, int32_t toReach, P prize, int32_t count,
                                  std::string prizeId = {}) {
  auto task = Row<ReachLevel>(id, from, T::ReachLevel, 1, "0957", prize, count, std::move(prizeId));
  task->desiredLvl = toReach;
  return task;
}

// Seeded once, on first use; later calls continue the same sequence.
std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// The four tier bounds of "TierList"; a shorter list repeats its last bound.
std::array<int32_t, 4> TierLevels() {
  std::vector<int32_t> bounds;
  const std::string text = PropManager::GetConfigurationString("TierList");
  size_t start = 0;
  // The test is <= so that an empty text or a trailing comma still gives one empty part, which is
  // skipped below; substr accepts a start equal to the size.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // std::stoi throws on text without a leading number and on values out of range. A bad entry is
    // dropped and the later ones move down a tier: "1,x,9,15" gives 1, 9, 15 and then 15 again.
    try {
      if (!part.empty()) bounds.push_back(std::stoi(part));
    } catch (...) {
      platform::Log::Warning("tasks: \"TierList\" entry \"{}\" is not a number", part);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (bounds.size() < 4) {
    platform::Log::Warning("tasks: \"TierList\" has {} of the 4 tier bounds; the missing tiers use the last one",
                           bounds.size());
  }
  // With no readable bound, every tier stays at level 1. "1,5" gives 1, 5, 5, 5, and bounds after
  // the fourth are ignored.
  std::array<int32_t, 4> levels{1, 1, 1, 1};
  for (size_t n = 0; n < 4; ++n) {
    if (n < bounds.size()) {
      levels[n] = bounds[n];
    } else if (!bounds.empty()) {
      levels[n] = bounds.back();
    }
  }
  return levels;
}

}  // namespace

std::string SoftTaskList::TelegramLink() { return PropManager::GetConfigurationString("TelegramLink"); }
std::string SoftTaskList::FacebookLink() { return PropManager::GetConfigurationString("FacebookLink"); }

// Rows are added in rising level order. The ids are fixed numbers, unrelated to position, so rows
// can be left out without shifting the others. Several rows are offered only while the player
// lacks the item in question, judged when the list is built.
SoftTaskRows SoftTaskList::GetAllMainTasks() {
  SoftTaskRows rows;
  // The editor is treated like Android for the app links, but the sign-in row below tests the real
  // platform and does not appear there.
  const bool android = Defines::Android() || Defines::Editor();
  if (Defines::Android() && !GPGManager::userSigned) rows.push_back(Row(0, 1, T::ConnectGooglePlay, 1, "0956", P::GEM, 50));
  rows.push_back(Row(2, 1, T::OpenChest, 1, "0958", P::GOLD, 50));
  rows.push_back(Web(5, 1, "0962", PropManager::GetConfigurationString("ShopLink")));
  rows.push_back(Row(4, 1, T::BuyHamsters, 1, "0960", P::GOLD, 75));
  // The goal of 1 counts reports; the level to reach goes separately into desiredLvl.
  auto after = Row<ReachLevelAfterTask>(68, 3, T::ReachLevel, 1, "0957", P::GUN, 0, "Weapon_41");
  after->desiredLvl = 3;
  after->WaitForCompleteId = 67;
  rows.push_back(after);
  rows.push_back(Row(69, 3, T::BuyBeeGrenade, 1, "ui.tasks.buybeegrenade", P::GOLD, 250));
  if (android || Defines::IOS()) {
    // One row serves both stores: id and title are the same, and only the configured link differs.
    rows.push_back(Web(29, 3, "1299", PropManager::GetConfigurationString(Defines::IOS() ? "OtherAppLinkIOS" : "OtherAppLink")));
  }
  if (android) rows.push_back(Web(129, 3, "ui.tasks.otherapp", PropManager::GetConfigurationString("OtherAppLink2")));
  rows.push_back(Reach(12, 3, 7, P::GOLD, 250));
  rows.push_back(Row(11, 3, T::PlaySomeBattles, 10, "0971", P::GEM, 100));
  rows.push_back(Row(6, 3, T::KillEnemiesWithHeavy, 5, "0997", P::GUN, 1, "Weapon_44"));
  rows.push_back(Row(10, 3, T::BuyArmor, 1, "0968", P::HEALTH, 5, "First-aid_2"));
  rows.push_back(Row<BuyGun>(8, 3, T::BuyWeapon, 1, "0964", P::GOLD, 150));
  // Both branches use id 9, so the list holds exactly one community link, chosen by language.
  if (PropManager::GetMyLanguage() == Vantor::Enums::Language::Russian) {
    rows.push_back(Web(9, 3, "subscribeTelegram", TelegramLink()));
  } else {
    rows.push_back(Web(9, 3, "0967", FacebookLink()));
  }
  rows.push_back(Row(7, 3, T::ChangeSkin, 1, "0963", P::KEY, 60));
  // The goal of 5 matches the number of default neededModes, and AddProgress sets it again from
  // that list.
  rows.push_back(Row<CompleteEveryMode>(13, 4, T::CompleteEveryMode, 5, "0961", P::HEALTH, 5, "First-aid_1"));
  rows.push_back(Row(14, 4, T::SpendCoins, 700, "0969", P::GEM, 125));
  rows.push_back(Row(15, 4, T::SpendGems, 300, "0970", P::GOLD, 250));
  // Finishing third or better once in mode 7 completes it. The mode and place must be set here,
  // because the default place of 0 would refuse real places.
  auto place = Row<GetPlaceInMode>(57, 5, T::BattleRoyale_GetPlaceinMode, 1, "1250", P::GOLD, 150);
  place->Mode = 7;
  place->PlaceForWin = 3;
  rows.push_back(place);
  rows.push_back(Row(19, 5, T::ChangeArmor, 1, "0975", P::GOLD, 200));
  if (!TaskHooks::Ask(TaskHooks::haveAnyFullArmorSet)) {
    rows.push_back(Row<GetFullArmorSet>(20, 5, T::GetFullArmorSet, 1, "0976", P::GEM, 200));
  }
  rows.push_back(Row(43, 5, T::UseHealthPack, 30, "1185", P::KEY, 60));
  rows.push_back(Row(58, 5, T::BattleRoyale_UpgradeBluePrint, 1, "1251", P::GOLD, 100));
  rows.push_back(Row(21, 5, T::OpenChest, 20, "0958", P::GEM, 150));
  rows.push_back(Row(26, 6, T::PlaySomeBattles, 30, "0971", P::GOLD, 250));
  if (!TaskHooks::Ask(TaskHooks::haveRoyaleTrail)) {
    auto trail = Row<GetSpecificItemTask>(59, 6, T::GetSpecificItem, 1, "1252", P::KEY, 180);
    trail->itemType = GetSpecificItem::ItemType::BR_LINE;
    rows.push_back(trail);
  }
  rows.push_back(Row(18, 6, T::OpenChest, 30, "0958", P::GEM, 250));
  rows.push_back(Reach(27, 7, 9, P::GEM, 400));
  // Unlike the ownership checks around it, this row is added when the hook answers yes.
  if (TaskHooks::Ask(TaskHooks::haveDefaultGun)) {
    auto slots = Row<ChangeWeaponsInAllSlots>(45, 7, T::GetAllWeaponsTypes, 5, "1188", P::GEM, 250);
    // Slots changed before the task existed count at once. No notice is shown from here, even if
    // the goal is already met.
    slots->CheckUserGuns();
    rows.push_back(slots);
  }
  auto print = Row<UpgradeBattleRoyalePrint>(60, 7, T::BattleRoyale_UpgradeBluePrint, 1, "1253", P::KEY, 180);
  // A blueprint report must carry at least 3 to count, while row 58 above is a plain task without
  // this test.
  print->NeededUpgradeData = {3};
  rows.push_back(print);
  if (!TaskHooks::Ask(TaskHooks::haveRoyaleFlier)) {
    auto flier = Row<GetSpecificItemTask>(61, 7, T::GetSpecificItem, 1, "1254", P::KEY, 180);
    flier->itemType = GetSpecificItem::ItemType::BR_FLIER;
    rows.push_back(flier);
  }
  rows.push_back(Row(23, 8, T::OpenChest, 50, "0958", P::GEM, 500));
  rows.push_back(Row(46, 8, T::UseArmorPack, 30, "1186", P::KEY, 250));
  rows.push_back(Row(31, 8, T::SpendCoins, 1500, "0969", P::GEM, 500));
  rows.push_back(Row(32, 8, T::SpendGems, 400, "0970", P::GOLD, 750));
  if (!TaskHooks::Ask(TaskHooks::haveLegendaryItem)) {
    auto legendary = Row<GetSpecificItemTask>(28, 9, T::GetSpecificItem, 1, "0982", P::GOLD, 500);
    legendary->legendary = true;
    rows.push_back(legendary);
  }
  rows.push_back(Row(33, 9, T::PlaySomeBattles, 50, "0971", P::KEY, 250));
  rows.push_back(Reach(34, 9, 11, P::GOLD, 1000));
  rows.push_back(Reach(42, 11, 15, P::GEM, 750));
  rows.push_back(Row(48, 11, T::PlaySomeBattles, 70, "0971", P::KEY, 350));
  // One report of wave 10 or later completes it; the 10 is a wave number and the goal stays 1.
  auto waves = Row<WinArenaWaves>(41, 11, T::WinArenaWave, 1, "0991", P::HEALTH, 15, "First-aid_3");
  waves->desiredWave = 10;
  rows.push_back(waves);
  rows.push_back(Row(49, 11, T::SpendCoins, 3500, "0969", P::GEM, 1250));
  rows.push_back(Row(50, 11, T::SpendGems, 900, "0970", P::GOLD, 2000));
  auto armor = Row<UpgradeArmor>(39, 11, T::UpgradeArmor, 1, "0972", P::GOLD, 750);
  armor->desiredLvl = 6;
  // Starts from the armor already upgraded, as UpgradeArmor would on its next report. The 6 passed
  // to the hook has to equal desiredLvl above. The result is capped at the goal, so four upgraded
  // pieces still give 1.
  armor->progressCurrent = std::min(armor->progressWin, TaskHooks::armorUpgradedCount ? TaskHooks::armorUpgradedCount(6) : 0);
  rows.push_back(armor);
  auto gun = Row<UpgradeGun>(35, 11, T::UpgradeWeapon, 1, "0959", P::GOLD, 750);
  gun->desiredLvl = 6;
  rows.push_back(gun);
  rows.push_back(Reach(51, 15, 20, P::GOLD, 2500));
  rows.push_back(Row(52, 15, T::PlaySomeBattles, 100, "0971", P::HEALTH, 25, "First-aid_3"));
  rows.push_back(Row(62, 15, T::SpendKeys, 100, "1256", P::GEM, 1000));
  if (!TaskHooks::Ask(TaskHooks::haveAllRoyaleWeapons)) {
    rows.push_back(Row<BattleRoyaleSoftTask>(64, 15, T::BattleRoyale_GetAllGuns, 1, "1257", P::KEY, 450));
  }
  if (!TaskHooks::Ask(TaskHooks::haveAllRoyaleArmor)) {
    rows.push_back(Row<BattleRoyaleSoftTask>(65, 15, T::BattleRoyale_GetAllArmor, 1, "1258", P::GOLD, 2000));
  }
  rows.push_back(Row(54, 15, T::SpendCoins, 7000, "0969", P::GEM, 2000));
  rows.push_back(Row(55, 15, T::SpendGems, 2500, "0970", P::GOLD, 4000));
  return rows;
}

// Makes one row for each table entry in each of four tiers, 25 times 4 or 100 in all, tier by
// tier. Goals, prizes and levels are picked by tier index. The chest entry (index 11) in the third
// tier becomes id 61, with goal 7 and 75 gems.
SoftTaskRows SoftTaskList::GetAllDailyTasks() {
  struct Daily {
    T type;
    const char* title;
    P prize;
    std::array<int32_t, 4> goals;
    int kind;  // 0 plain, 1 value task, 2 win in mode, 3 arena waves, 4 battle royale, 5 place in mode
    // Read only for kind 2, as the mode that must be won; entries of other kinds leave it 0.
    int32_t data = 0;
  };
  // Also used for gold prizes, since only keys have counts of their own.
  static constexpr std::array<int32_t, 4> gemCounts{25, 50, 75, 100};
  static constexpr std::array<int32_t, 4> keyCounts{20, 20, 40, 40};
  // Entry order decides the final ids, so inserting or moving an entry renumbers the rows after it
  // in its tier and in the tiers that follow.
  static const std::array<Daily, 25> table{{
      {T::KillEnemiesWithAuto, "0995", P::GEM, {5, 10, 15, 20}, 0},
      {T::KillEnemiesWithShortGun, "1291", P::GEM, {5, 10, 15, 20}, 0},
      {T::KillEnemiesWithRifle, "1290", P::GEM, {5, 10, 15, 20}, 0},
      {T::KillEnemiesWithHeavy, "0997", P::GEM, {5, 10, 15, 20}, 0},
      {T::KillEnemiesWithPistol, "0993", P::GEM, {5, 10, 15, 20}, 0},
      {T::KillEnemiesWithMelee, "0994", P::GEM, {5, 10, 15, 20}, 0},
      {T::KillEnemies, "0992", P::GEM, {10, 20, 30, 40}, 0},
      {T::GetScoreForBattle, "1260", P::GEM, {2, 4, 6, 8}, 1},
      {T::PlaySomeBattles, "0971", P::GEM, {5, 7, 10, 12}, 0},
      {T::WinInMode, "1002", P::GEM, {3, 5, 8, 10}, 2, 4},
      {T::WinInMode, "1001", P::GEM, {3, 5, 8, 10}, 2, 6},
      {T::OpenChest, "0958", P::GEM, {3, 5, 7, 10}, 0},
      {T::KillEnemiesWithGrenade, "1262", P::KEY, {3, 5, 7, 10}, 0},
      {T::WinArenaWave, "0991", P::KEY, {1, 1, 1, 1}, 3},
      {T::RepairOurArmore, "1264", P::KEY, {100, 300, 500, 700}, 1},
      {T::UseHealthPack, "1185", P::KEY, {2, 5, 7, 10}, 0},
      {T::BattleRoyale_GetBlueprint, "0943", P::GOLD, {1, 1, 2, 2}, 4},
      {T::BattleRoyale_GetPlaceinMode, "1250", P::GOLD, {1, 2, 3, 4}, 5},
      {T::BattleRoyale_Buildings, "1267", P::GOLD, {15, 25, 40, 50}, 4},
      {T::BattleRoyale_WearGun, "1268", P::GOLD, {4, 6, 8, 10}, 4},
      {T::BattleRoyale_WearArmor, "1269", P::GOLD, {4, 6, 8, 10}, 4},
      {T::BattleRoyale_GetMeterith, "1270", P::GOLD, {5, 8, 10, 12}, 4},
      {T::BattleRoyale_KillEnemiesWithVioletGun, "1271", P::GOLD, {1, 2, 3, 4}, 4},
      {T::BattleRoyale_Ringing, "1272", P::GOLD, {3, 5, 7, 10}, 4},
      {T::BattleRoyale_KillEnemies, "1273", P::GOLD, {5, 8, 10, 15}, 4},
  }};
  const std::array<int32_t, 4> levels = TierLevels();
  SoftTaskRows rows;
  for (size_t tier = 0; tier < 4; ++tier) {
    for (const Daily& daily : table) {
      const int32_t count = daily.prize == P::KEY ? keyCounts[tier] : gemCounts[tier];
      const int32_t goal = daily.goals[tier];
      const int32_t level = levels[tier];
      SoftTaskPtr task;
      switch (daily.kind) {
        case 2: {
          auto win = Row<WinInMode>(0, level, daily.type, goal, daily.title, daily.prize, count);
          win->desiredMode = daily.data;
          task = win;
          break;
        }
        case 3: {
          auto waves = Row<WinArenaWaves>(0, level, daily.type, goal, daily.title, daily.prize, count);
          // The tiers ask for waves 3, 6, 9 and 12. The goal stays 1 in each, so difficulty grows
          // through the wave and not the count.
          waves->desiredWave = static_cast<int32_t>(3 * (tier + 1));
          task = waves;
          break;
        }
        case 4:
          task = Row<BattleRoyaleSoftTask>(0, level, daily.type, goal, daily.title, daily.prize, count);
          break;
        case 5: {
          auto place = Row<GetPlaceInMode>(0, level, daily.type, goal, daily.title, daily.prize, count);
          // Mode and place are the same in every tier; what grows is the number of times, from 1
          // to 4.
          place->Mode = 7;
          place->PlaceForWin = 8;
          task = place;
          break;
        }
        default:
          task = Row(0, level, daily.type, goal, daily.title, daily.prize, count);
          // True for the kind 1 entries and false for kind 0, the two kinds that reach this
          // branch.
          task->compareResult = daily.kind == 1;
          break;
      }
      rows.push_back(task);
    }
  }
  // Rows were built with id 0 and are numbered here by position, which keeps ids unique across
  // tiers: tier times 25 plus the entry's index.
  for (size_t n = 0; n < rows.size(); ++n) rows[n]->id = static_cast<int32_t>(n);
  return rows;
}

// Makes seven level 1 blocks with ids 0 to 6, each needing 3 steps. Gold and gems pay 50, while
// items pay 2 of the named key; currencies carry no key. These are DailyBlock objects, so they
// grant their own prize when complete.
SoftTaskRows SoftTaskList::GetAllDailyBlockTasks() {
  const std::array<std::pair<P, const char*>, 7> prizes{{{P::GRENADE, "Weapon_266"},
                                                         {P::HEALTH, "First-aid_1"},
                                                         {P::GRENADE, "Weapon_260"},
                                                         {P::HEALTH, "First-aid_2"},
                                                         {P::GRENADE, "Weapon_264"},
                                                         {P::GOLD, ""},
                                                         {P::GEM, ""}}};
  SoftTaskRows rows;
  for (size_t n = 0; n < prizes.size(); ++n) {
    const bool currency = prizes[n].first == P::GOLD || prizes[n].first == P::GEM;
    rows.push_back(Row<DailyBlock>(static_cast<int32_t>(n), 1, T::DailyBlock, 3, "1012", prizes[n].first,
                                   currency ? 50 : 2, prizes[n].second));
  }
  return rows;
}

// Configuration that cannot be parsed gives an empty list and a warning, so callers must accept
// zero rows.
SoftTaskRows SoftTaskList::GetAllMarathonTasks() {
  const std::string text = PropManager::GetConfigurationString("NewMarathonPrizes");
  // The days are read as SoftTask values, so the rows are plain tasks and keep no members of a
  // derived kind.
  auto days = platform::Json::Deserialize<std::vector<SoftTask>>(text);
  if (!days) {
    platform::Log::Warning("tasks: \"NewMarathonPrizes\" is not a readable list: {}", days.Error());
    return {};
  }
  SoftTaskRows rows;
  // Each day is copied into its own shared object, because the parsed vector ends with this
  // function.
  for (const SoftTask& day : days.Value()) rows.push_back(std::make_shared<SoftTask>(day));
  return rows;
}

// Builds all three substitutes and returns one with equal chance; the other two are released on
// return. Each is a one-step task that differs only in its prize.
SoftTaskPtr SoftTaskList::ReplaceMarathonTask() {
  SoftTaskRows substitutes{Row<MarathonTask>(0, 0, T::MarathonTask, 1, "", P::GOLD, 50),
                           Row<MarathonTask>(0, 0, T::MarathonTask, 1, "", P::KEY, 80),
                           Row<MarathonTask>(0, 0, T::MarathonTask, 1, "", P::GEM, 40)};
  // The distribution includes both ends, hence size() - 1 as the upper bound.
  return substitutes[std::uniform_int_distribution<size_t>(0, substitutes.size() - 1)(Random())];
}
