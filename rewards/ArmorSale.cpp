#include "rewards/ArmorSale.h"

#include "combat/ArmorSet.h"
#include "server/userdata/catalog/GameData.h"

std::vector<Sale> ArmorSale::GetAllActiveAndEquipped() {
  std::vector<Sale> equipped;
  for (const Sale& rent : rents) {
    if (rent.equipped) equipped.push_back(rent);
  }
  return equipped;
}

ArmorSet ArmorSale::GetCurrentSet(const ArmorSet& set) {
  std::string names[] = {set.setHead, set.setBody, set.setArms, set.setLegs};
  for (const Sale& rent : GetAllActiveAndEquipped()) {
    auto piece = Data::GameData::Armor.Get(std::string_view(rent.itemId));
    if (!piece) continue;
    const auto slot = static_cast<size_t>(piece->SlotType.Value);
    if (slot < std::size(names)) names[slot] = piece->SetName.Value;
  }
  return ArmorSet(names[0], names[1], names[2], names[3]);
}
