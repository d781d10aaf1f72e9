#pragma once
// The capture point's networked state: the room object "CapturePointSync", created by the
// master client. Only the master runs the capture rules, once a frame while the mode is
// active, and sends the state to the others every 0.3 s ("SynchronizeGame"); the first team
// whose progress is full ends the match for everybody ("EndGame"). Both calls are taken only
// from the current master client.
#include <string>
#include <vector>

#include "match/SyncData.h"
#include "platform/object/Component.h"
#include "platform/realtime/MessageInfo.h"

namespace platform {
class GameObject;
class NetworkView;
class RealtimeClient;
}
class TargetableObject;

class CapturePointSync : public platform::Component {
 public:
  static constexpr const char* TemplateName = "CapturePointSync";
  static constexpr float SYNC_TIMER_DEFAULT = 0.3f;
  static constexpr float CAPTURE_SPEED = 0.34f;
  static constexpr float CAPTURE_HIGH = 4.0f;
  static constexpr float CAPTURE_LOW = -0.5f;
  static constexpr float PROGRESS_SPEED = 0.0125f;
  static constexpr const char* RewardTimeKey = "CapturePointRewardTime";
  static constexpr const char* RewardCountKey = "CapturePointRewardCount";

  static inline CapturePointSync* instance = nullptr;
  static inline float captureRewardTime = 15.0f;
  static inline int captureRewardCount = 1;

  SyncData data;
  float _checkTimer = SYNC_TIMER_DEFAULT;
  std::vector<TargetableObject*> _nearPlayers;
  bool inGame = false;
  bool active = false;
  SyncData::PointState state = SyncData::PointState::FREE;
  bool hasRed = false;
  bool hasBlue = false;

  // The networked template (a network view and this component), by TemplateName.
  static void RegisterTemplate();
  static void ResetForTests();

  void ActivateMode(bool state);
  // One frame of the capture rules, dt seconds of game time.
  void CheckPoint(float dt);
  // The master sends the state to the others; a receiver takes it (when it is well formed).
  void SynchronizeGame(const platform::RealtimeArgs& newData);
  void EndGame();
  // "EndGame" went out (or arrived) during this activation.
  bool EndRequested() const { return endRequested_; }
  // The connection this copy belongs to (the program's own one unless networked elsewhere).
  platform::RealtimeClient* Client() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // A phone that leaves the game while it is the master hands the rules to another player.
  void OnApplicationFocus(bool focused) override;

 private:
  bool IsMaster() const;
  platform::NetworkView* View() const;
  void CollectNearPlayers();
  platform::Task WaitForScene();
  platform::Task CompleteMatch();
  void OnSynchronizeGame(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnEndGame(const platform::MessageInfo& info);

  bool endRequested_ = false;
};
