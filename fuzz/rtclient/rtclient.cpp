// Outside bytes into the room-service client's decoding and dispatch. The client sits in a
// room (offline mode, so no socket is involved) with a networked template registered and a
// scene view, so relayed instantiations, calls and state streams reach real objects. The
// input is a sequence of frames: [channel][length u16 LE][bytes]. Whatever it holds, the
// client must not crash, must count at most one drop per frame, and must keep serving.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/TestWorld.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"

namespace {

using namespace platform;

// Reads what it is given the way game code does: typed, lenient, custom types by code.
class Reader : public NetworkBehaviour, public RealtimeCallbacks {
 public:
  Reader() = default;
  Reader(const Reader& other) : NetworkBehaviour(other) {}

  void OnRoomPropertiesUpdate(const RealtimeTable& changes) override { Touch(changes); }
  void OnPlayerPropertiesUpdate(const PlayerPtr& player, const RealtimeTable& changes) override {
    Touch(changes);
    Touch(player->CustomProperties());
  }

 protected:
  void Awake() override {
    RegisterCall("Hit", [](const RealtimeArgs& args, const MessageInfo& info) {
      for (const RealtimeValue& arg : args) (void)arg.DebugText();
      if (info.sender) (void)info.sender->NickName();
      if (!args.empty()) (void)RealtimeTypes::FromValue<int16_t>(args[0]);
    });
    ObserveState();
  }
  void OnSerializeView(StateStream& stream, const MessageInfo&) override {
    if (stream.IsWriting()) return;
    for (int i = 0; i < 4; ++i) (void)stream.ReceiveNext().FloatOr(0.0f);
  }

 private:
  static void Touch(const RealtimeTable& table) {
    for (const auto& entry : table) (void)entry.value.AsNumber();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestWorld world;
  RealtimeTypes::Register<int16_t>(
      110, [](const int16_t& v) { return std::vector<uint8_t>{uint8_t(v & 0xff), uint8_t(v >> 8)}; },
      [](std::span<const uint8_t> b) -> std::optional<int16_t> {
        if (b.size() != 2) return std::nullopt;
        return static_cast<int16_t>(b[0] | (b[1] << 8));
      });
  Resources::RegisterTemplate("Probe", [](GameObject& root) {
    root.AddComponent<NetworkView>();
    root.AddComponent<Reader>();
  });
  auto client = RealtimeClient::Create();
  client->SetOfflineMode(true);
  client->CreateRoom("room", RoomOptions{});
  GameObject* scene = GameObject::Create("Scene");
  auto* view = scene->AddComponent<NetworkView>();
  scene->AddComponent<Reader>();
  view->SetSceneViewId(5, client);
  client->Instantiate("Probe", glm::vec3(0), glm::quat(1, 0, 0, 0));

  size_t offset = 0;
  uint64_t frames = 0;
  while (offset + 3 <= size) {
    uint8_t channel = data[offset] & 1;
    size_t length = data[offset + 1] | (size_t(data[offset + 2]) << 8);
    offset += 3;
    if (length > size - offset) length = size - offset;
    client->HandleMessage(std::span<const uint8_t>(data + offset, length), channel);
    offset += length;
    ++frames;
    client->Service();
  }
  if (client->DroppedMessages() > frames) __builtin_trap();
  world.Step();
  // Still serving: an own write is read back.
  RealtimeTable probe;
  probe.Set("k", int32_t{1});
  if (client->InRoom() && client->SetRoomProperties(probe) &&
      client->CurrentRoom()->CustomProperties().Find("k") == nullptr) {
    __builtin_trap();
  }
  RealtimeTypes::Reset();
  return 0;
}
