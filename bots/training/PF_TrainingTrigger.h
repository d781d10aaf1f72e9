#pragma once
// A trigger volume of the training: the own avatar entering it starts one lesson (by id),
// once; afterwards the volume stays off for good. Main thread only.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/CollisionReceiver.h"

namespace Training {

class TrainingSceneController;

class PF_TrainingTrigger : public platform::Component, public platform::CollisionReceiver {
 public:
  enum Lesson : int {
    JokeAboutArrows = 3,
    MeetSarge = 4,
    MeetFairy = 5,
    OpenGates = 6,
    LookAtStatue = 7,
    Exit = 8,
    Food = 9,
    Bottle = 10,
    Fridge = 11,
  };
  static constexpr float ExitFadeSeconds = 1.0f;

  int id = 0;

  bool IsActive() const { return _isActive; }
  void OnTriggerEnter(platform::Collider& other) override;
  // Runs the volume's lesson as if the avatar had entered it.
  void Fire();
  // The exit: reports the end, fades to white and finishes the training.
  platform::Task GoToGarage();

 protected:
  void Start() override;

 private:
  bool _isActive = true;
  platform::Ref<TrainingSceneController> _controller;
};

}  // namespace Training
