#include "tasks/SoftTaskController.h"

#include "core/ServiceCallLog.h"

void SoftTaskController::ProgressTask(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra) {
  ServiceCallLog::Record("SoftTaskController.ProgressTask", type, amount, extra.size());
}
