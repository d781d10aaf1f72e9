#pragma once
// Emotes on the avatar: a short body animation on animator layer 3 with an optional effect
// ("Emotions/<name>"). The own avatar starts one from the HUD's emote list and sends
// "StartAnimation" to the other clients, which play it on their copies. While it plays the
// avatar stands still in third person with its weapon put away; at the end the weapon and
// the camera mode come back, unless the player died meanwhile (the death restores the
// camera mode itself). Main thread only.
#include <cstdint>
#include <string>

#include "core/EventHandler.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class PlayerManager_2;

class PlayerEmotionController : public platform::Component {
 public:
  static constexpr int EmoteLayer = 3;

  // Raised on the own client only.
  static inline Event<PlayerEmotionController> onEmotionStart{EventStart::EmptyHandler};
  static inline Event<PlayerEmotionController> onEmotionEnd{EventStart::EmptyHandler};

  int32_t LastCamState() const { return lastCamState_; }
  // The camera mode to give back; the avatar's death restores it too.
  void SetLastCamState(int32_t mode);

  platform::Ref<PlayerManager_2> _playerManager;
  bool _gameFinished = false;
  float _length = 0.0f;

  // Plays the emote `name` (the receiver of "StartAnimation" too).
  void StartAnimation(const std::string& name);

  static void ResetForTests();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task EmotionTask();
  void OnStringMessage(const std::string& message);

  int32_t lastCamState_ = 1;
  bool subscribed_ = false;
};
