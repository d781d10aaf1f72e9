/*
 * Ties one projectile to its network object. Init attaches the projectile and announces its name,
 * and the other clients answer by spawning a copy for their own twin. After that OnSerializeView
 * writes or reads the pose, Update blends a copy toward the newest packet, and the call handlers
 * pass events on. The _whizzbang link steers all of this: while it is empty, stream, Update and
 * handlers do nothing, except the handler that makes the copy, which needs it empty. Either side
 * can end first, so EndProjectile cuts the link both ways before it ends the projectile.
 */
#include "combat/projectiles/PhotonWhizzbang.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/CannonGrenade.h"
#include "combat/projectiles/Whizzbang.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/resource/Resources.h"
#include "platform/time/Time.h"

namespace {

// NaN and infinity pass a type check, and once stored as a goal they would spread into the blended
// pose.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const glm::quat& q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Empty for an index past the end, a value of another type or a component that is not finite, so a
// handler needs one test per argument.
std::optional<glm::vec3> VectorAt(const platform::RealtimeArgs& args, size_t index) {
  if (index >= args.size()) return std::nullopt;
  const glm::vec3* v = args[index].TryGet<glm::vec3>();
  if (!v || !Finite(*v)) return std::nullopt;
  return *v;
}

// Null for a missing argument or another type. The text still belongs to args, so the pointer must
// not outlive them.
const std::string* TextAt(const platform::RealtimeArgs& args, size_t index) {
  return index < args.size() ? args[index].TryGet<std::string>() : nullptr;
}

// A root object of a loaded scene with exactly that name (no path is read from the text).
platform::GameObject* RootNamed(const std::string& name) {
  // The first match wins, and inactive roots are passed over, so a switched-off object with the
  // same name is not taken.
  for (platform::GameObject* root : platform::World::AllRoots()) {
    if (root->ActiveInHierarchy() && root->Name() == name) return root;
  }
  return nullptr;
}

}  // namespace

void PhotonWhizzbang::RegisterTemplate() {
  platform::Resources::RegisterTemplate(ResourcePath, [](platform::GameObject& root) {
    root.AddComponent<platform::NetworkView>();
    root.AddComponent<PhotonWhizzbang>();
  });
}

void PhotonWhizzbang::Awake() {
  using Handler = void (PhotonWhizzbang::*)(const platform::RealtimeArgs&, const platform::MessageInfo&);
  // One table serves every instance. A new remote call needs a row here and a handler with this
  // signature.
  static constexpr std::pair<const char*, Handler> kCalls[] = {
      {SetWhizzbangCopiesCall, &PhotonWhizzbang::OnSetWhizzbangCopies},
      {SetWhizzbangOnOtherCall, &PhotonWhizzbang::OnSetWhizzbangOnOther},
      {ExplosionCall, &PhotonWhizzbang::OnExplosion},
      {OnChashGrenadeCall, &PhotonWhizzbang::OnChashGrenade},
      {CreateArrowsToOtherCall, &PhotonWhizzbang::OnCreateArrowsToOther},
      {ForceDeathCall, &PhotonWhizzbang::OnForceDeath},
  };
  for (const auto& call : kCalls) {
    const Handler handler = call.second;  // named: clang 14 cannot capture a structured binding
    RegisterCall(call.first, [this, handler](const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
      (this->*handler)(args, info);
    });
  }
  ObserveState();
}

bool PhotonWhizzbang::IsMine() const {
  platform::NetworkView* view = View();
  return view && view->IsMine();
}

void PhotonWhizzbang::Init(Whizzbang& whizzbang) {
  _whizzbang = &whizzbang;
  platform::Transform& transform = whizzbang.GetTransform();
  transform.SetParent(&GetTransform(), true);
  // Both ends of the blend start at the present pose, so a blend made before the first packet
  // leaves the projectile where it is.
  _realPosition = _positionAtLastPacket = transform.Position();
  _realRotation = _rotationAtLastPacket = transform.Rotation();
  // The receivers spawn their copy from this name, so the object must still carry the name its
  // template is registered under.
  SendRPC(SetWhizzbangCopiesCall, {whizzbang.GetGameObject().Name()});
}

bool PhotonWhizzbang::SendRPC(const char* name, platform::RealtimeArgs args) {
  platform::NetworkView* view = View();
  // On a twin owned by another client this returns false and sends nothing.
  if (!view || !view->IsMine()) return false;
  return view->Call(name, platform::CallTarget::Others, std::move(args));
}

bool PhotonWhizzbang::SendForceRPC(const char* name, platform::RealtimeArgs args) {
  platform::NetworkView* view = View();
  if (!view) return false;
  return view->Call(name, platform::CallTarget::All, std::move(args));
}

void PhotonWhizzbang::Death() {
  platform::NetworkView* view = View();
  std::shared_ptr<platform::RealtimeClient> client = view ? view->Client() : nullptr;
  // A missing view, a missing client and a refused destroy all fall through to the local destroy
  // below.
  if (client && client->Destroy(&GetGameObject())) return;
  platform::Log::Error("PhotonWhizzbang: the network destroy of {} failed; destroyed here only", Name());
  Object::Destroy(&GetGameObject());
}

// ---- the end of the twin ends its projectile ----

void PhotonWhizzbang::OnDisable() { EndProjectile(); }
void PhotonWhizzbang::OnDestroy() { EndProjectile(); }

void PhotonWhizzbang::EndProjectile() {
  Whizzbang* whizzbang = _whizzbang.Get();
  // Cleared before the projectile's Death, so a second run, such as OnDestroy after OnDisable,
  // finds nothing left to end.
  _whizzbang.Reset();
  // The twin is going already: the projectile must not ask for its network destroy again.
  if (whizzbang && whizzbang->PhotonWhizzbang == this) {
    whizzbang->PhotonWhizzbang.Reset();
    whizzbang->Death();
  }
}

// ---- the stream ----

void PhotonWhizzbang::OnSerializeView(platform::StateStream& stream, const platform::MessageInfo& info) {
  Whizzbang* whizzbang = _whizzbang.Get();
  if (!whizzbang) return;
  platform::Transform& transform = whizzbang->GetTransform();
  if (stream.IsWriting()) {
    stream.SendNext(transform.Position());
    stream.SendNext(transform.Rotation());
    return;
  }
  // Read in the order the writer sends them: position, then rotation.
  const platform::RealtimeValue position = stream.ReceiveNext();
  const platform::RealtimeValue rotation = stream.ReceiveNext();
  const glm::vec3* p = position.TryGet<glm::vec3>();
  const glm::quat* r = rotation.TryGet<glm::quat>();
  // The last test is on the squared length, so a rotation shorter than 0.001 is refused: it has no
  // usable direction to normalize.
  if (!p || !r || !Finite(*p) || !Finite(*r) || glm::dot(*r, *r) < 1e-6f) return;  // a bad packet moves nothing
  // The new blend starts where the copy is now, not at the previous goal, so a packet that arrives
  // in the middle of a blend causes no jump.
  _positionAtLastPacket = transform.Position();
  _rotationAtLastPacket = transform.Rotation();
  _realPosition = *p;
  _realRotation = glm::normalize(*r);
  _currentTime = 0.0;
  // The older send time is kept because Update takes the gap between the two as the length of the
  // blend.
  _lastPacketTime = _currentPacketTime;
  _currentPacketTime = info.sentServerTime;
}

void PhotonWhizzbang::Update() {
  Whizzbang* whizzbang = _whizzbang.Get();
  if (!whizzbang || IsMine()) return;
  _timeToReachGoal = _currentPacketTime - _lastPacketTime;
  _currentTime += platform::Time::DeltaTime();
  // Packets sent at 10.0 and 10.1 give a blend of 0.1 s, so 0.05 s after arrival t is 0.5. Past
  // the goal t stays at 1 and the copy waits there instead of flying on. A gap of zero or less, as
  // before the first packet or with packets out of order, goes straight to the goal and avoids a
  // division by zero.
  const double t = _timeToReachGoal > 0.0 ? std::clamp(_currentTime / _timeToReachGoal, 0.0, 1.0) : 1.0;
  const float f = static_cast<float>(t);
  platform::Transform& transform = whizzbang->GetTransform();
  transform.SetPosition(_positionAtLastPacket + (_realPosition - _positionAtLastPacket) * f);
  glm::quat to = _realRotation;
  // A quaternion and its negative are the same rotation, so the flip changes only the path, not
  // the goal.
  if (glm::dot(_rotationAtLastPacket, to) < 0.0f) to = -to;  // the short way round
  // A linear mix comes out shorter than 1: halfway between rotations 90 degrees apart it is about
  // 0.92 long, hence the normalize.
  transform.SetRotation(glm::normalize(_rotationAtLastPacket * (1.0f - f) + to * f));
}

// ---- remote calls ----

bool PhotonWhizzbang::FromOwner(const platform::MessageInfo& info) const {
  platform::NetworkView* view = View();
  // A missing view or an unknown sender counts as not the owner.
  const bool owner = view && info.sender && info.sender->ActorNumber() == view->OwnerActorNumber();
  if (!owner) platform::Log::Warning("PhotonWhizzbang: a call for {} from a client that does not own it ignored", Name());
  return owner;
}

void PhotonWhizzbang::OnSetWhizzbangCopies(const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
  // A repeated announcement is dropped while a projectile is linked, so it makes no second copy.
  // FromOwner comes last because it logs a warning when it refuses.
  if (IsMine() || _whizzbang || !FromOwner(info)) return;
  const std::string* path = TextAt(args, 0);
  if (!path) return;
  Whizzbang::SpawnWhizzbangCopy(*path, *this);
}

void PhotonWhizzbang::OnSetWhizzbangOnOther(const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
  Whizzbang* whizzbang = _whizzbang.Get();
  if (!whizzbang || !FromOwner(info)) return;
  const std::optional<glm::vec3> pos = VectorAt(args, 0);
  const std::optional<glm::vec3> rot = VectorAt(args, 1);
  const std::string* playerName = TextAt(args, 2);
  const std::string* partName = TextAt(args, 3);
  // Everything is checked before the first change, so a malformed call leaves the copy as it was.
  if (!pos || !rot || !playerName || !partName) return;
  platform::Transform* parent = nullptr;
  // An empty player name is valid and means no parent: the pose below is then set at the root.
  if (!playerName->empty()) {
    platform::GameObject* player = RootNamed(*playerName);
    parent = player ? PropManager::FindTransform(&player->GetTransform(), *partName) : nullptr;
    if (!parent) return;  // not on this client: the copy flies on by the stream
  }
  platform::Transform& transform = whizzbang->GetTransform();
  // The parent comes first, because the position, angles and scale that follow are relative to it.
  transform.SetParent(parent, true);
  transform.SetLocalPosition(*pos);
  transform.SetLocalEulerAngles(*rot);
  transform.SetLocalScale(glm::vec3(1.0f));
}

void PhotonWhizzbang::OnExplosion(const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
  Whizzbang* whizzbang = _whizzbang.Get();
  if (!whizzbang || !FromOwner(info)) return;
  const std::optional<glm::vec3> pos = VectorAt(args, 0);
  const std::optional<glm::vec3> rot = VectorAt(args, 1);
  if (pos && rot) whizzbang->Explosion(*pos, *rot);
}

void PhotonWhizzbang::OnChashGrenade(const platform::RealtimeArgs&, const platform::MessageInfo& info) {
  Whizzbang* whizzbang = _whizzbang.Get();
  if (whizzbang && FromOwner(info)) whizzbang->OnCrushActivation();
}

void PhotonWhizzbang::OnCreateArrowsToOther(const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
  // The cast gives null both for an empty link and for a projectile of another type, so one test
  // covers the two.
  auto* cannon = dynamic_cast<CannonGrenade*>(_whizzbang.Get());
  if (!cannon || !FromOwner(info) || args.size() != 4) return;
  const auto start = platform::RealtimeTypes::FromValue<CannonGrenade::VectorData>(args[0]);
  const auto direction = platform::RealtimeTypes::FromValue<CannonGrenade::VectorData>(args[1]);
  const int16_t* angle = args[2].TryGet<int16_t>();
  const int16_t* life = args[3].TryGet<int16_t>();
  if (!start || !direction || !angle || !life) return;
  // VectorAt reads only glm vectors, so the finite test is repeated here on the converted values.
  if (!Finite(start->ToVector3()) || !Finite(direction->ToVector3())) return;
  cannon->CreateArrowsToOther(*start, *direction, *angle, *life);
}

void PhotonWhizzbang::OnForceDeath(const platform::RealtimeArgs&, const platform::MessageInfo&) {
  // Any client may end a projectile (it shot the copy).
  if (Whizzbang* whizzbang = _whizzbang.Get()) whizzbang->Death();
}
