#pragma once
// The garage's friend badges: the number of received friend invites and whether private lines
// wait unread. It also keeps the chat connected while the garage is shown (friends' states,
// friendship notices and private lines all come through the chat), until the chat is
// disconnected on purpose; the next garage starts that again.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"

namespace platform {
class GameObject;
}

class NewInviteIndicator : public platform::Component {
 public:
  static constexpr float KeepAliveSeconds = 3.0f;
  static inline NewInviteIndicator* instance = nullptr;
  static void ResetForTests() { instance = nullptr; }

  void Check();

  platform::Ref<platform::GameObject> newInvitesWidget;
  platform::Ref<platform::UILabel> newInvitesCount;
  platform::Ref<platform::GameObject> newMessagesWidget;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task KeepChatAlive();
  static void OnChatDisconnected();
  bool subscribed = false;
};
