#include "server/library/catalogs/DbCatalog.h"

#include <array>
#include <string>

#include "platform/data/NumberText.h"
#include "server/library/InnerLogger.h"
#include "server/library/catalogs/Armor.h"
#include "server/library/catalogs/Consumable.h"
#include "server/library/catalogs/DbCatalogs.h"
#include "server/library/catalogs/Skin.h"
#include "server/library/catalogs/Weapon.h"

namespace Vantor::Legacy::Catalogs {
namespace {

constexpr int None = -1;

// The armor sets with the ids of their head, body, arms and legs pieces; None for a slot the
// set does not have.
struct ArmorSetIds {
  const char* set;
  std::array<int, 4> ids;
};

constexpr std::array<const char*, 4> ArmorSlots{"Head", "Body", "Arms", "Legs"};

constexpr ArmorSetIds ArmorSets[] = {
    {"Speedy", {0, 1, 2, 3}},
    {"Guardian", {4, 5, 6, 7}},
    {"Military", {8, 9, 10, 11}},
    {"Paladin", {12, 13, 14, 15}},
    {"Jason", {16, None, None, None}},
    {"Jarl", {17, None, None, None}},
    {"Deadhare", {18, None, None, None}},
    {"Jack", {19, None, None, None}},
    {"Santa", {21, 22, 23, 24}},
    {"Meteor", {25, 20, 26, 27}},
    {"RedCupid", {28, 29, 30, 31}},
    {"Chicken", {32, 35, 34, 33}},
    {"Football", {36, 39, 38, 37}},
    {"Doctor", {40, 43, 42, 41}},
    {"Gold", {44, 47, 46, 45}},
    {"Crystal", {48, 51, 50, 49}},
    {"Horse", {52, 85, 84, 83}},
    {"Bear", {53, 56, 55, 54}},
    {"Panda", {57, 60, 59, 58}},
    {"Godzilla", {61, 64, 63, 62}},
    {"Apache", {65, 68, 67, 66}},
    {"Necromancer", {69, 72, 71, 70}},
    {"Deer", {73, 76, 75, 74}},
    {"Simple", {None, 77, None, None}},
    {"Volcano", {78, 81, 80, 79}},
    {"Rhino", {86, 89, 88, 87}},
    {"Bone", {90, 93, 92, 91}},
    {"Tech", {94, 97, 96, 95}},
    {"Nitro", {98, 101, 100, 99}},
};

template <typename TKind>
DbCatalog::List Numbered(const char* prefix, int first, int last) {
  DbCatalog::List list;
  for (int id = first; id <= last; ++id) list.push_back(std::make_shared<const TKind>(id, prefix + std::to_string(id)));
  return list;
}

// Heads first, then bodies, arms and legs.
DbCatalog::List Armors() {
  DbCatalog::List list;
  for (size_t slot = 0; slot < ArmorSlots.size(); ++slot) {
    for (const ArmorSetIds& set : ArmorSets) {
      if (set.ids[slot] == None) continue;
      list.push_back(std::make_shared<const Armor>(set.ids[slot], std::string(ArmorSlots[slot]) + "_" + set.set));
    }
  }
  return list;
}

}  // namespace

void DbCatalog::InitCatalogs() {
  auto& catalogs = DbCatalogs::Catalogs();
  if (!catalogs.empty()) {
    DAL::InnerLogger::Error("catalogs are already built");
    return;
  }
  catalogs.emplace(DbCatalogs::WEAPON_CATALOG_NAME, Numbered<Weapon>("Weapon_", 0, 124));
  catalogs.emplace("Consumables", Numbered<Consumable>("Consumable_", 1, 11));
  catalogs.emplace("Skins", Numbered<Skin>("skin", 1, 34));
  catalogs.emplace("Armors", Armors());
}

const DbCatalog::List* DbCatalog::GetCatalog(std::string_view catalogName) {
  const auto& catalogs = DbCatalogs::Catalogs();
  auto found = catalogs.find(catalogName);
  if (found == catalogs.end()) {
    DAL::InnerLogger::Error("catalogName:" + std::string(catalogName) + " is null");
    return nullptr;
  }
  return &found->second;
}

DbCatalog::Entry DbCatalog::GetById(std::string_view catalogName, int32_t id) {
  const List* catalog = GetCatalog(catalogName);
  if (!catalog) return nullptr;
  for (const Entry& entry : *catalog) {
    if (entry->Id == id) return entry;
  }
  return nullptr;
}

DbCatalog::Entry DbCatalog::GetById(std::string_view catalogName, std::string_view id) {
  std::optional<int32_t> parsed = platform::NumberText::ParseInt(id);
  if (!parsed) {
    DAL::InnerLogger::Error("Catalog:" + std::string(catalogName) + " id:" + std::string(id) + " not parsed");
    return nullptr;
  }
  return GetById(catalogName, *parsed);
}

DbCatalog::Entry DbCatalog::GetByName(std::string_view catalogName, std::string_view name) {
  const List* catalog = GetCatalog(catalogName);
  if (!catalog) return nullptr;
  for (const Entry& entry : *catalog) {
    if (entry->Name == name) return entry;
  }
  return nullptr;
}

std::shared_ptr<const Weapon> DbCatalog::GetWeaponByName(std::string_view gunId) {
  return As<Weapon>(GetByName(DbCatalogs::WEAPON_CATALOG_NAME, gunId));
}

}  // namespace Vantor::Legacy::Catalogs
