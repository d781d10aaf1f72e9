#pragma once
// Try-out items lent for a while. Stand-in: the download is recorded and ends one frame
// after it was sent, as the real one does without waiting for the reply.
#include "core/ServiceCallLog.h"
#include "core/SingletonComponent.h"
#include "platform/task/Task.h"

class TestItemsByCategory : public SingletonComponent<TestItemsByCategory> {
 public:
  static platform::Task DownloadData() {
    ServiceCallLog::Record("TestItemsByCategory.DownloadData");
    co_await nullptr;
  }
};
