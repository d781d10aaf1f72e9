#pragma once
// The training level's controller. Stand-in: the question to play training is recorded.
#include "core/ServiceCallLog.h"

class TrainingSceneController {
 public:
  static void AskForTrainingScene() { ServiceCallLog::Record("TrainingSceneController.AskForTrainingScene"); }
  static void FinishTraining() { ServiceCallLog::Record("TrainingSceneController.FinishTraining"); }
};
