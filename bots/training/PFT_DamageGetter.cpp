#include "bots/training/PFT_DamageGetter.h"

namespace Training {

std::vector<PFT_DamageGetter*> PFT_DamageGetter::Targets() {
  std::vector<PFT_DamageGetter*> targets;
  for (PFT_DamageGetter* receiver : platform::Object::FindObjectsOfType<PFT_DamageGetter>()) {
    if (receiver->IsTarget()) targets.push_back(receiver);
  }
  return targets;
}

}  // namespace Training
