/*
 * Draws a list of objects into a hole one after another, each hidden on arrival. StartHole starts
 * ReleaseChain, which after each random pause starts a separate Fly task, so flights can overlap.
 * The chain and its flights share nextIndex and swallowed.
 */
#include "bots/training/BlackHole.h"
#include "bots/training/SphericalBlend.h"

#include "builder/WizTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/random/Random.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"

void BlackHole::Awake() {
  hole = &GetTransform();
  if (auto* audio = GetComponent<platform::AudioSource>()) myAudio = platform::Ref<platform::AudioSource>(audio);
}

glm::vec3 BlackHole::HolePosition() const { return hole ? hole->Position() : GetTransform().Position(); }

void BlackHole::StartHole() {
  GetGameObject().SetActive(true);
  if (platform::AudioSource* audio = myAudio.Get()) audio->Play();
  StartTask(ReleaseChain());
}

platform::Task BlackHole::ReleaseChain() {
  while (nextIndex < static_cast<int>(objects.size())) {
    co_await platform::WaitForSeconds(platform::Random::Global().Range(ReleaseMinSeconds, ReleaseMaxSeconds));
    // Checked again because nextIndex or the list may have changed during the wait.
    if (nextIndex >= static_cast<int>(objects.size())) co_return;
    StartTask(Fly(objects[static_cast<size_t>(nextIndex)]));
    ++nextIndex;
  }
}

platform::Task BlackHole::Fly(platform::Ref<platform::GameObject> object) {
  platform::GameObject* flying = object.Get();
  if (!flying) co_return;
  flying->SetActive(true);
  // A spinning object spins on its way in.
  if (auto* spinner = flying->GetComponent<WizTween>()) spinner->SetEnabled(true);
  // The start stays fixed while the hole's position is read again each frame, so a moving hole is
  // still followed.
  const glm::vec3 start = flying->GetTransform().Position();
  float timer = 0.0f;
  for (;;) {
    // Looked up again after every wait; an object gone mid-flight ends the task uncounted.
    flying = object.Get();
    if (!flying) co_return;
    if (timer > 1.0f) break;
    // Progress, not seconds: at speed 0.5 a flight lasts about two seconds.
    timer += platform::Time::DeltaTime() * speed;
    flying->GetTransform().SetPosition(Training::Slerp(start, HolePosition(), timer));
    co_await nullptr;
  }
  flying->SetActive(false);
  ++swallowed;
}
