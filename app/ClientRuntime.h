#pragma once
// One run of the client: sets up the data folder, the settings stores and the frame loop,
// registers the scenes, loads the start scene and steps frames until the game quits or a
// limit of the options is reached. Every log line is printed as it is written.
#include <ostream>

#include "app/ClientOptions.h"

struct ClientRunSummary {
  long long frames = 0;
  double gameSeconds = 0;
  bool quitByGame = false;
};

class ClientRuntime {
 public:
  ClientRuntime(ClientOptions options, std::ostream& out);
  ~ClientRuntime();
  ClientRuntime(const ClientRuntime&) = delete;
  ClientRuntime& operator=(const ClientRuntime&) = delete;

  // 0 on a clean run, non-zero when start-up itself failed (data folder, stores).
  int Run();
  const ClientRunSummary& Summary() const { return summary_; }

 private:
  bool Start();
  bool LimitReached() const;
  void Shutdown();

  ClientOptions options_;
  std::ostream& out_;
  int logSink_ = 0;
  ClientRunSummary summary_;
};
