/*
 * Walks both armor catalogs and registers, for each piece with a set name, a template under the
 * path of every part the piece draws.
 */
#include "combat/ArmorResources.h"

#include <string>
#include <vector>

#include "combat/ArmorSet.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resource/Resources.h"
#include "server/storage.h"
#include "server/userdata/catalog/GameData.h"

namespace {

// The part names a piece of that set draws in its slot.
std::vector<std::string> PartsOf(const std::string& setName, ArmorSlotType slot) {
  // The name goes into all four slots only so that ArmorSet builds the part names, which keeps the
  // suffixes in one place. For a set "X" the Arms slot gives "X_hand_l", "X_hand_l2", "X_hand_r"
  // and "X_hand_r2".
  const ArmorSet set(setName, setName, setName, setName);
  switch (slot) {
    case ArmorSlotType::Head: return {set.head};
    case ArmorSlotType::Body: return {set.body};
    case ArmorSlotType::Arms: return {set.arm_l, set.arm_l2, set.arm_r, set.arm_r2};
    case ArmorSlotType::Legs: return {set.leg_l, set.leg_l2, set.leg_r, set.leg_r2};
    default: return {};
  }
}

template <typename Table>
void RegisterParts(const Table& table, const char* folder) {
  for (const auto& piece : table.Items()) {
    // A piece without a real set name would register paths that no set's model stands behind, such
    // as a bare "_head".
    if (piece->SetName.Value.empty() || piece->SetName.Value == ArmorSet::NONE) continue;
    for (const std::string& part : PartsOf(piece->SetName.Value, piece->SlotType.Value)) {
      platform::Resources::RegisterTemplate(std::string(folder) + "/" + part, [](platform::GameObject& root) {
        root.AddComponent<platform::MeshRenderer>();
      });
    }
  }
}

}  // namespace

void ArmorResources::RegisterAll() {
  RegisterParts(Data::GameData::Armor, storage::Resources::Armor_Prefabs);
  RegisterParts(Data::GameData::ArmorBR, storage::Resources::Armor_Prefabs_Royale);
}
