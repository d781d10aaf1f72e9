#pragma once
// What the avatar looks like: the suit (the body model) and its skin material. The own
// avatar (offline: every avatar) takes the player's worn suit and skin, publishes them in
// its player properties ("Suits", "Skin") and tells the other clients to reread them
// ("ChangeSkinRemote"); a remote copy follows its owner's properties. The own avatar also
// hears the match's "Finish", "ChangeGender" and "Replay" here. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/realtime/SenderBudget.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/render/Material.h"

class PlayerManager_2;

class PlayerInit : public platform::Component {
 public:
  platform::Ref<platform::Transform> suitHolder;  // the parent of the suit model
  platform::Ref<PlayerManager_2> _playerManager;
  std::shared_ptr<platform::Material> _materialPlayer;
  int32_t _suitId = 0;
  bool _isSupportSkins = false;
  // What the last remote change put on (suit and skin text): the same again is decoded once.
  std::optional<std::pair<int32_t, std::string>> _remoteLook;
  // Looks a copy puts on per second (each may build a suit model and decode a picture); a
  // change beyond that waits, and the owner's latest look goes on when the allowance is back.
  static constexpr double RemoteLooksPerSecond = 4;

  void UpdateMineSuitData();
  // Puts on the suit `_suitId` (unless worn already) and, when it takes skins, the skin.
  void ApplySkin();
  void SetSkinMine();
  void SetSkinOther();
  // The receiver of "ChangeSkinRemote": rereads the owner's suit and skin.
  void ChangeSkinRemote();
  void CatchEvent(const std::string& message);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The owner's player property `key`, when it is there.
  const platform::RealtimeValue* OwnerProperty(const char* key) const;
  bool Online() const;

  bool subscribed_ = false;
  platform::SenderBudget remoteLooks_{RemoteLooksPerSecond, RemoteLooksPerSecond};
  bool remoteLookWaiting_ = false;
};
