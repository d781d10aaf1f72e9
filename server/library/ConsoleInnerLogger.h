#pragma once
// A log sink that writes the server library's lines to the console: errors as "[DAL] text",
// information as "[DAL]text". The client passes its own sink instead (TransferController).
#include <iostream>
#include <ostream>
#include <string>

#include "server/library/IInnerLogger.h"

namespace DAL::Logger {

class ConsoleInnerLogger : public Vantor::InnerLog::IInnerLogger {
 public:
  explicit ConsoleInnerLogger(std::ostream& console = std::cout) : console(console) {}

  // Kept for callers that set it; nothing reads it.
  bool IsDebug = false;

  void Error(const std::string& text) override;
  void Information(const std::string& text) override;

 private:
  std::ostream& console;
};

}  // namespace DAL::Logger
