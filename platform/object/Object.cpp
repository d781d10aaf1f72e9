/*
 * Gives each object a fresh id and, on first request, an anchor that can outlive it, and passes
 * destruction and keeping across loads on to World.
 */
#include "platform/object/Object.h"

#include "platform/object/World.h"

namespace platform {
namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}
Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}
Object::Object(const Object& other) : name_(other.name_), instanceId_(NextInstanceId()) {}

Object::~Object() {
  // Handles share the anchor, so clearing its pointer is what makes them read empty; with no
  // anchor there is nobody to tell.
  if (anchor_) anchor_->object = nullptr;
}

const std::shared_ptr<ObjectAnchor>& Object::Anchor() const {
  if (!anchor_) anchor_ = std::make_shared<ObjectAnchor>(ObjectAnchor{const_cast<Object*>(this)});
  return anchor_;
}

void Object::Destroy(Object* object, float delaySeconds) { World::QueueDestroy(object, delaySeconds); }
void Object::DestroyImmediate(Object* object) { World::DestroyNow(object); }
void Object::DontDestroyOnLoad(Object* object) { World::KeepAcrossLoads(object); }

}  // namespace platform
