/*
 * Gives a task its default behaviour: counting progress, announcing completion, paying the reward
 * and supplying the title, picture and go-to destination. AddProgress and StepUp both move
 * progressCurrent, let CheckProgressDone cap it at progressWin and show the notice once the goal
 * is reached. Paying is a separate step: GetReward does not look at the progress, so a caller that
 * needs a finished task must test IsReady first.
 */
#include "tasks/SoftTask.h"

#include <algorithm>
#include <array>

#include "core/PropManager.h"
#include "platform/ui/Localization.h"
#include "rewards/CurrencyLogCategory.h"
#include "rewards/PrizeManager.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskText.h"

void SoftTask::AddProgress(int32_t amount, const Extra&) {
  if (compareResult) {
    // A value task takes the value as its progress, lower or not, until it reaches the goal.
    if (amount < progressWin) {
      progressCurrent = amount;
      return;
    }
    progressCurrent = progressWin;
  } else {
    // The sum is made in 64 bits and then clamped, because two large 32-bit values could overflow.
    // With 8 of 10 done, a report of 5 gives 13, which CheckProgressDone brings back to 10.
    progressCurrent = static_cast<int32_t>(std::clamp<int64_t>(int64_t{progressCurrent} + amount, INT32_MIN, INT32_MAX));
  }
  if (CheckProgressDone()) ShowDoneNotice();
}

bool SoftTask::CheckProgressDone() {
  if (progressCurrent > progressWin) {
    progressCurrent = progressWin;
    return true;
  }
  return progressCurrent >= progressWin;
}

void SoftTask::StepUp() {
  progressCurrent = std::min(progressWin, progressCurrent + 1);
  if (CheckProgressDone()) ShowDoneNotice();
}

void SoftTask::ShowDoneNotice() const {
  PropManager::SendGlobalMessage(platform::Localization::Get("1014") + ": " + GetLocalizedTitle(), 5.0f);
}

bool SoftTask::GetReward(bool showPrizeScreen) {
  if (!PrizeManager::GetReward(prizeType, prizeId, rewardCount, CurrencyLogCategory::PRIZE_MANAGER, PrizeType::NONE)) {
    return false;
  }
  // Cleared only after the grant succeeded, so that a refused reward can still be taken later.
  activated = false;
  if (showPrizeScreen && TaskHooks::showPrizes) {
    PrizeItem prize;
    prize.type = prizeType;
    prize.itemKey = prizeId;
    prize.count = rewardCount;
    TaskHooks::showPrizes({prize});
  }
  return true;
}

SoftTask::PadType SoftTask::GetPadType() const {
  using P = PadType;
  // The go-to destination of each kind, by its number.
  static constexpr std::array<P, 60> pads = {
      P::OnlineBattle, P::Shop,        P::Shop,         P::Setting,      P::Chest,        P::Shop,
      P::Shop,         P::Shop,        P::Shop,         P::Shop,         P::Shop,         P::Web,
      P::OnlineBattle, P::Battle,      P::MapEditor,    P::Shop,         P::Shop,         P::MapEditor,
      P::Craft,        P::Shop,        P::Shop,         P::OnlineBattle, P::OnlineBattle, P::Shop,
      P::OnlineBattle, P::BattleArena, P::Battle,       P::Battle,       P::Battle,       P::Battle,
      P::Battle,       P::OnlineBattle, P::Shop,        P::Shop,         P::Shop,         P::Battle,
      P::Battle,       P::Shop,        P::BattleRoyale, P::BattleRoyaleShop, P::Chest,   P::BattleRoyaleShop,
      P::BattleRoyaleShop, P::Battle,  P::Battle,       P::Battle,       P::Shop,         P::Shop,
      P::Shop,         P::BattleRoyale, P::BattleRoyale, P::BattleRoyale, P::BattleRoyale, P::BattleRoyale,
      P::BattleRoyale, P::BattleRoyale, P::BattleRoyale, P::Battle,      P::Shop,         P::Shop};
  // A negative number becomes a very large index here, so one bound check covers both ends and a
  // kind outside the table leads to the shop. Kind 25 gives BattleArena; a new kind needs its
  // entry at the matching position.
  const auto index = static_cast<size_t>(type);
  return index < pads.size() ? pads[index] : P::Shop;
}

std::string SoftTask::GetTexture() const { return PrizeManager::GetTexture(prizeType, prizeId); }

std::string SoftTask::GetLocalizedTitle() const {
  std::string text = platform::Localization::Get(localization);
  const std::string goal = std::to_string(progressWin);
  // The groups differ in how the goal enters the text: through the "$$" mark, as a Format
  // argument, or both ways with an extra line in brackets. A new kind whose text holds the goal
  // must be listed here, or its text is shown unfilled.
  switch (static_cast<int>(type)) {
    case 0: case 1: case 2: case 4: case 17: case 18: case 22: case 24:
      return TaskText::ReplaceAll(text, "$$", goal);
    case 12: case 21: case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 37: case 43: case 44:
    case 45: case 47:
      return TaskText::ReplaceAll(TaskText::Format(text, {goal}), "$$", goal) + "\n(" +
             platform::Localization::Get("0003") + ")";
    case 35: case 36: case 40:
      return TaskText::Format(text, {goal});
    default:
      return text;
  }
}
