#pragma once
// The player's owned weapons with their levels ("Weapons" catalog).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/library/catalogs/Weapon.h"
#include "server/library/legacy/UserWeapon.h"
#include "server/userdata/UserUpgradableItems.h"

class UserWeapons : public UserUpgradableItems<Vantor::Legacy::Weapons::UserWeapon, Vantor::Legacy::Catalogs::Weapon>,
                    public Singleton<UserWeapons> {
 public:
  static UserWeapons& Instance() { return Singleton::Instance(); }

  std::string_view CatalogName() const override { return "Weapons"; }
  SoftTask::Type SoftTaskType() const override { return SoftTask::Type::UpgradeWeapon; }

  // A new record at level 1 takes the id's place (an owned one falls back to level 1), then
  // the set is written.
  void AddItem(int16_t id);
  // Some owned weapon has the game-data field "Rank" 1.
  bool HaveLegendaryWeapon() const;

 protected:
  UserDataPart Part() const override { return UserDataPart::Weapons; }
  DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() override;
  void SetGroup(std::vector<Vantor::Legacy::Weapons::UserWeapon> rows) override;
  Vantor::Legacy::Weapons::UserWeapon GetFilledUserItem(Vantor::Legacy::Weapons::UserWeapon record) const override;
};
