#pragma once
// The server library's log: a static front over the one sink given to DAL::Settings::Init.
// Before Init (or with an empty sink) lines go nowhere. Every line is passed through
// SecretRedactor first, so no token or password reaches a sink. Main thread only.
#include <memory>
#include <string>

#include "server/library/IInnerLogger.h"

namespace DAL {

class InnerLogger {
 public:
  InnerLogger() = delete;

  // Replaces the sink; called only by DAL::Settings::Init.
  static void Init(std::shared_ptr<Vantor::InnerLog::IInnerLogger> sink);
  static void Information(const std::string& text);
  static void Error(const std::string& text);

  static void ResetForTests();

 private:
  static inline std::shared_ptr<Vantor::InnerLog::IInnerLogger> instance;
};

}  // namespace DAL
