/*
 * Places ground details and grass, turns billboards towards the player, scales the sky and builds
 * low-detail copies of grouped trees. Attach reads the "decoration" property of each map object,
 * adds the matching component and fills its fields. The components then work from their own Start
 * and Update, except the trees, which Attach sorts and copies at once. The two placers share one
 * path: a ray down, a test of the surface or of the clearing image's colour at the hit, then a
 * template stood on the surface's normal. RegisterTemplates supplies the templates that the
 * placers and the tree copies name.
 */
#include "match/world/WorldDecoration.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/GlobalVariables.h"
#include "platform/log/Log.h"
#include "platform/maps/MapProperties.h"
#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/object/Quaternions.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Texture.h"
#include "rooms/SectorObject.h"

namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kDown(0.0f, -1.0f, 0.0f);
// The runtime details' rays start this far above the player's height and run 100 down, so they
// reach ground from 30 above the player to 70 below.
constexpr float kPlacementRayHeight = 30.0f;
constexpr float kPlacementRayLength = 100.0f;
constexpr float kColorTolerance = 0.1f;
// The shipped detail templates.
constexpr const char* kDetailTemplates[] = {"Decoration/GrassTuft", "Decoration/Stone", "Decoration/Plant"};
// The low-detail substitute of the maps' flat trees ("FlatTree_<n>").
constexpr const char* kFlatTreeLod = "Decoration/FlatTree_LOD1";
constexpr size_t kLodSuffixLength = 5;  // "_LOD1"
// The maps' grass, and the colour their clearing images give free ground.
constexpr const char* kGrassTemplate = "Decoration/GrassTuft";
constexpr glm::vec4 kClearColor(0.0f, 1.0f, 0.0f, 1.0f);

// A template's own name: the last part of its path.
std::string_view TemplateName(std::string_view path) {
  // The result is a view into the given path, so that string has to outlive it. "Decoration/Stone"
  // gives "Stone".
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

uint32_t GroundMask() { return platform::LayerMask::GetMask({"Default", "Terrain"}); }

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The headless physics keeps no mesh coordinates: a hit's texture coordinate is its place over
// the collider's ground plane (x and z across the bounds), which is how a ground image lies.
glm::vec2 TextureCoord(const platform::RaycastHit& hit) {
  const platform::Collider* collider = hit.GetCollider();
  if (!collider) return glm::vec2(0.0f);
  const platform::Bounds bounds = collider->GetBounds();
  const glm::vec3 min = bounds.Min();
  const glm::vec3 size = bounds.Size();
  // With bounds that start at x = -50 and are 200 wide, a hit at x = 0 gives 50 / 200 = 0.25. An
  // axis without extent gives 0 instead of a division by zero.
  const float u = size.x > 0.0f ? (hit.point.x - min.x) / size.x : 0.0f;
  const float v = size.z > 0.0f ? (hit.point.z - min.z) / size.z : 0.0f;
  return glm::clamp(glm::vec2(u, v), glm::vec2(0.0f), glm::vec2(1.0f));
}

// The clearing image as bytes, four a pixel, row by row from row 0: lookups avoid the texture.
std::vector<uint8_t> ReadPixels(const platform::Texture* image, int width, int height) {
  std::vector<uint8_t> pixels;
  // The list stays empty here, and PixelColor then answers every lookup with no colour.
  if (!image || width <= 0 || height <= 0) return pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::vec4 color = image->GetPixel(x, y);
      for (int channel = 0; channel < 4; ++channel) {
        // The cast cuts the fraction off: 0.5 becomes 127. Full 1.0 becomes 255, which PixelColor
        // returns as about 0.996, well inside the colour tolerance.
        pixels.push_back(static_cast<uint8_t>(std::clamp(color[channel], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  return pixels;
}

// The colour at a pixel, each byte / 256.
glm::vec4 PixelColor(const std::vector<uint8_t>& pixels, int width, int height, float x, float y) {
  const long long column = static_cast<long long>(x);
  const long long row = static_cast<long long>(y);
  // A coordinate off the image (the right or top edge itself included) reads as no colour.
  if (column < 0 || row < 0 || column >= width || row >= height) return glm::vec4(0.0f);
  // In an image 64 wide, column 3 of row 2 starts at byte (3 + 2 * 64) * 4 = 524.
  const size_t at = static_cast<size_t>((column + row * width) * 4);
  // Size and bytes reach this function separately, so the list can be empty or shorter than the
  // size promises.
  if (at + 3 >= pixels.size()) return glm::vec4(0.0f);
  return glm::vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 256.0f;
}

// Red, green and blue each within the tolerance; alpha does not count.
bool ColorsMatch(const glm::vec4& color, const glm::vec4& placeColor) {
  // Against full green, (0.05, 0.94, 0) matches, while (0.05, 0.88, 0) fails because its green is
  // 0.12 away.
  return std::abs(color.r - placeColor.r) < kColorTolerance && std::abs(color.g - placeColor.g) < kColorTolerance &&
         std::abs(color.b - placeColor.b) < kColorTolerance;
}

// The up direction turned to the normal, then a random whole yaw about it.
glm::quat StandOn(const glm::vec3& normal) {
  // A normal of zero length cannot be normalized, so it counts as level ground.
  const glm::vec3 up = glm::length(normal) > 0.0f ? glm::normalize(normal) : kUp;
  // The yaw on the right acts first, about the object's own up axis, and the tilt follows. In the
  // other order the yaw would swing the tilted object about the world's up axis and off the
  // surface's normal.
  return platform::Quaternions::FromToRotation(kUp, up) *
         platform::Quaternions::AngleAxis(static_cast<float>(platform::Random::Global().Range(0, 360)), kUp);
}

// Empty entries are dropped, but spaces are kept: "a,,b" gives "a" and "b", while "a, b" gives "a"
// and " b". The last entry needs no comma, since a failed find is cut to the list's length.
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    if (comma > start) entries.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return entries;
}

}  // namespace

// --- runtime details ---

platform::Transform* RuntimeDetailGenerator::player() {
  // Looked up on every call, so callers see a change of player at once. They have to expect null,
  // and tasks have to ask again after each wait.
  platform::GameObject* current = GlobalVariables::currentPlayer.Get();
  return current ? &current->GetTransform() : nullptr;
}

void RuntimeDetailGenerator::Start() {
  if (texture) {
    texWidth = texture->Width();
    texHeight = texture->Height();
  }
  platform::GameObject* container = platform::GameObject::Create("Detail_Container");
  parentGO = platform::Ref<platform::Transform>(&container->GetTransform());
  // Needs texWidth and texHeight, so it comes after they are taken from the texture.
  ReadClearingImage();
  StartTask(CheckDistance());
  objects.clear();
  // The names are resolved once: a ground object created after this point is not among the
  // surfaces that take details.
  for (const std::string& name : objectsName) objects.emplace_back(platform::GameObject::Find(name));
}

void RuntimeDetailGenerator::ReadClearingImage() { pixels = ReadPixels(texture.get(), texWidth, texHeight); }

glm::vec4 RuntimeDetailGenerator::GetColor(float x, float y) const { return PixelColor(pixels, texWidth, texHeight, x, y); }

bool RuntimeDetailGenerator::CompareColor(const glm::vec4& color) const { return ColorsMatch(color, placeColor); }

void RuntimeDetailGenerator::Raycast(const glm::vec3& point) {
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(point, kDown, &hit, kPlacementRayLength, layers)) return;
  platform::GameObject* surface = hit.GetGameObject();
  if (!surface) return;
  // By layer, the surface must lie on the image's ground layer and the image must show the place
  // colour at the hit. Otherwise any hit on one of the listed objects will do.
  if (typeOjects == TypeOjects::ObjectsByLayer) {
    if (surface->Layer() != kImageGroundLayer) return;
    const glm::vec2 pixel = TextureCoord(hit) * glm::vec2(static_cast<float>(texWidth), static_cast<float>(texHeight));
    if (CompareColor(GetColor(pixel.x, pixel.y))) CreateDetailObject(hit);
  } else {
    if (objects.empty()) return;
    const bool selected = std::any_of(objects.begin(), objects.end(),
                                      [&](const platform::Ref<platform::GameObject>& object) { return object.Get() == surface; });
    if (selected) CreateDetailObject(hit);
  }
  // Coming this far means there is ground near the player, so the next air test is put off by
  // timeStart even if no detail was placed. The early returns above leave the timer running.
  timer = timeStart;
}

void RuntimeDetailGenerator::CreateDetailObject(const platform::RaycastHit& hit) {
  DetailObject detail;
  // Parked details are used again, the longest parked first. An entry whose object has been
  // destroyed meanwhile is dropped and the search goes on; a new object is made only when the pool
  // yields none.
  while (!arrayObjectsDisactive.empty() && !detail.go) {
    detail = arrayObjectsDisactive.front();
    arrayObjectsDisactive.erase(arrayObjectsDisactive.begin());
  }
  if (!detail.go) {
    if (sourceDetails.empty()) return;
    const std::string& source = sourceDetails[static_cast<size_t>(
        platform::Random::Global().Range(0, static_cast<int>(sourceDetails.size())))];
    detail.go = platform::Resources::Instantiate(source);
    if (!detail.go) return;
  }
  platform::Transform& transform = detail.go->GetTransform();
  transform.SetPosition(hit.point + offsetY * hit.normal);
  // CheckDistance measures from this stored place, so a detail that is moved later is still judged
  // by where it was put.
  detail.pos = glm::vec3(transform.Position().x, 0.0f, transform.Position().z);
  transform.SetRotation(StandOn(hit.normal));
  transform.SetParent(parentGO.Get(), true);
  // A parked detail was switched off in Disable. It comes back on only after the move, so it does
  // not show at its old place.
  detail.go->SetActive(true);
  arrayObjectsActive.push_back(detail);
}

void RuntimeDetailGenerator::Disable(size_t activeIndex) {
  if (activeIndex >= arrayObjectsActive.size()) return;
  // Copied before the erase, which moves the following entries down over this one.
  DetailObject detail = arrayObjectsActive[activeIndex];
  arrayObjectsActive.erase(arrayObjectsActive.begin() + static_cast<std::ptrdiff_t>(activeIndex));
  if (!detail.go) return;  // destroyed with its scene: nothing to keep
  detail.go->SetActive(false);
  arrayObjectsDisactive.push_back(detail);
}

void RuntimeDetailGenerator::TestPlayerInAir() {
  timer = timeStart;
  const platform::Transform* at = player();
  if (!at) return;
  // In the air means no ground within radius below the player. Setting the flag makes Update stop
  // placing by steps and hand over to SetupStartObjects.
  playerInAir = !platform::Physics::Raycast(at->Position(), kDown, nullptr, radius, GroundMask());
}

void RuntimeDetailGenerator::FindRandomPointOnCircle() {
  if (timer < 0.0f) TestPlayerInAir();
  const platform::Transform* at = player();
  if (!at) return;
  const glm::vec3 position = at->Position();
  glm::vec3 moved = position - lastPos;
  moved.y = 0.0f;
  lastPos = position;
  // lastPos has already moved on, so each call weighs only its own step, and height does not
  // count. With density 0.5, a step of 0.2 goes on only if the draw is at most 0.1.
  const float distance = glm::length(moved);
  // The chance of a detail grows with the way walked: standing still places nothing.
  if (platform::Random::Global().Value() > distance * density) return;
  // A step too short to normalize leaves a zero direction, which puts the ray straight above the
  // player.
  glm::vec3 direction = distance > 0.00001f ? moved / distance : glm::vec3(0.0f);
  // Turns the walking direction by up to 70 degrees to either side, so new details appear ahead of
  // the player at the rim of the circle.
  direction = platform::Quaternions::AngleAxis(static_cast<float>(platform::Random::Global().Range(-70, 70)), kUp) *
              direction;
  Raycast(position + direction * radius + kUp * kPlacementRayHeight);
}

void RuntimeDetailGenerator::Update() {
  timer -= platform::Time::DeltaTime();
  if (!player()) return;
  if (!playerInAir) {
    FindRandomPointOnCircle();
  } else if (!setupRuns_) {
    // Update passes here every frame while the player is in the air, and the flag keeps it to one
    // setup task. It is set before the start, so that even a task that ends at once leaves it
    // cleared.
    setupRuns_ = true;
    StartTask(SetupStartObjects());
  }
}

platform::Task RuntimeDetailGenerator::SetupStartObjects() {
  while (playerInAir && player()) {
    // Waits for ground within reach below the player, then dresses the ground around it.
    if (!platform::Physics::Raycast(player()->Position(), kDown, nullptr, radius, GroundMask())) {
      co_await platform::WaitForNextFrame{};
      continue;
    }
    for (int placed = 0; placed < startCount; ++placed) {
      const platform::Transform* at = player();
      if (!at) break;
      const float yaw = static_cast<float>(platform::Random::Global().Range(0, 360));
      // Keeps the distance strictly below radius, even if the draw returns radius itself.
      const float distance = std::min(platform::Random::Global().Range(0.0f, radius), std::nextafter(radius, 0.0f));
      const glm::vec3 along = platform::Quaternions::AngleAxis(yaw, kUp) * glm::vec3(0.0f, 0.0f, 1.0f);
      Raycast(at->Position() + along * distance + kUp * kPlacementRayHeight);
      // One ray a frame spreads the work: a startCount of 50 takes 50 frames. The player can
      // vanish during any of these waits, which is why each turn asks for it again.
      co_await platform::WaitForNextFrame{};
    }
    // Leaves playerInAir set, so that Update starts a new setup once there is a player again.
    if (!player()) break;
    // Otherwise the first step after landing would include the whole way from the last measured
    // position and almost surely pass the chance test.
    if (const platform::Transform* at = player()) lastPos = at->Position();
    playerInAir = false;
    timer = timeStart;
    co_await platform::WaitForNextFrame{};
  }
  setupRuns_ = false;
}

platform::Task RuntimeDetailGenerator::CheckDistance() {
  for (;;) {
    size_t index = 0;
    while (index < arrayObjectsActive.size()) {
      if (const platform::Transform* at = player()) {
        for (int visited = 0; visited < kChecksPerFrame && index < arrayObjectsActive.size(); ++visited) {
          // This reference must not be used after Disable, which erases the entry it refers to.
          const DetailObject& detail = arrayObjectsActive[index];
          // The margin of 2 keeps details at the rim from being removed as soon as they are
          // placed: with a radius of 30 they appear at 30 and go beyond 32. An entry whose object
          // is gone is cleared out too.
          if (!detail.go || HorizontalDistance(at->Position(), detail.pos) > radius + 2.0f) {
            Disable(index);  // the next one moves into this index
          } else {
            ++index;
          }
        }
      }
      co_await platform::WaitForEndOfFrame{};
    }
    // A full pass is followed by a rest of one second. With an empty list, this wait is what keeps
    // the endless loop from spinning.
    co_await platform::WaitForSeconds(1.0f);
  }
}

// --- billboards ---

void BillboardController::Start() {
  billboards.clear();
  if (platform::Transform* parent = parentLods.Get()) {
    // The billboards are the grandchildren of parentLods, one level below its groups. The list is
    // taken once, so those added later are not turned.
    for (int group = 0; group < parent->ChildCount(); ++group) {
      const platform::Transform* groupTransform = parent->GetChild(group);
      for (int i = 0; i < groupTransform->ChildCount(); ++i) billboards.emplace_back(groupTransform->GetChild(i));
    }
  }
  StartTask(Action());
}

namespace {

// The target's x and z in the billboard's space, from the columns of its world matrix
// [a b c | t] instead of a whole 4x4 inverse each turn: the inverse's first and third rows
// are b x c and a x b over the determinant. A flat (zero) determinant takes the inverse as
// before.
glm::vec3 BillboardSpacePoint(const glm::vec3& target, const platform::Transform& billboard) {
  const glm::mat4& world = billboard.LocalToWorldMatrix();
  const glm::vec3 a(world[0]), b(world[1]), c(world[2]);
  const glm::vec3 bc = glm::cross(b, c);
  const float determinant = glm::dot(a, bc);
  if (determinant == 0.0f) return billboard.InverseTransformPoint(target);
  // For a billboard scaled by 2 and a target 4 along its x axis, b x c is (4, 0, 0) and the
  // determinant 8, so x is 4 * 4 / 8 = 2, the distance in the billboard's own units. Only the yaw
  // is wanted, so y is left at 0.
  const glm::vec3 toTarget = target - glm::vec3(world[3]);
  return {glm::dot(bc, toTarget) / determinant, 0.0f, glm::dot(glm::cross(a, b), toTarget) / determinant};
}

}  // namespace

void BillboardController::Rotate(const glm::vec3& target, platform::Transform& billboard) {
  const glm::vec3 local = BillboardSpacePoint(target, billboard);
  // A target exactly above or below the billboard gives no direction to turn to.
  if (local.x == 0.0f && local.z == 0.0f) return;
  // The angle is what brings the local z axis onto the target: local (1, 0, 1) gives 45 degrees.
  // Being relative, it comes out near 0 when the billboard already faces the target, so repeated
  // turns do not add up.
  billboard.Rotate(kUp, glm::degrees(std::atan2(local.x, local.z)), platform::Space::Self);
}

platform::Task BillboardController::Action() {
  // Nothing to turn: the routine ends instead of spinning.
  if (billboards.empty()) co_return;
  for (;;) {
    for (size_t turned = 0; turned < kTurnsPerFrame; ++turned) {
      // next_ carries over between frames, so a long list is worked through in slices. It may
      // stand at size() after a turn, hence the wrap before the access; an empty list would make
      // this a modulo by zero.
      next_ %= billboards.size();
      platform::Transform* billboard = billboards[next_++].Get();
      const platform::Transform* target = RuntimeDetailGenerator::player();
      if (billboard && target) Rotate(target->Position(), *billboard);
    }
    co_await platform::WaitForNextFrame{};
  }
}

// --- sky ---

void SkyResize::Update() {
  const platform::Camera* camera = platform::Camera::Main();
  const float reach = standartRadius + offset;
  // Written as a negated comparison so that a reach that is not a number is refused along with
  // zero and negative ones.
  if (!camera || !(reach > 0.0f)) return;
  // With a far plane of 1000, a standartRadius of 480 and an offset of 20, the scale is 2.
  GetTransform().SetLocalScale(glm::vec3(camera->farClipPlane / reach));
}

// --- from the map ---

void PlantLods::SortTrees() {
  if (!parentTrees || !newParentTrees) return;
  int group = 0;
  // Each round moves at least the seed out of parentTrees, so the loop ends. Distances are taken
  // to the seed only: for trees at 0, 5 and 12 with distantionSort 10, the first two form a group
  // and the third starts its own, though it is 7 from the second.
  while (parentTrees->ChildCount() > 0) {
    platform::Transform* seed = parentTrees->GetChild(0);
    platform::GameObject* trees = platform::GameObject::Create("Trees" + std::to_string(group++));
    trees->GetTransform().SetParent(newParentTrees.Get(), false);
    trees->GetTransform().SetPosition(seed->Position());
    seed->SetParent(&trees->GetTransform(), true);
    // A tree that joins leaves its index to the next one, which is examined in its turn.
    for (int j = 0; j < parentTrees->ChildCount();) {
      platform::Log::Info("j = {}", j);
      platform::Transform* tree = parentTrees->GetChild(j);
      if (glm::distance(tree->Position(), seed->Position()) < distantionSort) {
        tree->SetParent(&trees->GetTransform(), true);
      } else {
        ++j;
      }
    }
  }
}

platform::Transform* PlantLods::GetParentOrCreate(platform::Transform& parent, const std::string& name,
                                                  const glm::vec3& position) {
  // A child that is already there keeps its position; the given one is for a new child only.
  // Repeated calls with one name therefore share one parent.
  if (platform::Transform* found = parent.Find(name)) return found;
  platform::GameObject* made = platform::GameObject::Create(name);
  made->GetTransform().SetParent(&parent, false);
  made->GetTransform().SetPosition(position);
  return &made->GetTransform();
}

void PlantLods::GreateLODS() {
  if (!newParentTrees || !parentLods) return;
  for (int g = 0; g < newParentTrees->ChildCount(); ++g) {
    platform::Transform* group = newParentTrees->GetChild(g);
    for (int t = 0; t < group->ChildCount(); ++t) {
      platform::Transform* tree = group->GetChild(t);
      for (const std::string& lod : trees) {
        const std::string_view name = TemplateName(lod);
        // Without this check a short name would wrap the subtraction below, or leave an empty
        // text, which is found in every tree's name.
        if (name.size() <= kLodSuffixLength) continue;
        // "FlatTree_LOD1" is cut to "FlatTree", which is found in a tree named "FlatTree_12".
        if (tree->GetGameObject().Name().find(name.substr(0, name.size() - kLodSuffixLength)) == std::string::npos) continue;
        platform::Log::Info("{} {}_LOD1", pathLods, lod);
        // Takes the tree group's own name, by which AddSectorObject finds it later. It is made at
        // the first matching tree, so a group without one gets no parent here.
        platform::Transform* lods = GetParentOrCreate(*parentLods, group->GetGameObject().Name(), group->Position());
        platform::GameObject* copy = platform::Resources::Instantiate(lod);
        if (!copy) {
          platform::Log::Warning("PlantLods: no template \"{}\"", lod);
          continue;
        }
        copy->GetTransform().SetParent(lods, false);
        copy->GetTransform().SetPosition(tree->Position());
        copy->GetTransform().SetRotation(tree->Rotation());
        // The tree's world scale becomes the copy's local scale, which gives equal sizes as long
        // as the parents of the copy have a scale of 1.
        copy->GetTransform().SetLocalScale(tree->LossyScale());
      }
    }
  }
  // Comes last, because it looks up the parents of the copies made above.
  AddSectorObject();
}

void PlantLods::AddSectorObject() {
  if (!newParentTrees) return;
  for (int g = 0; g < newParentTrees->ChildCount(); ++g) {
    platform::GameObject& group = newParentTrees->GetChild(g)->GetGameObject();
    auto* sector = group.GetComponent<SectorObject>();
    // An existing component is reused, so a second call updates the group instead of adding
    // another one.
    if (!sector) sector = group.AddComponent<SectorObject>();
    sector->distanceVision = lodLevel;
    platform::Transform* lod = parentLods ? parentLods->Find(group.Name()) : nullptr;
    if (lod) sector->lodeObj = platform::Ref<platform::GameObject>(&lod->GetGameObject());
  }
}

// --- grass ---

void GrassCreator::Start() {
  if (sowOnStart) StartRaycast();
}

void GrassCreator::StartRaycast() {
  index = 0;
  ReadClearingImage();
  // A cell size below 1 is cut to 0, which would make the divisions below divide by zero.
  const int cell = static_cast<int>(cellSize);
  if (cell <= 0) {
    platform::Log::Warning("GrassCreator: cell size {} places nothing", cellSize);
    return;
  }
  const int columns = static_cast<int>(mapWidth) / cell;
  const int rows = static_cast<int>(mapLengh) / cell;
  const glm::vec3 origin = GetTransform().Position();
  // The random shift stays under half a cell: with cellSize 4 and mapWidth 100 there are 25
  // columns, and column 3 gets x from 12 to just under 14.
  const float jitter = std::nextafter(cellSize / 2.0f, 0.0f);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      const float x = static_cast<float>(i) * cellSize + platform::Random::Global().Range(0.0f, jitter);
      const float z = static_cast<float>(j) * cellSize + platform::Random::Global().Range(0.0f, jitter);
      Raycast(origin + glm::vec3(x, 0.0f, z));
    }
  }
  platform::Log::Info("Count go = {}", index);
}

void GrassCreator::ReadClearingImage() { pixels = ReadPixels(tex.get(), texWidth, texHeight); }

void GrassCreator::Raycast(const glm::vec3& point) {
  platform::RaycastHit hit;
  // The ray starts at this object's own height and goes down without limit, so the object has to
  // stand above the ground it sows.
  if (!platform::Physics::Raycast(point, kDown, &hit, platform::Physics::kInfinity, layers)) return;
  // Holds pixels, not a 0 to 1 coordinate. GetColor reads this field, so it must be set before the
  // call below.
  pixelUV = TextureCoord(hit) * glm::vec2(static_cast<float>(texWidth), static_cast<float>(texHeight));
  if (CompareColor(GetColor())) InstantiateGO(hit);
}

glm::vec4 GrassCreator::GetColor() const { return PixelColor(pixels, texWidth, texHeight, pixelUV.x, pixelUV.y); }

bool GrassCreator::CompareColor(const glm::vec4& color) const { return ColorsMatch(color, placeColor); }

void GrassCreator::InstantiateGO(const platform::RaycastHit& hit) {
  if (go.empty()) return;
  const std::string& source = go[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(go.size())))];
  platform::GameObject* grass = platform::Resources::Instantiate(source);
  if (!grass) return;
  platform::Transform& transform = grass->GetTransform();
  transform.SetPosition(hit.point - 0.1f * hit.normal);
  transform.SetRotation(StandOn(hit.normal));
  transform.SetParent(parentGO.Get(), true);
  // Counts only the tufts really made; StartRaycast resets it and logs it at the end.
  ++index;
}

void GrassCreator::Delete() {
  platform::Transform* parent = parentGO.Get();
  if (!parent) return;
  // Runs from the last child to the first, because each one leaves the parent at once and would
  // shift the indexes after it.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) platform::Object::DestroyImmediate(&parent->GetChild(i)->GetGameObject());
}

platform::Task GrassCreator::DeleteAll() {
  constexpr int kPerFrame = 100;
  // Taken once, so grass added meanwhile does not prolong the run. With 250 children the turns
  // destroy 100, 100 and 50.
  const int count = parentGO ? parentGO->ChildCount() : 0;
  int destroyed = 0;
  for (;;) {
    // Destroyed at once, so that the next first child is another one.
    for (int step = 0; step < kPerFrame && destroyed < count; ++step, ++destroyed) {
      // Fetched again for each child, because the parent can be gone after a wait.
      platform::Transform* parent = parentGO.Get();
      if (!parent || parent->ChildCount() == 0) co_return;
      platform::Object::DestroyImmediate(&parent->GetChild(0)->GetGameObject());
    }
    if (destroyed >= count) co_return;
    co_await platform::WaitForNextFrame{};
    platform::Log::Info("a");
  }
}

namespace WorldDecoration {

void RegisterTemplates() {
  platform::Resources::RegisterTemplate(kFlatTreeLod, [](platform::GameObject& root) {
    root.AddComponent<platform::MeshRenderer>();
  });
  for (const char* name : kDetailTemplates) {
    platform::Resources::RegisterTemplate(name, [](platform::GameObject& root) {
      // Details take no rays: their layer is the one the generators leave out.
      const int layer = platform::LayerMask::NameToLayer("IgnoreDetailGenerator");
      // A negative result means there is no layer of that name, and the detail keeps the layer it
      // has.
      if (layer >= 0) root.SetLayer(layer);
      root.AddComponent<platform::MeshRenderer>();
    });
  }
}

// Returns how many components this call added. Objects that already carry theirs are passed over,
// so a second call does not sort and copy the trees again.
int Attach() {
  int count = 0;
  // Inactive ones too: the map scene is dressed while it is built.
  for (platform::MapProperties* values : platform::Object::FindObjectsOfType<platform::MapProperties>(true)) {
    const std::string kind = values->Get("decoration");
    if (kind.empty()) continue;
    platform::GameObject& object = values->GetGameObject();
    if (kind == "RuntimeDetailGenerator") {
      if (object.GetComponent<RuntimeDetailGenerator>()) continue;
      auto* details = object.AddComponent<RuntimeDetailGenerator>();
      details->sourceDetails.assign(std::begin(kDetailTemplates), std::end(kDetailTemplates));
      details->layers = GroundMask();
      // The shipped maps name the ground that carries details; they have no clearing image.
      details->objectsName = SplitList(values->Get("objects"));
      // Without named objects the component keeps its default mode.
      if (!details->objectsName.empty()) details->typeOjects = RuntimeDetailGenerator::TypeOjects::SelectedObjects;
      // A missing value takes the component's default, and the limits apply to both: a radius of
      // 500 becomes 200.
      details->radius = std::clamp(values->GetFloat("radius").value_or(details->radius), 1.0f, 200.0f);
      details->density = std::max(0.0f, values->GetFloat("density").value_or(details->density));
      details->startCount = std::clamp(values->GetInt("startCount").value_or(details->startCount), 0, 1000);
    } else if (kind == "BillboardController") {
      if (object.GetComponent<BillboardController>()) continue;
      object.AddComponent<BillboardController>()->parentLods = platform::Ref<platform::Transform>(&object.GetTransform());
    } else if (kind == "PlantLods") {
      if (object.GetComponent<PlantLods>()) continue;
      auto* lods = object.AddComponent<PlantLods>();
      platform::Transform& self = object.GetTransform();
      lods->trees = {kFlatTreeLod};
      lods->pathLods = kFlatTreeLod;
      // All three parents must be set before the two calls below, which return without work when
      // one they need is missing.
      lods->parentTrees = PlantLods::GetParentOrCreate(self, "Trees", self.Position());
      lods->newParentTrees = PlantLods::GetParentOrCreate(self, "Groups", self.Position());
      lods->parentLods = PlantLods::GetParentOrCreate(self, "Lods", self.Position());
      lods->distantionSort = std::clamp(values->GetFloat("distantionSort").value_or(lods->distantionSort), 1.0f, 500.0f);
      lods->lodLevel = std::clamp(values->GetInt("lodLevel").value_or(lods->lodLevel), 0, 40);
      // Sorting comes first, since GreateLODS walks the groups it makes.
      lods->SortTrees();
      lods->GreateLODS();
    } else if (kind == "GrassCreator") {
      if (object.GetComponent<GrassCreator>()) continue;
      auto* grass = object.AddComponent<GrassCreator>();
      const std::string image = values->Get("image");
      grass->tex = image.empty() ? nullptr : platform::Resources::LoadTexture(image);
      if (!grass->tex) platform::Log::Warning("WorldDecoration: \"{}\" has no clearing image \"{}\"", object.Name(), image);
      // Without an image the component is still added and counted, but each lookup then gives no
      // colour, which does not match the full green set below, and nothing is sown.
      if (grass->tex) {
        grass->texWidth = grass->tex->Width();
        grass->texHeight = grass->tex->Height();
      }
      grass->go = {kGrassTemplate};
      grass->layers = platform::LayerMask::GetMask({"Terrain"});
      grass->placeColor = kClearColor;
      // The lower limit of 1 keeps the whole-number cell in StartRaycast above 0.
      grass->cellSize = std::clamp(values->GetFloat("cellSize").value_or(grass->cellSize), 1.0f, 1000.0f);
      grass->mapWidth = std::clamp(values->GetFloat("mapWidth").value_or(grass->mapWidth), 0.0f, 10000.0f);
      grass->mapLengh = std::clamp(values->GetFloat("mapLengh").value_or(grass->mapLengh), 0.0f, 10000.0f);
      grass->parentGO = PlantLods::GetParentOrCreate(object.GetTransform(), "Grass", object.GetTransform().Position());
      // Sowing is left to Start, which relies on the fields filled above.
      grass->sowOnStart = true;
    } else if (kind == "SkyResize") {
      if (object.GetComponent<SkyResize>()) continue;
      auto* sky = object.AddComponent<SkyResize>();
      // Neither value is limited here; SkyResize::Update leaves the scale alone when their sum is
      // not above 0.
      sky->standartRadius = values->GetFloat("standartRadius").value_or(sky->standartRadius);
      sky->offset = values->GetFloat("offset").value_or(sky->offset);
    } else {
      platform::Log::Warning("WorldDecoration: \"{}\" names an unknown kind '{}'", object.Name(), kind);
      continue;
    }
    ++count;
  }
  return count;
}

}  // namespace WorldDecoration
