#pragma once
// The capture-point HUD: both teams' progress (block 0 always the own side, colour set 2 the
// own side's, 3 the enemy's, 1 neither's), the match clock, the totem's colours as each side
// sees them, and the personal capture reward of a player who stands on a point his side holds.
#include <array>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform
class SyncData;
class UIRunningLight;

class CapturePointPanel : public platform::Component {
 public:
  struct TeamBlock {
    platform::Ref<platform::UISprite> spriteProgress;
    platform::Ref<UIRunningLight> animatedProgress;
  };
  static constexpr float PopupSeconds = 1.5f;

  static inline CapturePointPanel* instance = nullptr;

  platform::Ref<platform::UILabel> _timer;
  platform::Ref<platform::GameObject> _getPointObject;
  platform::Ref<platform::UILabel> _getPointLabel;
  std::array<TeamBlock, 2> teamBlocks;
  SyncData* _refs = nullptr;
  bool _active = false;
  float PrivateCaptureCounter = 0.0f;
  int _teamMy = 1;
  int _teamEnemy = 2;
  int _teamIndexMy = 0;
  int _teamIndexEnemy = 1;
  int _teamColorMy = 2;
  int _teamColorEnemy = 3;

  platform::UILabel* GetTimer() const { return _timer.Get(); }
  // One frame of the personal reward: the own side holds the point fully.
  void CheckPrivateCaptureReward(float dt);
  void SetUI(int blockIndex, bool playersPresent, int colorSet);
  void ShowGetPointObject();

  static void ResetForTests() { instance = nullptr; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task SetUp();
  platform::Task HidePopup();
};
