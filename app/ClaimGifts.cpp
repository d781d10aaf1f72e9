/*
 * Gathers the daily gift and the new achievements for the claim report. Watch runs during the road
 * and stores the achievements already completed at its first call, then the first gift it can
 * read. Print compares the current achievements with that stored list, so it has to come after
 * Watch.
 */
#include "app/ClaimGifts.h"

#include <algorithm>

#include "app/ScreenPaths.h"
#include "platform/object/GameObject.h"
#include "platform/services/GamesService.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* kPackPanel = "/Panel_OfferPack/";

std::vector<std::string> CompletedAchievements() {
  std::vector<std::string> ids;
  for (const auto& achievement : platform::GamesService::Achievements()) {
    if (achievement.completed) ids.push_back(achievement.id);
  }
  return ids;
}

}  // namespace

void ClaimGifts::Watch(const std::vector<std::string>& paths) {
  // Runs on the first call alone; an achievement completed before it is taken as old and never
  // reported as unlocked.
  if (!started_) {
    started_ = true;
    completedAtStart_ = CompletedAchievements();
  }
  // Once a title is stored the menu is not read again, otherwise its prize rows would be added
  // anew on each frame it stays open.
  if (!giftTitle_.empty() || !HasPanel(paths, kPackPanel)) return;
  const std::string title = FirstPath(paths, kPackPanel, "/Title");
  if (title.empty()) return;
  giftTitle_ = LabelAt(title);
  for (const std::string& path : paths) {
    if (path.find(kPackPanel) == std::string::npos || path.find("/Prizes/") == std::string::npos || !path.ends_with("/Title"))
      continue;
    // Cuts the ending off, so ".../Prizes/A/Title" gives ".../Prizes/A", whose count label is
    // looked up next.
    const std::string row = path.substr(0, path.size() - std::string("/Title").size());
    // A single prize shows no count.
    giftPrizes_.push_back(LabelAt(path) + " x" + (Shown(row + "/Count") ? LabelAt(row + "/Count") : std::string("1")));
  }
}

void ClaimGifts::Print(std::ostream& out) const {
  if (giftTitle_.empty()) {
    out << "client: claim: daily gift: none today\n";
  } else {
    out << "client: claim: daily gift \"" << giftTitle_ << "\":";
    for (const std::string& prize : giftPrizes_) out << ' ' << prize;
    out << '\n';
  }
  std::vector<std::string> unlocked;
  for (const std::string& id : CompletedAchievements()) {
    if (std::find(completedAtStart_.begin(), completedAtStart_.end(), id) == completedAtStart_.end()) unlocked.push_back(id);
  }
  out << "client: claim: achievements unlocked in the run:";
  if (unlocked.empty()) out << " none";
  for (const std::string& id : unlocked) out << ' ' << id;
  out << '\n';
}
