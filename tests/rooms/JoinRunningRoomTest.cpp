// Joining a room while another player keeps shooting: the map's scene is up before anything
// the others sent is handled, and what they sent while it loaded arrives afterwards, in order.
#include <glm/gtc/quaternion.hpp>

#include "RoomsTestSupport.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkView.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"

namespace rooms_test {
namespace {

using platform::RealtimeValue;
using platform::SharedRealtime;

bool mapUp = false;

// The shooter's gun: every shot is a numbered call to the other clients.
class Gun : public platform::NetworkBehaviour {
 public:
  struct Shot {
    int number;
    bool mapUp;
  };
  std::vector<Shot> shots;
  bool awokeWithMapUp = false;

  Gun() = default;
  Gun(const Gun& other) : NetworkBehaviour(other) {}

 protected:
  void Awake() override {
    awokeWithMapUp = mapUp;
    RegisterCall("Shoot", [this](const platform::RealtimeArgs& args, const platform::MessageInfo&) {
      shots.push_back({args.empty() ? -1 : args[0].IntOr(-1), mapUp});
    });
  }
};

class JoinRunningRoomTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    mapUp = false;
    platform::Resources::RegisterTemplate("Gun", [](platform::GameObject& root) {
      root.AddComponent<platform::NetworkView>();
      root.AddComponent<Gun>();
    });
    platform::SceneManager::RegisterScene("Wonderful_House", 1, [](platform::Scene&) { mapUp = true; });
  }
};

TEST_F(JoinRunningRoomTest, TheMapIsUpBeforeAnyShotIsHandledAndNoShotIsLost) {
  // A player of the room has a side: the joining client chooses its own against it.
  platform::RealtimeTable side;
  side.Set(RealtimeValue(PhotonKeys::PLAYER_TEAM), int32_t{1});
  auto shooter = Host("shooter", "Running", ListedRoom(4, "Wonderful_House"), side);
  platform::GameObject* gun = shooter->Instantiate("Gun", glm::vec3(0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(gun, nullptr);
  platform::Object::DontDestroyOnLoad(gun);  // the shooter lives in this process too
  platform::NetworkView* view = gun->GetComponent<platform::NetworkView>();
  ASSERT_TRUE(ControllerReady());
  ASSERT_TRUE(SeesRoom("Running"));

  int fired = 0;
  auto shootingFrame = [&] {
    view->Call("Shoot", platform::CallTarget::Others, {RealtimeValue(int32_t{fired++})});
    world_.Step();
    for (auto& client : others_) client->Service();
  };
  auto copy = [&]() -> Gun* {
    platform::NetworkView* found = SharedRealtime().FindView(view->ViewId());
    return found ? found->GetComponent<Gun>() : nullptr;
  };

  Controller().JoinMap(GameMode::Team_Battle);
  ASSERT_TRUE(testsupport::StepUntil(shootingFrame, [] { return mapUp; }, std::chrono::seconds(5)));
  const int firedBeforeMapUp = fired;
  ASSERT_TRUE(testsupport::StepUntil(shootingFrame, [&] { return copy() && !copy()->shots.empty(); },
                                     std::chrono::seconds(5)));
  const int lastShot = fired - 1;
  ASSERT_TRUE(PumpUntil([&] { return copy()->shots.back().number >= lastShot; }));

  Gun* received = copy();
  EXPECT_EQ(SharedRealtime().CurrentRoom()->Name(), "Running");
  EXPECT_TRUE(SharedRealtime().IsMessageQueueRunning());
  EXPECT_TRUE(received->awokeWithMapUp);
  // Shots fired while the map loaded were kept, and none is missing or out of order after.
  EXPECT_LT(received->shots.front().number, firedBeforeMapUp);
  for (size_t i = 0; i < received->shots.size(); ++i) {
    EXPECT_TRUE(received->shots[i].mapUp) << "shot " << received->shots[i].number;
    EXPECT_EQ(received->shots[i].number, received->shots.front().number + static_cast<int>(i));
  }
  EXPECT_EQ(received->shots.back().number, lastShot);
}

}  // namespace
}  // namespace rooms_test
