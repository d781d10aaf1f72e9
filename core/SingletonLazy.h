#pragma once
// A lazily made shared value that may be replaced: the first read makes it with T's
// parameterless constructor (once, even when several threads read at the same time); a
// write replaces it, and the next read returns what was written. A reader keeps the value it
// got alive even when it is replaced meanwhile.
//
//   auto settings = SingletonLazy<Settings>::Instance();
//   SingletonLazy<Settings>::SetInstance(std::make_shared<Settings>(other));
#include <memory>
#include <mutex>

#include "core/CoreReset.h"

template <typename T>
class SingletonLazy {
 public:
  static std::shared_ptr<T> Instance() {
    std::lock_guard lock(Mutex());
    if (!_instance) {
      _instance = std::make_shared<T>();
      CoreReset::Register(&SingletonLazy::ResetForTests);
    }
    return _instance;
  }

  static void SetInstance(std::shared_ptr<T> value) {
    std::lock_guard lock(Mutex());
    _instance = std::move(value);
    CoreReset::Register(&SingletonLazy::ResetForTests);
  }

  static void ResetForTests() {
    std::lock_guard lock(Mutex());
    _instance.reset();
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static inline std::shared_ptr<T> _instance;
};
