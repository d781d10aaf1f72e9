#pragma once
// Multicast notifications: an ordered list of listeners of one signature.
//
// Lists are immutable: adding or removing a listener builds a new list and swaps it in, so a
// raise delivers to exactly the listeners present when it started, in the order they were
// added; listeners added or removed meanwhile count from the next raise. A listener added
// twice is called twice, and one Remove takes out only its last occurrence.
//
//   EventHandler<int>  the list its owner raises itself (main thread only)
//   Event<Owner, int>  anyone adds and removes (from any thread, lock-free swap), only Owner
//                      raises
//
// A listener is known by its target and its method, as a delegate is; lambdas carry a key
// of their own (owner and slot) so that they can be removed again. Whoever holds a target
// removes its listeners before the target dies: the list does not keep targets alive (a
// destroyed scene object or component is skipped, never called).
// A listener that throws ends that raise there: later listeners are not called, the
// exception reaches the raiser, and the list itself stays as it was.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Ref.h"

// Who a listener is: its target object and its method (or free function), or an explicit
// owner and slot for a lambda.
class ListenerKey {
 public:
  ListenerKey() = default;

  template <typename T, typename Method>
    requires std::is_member_function_pointer_v<Method>
  static ListenerKey Of(const T* target, Method method) {
    static_assert(sizeof(Method) <= sizeof(Bytes), "member function pointer larger than expected");
    ListenerKey key;
    key.target_ = target;
    std::memcpy(key.method_.data(), &method, sizeof(Method));
    return key;
  }

  template <typename Function>
    requires std::is_function_v<Function>
  static ListenerKey Of(Function* function) {
    ListenerKey key;
    std::memcpy(key.method_.data(), &function, sizeof(function));
    key.kind_ = 1;
    return key;
  }

  static ListenerKey Slot(const void* owner, uintptr_t slot) {
    ListenerKey key;
    key.target_ = owner;
    std::memcpy(key.method_.data(), &slot, sizeof(slot));
    key.kind_ = 2;
    return key;
  }

  bool operator==(const ListenerKey&) const = default;

 private:
  using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
  const void* target_ = nullptr;
  Bytes method_{};
  int kind_ = 0;  // 0 method, 1 free function, 2 owner slot: keys of different kinds never match
};

template <typename... Args>
class Listener {
 public:
  using Function = std::function<void(Args...)>;

  template <typename T>
  Listener(T* target, void (T::*method)(Args...)) : key_(ListenerKey::Of(target, method)), function_(Bind(target, method)) {}

  template <typename T>
  Listener(const T* target, void (T::*method)(Args...) const)
      : key_(ListenerKey::Of(target, method)), function_(Bind(target, method)) {}

  Listener(void (*function)(Args...))  // NOLINT: a free function converts like a delegate
      : key_(ListenerKey::Of(function)), function_(function) {}

  // A lambda or any callable, removed again by the same key.
  Listener(ListenerKey key, Function function) : key_(key), function_(std::move(function)) {}

  const ListenerKey& Key() const { return key_; }
  void operator()(Args... args) const { function_(std::forward<Args>(args)...); }

 private:
  // A scene object or component that was destroyed without removing its listener is skipped
  // rather than called through a dangling pointer.
  template <typename T, typename Method>
  static Function Bind(T* target, Method method) {
    if constexpr (std::is_base_of_v<platform::Object, T>) {
      platform::Ref<T> alive(target);
      return [alive, method](Args... args) {
        if (T* live = alive.Get()) (live->*method)(std::forward<Args>(args)...);
      };
    } else {
      return [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }
  }

  ListenerKey key_;
  Function function_;
};

// How a list starts: with one empty handler (raising never needs to test for listeners), or
// with nothing at all.
enum class EventStart { EmptyHandler, Empty };

namespace event_detail {

template <typename... Args>
using List = std::vector<Listener<Args...>>;

template <typename... Args>
using ListPtr = std::shared_ptr<const List<Args...>>;

template <typename... Args>
ListPtr<Args...> Initial(EventStart start) {
  // Each list gets its own empty handler, keyed by a tag nobody else can name.
  static const char emptyHandlerTag = 0;
  auto list = std::make_shared<List<Args...>>();
  if (start == EventStart::EmptyHandler) {
    list->emplace_back(ListenerKey::Slot(&emptyHandlerTag, 0), [](Args...) {});
  }
  return list;
}

template <typename... Args>
ListPtr<Args...> Appended(const List<Args...>& list, Listener<Args...> listener) {
  auto copy = std::make_shared<List<Args...>>();
  copy->reserve(list.size() + 1);
  *copy = list;
  copy->push_back(std::move(listener));
  return copy;
}

// Null when the key is not in the list: the caller then keeps the list it has.
template <typename... Args>
ListPtr<Args...> WithoutLast(const List<Args...>& list, const ListenerKey& key) {
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].Key() == key) {
      auto copy = std::make_shared<List<Args...>>(list);
      copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
      return copy;
    }
  }
  return nullptr;
}

template <typename... Args>
size_t CountOf(const List<Args...>& list, const ListenerKey& key) {
  size_t count = 0;
  for (const auto& listener : list) count += listener.Key() == key ? 1 : 0;
  return count;
}

template <typename... Args, typename... CallArgs>
void Deliver(const List<Args...>& list, CallArgs&&... args) {
  for (const auto& listener : list) listener(args...);
}

}  // namespace event_detail

// A list its owner raises directly and listeners change by plain read, combine and write.
// Main thread only.
template <typename... Args>
class EventHandler {
 public:
  using ListenerType = Listener<Args...>;

  EventHandler() : EventHandler(EventStart::EmptyHandler) {}
  explicit EventHandler(EventStart start)
      : start_(start), list_(event_detail::Initial<Args...>(start)) {}

  void Add(ListenerType listener) { list_ = event_detail::Appended(*list_, std::move(listener)); }
  void Remove(const ListenerKey& key) {
    if (auto shorter = event_detail::WithoutLast(*list_, key)) list_ = std::move(shorter);
  }
  void Remove(const ListenerType& listener) { Remove(listener.Key()); }
  EventHandler& operator+=(ListenerType listener) {
    Add(std::move(listener));
    return *this;
  }
  EventHandler& operator-=(const ListenerType& listener) {
    Remove(listener);
    return *this;
  }

  template <typename... CallArgs>
  void Invoke(CallArgs&&... args) const {
    auto snapshot = list_;  // a listener may replace list_ while we deliver
    event_detail::Deliver(*snapshot, std::forward<CallArgs>(args)...);
  }

  // Listeners in the list, the preset empty handler included.
  size_t Count() const { return list_->size(); }
  size_t CountOf(const ListenerKey& key) const { return event_detail::CountOf(*list_, key); }

  void Reset() { list_ = event_detail::Initial<Args...>(start_); }

 private:
  EventStart start_;
  event_detail::ListPtr<Args...> list_;
};

// A list anyone may add to or remove from (safely from any thread), raised only by Owner
// (on the main thread).
template <typename Owner, typename... Args>
class Event {
 public:
  using ListenerType = Listener<Args...>;

  Event() : Event(EventStart::EmptyHandler) {}
  explicit Event(EventStart start)
      : start_(start), list_(event_detail::Initial<Args...>(start)) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(ListenerType listener) {
    auto seen = list_.load(std::memory_order_acquire);
    for (;;) {
      auto longer = event_detail::Appended(*seen, listener);
      if (list_.compare_exchange_weak(seen, std::move(longer), std::memory_order_acq_rel)) return;
    }
  }
  void Remove(const ListenerKey& key) {
    auto seen = list_.load(std::memory_order_acquire);
    for (;;) {
      auto shorter = event_detail::WithoutLast(*seen, key);
      if (!shorter) return;  // not subscribed: the list stays as it is
      if (list_.compare_exchange_weak(seen, std::move(shorter), std::memory_order_acq_rel)) return;
    }
  }
  void Remove(const ListenerType& listener) { Remove(listener.Key()); }
  Event& operator+=(ListenerType listener) {
    Add(std::move(listener));
    return *this;
  }
  Event& operator-=(const ListenerType& listener) {
    Remove(listener);
    return *this;
  }

  size_t Count() const { return list_.load(std::memory_order_acquire)->size(); }
  size_t CountOf(const ListenerKey& key) const {
    return event_detail::CountOf(*list_.load(std::memory_order_acquire), key);
  }

 private:
  friend Owner;

  template <typename... CallArgs>
  void Invoke(CallArgs&&... args) const {
    auto snapshot = list_.load(std::memory_order_acquire);
    event_detail::Deliver(*snapshot, std::forward<CallArgs>(args)...);
  }
  void Reset() { list_.store(event_detail::Initial<Args...>(start_), std::memory_order_release); }

  EventStart start_;
  std::atomic<event_detail::ListPtr<Args...>> list_;
};
