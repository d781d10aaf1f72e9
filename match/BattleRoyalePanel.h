#pragma once
// The battle-royale part of the battle HUD, present for the whole match: the jump button
// (out of the UFO, then between free fall and the flier), the own kills and the players
// alive, the storm state with its countdown, the craft and quick-craft buttons, the rebirth
// offer after death, the observe and back buttons that lead to the finish panel, and the far
// clipping and fog of the match's phases. The controller, clock, scene and storm drive it by
// direct calls; it listens to the own death, emotes, landing, slot bar, warm-up end and the
// match's completion itself.
//
// Its widgets are set by the scene's template; any left empty is skipped. The craft button
// (`_buttonCraft`) and the parent of the quick-craft buttons (`_fastUpgradesParent`) are the
// places the craft menu hangs its buttons: every FastUpgradeButton below that parent when
// the panel wakes is in `FastUpgrades`. Main thread only.
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "match/FastUpgradeButton.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class TweenScale;
class UILabel;
class UIWidget;
}  // namespace platform
class ObserverPanel;
class ShopCharacter;

class BattleRoyalePanel : public platform::Component, public platform::RealtimeCallbacks {
 public:
  static constexpr const char* NOTICE_5_PEOPLE = "ui.battleroyale.finishpanel.notice5people";
  static constexpr float NoticeSeconds = 3.0f;
  static constexpr int RebirthCountdownFrom = 5;
  static constexpr int RebirthEmotionAt = 2;
  static constexpr const char* RebirthEmotion = "Emotion13";
  static constexpr float RebirthPreviewDistance = 1000.0f;
  static constexpr float RebirthRayHeight = 300.0f;
  static constexpr float RebirthRaise = 10.0f;
  // Draws of a rebirth point before the circle's centre is taken: a circle over water
  // must not hold the rebirth forever.
  static constexpr int RebirthPositionDraws = 30;
  static constexpr float JumpButtonDelay = 0.2f;
  static constexpr float ForcedJumpDelay = 5.0f;
  static constexpr float HandOverSpeed = 3.0f;  // the camera glide lasts 1/3 s
  // Far clipping per quality level (Low, Medium, Hight, VeryHight; -1 the camera's own) and
  // fog ends, in the warm-up and after it.
  static constexpr std::array<float, 4> WarmUpFar{350.0f, 600.0f, -1.0f, -1.0f};
  static constexpr std::array<float, 4> WarmUpFog{350.0f, 600.0f, 800.0f, 800.0f};
  static constexpr std::array<float, 4> MatchFar{550.0f, 750.0f, -1.0f, -1.0f};
  static constexpr std::array<float, 4> MatchFog{550.0f, 750.0f, 800.0f, 800.0f};
  static constexpr std::array<float, 4> DefaultFar{-1.0f, -1.0f, -1.0f, -1.0f};
  // New far-clip values; with fog ends, the switches are applied again and the fog set.
  static void SetQuality(const std::array<float, 4>& far, const std::array<float, 4>* fog);

  // The running scene's panel; empty outside battle royale.
  static platform::Ref<BattleRoyalePanel> Instance() { return instance; }

  platform::Ref<platform::UILabel> _labelTimer;
  platform::Ref<platform::UILabel> _myKills;
  platform::Ref<platform::UILabel> _lastPlayers;
  platform::Ref<platform::UILabel> _rebirthInfoTimer;
  platform::Ref<platform::UILabel> _rebirthGemValue;
  platform::Ref<platform::GameObject> _buttonOut;  // child 0: the free-fall face, child 1: the glide face
  platform::Ref<platform::GameObject> _buttonBack;
  platform::Ref<platform::GameObject> _rebirthButton;
  platform::Ref<platform::GameObject> _buttonCraft;
  platform::Ref<platform::GameObject> _fastUpgradesParent;
  platform::Ref<ObserverPanel> _observerPanel;
  platform::Ref<platform::UIWidget> _minimapIndicator;
  platform::Ref<platform::GameObject> _stormReduceMinimapIndicator;
  platform::Ref<platform::GameObject> _waitMinimapIndicator;
  platform::Ref<platform::UILabel> _stateLabel;
  platform::Ref<platform::GameObject> _stateWaitIcon;
  platform::Ref<platform::GameObject> _stateReduceIcon;
  platform::Ref<platform::GameObject> _changeState;
  platform::Ref<platform::GameObject> _rebirthInfoPanel;
  platform::Ref<ShopCharacter> _character;
  platform::Ref<platform::TweenScale> _playersLabelAnimation;
  platform::Ref<platform::GameObject> _finishPanel;
  std::vector<platform::Ref<FastUpgradeButton>> FastUpgrades;

  // What the labels show, also kept where no label is set.
  int kills = 0;
  int playersAlive = 0;

  platform::UILabel* GetTimerLabel() const;
  void SetKills(int count);
  void UpdatePlayers(int count);
  void UpdateAnimationPlayers(int count);
  // Seconds left of the current storm phase.
  void UpdateState(long long seconds);
  // The storm countdown as the state label shows it: minutes and seconds, hours dropped.
  static std::string StormCountdown(long long seconds);
  void WarmUpOver();
  void MatchCompleted();
  void EndGameActions();
  void OnCraftClick();
  void CheckFastUpgrades();
  void ShowFastUpgrades(bool state);
  void EmotionStarted();
  void EmotionEnded();
  bool IsFlyButtonActiv() const;
  void OnJumpOutClick();
  void OnPlayerLanded();
  void Observe(int place);
  // The rebirth offer after the own death; straight to the finish panel without the gems.
  void RebirthPanel(platform::GameObject* finishPanel, int place);
  void Rebirth();
  void BackToFinish();
  void NonObserveButtonActive(platform::GameObject* finishPanel);
  void SetFinishPanel(platform::GameObject* finishPanel);
  // A point inside the storm's circle on ground that is no damage zone, raised by 10;
  // after RebirthPositionDraws misses the ground under the circle's centre, else the own
  // avatar's position.
  glm::vec3 GetRandomRebirthPosition() const;
  void BlinkCraftButton() {}
  void StopBlinkCraftButton() {}

  bool RebirthCountdownRunning() const;

  void OnPlayerPropertiesUpdate(const platform::PlayerPtr& player, const platform::RealtimeTable& changes) override;

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task CheckPlayers();
  platform::Task JumpButtonTask();
  platform::Task CameraHandOver();
  platform::Task RebirthCountdown();
  void JumpOutOfUfo();
  void ShowButtonFace(int face);
  void AttachToMinimap();
  static int AlivePlayers();
  void ShowNoticeAndBack();

  platform::TaskHandle _handOver;
  platform::TaskHandle _rebirthCountdown;
  bool _started = false;

  static inline platform::Ref<BattleRoyalePanel> instance;
};
