/*
 * Keeps the stored level and the experience balance in agreement and draws the progress bar from
 * them. RefreshLevel raises the level as far as the balance allows, then moves a balance that lies
 * outside the level table's range for it, and sets the bar last. Gained levels only raise a flag;
 * TryShowLevelUp opens the panel when it is called later.
 */
#include "match/ExpController.h"

#include <algorithm>

#include "core/Events.h"
#include "match/LevelController.h"
#include "platform/log/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "server/userdata/UserData.h"
#include "server/userdata/currency/Currency.h"
#include "ui/MenuEvents.h"
#include "ui/MenuType.h"

namespace {

// The stored level is one byte.
constexpr int kMaxStoredLevel = 255;
constexpr float kMinProgress = 0.02f;

void WriteExp(int exp) {
  if (!Currency::Experience()->SetUserBalance(exp))
    platform::Log::Warning("ExpController: the experience balance {} was not stored", exp);
}
}  // namespace

void ExpController::Awake() { instance = platform::Ref<ExpController>(this); }

void ExpController::OnDestroy() {
  // Clears the shared reference only if it still points here, so destroying an old bar doesn't
  // drop a newer one.
  if (instance.Get() == this) instance = {};
}

// Keeps the share of the band in which the balance lies. A balance of 150 between rows 100 and 200
// is halfway, so for a level that runs from 400 to 600 it becomes 500. A balance exactly on a row
// or outside the table gives the level's own threshold.
int ExpController::RemapExp(int level, int exp) {
  const int threshold = LevelController::GetExpByLevel(level);
  const int next = LevelController::GetExpByLevel(level + 1);
  const auto& rows = LevelController::levelDataProtected;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].exp < exp && exp < rows[i + 1].exp) {
      const float share = static_cast<float>(exp - rows[i].exp) / static_cast<float>(rows[i + 1].exp - rows[i].exp);
      return static_cast<int>(static_cast<float>(threshold) + share * static_cast<float>(next - threshold));
    }
  }
  return threshold;
}

float ExpController::Progress(int level, int exp) {
  const int threshold = LevelController::GetExpByLevel(level);
  const int last = LevelController::GetExpByLevel(LevelController::GetCountLevels());
  if (exp >= last) return 1.0f;
  const int band = LevelController::GetExpByLevel(level + 1) - threshold;
  // A table with gaps or falling thresholds has no band to fill: the bar shows full.
  if (band <= 0) return 1.0f;
  // In a band from 400 to 600, 500 fills half; 401 would be 0.005 and is raised to the minimum.
  return std::clamp(static_cast<float>(exp - threshold) / static_cast<float>(band), kMinProgress, 1.0f);
}

void ExpController::RefreshLevel() {
  using DataTransfer::UserData;
  int level = UserData::Level;
  int exp = Currency::Experience()->GetUserBalance();
  const int count = std::min(LevelController::GetCountLevels(), kMaxStoredLevel);
  // Each level gained is stored before its event fires, in rising order: from level 2 with enough
  // for 4, events come for 3 and 4.
  for (int n = level + 1; n <= count; ++n) {
    if (exp < LevelController::GetExpByLevel(n)) continue;
    level = n;
    UserData::Level = static_cast<uint8_t>(n);
    _isNeedShowLevelUpPanel = true;
    Events::OnNewLevel(n);
  }
  _currentLevel = level;
  if (platform::UILabel* label = levelLabel.Get()) label->SetText(std::to_string(level));
  // The level is not lowered here; a balance too small for it is lifted into its band instead.
  if (exp < LevelController::GetExpByLevel(level)) {
    exp = RemapExp(level, exp);
    WriteExp(exp);
  }
  const int last = LevelController::GetExpByLevel(LevelController::GetCountLevels());
  if (LevelController::GetCountLevels() > 0 && exp > last) {
    exp = last;
    WriteExp(exp);
  }
  _currentExp = exp;
  SetWidth(Progress(level, exp));
}

void ExpController::TryShowLevelUp() {
  ExpController* bar = instance.Get();
  if (!bar || !bar->_isNeedShowLevelUpPanel) return;
  // Cleared before the event, so several levels gained together open one panel.
  bar->_isNeedShowLevelUpPanel = false;
  MenuEvents::OpenMenuEvent(MenuType::LevelUpPanel);
}

void ExpController::SetWidth(float progress) {
  // The cast drops the fraction: half of 301 is 150.
  if (platform::UISprite* sprite = progressSprite.Get()) sprite->width = static_cast<int>(_maxWidthLine * progress);
}
