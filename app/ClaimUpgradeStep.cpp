/*
 * Looks through the shop's gun pages for an owned gun and starts one timed upgrade. ReadingPage
 * opens the page at page_, then OpeningPanel and CheckingSlot take turns over its slots with next_
 * as the position, going back for the next page when the slots run out. The first gun whose panel
 * offers a start button is paid for, and Started confirms it against the running modifications.
 * ClosingShop then backs out of whatever is open. ends_ is filled when an upgrade is confirmed,
 * and otherwise note_ holds the reason for the report.
 */
#include "app/ClaimUpgradeStep.h"

#include "app/ScreenPaths.h"
#include "core/GetServerDateTime.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rewards/ModificationController.h"

namespace {

constexpr const char* kGarageShop = "GarageUI/MainScreen/Main/ButtonShop";
constexpr const char* kShop = "GarageUI/MenuController/Container/ShopPlayer";
constexpr const char* kShopPanel = "/ShopPlayer/";
constexpr const char* kPanel = "/Panel_Upgrade/";
constexpr int kTapFrames = 20;

std::string Shop(const std::string& path) { return std::string(kShop) + "/" + path; }

// The names of the children of a shown object, in order.
std::vector<std::string> ChildNames(const std::string& path) {
  std::vector<std::string> names;
  platform::GameObject* object = platform::UI::Find(path);
  // A missing object stops the loop before it starts and gives an empty list.
  for (int i = 0; object && i < object->GetTransform().ChildCount(); ++i)
    names.push_back(object->GetTransform().GetChild(i)->GetGameObject().Name());
  return names;
}

}  // namespace

void ClaimUpgradeStep::Frame(bool garageSettled) {
  if (Finished()) return;
  // Each Set restarts the count, so a screen has 20 frames to settle before the new state reads or
  // taps it.
  if (!step_.CountFrame() || step_.Frames() < kTapFrames) return;
  const std::vector<std::string> paths = ScreenPaths();
  switch (step_.Get()) {
    case State::OpeningShop:
      if (HasPanel(paths, kShopPanel)) {
        // The gun shop shows its page list a moment after it opens.
        if (!Shown(Shop("Pages/Guns"))) return;
        // The page names are kept for the whole step; page_ indexes them across the returns to the
        // page list.
        pages_ = ChildNames(Shop("Pages/Guns"));
        step_.Set(State::ReadingPage);
        return;
      }
      // The shop button is pressed once, and the following frames wait for the shop to show.
      if (!garageSettled || clickedShop_) return;
      clickedShop_ = true;
      platform::Log::Info("player: claim: opens the shop for an upgrade");
      if (!platform::UI::Click(kGarageShop)) step_.Fail("no shop button in the garage");
      return;
    case State::ReadingPage:
      if (page_ >= pages_.size()) {
        // A reason left by a gun that could not be upgraded is kept, as it says more than the
        // general text.
        note_ = note_.empty() ? "no owned gun to upgrade" : note_;
        step_.Set(State::ClosingShop);
        return;
      }
      if (!platform::UI::Click(Shop("Pages/Guns/" + pages_[page_]))) {
        step_.Fail("no gun page " + pages_[page_] + " in the shop");
        return;
      }
      // An empty list with next_ at zero tells OpeningPanel to read the slots of the page just
      // opened.
      candidates_.clear();
      next_ = 0;
      step_.Set(State::OpeningPanel);
      return;
    case State::OpeningPanel:
      // With three slots next_ goes through 0, 1 and 2, and at 3 the page is finished. An empty
      // grid meets the test below at once and also moves on to the next page.
      if (candidates_.empty() && next_ == 0) {
        for (const std::string& slot : ChildNames(Shop("Slots/Grid"))) candidates_.push_back(Shop("Slots/Grid/" + slot));
      }
      if (next_ >= candidates_.size()) {
        // Back to the page list for the next page.
        ++page_;
        if (!platform::UI::Click(Shop("ButtonClose"))) step_.Fail("no back button in the shop");
        else step_.Set(State::ReadingPage);
        return;
      }
      // The slot's details show an upgrade button for an owned gun that can go further.
      if (!platform::UI::Click(candidates_[next_])) {
        // The state is not set again, so the next slot is tried on the next frame without a new
        // pause.
        ++next_;
        return;
      }
      step_.Set(State::CheckingSlot);
      return;
    case State::CheckingSlot: {
      // next_ moves on before the slot is judged, so whichever way the search returns to
      // OpeningPanel, it continues with the following slot instead of repeating this one.
      const std::string slot = candidates_[next_++];
      const std::string upgrade = Shop("Details/Item/ButtonUpgrade");
      platform::GameObject* button = platform::UI::Find(upgrade);
      auto* pressable = button ? button->GetComponent<platform::UIButton>() : nullptr;
      if (!Shown(upgrade) || !pressable || !pressable->IsEnabled()) {
        step_.Set(State::OpeningPanel);
        return;
      }
      // Kept for the report, and compared in Started with the item ids of the running upgrades.
      gun_ = LabelAt(slot + "/Name");
      platform::Log::Info("player: claim: opens the upgrade of {}", gun_);
      platform::UI::Click(upgrade);
      step_.Set(State::InPanel);
      return;
    }
    case State::InPanel: {
      if (!HasPanel(paths, kPanel)) return;
      const std::string start = FirstPath(paths, kPanel, "/ButtonStartUpgrade");
      if (start.empty()) {
        // Locked by the player's level, or running already: the next gun.
        const std::string need = LabelAt(FirstPath(paths, kPanel, "/NeedLevel"));
        // Each gun turned down here overwrites the note, so the report names the last one.
        note_ = gun_ + (need.empty() ? " cannot start an upgrade" : " needs " + need);
        platform::UI::Click(FirstPath(paths, kPanel, "/ButtonClose"));
        step_.Set(State::OpeningPanel);
        return;
      }
      platform::Log::Info("player: claim: starts the upgrade of {} for {}", gun_, LabelAt(start + "/Price"));
      platform::UI::Click(start);
      step_.Set(State::Started);
      return;
    }
    case State::Started: {
      Modification::SlotNumber slot = Modification::SlotNumber::None;
      bool found = false;
      // The tap on the start button does not tell whether the payment went through, so both slots
      // are searched for an upgrade of this gun.
      for (Modification::SlotNumber n : {Modification::SlotNumber::First, Modification::SlotNumber::Second}) {
        const Modification::ModificationItem* running = ModificationController::GetItemInSlot(n);
        if (running && running->Shop && running->Shop->ItemId == gun_) {
          slot = n;
          ends_ = GetServerDateTime::ConvertDateToString(running->Info.End);
          found = true;
        }
      }
      if (!found) {
        // The payment was refused (a shortage opens the bank): nothing started.
        note_ = gun_ + ": the upgrade price could not be paid";
        // The search ends here as well: after a refused payment no other gun is tried, and ends_
        // stays empty so Print takes the branch with the note.
        gun_.clear();
      } else {
        note_ = "slot " + std::to_string(static_cast<int>(slot));
      }
      if (const std::string close = FirstPath(ScreenPaths(), kPanel, "/ButtonClose"); !close.empty()) platform::UI::Click(close);
      step_.Set(State::ClosingShop);
      return;
    }
    // Closes from the top down: the bank, then the upgrade panel, then the shop. One of them is
    // tapped per frame and the state stays until none is shown; a button beneath another panel is
    // therefore not used first.
    case State::ClosingShop: {
      // A refused payment may have opened the bank over the shop.
      if (const std::string bank = FirstPath(paths, "/Panel_Bank/", "/ButtonClose"); !bank.empty()) {
        platform::UI::Click(bank);
        return;
      }
      if (HasPanel(paths, kPanel)) {
        platform::UI::Click(FirstPath(paths, kPanel, "/ButtonClose"));
        return;
      }
      // From a page back to the page list, then out of the shop.
      if (HasPanel(paths, kShopPanel)) {
        // The same button serves twice, first from a gun page to the page list and then out to the
        // garage.
        if (!platform::UI::Click(Shop("ButtonClose"))) step_.Fail("no close button in the shop");
        return;
      }
      step_.Set(State::Done);
      return;
    }
    default:
      return;
  }
}

void ClaimUpgradeStep::Print(std::ostream& out) const {
  out << "client: claim: upgrade ";
  if (step_.Failed()) {
    out << "failed: " << step_.Failure() << '\n';
  } else if (!ends_.empty()) {
    // An end time exists when a running upgrade was found, and note_ then holds its slot number,
    // as in "slot 1".
    out << gun_ << " started in " << note_ << ", ends " << ends_ << '\n';
  } else {
    out << "none started (" << note_ << ")\n";
  }
}
