#pragma once
// An ordered list of components that take one call. Removal leaves a hole that is closed
// after the current pass, so the list can change while it is being walked; entries added
// during a pass are not visited by it. Each member keeps its own index (its slot).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class HookList {
 public:
  void Add(Component* component, int32_t& slot);
  void Remove(int32_t& slot);
  size_t Size() const { return items_.size(); }
  size_t LiveCount() const { return items_.size() - holes_; }
  Component* At(size_t index) const { return items_[index]; }
  void BeginPass() { ++passes_; }
  void EndPass();
  void Clear();

 private:
  void Compact();
  std::vector<Component*> items_;
  std::vector<int32_t*> slots_;
  size_t holes_ = 0;
  int passes_ = 0;
};

}  // namespace platform
