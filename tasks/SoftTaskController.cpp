#include "tasks/SoftTaskController.h"

#include <map>

namespace {
std::map<SoftTask::Type, SoftTaskController::Progress>& Reported() {
  static std::map<SoftTask::Type, SoftTaskController::Progress> reported;
  return reported;
}
}  // namespace

void SoftTaskController::ProgressTask(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra) {
  Progress& progress = Reported()[type];
  progress.amount += amount;
  ++progress.reports;
  progress.lastExtra = extra;
}

void SoftTaskController::ResetProgress(SoftTask::Type type) { Reported().erase(type); }

SoftTaskController::Progress SoftTaskController::ProgressOf(SoftTask::Type type) {
  auto found = Reported().find(type);
  return found == Reported().end() ? Progress{} : found->second;
}

void SoftTaskController::ResetForTests() { Reported().clear(); }
