/*
 * Buys one offer through the offers panel and records the balances around the purchase. Frame
 * moves from OpeningPanel to ReadingWindow, which stores the prizes, the price and the balances
 * and taps the buy button, then to Buying, which waits for the panel and any congratulation to go
 * before reading the balances again. A panel without a buy button ends as Done with note_ set, and
 * Print then shows that note instead of a purchase.
 */
#include "app/ClaimOfferStep.h"

#include "app/ScreenPaths.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"
#include "server/userdata/UserData.h"
#include "ui/garage/GaragePanels.h"

namespace {

constexpr const char* kOffersButton = "GarageUI/MainScreen/Main/OffersButton";
constexpr const char* kPanel = "/Panel_Offers/";
constexpr const char* kCongrats = "/Panel_Congrats/";
constexpr int kTapFrames = 20;

}  // namespace

void ClaimOfferStep::Frame(bool garageSettled) {
  using DataTransfer::UserData;
  if (Finished()) return;
  // Frames are counted from the last Set, so a new state does nothing for its first 19 frames and
  // acts from the 20th, which gives the screen time to change.
  if (!step_.CountFrame() || step_.Frames() < kTapFrames) return;
  const std::vector<std::string> paths = ScreenPaths();
  switch (step_.Get()) {
    case State::OpeningPanel:
      if (HasPanel(paths, kPanel)) {
        step_.Set(State::ReadingWindow);
        return;
      }
      // The button is pressed once; later frames just look for the panel until the frame cap fails
      // the step.
      if (clicked_ || !garageSettled) return;
      clicked_ = true;
      if (!platform::UI::Click(kOffersButton)) {
        step_.Fail("no offers button in the garage");
        return;
      }
      platform::Log::Info("player: claim: opens the offers panel");
      return;
    case State::ReadingWindow: {
      const std::string buy = FirstPath(paths, kPanel, "/ButtonBuy");
      if (buy.empty()) {
        // No active offer: the panel holds no window to buy from.
        note_ = "no offer to buy";
        if (const std::string close = FirstPath(paths, kPanel, "Panel_Offers/ButtonClose"); !close.empty()) platform::UI::Click(close);
        step_.Set(State::Done);
        return;
      }
      // Cuts the path twice: ".../W/ButtonBuy" gives the window path ".../W" and the reported name
      // "W".
      const std::string window = buy.substr(0, buy.rfind('/'));
      window_ = window.substr(window.rfind('/') + 1);
      for (const std::string& path : paths) {
        // The slash after the window path keeps the titles of a window "W1" from matching those of
        // "W10".
        if (!path.starts_with(window + "/") || !path.ends_with("/Title")) continue;
        const std::string slot = path.substr(0, path.size() - std::string("/Title").size());
        prizes_.push_back(LabelAt(path) + " x" + (Shown(slot + "/Count") ? LabelAt(slot + "/Count") : std::string("1")));
      }
      price_ = LabelAt(window + "/Price");
      // Read before the buy button is tapped, since the report sets these against the balances
      // after the purchase. Energy is the amount printed as gems.
      coins_ = UserData::Coins;
      gems_ = UserData::Energy;
      keys_ = UserData::Keys;
      platform::Log::Info("player: claim: buys the offer of window {}", window_);
      platform::UI::Click(buy);
      step_.Set(State::Buying);
      return;
    }
    case State::Buying:
      // A bought offer closes the panel; a refused one leaves it open with the failure text.
      if (HasPanel(paths, kPanel)) {
        // 600 frames, well under the step's general cap, so a refused purchase fails with its own
        // message rather than as stuck.
        if (step_.Frames() < 10 * 60) return;
        step_.Fail("the panel stayed open after the purchase");
        return;
      }
      // The purchase's congratulation: the player taps it away.
      if (const std::string close = FirstPath(paths, kCongrats, std::string("/") + CongratulationPanel::CloseButton); !close.empty()) {
        if (platform::UI::Click(close)) platform::Log::Info("player: claim: closes the congratulation");
        // Leaves the state as it is, so the balances below wait for a frame that shows neither the
        // panel nor a congratulation.
        return;
      }
      coinsAfter_ = UserData::Coins;
      gemsAfter_ = UserData::Energy;
      keysAfter_ = UserData::Keys;
      step_.Set(State::Done);
      return;
    default:
      return;
  }
}

void ClaimOfferStep::Print(std::ostream& out) const {
  out << "client: claim: offer ";
  if (step_.Failed()) {
    out << "failed: " << step_.Failure() << '\n';
    return;
  }
  if (!note_.empty() || step_.Get() != State::Done) {
    out << (note_.empty() ? "not finished" : note_) << '\n';
    return;
  }
  out << window_ << " bought through the store (price \"" << price_ << "\"):";
  for (const std::string& prize : prizes_) out << ' ' << prize << ';';
  out << " coins " << coins_ << " -> " << coinsAfter_ << ", gems " << gems_ << " -> " << gemsAfter_ << ", keys " << keys_
      << " -> " << keysAfter_ << '\n';
}
