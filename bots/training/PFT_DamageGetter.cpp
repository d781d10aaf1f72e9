/*
 * Turns hits into a character's reaction or into damage on a shooting target, chosen by type. A
 * target whose life runs out goes through Death, which reports to the scene controller so that it
 * can count towards the lesson. Without a controller that report is skipped, but the target still
 * disappears.
 */
#include "bots/training/PFT_DamageGetter.h"

#include "bots/training/TrainingSceneController.h"
#include "core/loading/ObjectLoader.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"

namespace Training {

std::vector<PFT_DamageGetter*> PFT_DamageGetter::Targets() {
  std::vector<PFT_DamageGetter*> targets;
  for (PFT_DamageGetter* receiver : platform::Object::FindObjectsOfType<PFT_DamageGetter>()) {
    if (receiver->IsTarget()) targets.push_back(receiver);
  }
  return targets;
}

void PFT_DamageGetter::TakeDamage(float damage, const VirtualPlayer&, const platform::RaycastHit&, const std::string&) {
  switch (type) {
    case Type::Sarge:
    case Type::Fairy: {
      // Both characters laugh it off on the sergeant's animator.
      TrainingSceneController* controller = TrainingSceneController::instance.Get();
      if (controller && controller->animSarge) controller->animSarge->SetTrigger("funny");
      const bool sarge = type == Type::Sarge;
      // The type's number doubles as the portrait: 0 for the sergeant, 1 for the fairy.
      ShowStoryMessage(sarge ? "0722" : "0723", 2.0f, static_cast<int>(type));
      return;
    }
    case Type::TargetFairy:
      if (TrainingSceneController::CurrentStep() < TrainingSceneSteps::OnTalkFairy) return;
      [[fallthrough]];
    case Type::TargetSarge:
      // A destroyed target is inactive, so a further hit stops here; otherwise Death would run
      // again and count it twice.
      if (!GetGameObject().ActiveInHierarchy()) return;
      // With 50 life, hits of 30 and 20 leave exactly 0, which already destroys the target.
      life -= damage;
      if (life <= 0.0f) Death();
      return;
  }
}

void PFT_DamageGetter::Death() {
  ShowStoryMessage("0724", 1.5f, -1);
  if (ObjectLoader::Load<platform::ObjectTemplate>(ExplosionPath))
    platform::Resources::Instantiate(ExplosionPath, GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (TrainingSceneController* controller = TrainingSceneController::instance.Get()) {
    if (type == Type::TargetFairy) controller->TargetDestroyedFairy();
    if (type == Type::TargetSarge) controller->TargetDestroyedSarge();
  }
  GetGameObject().SetActive(false);
}

}  // namespace Training
