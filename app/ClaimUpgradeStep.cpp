#include "app/ClaimUpgradeStep.h"

#include "app/ScreenPaths.h"
#include "core/GetServerDateTime.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "rewards/ModificationController.h"

namespace {

constexpr const char* kGarageShop = "GarageUI/MainScreen/Main/ButtonShop";
constexpr const char* kShop = "GarageUI/MenuController/Container/ShopPlayer";
constexpr const char* kShopPanel = "/ShopPlayer/";
constexpr const char* kPanel = "/Panel_Upgrade/";
constexpr int kStateFrameCap = 60 * 60;
constexpr int kTapFrames = 20;
const char* const kPages[] = {"1", "2", "3", "4", "5"};

// "Weapon_1" of ".../Slots/Weapon_1/ButtonUpgrade".
std::string SlotOf(const std::string& path) {
  const size_t end = path.rfind('/');
  const size_t start = end == std::string::npos ? std::string::npos : path.rfind('/', end - 1);
  return start == std::string::npos ? path : path.substr(start + 1, end - start - 1);
}

std::string LabelAt(const std::string& path) {
  platform::GameObject* object = platform::UI::Find(path);
  auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
  return label ? label->Text() : "";
}

}  // namespace

void ClaimUpgradeStep::SetState(State state) {
  state_ = state;
  framesInState_ = 0;
}

void ClaimUpgradeStep::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: claim: upgrade: {}", why);
  SetState(State::Failed);
}

void ClaimUpgradeStep::Frame(bool garageSettled) {
  if (Finished()) return;
  if (++framesInState_ > kStateFrameCap) {
    Fail("stuck");
    return;
  }
  if (framesInState_ < kTapFrames) return;
  const std::vector<std::string> paths = ScreenPaths();
  switch (state_) {
    case State::OpeningShop:
      if (HasPanel(paths, kShopPanel)) {
        SetState(State::ReadingPage);
        return;
      }
      if (!garageSettled || clickedShop_) return;
      clickedShop_ = true;
      platform::Log::Info("player: claim: opens the shop for an upgrade");
      if (!platform::UI::Click(kGarageShop)) Fail("no shop button in the garage");
      return;
    case State::ReadingPage:
      if (page_ >= std::size(kPages)) {
        note_ = note_.empty() ? "no owned gun to upgrade" : note_;
        SetState(State::ClosingShop);
        return;
      }
      if (!platform::UI::Click(std::string(kShop) + "/Pages/Page" + kPages[page_])) {
        Fail("no gun page in the shop");
        return;
      }
      candidates_.clear();
      next_ = 0;
      SetState(State::OpeningPanel);
      return;
    case State::OpeningPanel:
      if (candidates_.empty() && next_ == 0) {
        for (const std::string& path : paths)
          if (path.find("/ShopPlayer/Slots/") != std::string::npos && path.ends_with("/ButtonUpgrade")) candidates_.push_back(path);
      }
      if (next_ >= candidates_.size()) {
        ++page_;
        SetState(State::ReadingPage);
        return;
      }
      gun_ = SlotOf(candidates_[next_++]);
      platform::Log::Info("player: claim: opens the upgrade of {}", gun_);
      platform::UI::Click(candidates_[next_ - 1]);
      SetState(State::InPanel);
      return;
    case State::InPanel: {
      if (!HasPanel(paths, kPanel)) return;
      const std::string start = FirstPath(paths, kPanel, "/ButtonStartUpgrade");
      if (start.empty()) {
        // Locked by the player's level, or running already: the next gun.
        const std::string need = LabelAt(FirstPath(paths, kPanel, "/NeedLevel"));
        note_ = gun_ + (need.empty() ? " cannot start an upgrade" : " needs " + need);
        platform::UI::Click(FirstPath(paths, kPanel, "/ButtonClose"));
        SetState(State::OpeningPanel);
        return;
      }
      platform::Log::Info("player: claim: starts the upgrade of {} for {}", gun_, LabelAt(start + "/Price"));
      platform::UI::Click(start);
      SetState(State::Started);
      return;
    }
    case State::Started: {
      Modification::SlotNumber slot = Modification::SlotNumber::None;
      bool found = false;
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
        gun_.clear();
      } else {
        note_ = "slot " + std::to_string(static_cast<int>(slot));
      }
      if (const std::string close = FirstPath(ScreenPaths(), kPanel, "/ButtonClose"); !close.empty()) platform::UI::Click(close);
      SetState(State::ClosingShop);
      return;
    }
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
      if (HasPanel(paths, kShopPanel)) {
        if (!platform::UI::Click(std::string(kShop) + "/ButtonClose")) Fail("no close button in the shop");
        return;
      }
      SetState(State::Done);
      return;
    }
    default:
      return;
  }
}

void ClaimUpgradeStep::Print(std::ostream& out) const {
  out << "client: claim: upgrade ";
  if (state_ == State::Failed) {
    out << "failed: " << failure_ << '\n';
  } else if (!ends_.empty()) {
    out << gun_ << " started in " << note_ << ", ends " << ends_ << '\n';
  } else {
    out << "none started (" << note_ << ")\n";
  }
}
