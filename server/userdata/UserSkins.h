#pragma once
// The player's owned simple skins (a material of the character model), by 16-bit id.
// Adding a skin does not put it on; equipping one changes what the character wears
// (UserCustomization), sends that at once and raises OnSkinChanged. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "server/library/legacy/UserSkin.h"
#include "server/userdata/CosmeticSet.h"
#include "server/userdata/catalog/SkinItem.h"

class UserSkins : public CosmeticSet<Vantor::Legacy::Skins::UserSkin, Data::Items::Customization::SkinItem>,
                  public Singleton<UserSkins> {
 public:
  static constexpr int16_t DEFAULT_SKIN_ID = 1;

  static UserSkins& Instance() { return Singleton::Instance(); }

  static inline Event<UserSkins> OnSkinChanged{EventStart::EmptyHandler};

  // "skin3" for id 3.
  static std::string GetSkinMaterialName(int16_t id);
  // "Skins/" followed by the material name.
  static std::string GetSkinMaterialPath(int16_t id);
  static std::string GetSkinMaterialPath(std::string_view materialName);

  void AddSkin(int16_t id);
  void AddSkin(std::string_view key);
  void Equip(int16_t id);
  void Equip(std::string_view key);

  static void ResetEvents() { OnSkinChanged.Reset(); }

 protected:
  UserDataPart Part() const override { return UserDataPart::SimpleSkins; }
  const Data::Core::Storage<Data::Items::Customization::SkinItem>& Catalog() const override;
  DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() const override;
  void SetGroup(std::vector<Vantor::Legacy::Skins::UserSkin> rows) const override;

 private:
  friend class Singleton<UserSkins>;
  UserSkins() = default;
};
