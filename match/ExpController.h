#pragma once
// The garage's experience bar: raises the stored level while the experience balance reaches
// the next thresholds of the level table (announcing each new level), keeps the balance
// inside the table, shows the level number and the progress toward the next level, and
// opens the level-up panel when a level-up is pending. A scene component of the garage; the
// level table must be loaded before the bar is created.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform

class ExpController : public platform::Component {
 public:
  platform::Ref<platform::UILabel> levelLabel;
  platform::Ref<platform::UISprite> progressSprite;
  float _maxWidthLine = 90.0f;

  static platform::Ref<ExpController> Instance() { return instance; }

  void RefreshLevel();
  // Opens the level-up panel when a level-up is pending on the live bar, and clears the mark.
  static void TryShowLevelUp();
  // progress 0 to 1 of the full bar width.
  void SetWidth(float progress);

  int CurrentLevel() const { return _currentLevel; }
  int CurrentExp() const { return _currentExp; }
  bool IsLevelUpPending() const { return _isNeedShowLevelUpPanel; }
  // The bar's progress for a balance at a level (after the balance was kept in the table).
  static float Progress(int level, int exp);
  // A balance below the level's threshold placed into the level's band by the table rows
  // that enclose it; the threshold itself when none does.
  static int RemapExp(int level, int exp);

  static void ResetForTests() { instance = {}; }

 protected:
  void Awake() override;
  void Start() override { RefreshLevel(); }
  void OnDestroy() override;

 private:
  static inline platform::Ref<ExpController> instance;
  int _currentLevel = 0;
  int _currentExp = 0;
  bool _isNeedShowLevelUpPanel = false;
};
