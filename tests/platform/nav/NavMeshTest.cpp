// The navigation mesh over a scene's colliders: paths round walls, floors decided by their
// winding, agents that walk, stop and slide along the surface, and one mesh per map file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/engine/TestWorld.h"
#include "platform/maps/Maps.h"
#include "platform/nav/Nav.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {

// A 20 m floor with its top at 0, and a wall 12 m long across x = 0 from z = -9.5 to 2.5:
// the way round is past its end at z = 2.5 (the gap at the other end is too narrow).
void Yard() {
  // The box is 1 m thick and centred at y = -0.5, which puts its top at 0. It reaches from -10 to
  // 10 on x and z.
  GameObject::Create("Floor")->AddComponent<BoxCollider>(glm::vec3(20, 1, 20), glm::vec3(0, -0.5f, 0));
  GameObject* wall = GameObject::Create("Wall");
  // Centred at z = -3.5 and 12 m long, the wall runs from -9.5 to 2.5. Centred at y = 1.5 and 3 m
  // high, it stands on the floor with its top at y = 3. Being 1 m thick, its faces lie at x = -0.5
  // and x = 0.5, the limits the tests below compare against.
  wall->GetTransform().SetPosition({0, 1.5f, -3.5f});
  wall->AddComponent<BoxCollider>(glm::vec3(1, 3, 12));
}

// Sums the straight legs between neighbouring corners. The loop starts at 1, so an empty or
// single-corner path has length 0.
float PathLength(const std::vector<glm::vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

class NavMeshTest : public ::testing::Test {
 protected:
  NavMeshTest() {
    Physics::Reset();
    NavMesh::Reset();
  }
  ~NavMeshTest() override {
    NavMesh::Reset();
    Physics::Reset();
  }
  // As a member, this is built before the constructor's resets run and destroyed after the
  // destructor's, so the world exists during both.
  TestWorld world;
};

TEST_F(NavMeshTest, APathGoesRoundTheWallOnTheFloor) {
  Yard();
  std::shared_ptr<NavMesh> mesh = NavMesh::ForActiveScene();
  ASSERT_TRUE(mesh && !mesh->Empty());
  EXPECT_EQ(mesh, NavMesh::ForActiveScene()) << "built once for the scene";
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(mesh->FindPath({-4, 0, -2}, {4, 0, -2}, &corners));
  ASSERT_GE(corners.size(), 3u) << "not straight through the wall";
  // The straight line is 8 m. The way past the wall's end goes through (-0.5, 2.5) and (0.5, 2.5):
  // about 5.7 + 1 + 5.7 = 12.4 m, so anything over 12 has gone round.
  EXPECT_GT(PathLength(corners), 12.0f);
  EXPECT_NEAR(corners.back().x, 4.0f, 0.1f);
  for (const glm::vec3& corner : corners) {
    EXPECT_NEAR(corner.y, 0.0f, 0.25f) << "on the floor, not a cell above it";
    EXPECT_TRUE(corner.z > 2.5f || std::abs(corner.x) > 0.5f) << "never inside the wall";
  }
  // The wall's top is walkable too, but cut off: a target on it draws the path to the nearest
  // reachable point.
  ASSERT_TRUE(mesh->FindPath({-4, 0, -2}, {0, 3, -2}, &corners));
  // The call still succeeds for a target it cannot reach. The end of the path tells the
  // difference: it stays near the floor at 0, not on the wall's top at 3.
  EXPECT_LT(corners.back().y, 0.5f);
  EXPECT_FALSE(mesh->FindPath({-4, 10, -2}, {4, 0, -2}, &corners)) << "a start far off the surface";
}

TEST_F(NavMeshTest, OnlyUpwardFacingTrianglesAreFloors) {
  auto square = [](bool up) {
    std::vector<glm::vec3> vertices{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // For 0, 2, 1 the edges from the first vertex are (10, 0, 10) and (10, 0, 0). Their cross
    // product has y = 100, so the normal points up. Swapping the last two indices turns it down.
    std::vector<uint32_t> indices = up ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
    NavGeometry geometry;
    geometry.vertices = vertices;
    for (uint32_t i : indices) geometry.indices.push_back(static_cast<int>(i));
    return NavMesh::Build(geometry);
  };
  EXPECT_FALSE(square(true)->Empty());
  EXPECT_TRUE(square(false)->Empty()) << "wound clockwise from above: a ceiling";
  NavGeometry broken;
  broken.vertices = {{0, 0, 0}};
  // Only index 0 has a vertex. Build must answer such input with an empty mesh rather than a null
  // pointer, since the result is dereferenced at once.
  broken.indices = {0, 1, 2};
  EXPECT_TRUE(NavMesh::Build(broken)->Empty()) << "indices past the vertices";
  EXPECT_TRUE(NavMesh::Build(NavGeometry{})->Empty());
  std::vector<glm::vec3> corners;
  EXPECT_FALSE(NavMesh::Build(NavGeometry{})->FindPath({0, 0, 0}, {1, 0, 1}, &corners));
}

TEST_F(NavMeshTest, AnAgentWalksRoundTheWallAndStopsShortOfItsEnd) {
  Yard();
  GameObject* walker = GameObject::Create("Walker");
  walker->GetTransform().SetPosition({-4, 0, -2});
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->speed = 4.0f;
  agent->stoppingDistance = 0.5f;
  // Setting a destination only asks for a path. Until the next step it is pending and the
  // remaining distance reads as infinity, so a caller that compares it with the stopping distance
  // does not take the agent for arrived.
  ASSERT_TRUE(agent->SetDestination({4, 0, -2}));
  EXPECT_TRUE(agent->PathPending());
  EXPECT_EQ(agent->RemainingDistance(), std::numeric_limits<float>::infinity());
  world.Step();
  EXPECT_FALSE(agent->PathPending());
  EXPECT_GT(agent->RemainingDistance(), 12.0f);
  // About 12.4 m at 4 m/s takes a little over 3 seconds, so 8 leave ample time to arrive and
  // settle.
  world.RunFor(8.0);
  const glm::vec3 at = walker->GetTransform().Position();
  EXPECT_NEAR(glm::distance(at, glm::vec3(4, 0, -2)), 0.5f, 0.1f);
  EXPECT_LE(agent->RemainingDistance(), 0.55f);
  const glm::vec3 facing = walker->GetTransform().Forward();
  EXPECT_LT(facing.z, 0.0f) << "turned toward its last leg, back down from the wall's end";

  // Stopped, it stays; a small move of the destination keeps the path.
  const uint64_t queries = NavMesh::PathQueries();
  // The destination moves by 0.2 m, and the unchanged query count shows that no new path was
  // searched. The move to z = 6 below is about 8 m and costs exactly one query.
  agent->SetDestination({4, 0, -2.2f});
  world.Step();
  EXPECT_EQ(NavMesh::PathQueries(), queries);
  agent->SetDestination({4, 0, 6});
  world.Step();
  EXPECT_EQ(NavMesh::PathQueries(), queries + 1);
  agent->isStopped = true;
  // The agent has a fresh path to z = 6 at this point, so only the stop flag can hold it. The
  // positions are compared exactly: not even a small drift is allowed.
  const glm::vec3 held = walker->GetTransform().Position();
  world.Step(30);
  EXPECT_EQ(walker->GetTransform().Position(), held);

  // Moved by hand it slides along the wall, never into it.
  agent->Warp({-1, 0, -2});
  agent->Move({3, 0, 0});
  // Unhindered, the move would end at x = 2, on the far side. The wall's near face is at -0.5, and
  // the agent must stay short of it.
  EXPECT_LT(agent->NextPosition().x, -0.5f);
}

TEST_F(NavMeshTest, AMapFileKeepsItsMeshUntilTheFileChanges) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("navmesh_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "maps");
  const std::filesystem::path previousRoot = Resources::AssetsRoot();
  Resources::SetAssetsRoot(root);
  auto write = [&](float size) {
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a scene loads it.
    std::ofstream(root / "maps" / "Plain.map") << "shootermap 1\nmap Plain\nobject Floor\npos 0 -0.5 0\nbox 0 0 0 "
                                               << size << " 1 " << size << "\nend\n";
  };
  write(10);
  SceneManager::RegisterScene("Plain", 1, [](Scene&) { MapLoader::Load("Plain"); });
  SceneManager::RegisterScene("Other", 2, [](Scene&) {});
  auto load = [&](const char* name) {
    EXPECT_TRUE(SceneManager::LoadScene(name));
    world.Step();
    return NavMesh::ForActiveScene();
  };
  // Holding this pointer to the end keeps the first mesh alive, so its address cannot be reused.
  // Equal pointers below mean the same mesh, and different ones a new mesh.
  std::shared_ptr<NavMesh> first = load("Plain");
  ASSERT_TRUE(first && !first->Empty());
  load("Other");
  EXPECT_EQ(load("Plain"), first) << "the same, unchanged file";
  // The text for 30 is exactly as long as the text for 10, so the file's size alone would not
  // reveal this change.
  write(30);
  std::shared_ptr<NavMesh> second = load("Plain");
  EXPECT_NE(second, first) << "the file changed";
  // The 10 m floor ends at 5 and the 30 m floor at 15, so a point at 12 lies only on the new one.
  EXPECT_TRUE(second->NearestPoint({12, 0, 12}, 0.5f).has_value()) << "built from the new file";
  Resources::SetAssetsRoot(previousRoot);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace platform
