#pragma once
// The drain of a leech: sits on the leech's own object and, once the leech is parented to
// what it hit, takes a twentieth of the leech's damage from that receiver every second,
// starting a second after it stuck, until the receiver dies or the leech ends.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class DamageGetter;

class DamageTimer : public platform::Component {
 public:
  float mainDamage = 0.0f;
  std::string nameWeapon;
  platform::Ref<DamageGetter> dg;

  void StartDamageOverTime(float damage, const std::string& nameWeapon);

 private:
  platform::Task DamageOverTime();
};
