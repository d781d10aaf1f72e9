/*
 * Gives a component access to the object that owns it: name, tag, transform and outgoing messages
 * all go through gameObject_, so they need a component that is already attached. Changes of the
 * enabled flag and destruction are reported to World. Incoming messages run through a list of
 * named handlers, each call guarded so that one throwing handler does not stop the rest.
 */
#include "platform/object/Component.h"

#include "platform/object/CallGuard.h"
#include "platform/object/World.h"

namespace platform {

// The hook slots stay at -1 here: they index the original's entries in the hook lists, and a
// copied index would let the copy's removal clear the original's entry.
Component::Component(const Component& other) : Object(other), TaskHost(other), enabled_(other.enabled_) {}

Component::~Component() { World::Forget(*this); }

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  if (handler) messages_.push_back({std::move(name), std::move(handler)});
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
  // The empty check is needed here too: the wrapping lambda is never empty, so the other overload
  // would accept it and the call would fail only when the message arrives.
  if (handler) RegisterMessage(std::move(name), [h = std::move(handler)](const std::any&) { h(); });
}

void Component::SendMessage(std::string_view name, const std::any& argument) const {
  gameObject_->SendMessage(name, argument);
}
void Component::SendMessageUpwards(std::string_view name, const std::any& argument) const {
  gameObject_->SendMessageUpwards(name, argument);
}
void Component::BroadcastMessage(std::string_view name, const std::any& argument) const {
  gameObject_->BroadcastMessage(name, argument);
}

bool Component::ReceiveMessage(std::string_view name, const std::any& argument) {
  Ref<Component> alive(this);
  bool received = false;
  // By index: a handler may register more handlers or destroy this component.
  for (size_t i = 0; alive && i < messages_.size(); ++i) {
    if (messages_[i].name != name) continue;
    // Set before the call, so a handler that throws still counts as having received the message.
    received = true;
    MessageHandler& handler = messages_[i].handler;
    GuardedCall("Message", [&alive] { return alive.Get(); }, [&] { handler(argument); });
  }
  return received;
}

void Component::Update() { World::HookMissing(*this, Hook::Update); }
void Component::FixedUpdate() { World::HookMissing(*this, Hook::FixedUpdate); }
void Component::LateUpdate() { World::HookMissing(*this, Hook::LateUpdate); }
void Component::OnApplicationPause(bool) { World::HookMissing(*this, Hook::ApplicationPause); }
void Component::OnApplicationFocus(bool) { World::HookMissing(*this, Hook::ApplicationFocus); }

// An empty result means no objection. enabled_ is not consulted, so a disabled component on an
// active object is not refused.
std::string Component::RefusesTasks() const {
  if (destroying_) return fmt::format("\"{}\" is being destroyed", Name());
  if (!gameObject_->ActiveInHierarchy()) return fmt::format("\"{}\" is inactive", Name());
  return {};
}

}  // namespace platform
