#pragma once
// A list of listeners called in the order they were added. A listener may add or remove
// listeners while it is called (changes apply from the next call); an exception from a
// listener is logged and the others still run.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void Remove(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> current = listeners_;
    for (const Entry& entry : current) {
      try {
        entry.listener(args...);
      } catch (const std::exception& e) {
        Log::Error("Listener threw: {}", e.what());
      } catch (...) {
        Log::Error("Listener threw an unknown exception");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace platform
