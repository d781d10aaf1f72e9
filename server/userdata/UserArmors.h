#pragma once
// The player's owned armor pieces with their levels ("Armors" catalog).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/library/catalogs/Armor.h"
#include "server/library/legacy/UserArmor.h"
#include "server/userdata/UserUpgradableItems.h"

class UserArmors : public UserUpgradableItems<Vantor::Legacy::Armors::UserArmor, Vantor::Legacy::Catalogs::Armor>,
                   public Singleton<UserArmors> {
 public:
  static UserArmors& Instance() { return Singleton::Instance(); }

  std::string_view CatalogName() const override { return "Armors"; }
  SoftTask::Type SoftTaskType() const override { return SoftTask::Type::UpgradeArmor; }

  // A new record at level 1 takes the id's place (an owned one falls back to level 1), then
  // the set is written.
  void AddItem(int16_t id);
  // Some owned piece has the game-data field "Rank" 1.
  bool HaveLegendaryArmor() const;
  // Owned pieces whose Level is at least upgradeLevel - 1 (tasks count levels as Level + 1).
  int GetArmorOfLevelUpgradeCount(int upgradeLevel) const;
  // Four owned pieces share one game-data "SetName".
  bool HaveAnyFullSet() const;

 protected:
  UserDataPart Part() const override { return UserDataPart::Armors; }
  DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() override;
  void SetGroup(std::vector<Vantor::Legacy::Armors::UserArmor> rows) override;
  Vantor::Legacy::Armors::UserArmor GetFilledUserItem(Vantor::Legacy::Armors::UserArmor record) const override;
};
