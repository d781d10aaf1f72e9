/*
 * Buys VIP through the garage's own widgets, as a state machine that takes one look at the screen
 * per frame. Clicks are followed by a wait for their visible effect: the panel appearing, then the
 * panel gone. The end date is read before the purchase and again after the save wait, so the
 * report can show both.
 */
#include "app/VipRoad.h"

#include "app/ScreenPaths.h"
#include "core/GetServerDateTime.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "platform/object/GameObject.h"
#include "rewards/VipController.h"

namespace {

constexpr const char* kVipButton = "GarageUI/MainScreen/Main/VipInfo/Inactive/ButtonVip";
constexpr const char* kVipTimer = "GarageUI/MainScreen/Main/VipInfo/Active/VipTimer";
constexpr const char* kPanel = "/Panel_VipSubscribe/";
// This is 3600 frames, counted anew for each state. The wait for the garage to settle counts as
// well.
constexpr int kStateFrameCap = 60 * 60;
// Frames for the queued write of the new end to leave for the game server.
constexpr int kSaveFrames = 3 * 60;

std::string EndText() {
  // A default DateTime stands for no end date and is reported as "none".
  const DateTime end = VipController::Instance().VipEndTime();
  return end == DateTime() ? std::string("none") : GetServerDateTime::ConvertDateToString(end);
}

}  // namespace

// States must be changed through here: both the stuck check and the save wait rely on the count
// starting from zero.
void VipRoad::SetState(State state) {
  state_ = state;
  framesInState_ = 0;
}

void VipRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: vip: {}", why);
  SetState(State::Failed);
}

void VipRoad::Frame(bool garageSettled) {
  if (Finished()) return;
  if (++framesInState_ > kStateFrameCap) {
    Fail("stuck");
    return;
  }
  switch (state_) {
    case State::InGarage:
      if (!garageSettled) return;
      // Read before the click, so that it holds the date from before any purchase.
      endBefore_ = EndText();
      if (!platform::UI::Click(kVipButton)) {
        Fail(VipController::Instance().HaveVip() ? "VIP is active already: the garage offers none to buy"
                                                 : "no VIP button in the garage");
        return;
      }
      platform::Log::Info("player: vip: opens the VIP panel");
      SetState(State::Opening);
      return;
    case State::Opening: {
      const std::vector<std::string> paths = ScreenPaths();
      if (!HasPanel(paths, kPanel)) return;
      const std::string buy = FirstPath(paths, kPanel, "/ButtonBuy");
      if (buy.empty()) {
        Fail("the VIP panel offers nothing to buy");
        return;
      }
      // The block's days label says what the button buys.
      const std::string block = buy.substr(0, buy.rfind('/'));
      if (auto* days = platform::GameObject::Find(block + "/Days")) {
        if (auto* label = days->GetComponent<platform::UILabel>()) product_ = label->Text();
      }
      platform::Log::Info("player: vip: buys {}", product_);
      platform::UI::Click(buy);
      SetState(State::Buying);
      return;
    }
    case State::Buying:
      // A purchase closes the panel once VIP has been extended.
      if (HasPanel(ScreenPaths(), kPanel)) return;
      // A closed panel alone proves no purchase, so VIP itself is checked.
      if (!VipController::Instance().HaveVip()) {
        Fail("the purchase gave no VIP");
        return;
      }
      SetState(State::Saving);
      return;
    case State::Saving:
      // The count is 1 on the first frame here, so the end date is read on the 180th.
      if (framesInState_ < kSaveFrames) return;
      end_ = EndText();
      if (auto* timer = platform::GameObject::Find(kVipTimer)) {
        if (auto* label = timer->GetComponent<platform::UILabel>()) countdown_ = label->Text();
      }
      SetState(State::Done);
      return;
    default:
      return;
  }
}

std::string VipRoad::Report() const {
  std::string text = "vip: ";
  text += state_ == State::Done ? "done" : state_ == State::Failed ? "failed: " + failure_ : "not finished";
  text += ", bought " + (product_.empty() ? std::string("nothing") : product_);
  text += ", VIP ended " + endBefore_ + " before";
  if (state_ == State::Done) text += ", VIP ends " + end_ + " (garage shows " + countdown_ + ")";
  return text;
}
