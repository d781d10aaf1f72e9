// The listed types: members join when attached and leave when destroyed; the hierarchy order
// is taken again only after a move that can change it.

#include "platform/object/Listed.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/object/StructureGeneration.h"
#include "platform/object/WorldState.h"

namespace platform {
namespace {

// Each listed type owns one bit of the uint64_t masks kept in the world's `listed` and
// `listedByType`, so 64 is as many as fit.
constexpr size_t kMaxListedTypes = 64;

}  // namespace

// Register calls cast_ and Add on this index before the constructor returns, which works because
// every member is initialised before the body runs.
ComponentIndex::ComponentIndex(Cast cast) : cast_(cast) { bit_ = ListedTypes::Register(*this); }

void ComponentIndex::Add(Component& component, void* listed) {
  members_.push_back({&component, listed});
  orderStale_ = true;
}

// The last member fills the hole, which is allowed because members_ promises no order. The order
// must go stale here, or ordered_ would keep handing out the removed component.
void ComponentIndex::Remove(const Component& component) {
  auto it = std::find_if(members_.begin(), members_.end(), [&component](const Member& m) { return m.component == &component; });
  if (it == members_.end()) return;
  *it = members_.back();
  members_.pop_back();
  orderStale_ = true;
}

// Sorts again only when membership changed (orderStale_) or something moved in the hierarchy (the
// generation differs). Otherwise the cached list is returned as it stands.
const std::vector<ComponentIndex::Member>& ComponentIndex::Ordered() {
  const uint64_t generation = TheWorld().hierarchyGeneration;
  if (!orderStale_ && orderedAt_ == generation) return ordered_;
  std::vector<std::vector<int>> keys(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) ListedTypes::Key(*members_[i].component, keys[i]);
  std::vector<size_t> order(members_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Indices are sorted rather than members, so keys[i] keeps belonging to members_[i] throughout
  // the sort.
  std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  ordered_.clear();
  for (size_t i : order) ordered_.push_back(members_[i]);
  orderedAt_ = generation;
  orderStale_ = false;
  return ordered_;
}

int ListedTypes::Register(ComponentIndex& index) {
  auto& w = TheWorld();
  if (w.indices.size() >= kMaxListedTypes) {
    Log::Warning("More than {} listed component types: the further ones are looked up by a walk", kMaxListedTypes);
    return -1;
  }
  const int bit = static_cast<int>(w.indices.size());
  w.indices.push_back(&index);
  w.listedByType.clear();  // every type's answer may now include the new bit
  for (Component* component : Object::FindObjectsOfType<Component>(true)) {
    if (void* listed = index.cast_(*component)) {
      // Or-ed in, because the component may already carry bits of types registered earlier.
      w.listed[component] |= uint64_t{1} << bit;
      index.Add(*component, listed);
    }
  }
  return bit;
}

uint64_t StructureGeneration() { return TheWorld().structureGeneration; }
uint64_t LayerOrSceneGeneration() { return TheWorld().layerOrSceneGeneration; }

// The casts run once per dynamic type and their result is cached as a mask: a type matching
// indices 0 and 2 gets 0b101. The counts rise before the early return, since caches rely on them
// even when nothing is listed.
void ListedTypes::Join(Component& component) {
  auto& w = TheWorld();
  ++w.structureGeneration;
  World::TreeChanged(component.GetGameObject());
  if (w.indices.empty()) return;
  const std::type_index type(typeid(component));
  auto it = w.listedByType.find(type);
  if (it == w.listedByType.end()) {
    uint64_t bits = 0;
    for (size_t i = 0; i < w.indices.size(); ++i) {
      if (w.indices[i]->cast_(component)) bits |= uint64_t{1} << i;
    }
    it = w.listedByType.emplace(type, bits).first;
  }
  if (it->second == 0) return;
  w.listed[&component] = it->second;
  // bits & (bits - 1) clears the lowest set bit: 0b1010 visits index 1, then 0b1000 visits index
  // 3, then the loop ends.
  for (uint64_t bits = it->second; bits; bits &= bits - 1) {
    ComponentIndex& index = *w.indices[static_cast<size_t>(__builtin_ctzll(bits))];
    index.Add(component, index.cast_(component));
  }
}

// Works from the mask stored under the component's address and casts nothing. A second call for
// the same component finds no entry and only raises the count.
void ListedTypes::Leave(const Component& component) {
  auto& w = TheWorld();
  ++w.structureGeneration;
  if (w.listed.empty()) return;
  auto it = w.listed.find(&component);
  if (it == w.listed.end()) return;
  for (uint64_t bits = it->second; bits; bits &= bits - 1)
    w.indices[static_cast<size_t>(__builtin_ctzll(bits))]->Remove(component);
  w.listed.erase(it);
}

void ListedTypes::Leave(const GameObject& tree) {
  ++TheWorld().structureGeneration;
  if (TheWorld().listed.empty()) return;
  for (size_t i = 0; i < tree.ComponentCount(); ++i) Leave(*tree.ComponentAt(i));
  const Transform& transform = tree.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) Leave(transform.GetChild(i)->GetGameObject());
}

// Built from the component up to its scene, then reversed for lexicographic comparison. The second
// component of sibling 2 under root 0 in the first scene gets {0, 0, 2, 1 - INT_MAX}; a child's
// first component gets {0, 0, 2, 0, -INT_MAX} and so sorts after it.
void ListedTypes::Key(const Component& component, std::vector<int>& key) {
  key.clear();
  const GameObject& object = component.GetGameObject();
  // Negative, so that an object's own components come before its children (sibling places).
  size_t place = 0;
  while (place < object.ComponentCount() && object.ComponentAt(place) != &component) ++place;
  key.push_back(static_cast<int>(place) - INT_MAX);
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) key.push_back(t->GetSiblingIndex());
  const auto& w = TheWorld();
  const int handle = object.GetScene().Handle();
  int scenePlace = INT_MAX;
  for (size_t i = 0; i < w.scenes.size(); ++i) {
    if (w.scenes[i]->handle == handle) scenePlace = static_cast<int>(i);
  }
  // One past the last loaded scene, so kept objects follow them all; a handle found nowhere keeps
  // INT_MAX and sorts last.
  if (w.kept && w.kept->handle == handle) scenePlace = static_cast<int>(w.scenes.size());
  key.push_back(scenePlace);
  std::reverse(key.begin(), key.end());
}

}  // namespace platform
