#pragma once
// The library's own web client, used only while DAL::Settings::UseCustomTransport is off: one
// form POST per call on the program's shared HTTP client (gzip and deflate replies decoded),
// awaited by a task of its own. Nothing is repeated. Main thread only.
#include "server/library/CustomRequesterToServer.h"
#include "server/library/DataTransportTask.h"

namespace DAL::Transport {

class MyWebClient {
 public:
  MyWebClient() = delete;

  // Starts the POST of the task's fields, in order, to its address; on completion callback
  // gets the body text, or failResult the platform's error text.
  static void UploadValuesAsync(const DataTransportTask& task, ReplyCallback callback, FailCallback failResult);
};

}  // namespace DAL::Transport
