#pragma once
// The player's owned custom skins: pictures the player painted, each a PNG as base64 text,
// by 16-bit id. A custom skin that is not owned shows DEFAULT_SKIN_DATA. Equipping one
// changes what the character wears (UserCustomization), sends that at once and raises
// OnSkinChanged. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "platform/data/Png.h"
#include "server/library/legacy/UserSkinCustom.h"
#include "server/userdata/CosmeticSet.h"
#include "server/userdata/catalog/SkinCustomItem.h"

class UserSkinsCustom
    : public CosmeticSet<Vantor::Legacy::Skins::UserSkinCustom, Data::Items::Customization::SkinCustomItem>,
      public Singleton<UserSkinsCustom> {
 public:
  // A 128 x 64 RGBA PNG (830 bytes) of a plain grey check.
  static const std::string_view DEFAULT_SKIN_DATA;

  static UserSkinsCustom& Instance() { return Singleton::Instance(); }

  static inline Event<UserSkinsCustom> OnSkinChanged{EventStart::EmptyHandler};

  // The owned picture; DEFAULT_SKIN_DATA when not owned.
  std::string GetStringTexture(int16_t id) const;
  std::string GetStringTexture(std::string_view key) const;
  // The picture decoded (PropManager::ConverStringToTexture).
  platform::RgbaImage GetMaterial(int16_t id) const;

  void AddSkin(int16_t id, std::string picture);
  void AddSkin(std::string_view key, std::string picture);
  void Equip(int16_t id);
  void Equip(std::string_view key);

  static void ResetEvents() { OnSkinChanged.Reset(); }

 protected:
  UserDataPart Part() const override { return UserDataPart::CustomSkins; }
  const Data::Core::Storage<Data::Items::Customization::SkinCustomItem>& Catalog() const override;
  DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() const override;
  void SetGroup(std::vector<Vantor::Legacy::Skins::UserSkinCustom> rows) const override;

 private:
  friend class Singleton<UserSkinsCustom>;
  UserSkinsCustom() = default;
};
