#pragma once
// Animator values on an avatar: applied to the worn suit's animator at once while its object
// is active, held back (the latest value per name) while it is not and replayed on the first
// frame it is active again. The own avatar mirrors every value to the other clients under the
// call's own name, buffered for late joiners. The own avatar's and the remote copies'
// instances are listed for the battle-royale fall and parachute. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimeTypes.h"

namespace platform {
class Animator;
}
class PlayerManager_2;

class PlayerAnimator : public platform::Component {
 public:
  static inline PlayerAnimator* _onMyPlayer = nullptr;
  static inline std::vector<PlayerAnimator*> _others;
  static constexpr const char* METHOD_SET_BOOL = "SetBool";
  static constexpr const char* METHOD_SET_FLOAT = "SetFloat";
  static constexpr const char* METHOD_CROSSFADE = "CrossFade";

  platform::Ref<PlayerManager_2> playerManager;
  int _playerId = 0;
  std::map<std::string, bool> _queryBools;
  std::map<std::string, float> _queryFloats;
  std::map<std::string, float> _queryCrossFades;

  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void CrossFade(const std::string& state, float seconds);
  // The worn suit's animator; null without a suit.
  platform::Animator* anim() const;

  static PlayerAnimator* GetMyPlayerAnimator() { return _onMyPlayer; }
  static PlayerAnimator* GetOtherPlayerAnimator(int actorNumber);

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool AnimatorActive() const;
  bool Own() const;
  void Mirror(const char* method, const std::string& name, platform::RealtimeValue value);
};
