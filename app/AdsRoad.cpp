/*
 * Plays one roulette spin through the on-screen buttons, as a state machine that Frame advances by
 * at most one state a call. Each state looks at the screen, returns while there is nothing to do
 * yet, and moves on through SetState, which also restarts the step's clock. Fail ends the road and
 * keeps the reason; Report turns what was gathered on the way into one line.
 */
#include "app/AdsRoad.h"

#include <fmt/format.h>

#include "app/ScreenPaths.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "server/userdata/UserData.h"
#include "ui/AdsRoulettePanel.h"

namespace {
// Climbs the parents and puts each name in front, which gives the path from the root that
// UI::Click is called with.
std::string PathOf(const platform::Transform& node) {
  std::string path = node.GetGameObject().Name();
  for (const platform::Transform* up = node.Parent(); up; up = up->Parent()) path = up->GetGameObject().Name() + "/" + path;
  return path;
}

// Null both when there is no panel and when it exists but is closed, so callers need a single
// test.
AdsRoulette::AdsRoulettePanel* OpenRoulette() {
  auto* panel = platform::Object::FindObjectOfType<AdsRoulette::AdsRoulettePanel>();
  return panel && panel->IsOpened() ? panel : nullptr;
}

bool ClickIn(const AdsRoulette::AdsRoulettePanel& panel, const char* child) {
  const platform::Transform* button = panel.GetTransform().Find(child);
  return button && platform::UI::Click(PathOf(*button));
}

const char* ColourName(AdsRoulette::ElementType type) {
  switch (type) {
    case AdsRoulette::ElementType::Yellow: return "yellow";
    case AdsRoulette::ElementType::Blue: return "blue";
    case AdsRoulette::ElementType::Red: return "red";
  }
  return "?";
}
}  // namespace

void AdsRoad::SetState(State state) {
  state_ = state;
  stateSince_ = platform::Time::GameTimeAsDouble();
}

void AdsRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("ads road: {}", why);
  SetState(State::Failed);
}

void AdsRoad::Frame(bool garageSettled) {
  if (Finished()) return;
  // The garage wait is left out of the cap: stateSince_ is still 0 there, so a garage that settles
  // after 60 game seconds would fail at once.
  if (state_ != State::InGarage && platform::Time::GameTimeAsDouble() - stateSince_ > kStepCap) {
    return Fail("nothing happened for " + std::to_string(static_cast<int>(kStepCap)) + " s");
  }
  switch (state_) {
    case State::InGarage:
      if (!garageSettled) return;
      coinsBefore_ = DataTransfer::UserData::Coins;
      if (!platform::UI::Click(RouletteButton)) return Fail("the garage shows no roulette button");
      platform::Log::Info("ads road: the roulette button pressed");
      SetState(State::OpeningRoulette);
      return;
    case State::OpeningRoulette: {
      AdsRoulette::AdsRoulettePanel* panel = OpenRoulette();
      if (!panel) return;
      // Taken before the ad button is pressed, because Watching recognises the spin by a change in
      // this number.
      turnsBefore_ = panel->PlayerTurns();
      if (panel->PlayerTurns() >= panel->MaxTurns()) return Fail("no roulette spins left today");
      if (!ClickIn(*panel, "Main/ButtonAds")) return Fail("the roulette's ad button does not answer");
      platform::Log::Info("ads road: the roulette's ad button pressed");
      SetState(State::Watching);
      return;
    }
    case State::Watching: {
      AdsRoulette::AdsRoulettePanel* panel = OpenRoulette();
      if (!panel) return Fail("the roulette closed during the video");
      // Both tests are needed: before the spin the wheel also stands still, and a changed turn
      // count does not say that the wheel has stopped.
      if (panel->IsRolling() || panel->PlayerTurns() == turnsBefore_) return;
      prize_ = panel->PrizeFor(panel->NeededElement);
      colour_ = ColourName(panel->NeededElement);
      coinsAfter_ = DataTransfer::UserData::Coins;
      if (!ClickIn(*panel, "Main/ButtonClose")) return Fail("the roulette's close button does not answer");
      SetState(State::Closing);
      return;
    }
    case State::Closing:
      if (OpenRoulette()) return;
      // The spin's prize shows on the reveal screen: one tap a while until it is gone.
      if (tapWait_ > 0 && --tapWait_ > 0) return;
      if (TapPrizeReveal()) {
        // After a tap the next 19 frames return at the countdown above and the 20th tries again.
        tapWait_ = kTapFrames;
        return;
      }
      if (!garageSettled) return;
      SetState(State::Done);
      return;
    case State::Done:
    case State::Failed: return;
  }
}

std::string AdsRoad::Report() const {
  if (state_ == State::Failed) return "ads: failed: " + failure_;
  if (state_ != State::Done) return "ads: not finished";
  const size_t watched = platform::ProductAnalytics::Count("video_ads_watch");
  // The last number carries its sign: coins 100 -> 150 end in (+50).
  return fmt::format("ads: roulette spun after a rewarded video on the local mediation ({} watched report(s)); the "
                     "wheel stopped on {} for {} coins; coins {} -> {} ({:+})",
                     watched, colour_, prize_, coinsBefore_, coinsAfter_, coinsAfter_ - coinsBefore_);
}
