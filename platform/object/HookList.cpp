/*
 * Keeps each member's slot equal to its index in items_ through adding, removal and compaction;
 * slots_ points back at the members so that moves can update them.
 */
#include "platform/object/HookList.h"

namespace platform {

void HookList::Add(Component* component, int32_t& slot) {
  if (slot >= 0) return;
  slot = static_cast<int32_t>(items_.size());
  items_.push_back(component);
  slots_.push_back(&slot);
}

void HookList::Remove(int32_t& slot) {
  if (slot < 0) return;
  items_[slot] = nullptr;
  slots_[slot] = nullptr;
  slot = -1;
  ++holes_;
  // 33 holes among 65 entries compact, among 66 they do not; during a pass indexes must not shift.
  if (passes_ == 0 && holes_ > 32 && holes_ * 2 > items_.size()) Compact();
}

void HookList::EndPass() {
  if (--passes_ == 0 && holes_ > 0) Compact();
}

void HookList::Clear() {
  // Members need -1 again, or a later Add would ignore them.
  for (int32_t* slot : slots_) {
    if (slot) *slot = -1;
  }
  items_.clear();
  slots_.clear();
  holes_ = 0;
}

void HookList::Compact() {
  size_t out = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    items_[out] = items_[i];
    slots_[out] = slots_[i];
    *slots_[out] = static_cast<int32_t>(out);
    ++out;
  }
  items_.resize(out);
  slots_.resize(out);
  holes_ = 0;
}

}  // namespace platform
