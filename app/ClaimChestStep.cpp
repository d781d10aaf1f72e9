/*
 * Drives the chest screen as a state machine: Frame reads the visible widget paths, works on the
 * current state and returns true once the step is over. step_ counts the frames of a state and
 * fails it past its cap, while waitFrames_ spaces the taps. The way runs from InGarage through
 * Choosing, Waiting and Revealing to Closing, and a choice that finds nothing to open jumps
 * straight to Closing. paidWith_ links the two ends: Choosing fills or clears it, Closing and
 * Print read it.
 */
#include "app/ClaimChestStep.h"

#include "app/MatchFinish.h"
#include "app/ScreenPaths.h"
#include "platform/data/NumberText.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rewards/PrizeManager.h"
#include "ui/PanelGetPrize.h"

namespace {

constexpr const char* kChestsButton = "GarageUI/MainScreen/Main/ButtonChests";
constexpr const char* kChestPanel = "/Panel_Chests/";
constexpr const char* kRevealPanel = "/Panel_GetPrize/";
// Frames between two taps.
constexpr int kTapFrames = 20;

// An empty path, a missing object and an object without a button all count as not enabled, so
// callers can pass the result of FirstPath unchecked.
bool Enabled(const std::string& path) {
  platform::GameObject* object = path.empty() ? nullptr : platform::UI::Find(path);
  auto* button = object ? object->GetComponent<platform::UIButton>() : nullptr;
  return button && button->IsEnabled();
}

}  // namespace

// Entering a state restarts the tap pause: a state entered on frame 100 that waits for zero acts
// on frame 120 at the earliest.
void ClaimChestStep::SetState(State state) {
  step_.Set(state);
  waitFrames_ = kTapFrames;
}

bool ClaimChestStep::Frame(bool garageSettled) {
  const State state = step_.Get();
  if (state == State::Done || state == State::Skipped || state == State::Failed) return true;
  if (waitFrames_ > 0) --waitFrames_;
  if (!step_.CountFrame()) return true;
  const std::vector<std::string> paths = ScreenPaths();
  switch (state) {
    case State::InGarage:
      // The garage may reveal the offer-wall rewards by itself first.
      if (HasPanel(paths, kRevealPanel)) {
        if (waitFrames_ == 0) {
          TapPrizeReveal();
          waitFrames_ = kTapFrames;
        }
        // The chests button is not pressed while a reveal is up.
        return false;
      }
      if (!garageSettled) return false;
      if (!platform::UI::Click(kChestsButton)) {
        step_.Fail("no chests button in the garage");
        return true;
      }
      platform::Log::Info("player: claim: opens the chests");
      SetState(State::Opening);
      return false;
    case State::Opening:
      if (HasPanel(paths, kChestPanel)) SetState(State::Choosing);
      return false;
    case State::Choosing: {
      if (waitFrames_ > 0) return false;
      // Notes the length of the reveal list before the chest is opened, so prizes shown earlier in
      // the garage are not counted as the chest's.
      revealedBefore_ = PanelGetPrize::Revealed().size();
      const std::optional<int32_t> price = platform::NumberText::ParseInt(LabelAt(FirstPath(paths, kChestPanel, "Rare/Price")));
      const std::string ads = FirstPath(paths, kChestPanel, "/ButtonAds");
      // Keys equal to the price are enough. A price label that gives no number skips this branch
      // and leaves the ad.
      if (price && MatchFinish::ReadProfile().keys >= *price) {
        paidWith_ = std::to_string(*price) + " keys";
        platform::UI::Click(FirstPath(paths, kChestPanel, "Rare/ButtonOpen"));
      } else if (Enabled(ads)) {
        paidWith_ = "a rewarded ad";
        platform::UI::Click(ads);
      } else {
        platform::Log::Info("player: claim: no chest to open (too few keys, no ad opening left today)");
        SetState(State::Closing);
        // The empty text is what makes Closing end as Skipped instead of Done.
        paidWith_.clear();
        return false;
      }
      platform::Log::Info("player: claim: opens the rare chest with {}", paidWith_);
      SetState(State::Waiting);
      return false;
    }
    case State::Waiting:
      if (HasPanel(paths, kRevealPanel)) SetState(State::Revealing);
      return false;
    case State::Revealing:
      if (waitFrames_ > 0) return false;
      if (TapPrizeReveal()) {
        waitFrames_ = kTapFrames;
        return false;
      }
      {
        const std::vector<PrizeItem>& revealed = PanelGetPrize::Revealed();
        // With 2 entries noted before and 5 now, the last 3 are copied. The min keeps the start
        // inside the list if it has become shorter, which then yields no prizes.
        prizes_.assign(revealed.begin() + static_cast<std::ptrdiff_t>(std::min(revealedBefore_, revealed.size())), revealed.end());
      }
      SetState(State::Closing);
      return false;
    case State::Closing: {
      if (waitFrames_ > 0) return false;
      if (!HasPanel(paths, kChestPanel)) {
        SetState(paidWith_.empty() ? State::Skipped : State::Done);
        return true;
      }
      const std::string close = FirstPath(paths, kChestPanel, "/ButtonClose");
      if (close.empty() || !platform::UI::Click(close)) {
        step_.Fail("no close button on the chests");
        return true;
      }
      // The state stays, so the close button is tapped again after 20 frames if the panel is still
      // up.
      waitFrames_ = kTapFrames;
      return false;
    }
    default:
      return true;
  }
}

void ClaimChestStep::Print(std::ostream& out) const {
  out << "client: claim: chest: ";
  switch (step_.Get()) {
    case State::Done: out << "rare chest opened with " << paidWith_ << ", " << prizes_.size() << " prize(s)"; break;
    case State::Skipped: out << "none opened (too few keys and no ad opening left)"; break;
    case State::Failed: out << "failed: " << step_.Failure(); break;
    default: out << "not finished"; break;
  }
  out << '\n';
  for (const PrizeItem& prize : prizes_) {
    out << "client: claim: chest prize " << PrizeManager::GetLocalizedTitle(prize.type, prize.itemKey) << " ("
        << static_cast<int>(prize.type) << (prize.itemKey.empty() ? "" : " " + prize.itemKey) << ") x" << prize.count << '\n';
  }
}
