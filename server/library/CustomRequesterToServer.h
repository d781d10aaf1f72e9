#pragma once
// The shape of both transport hooks of the server library (postponed writes and direct
// requests): the task to send, a callback that takes the reply text and a callback that takes
// an error text. Either callback may be empty; an empty one is skipped.
#include <functional>
#include <string>

#include "server/library/DataTransportTask.h"

namespace DAL::Transport {

using ReplyCallback = std::function<void(const std::string& text)>;
using FailCallback = std::function<void(const std::string& error)>;

using CustomRequesterToServer =
    std::function<void(const DataTransportTask& task, ReplyCallback callback, FailCallback failCallback)>;

}  // namespace DAL::Transport
