#pragma once
// The training level's controller. Least form until training is built: the entry question
// is asked for real (a yes/no panel), yes loads the training scene and no finishes training at
// once: the stage is finished, the training state is sent, and the garage loads.

class TrainingSceneController {
 public:
  static constexpr const char* AskForTrainingKey = "ui.questionpanel.askfortraining";
  static constexpr const char* FirstJumpKey = "FirstJump";
  static constexpr const char* FirstJumpValue = "jumpTutor";

  // Marks that a name is to be entered and asks whether to play the training level. Yes:
  // the non-transparent loading overlay, mode Tutorial, the scene "Training". No: the
  // protected setting "FirstJump" = "jumpTutor", the skip notice, and training ends at once.
  static void AskForTrainingScene();
  static void FinishTraining();
  // How often training was finished in this run.
  static int Finished() { return finished; }

  static void ResetForTests() { finished = 0; }

 private:
  static inline int finished = 0;
};
