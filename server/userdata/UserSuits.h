#pragma once
// The player's owned suits (a whole other character model) by 16-bit id, and the suit worn
// (CurrentSuit, 0 when none: skins show only then). A new suit is always put on; equipping
// changes what the character wears (UserCustomization), sends that at once and raises
// OnSuitChanged. Paths and names come from the suit's catalog item. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "platform/resource/Resources.h"
#include "server/library/legacy/UserSuite.h"
#include "server/userdata/CosmeticSet.h"
#include "server/userdata/catalog/SuitItem.h"

class UserSuits : public CosmeticSet<Vantor::Legacy::Skins::UserSuite, Data::Items::Customization::SuitItem>,
                  public Singleton<UserSuits> {
 public:
  static constexpr int16_t DEFAULT_SUIT = 0;

  static UserSuits& Instance() { return Singleton::Instance(); }

  static inline Event<UserSuits> OnSuitChanged{EventStart::EmptyHandler};

  int16_t CurrentSuit() const { return currentSuit; }
  void SetCurrentSuit(int16_t id) { currentSuit = id; }
  bool IsDefaultSuit() const { return currentSuit == DEFAULT_SUIT; }
  static bool IsSupportSkins(int16_t suitId) { return suitId == DEFAULT_SUIT; }

  // The catalog item's "Name"; empty for a suit the catalog lacks.
  std::string GetSuitName(int16_t id) const;
  // "suits/" and "SuitIcons/" followed by the suit's name.
  std::string GetSuitObjectPath(int16_t id) const;
  std::string GetSuitIconPath(int16_t id) const;
  std::optional<platform::ObjectTemplate> GetSuitObject(int16_t id) const;

  void AddSuit(int16_t id);
  void AddSuit(std::string_view key);
  void Equip(int16_t id);
  void Equip(std::string_view key);

  static void ResetEvents() { OnSuitChanged.Reset(); }

 protected:
  UserDataPart Part() const override { return UserDataPart::Suits; }
  const Data::Core::Storage<Data::Items::Customization::SuitItem>& Catalog() const override;
  DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() const override;
  void SetGroup(std::vector<Vantor::Legacy::Skins::UserSuite> rows) const override;

 private:
  friend class Singleton<UserSuits>;
  UserSuits() = default;

  int16_t currentSuit = DEFAULT_SUIT;
};
