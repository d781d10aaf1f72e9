#pragma once
// The network twin of a projectile: an empty carrier instantiated on every client of the
// room; the projectile hangs under it. On the owner's client it streams the projectile's pose
// and sends the projectile's remote calls; on every other client it makes the copy, moves it
// between packets and hands the owner's calls to it. Calls that only the owner may make are
// taken only from the twin's owner; "ForceDeath" may come from any client. Every argument is
// checked before use, and a projectile model named from the wire must be a registered one.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Ref.h"
#include "platform/realtime/NetworkBehaviour.h"

class Whizzbang;

class PhotonWhizzbang : public platform::NetworkBehaviour {
 public:
  static constexpr const char* ResourcePath = "Whizzbangs/Whizzbang";
  static constexpr const char* SetWhizzbangCopiesCall = "SetWhizzbangCopies";
  static constexpr const char* SetWhizzbangOnOtherCall = "SetWhizzbangOnOther";
  static constexpr const char* ExplosionCall = "Explosion";
  static constexpr const char* OnChashGrenadeCall = "OnChashGrenade";
  static constexpr const char* CreateArrowsToOtherCall = "CreateArrowsToOther";
  static constexpr const char* ForceDeathCall = "ForceDeath";

  // The twin's template: a network view and this component.
  static void RegisterTemplate();

  // The twin's view belongs to this client.
  bool IsMine() const;
  Whizzbang* Projectile() const { return _whizzbang.Get(); }

  void Init(Whizzbang& whizzbang);
  // Sent only from the owner's twin.
  bool SendRPC(const char* name, platform::RealtimeArgs args = {});
  // Sent to all, this client included, whoever owns the twin.
  bool SendForceRPC(const char* name, platform::RealtimeArgs args = {});
  // The owner ends the twin on every client.
  void Death();
  // Lets go of the projectile without ending it.
  void Release() { _whizzbang.Reset(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnSerializeView(platform::StateStream& stream, const platform::MessageInfo& info) override;

 private:
  // The call came from the client that owns this twin.
  bool FromOwner(const platform::MessageInfo& info) const;
  void EndProjectile();
  void OnSetWhizzbangCopies(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnSetWhizzbangOnOther(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnExplosion(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnChashGrenade(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnCreateArrowsToOther(const platform::RealtimeArgs& args, const platform::MessageInfo& info);
  void OnForceDeath(const platform::RealtimeArgs& args, const platform::MessageInfo& info);

  glm::vec3 _realPosition{0.0f};
  glm::vec3 _positionAtLastPacket{0.0f};
  glm::quat _realRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat _rotationAtLastPacket{1.0f, 0.0f, 0.0f, 0.0f};
  double _currentTime = 0.0;
  double _currentPacketTime = 0.0;
  double _lastPacketTime = 0.0;
  double _timeToReachGoal = 0.0;
  platform::Ref<Whizzbang> _whizzbang;
};
