#pragma once
// The arena HUD: score, enemies left, waves, the banner of a new wave, and the revive offer
// shown at every own death; declining it ends the run.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

class ArenaPanel : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _scoreLabel;
  platform::Ref<platform::UILabel> _enemyLabel;
  platform::Ref<platform::UILabel> _wavesLabel;
  platform::Ref<platform::UILabel> _currentWaveLabel;
  platform::Ref<platform::GameObject> _adsOffer;
  platform::Ref<platform::UILabel> _infoLabels;

  void SetScore(int score);
  void SetEnemy(int enemies);
  void SetWaves(int waves);
  void SetCurrentWave(int wave);
  void ShowOurRespawns();
  // Asks for the revive video; its success is OnReviveVideoWatched.
  void OnADSButton();
  void OnReviveVideoWatched();
  // Declining the revive completes the match.
  void OnADSOfferClose();
};
