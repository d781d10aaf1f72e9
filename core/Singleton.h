#pragma once
// The shared instance of a plain class, made on first use with its parameterless
// constructor and kept for the whole run (tests end it through CoreReset::ResetAll()).
//
//   class VipController : public Singleton<VipController> {
//     friend class Singleton<VipController>;  // when the constructor is not public
//     VipController() = default;
//   };
//   VipController::Instance().Refresh();
//
// A class without a parameterless constructor cannot be made a Singleton: that is refused
// when the program is built, not found out when Instance is first read. Main thread only.
#include <memory>

#include "core/CoreReset.h"

template <typename T>
class Singleton {
 public:
  static T& Instance() {
    static_assert(Creatable(), "a Singleton needs a parameterless constructor; without one it would create as null");
    if (!_instance) {
      _instance.reset(new T());
      CoreReset::Register(&Singleton::ResetForTests);
    }
    return *_instance;
  }

  static bool Exists() { return _instance != nullptr; }
  static void ResetForTests() { _instance.reset(); }

  // Whether T can be made here: a friend Singleton<T> may use a non-public constructor.
  static constexpr bool Creatable() {
    return requires { new T(); };
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
};
